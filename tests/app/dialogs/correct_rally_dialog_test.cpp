// The correction dialog's list of rallies: each line whole, in the box for names of four
// characters, in the open list for longer ones.

#include "app/dialogs/correct_rally_dialog.h"

#include "app/toolkit/fonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

TEST(CorrectRallyDialog, ARallysLineShowsWholeInTheBoxAndLongerNamesInTheOpenList)
{
    toolkit::InstallFontSubstitutions();
    const QString usual = u(u8"12本目　山田太郎・佐藤一郎 20-19 鈴木次郎・田中三郎（右の得点）");
    const QString longer =
        u(u8"13本目　プレーヤーＡ・プレーヤーＢ・ＡＢ 20-20 プレーヤーＣ・プレーヤーＤ・ＣＤ（右の得点）");
    CorrectRallyDialog dialog;
    dialog.prepare({usual, longer}, 1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QFontMetrics metrics(dialog.rallyBox()->font());
    // The box's text leaves room for its arrow and frame, about a line's height.
    EXPECT_GE(dialog.rallyBox()->width() - metrics.height() * 2, metrics.horizontalAdvance(usual));
    EXPECT_GE(dialog.rallyBox()->view()->minimumWidth(), metrics.horizontalAdvance(longer));
    for (const QPushButton* button : {dialog.okButton(), dialog.cancelButton()}) {
        EXPECT_FALSE(button->geometry().intersects(dialog.rallyBox()->geometry()));
        EXPECT_LE(button->geometry().right(), dialog.width());
    }
}

}  // namespace
