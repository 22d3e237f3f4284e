// "編集 → 試合情報": the court and officials of a match, kept in its journal and remembered in
// the settings file for the next match; never asked for.

#include "main_window_harness.h"
#include "app/dialogs/match_info_dialog.h"
#include "app/panels/court_view.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>

namespace mainwindowtest {
namespace {

class MatchInfo : public MainWindowTest {
protected:
    // The next information dialog: what it shows is kept, `court` and `umpire` are typed in,
    // the service judge's box is emptied, and it ends with OK or Cancel.
    void AnswerInfo(const QString& court, const QString& umpire, bool ok = true)
    {
        AnswerDialog<MatchInfoDialog>([this, court, umpire, ok](MatchInfoDialog& d) {
            shown = {d.courtBox()->text(), d.umpireBox()->text(), d.serviceJudgeBox()->text()};
            d.courtBox()->setText(court);
            d.umpireBox()->setText(umpire);
            d.serviceJudgeBox()->clear();
            (ok ? d.okButton() : d.cancelButton())->click();
        });
    }

    std::string Journal() const
    {
        const QDir matches(folder.filePath(QStringLiteral("matches")));
        const QStringList names = matches.entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            return "(none)";
        QFile file(matches.filePath(names.last()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    std::array<QString, 3> shown;
};

TEST_F(MatchInfo, SetBeforeATossItIsRememberedAndBelongsToEachMatchFromItsToss)
{
    EXPECT_TRUE(form->editMatchInfoAction()->isEnabled());
    AnswerInfo(QStringLiteral("3"), Screen(u8"山田"));
    form->editMatchInfoAction()->trigger();
    EXPECT_EQ(shown, (std::array<QString, 3>{}));
    EXPECT_NE(ReadFile("sukoran.ini").find("[MatchInfo]\r\nCourt=3\r\nUmpire=" + Sjis(u8"山田") + "\r\n"),
              std::string::npos)
        << ReadFile("sukoran.ini");

    StartMatch(0, 0);
    EXPECT_EQ(form->session().matchInfo().court, "3");
    EXPECT_EQ(form->session().matchInfo().umpire, Sjis(u8"山田"));
    EXPECT_NE(Journal().find(" info 3 " + Sjis(u8"山田") + " %%\n"), std::string::npos) << Journal();

    // Changed during the match: journaled, resumed after a kill, and offered to the next match.
    Play("LR");
    AnswerInfo(QStringLiteral("4"), Screen(u8"山田"));
    form->editMatchInfoAction()->trigger();
    EXPECT_EQ(shown[0], QStringLiteral("3"));
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    EXPECT_EQ(form->session().matchInfo().court, "4");
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->court()->abandonButton()->click();
    StartMatch(0, 0);
    EXPECT_EQ(form->session().matchInfo().court, "4");
}

TEST_F(MatchInfo, UnusedItWritesNothingAndCancelChangesNothing)
{
    AnswerInfo(QStringLiteral("3"), QStringLiteral("A"), false);
    form->editMatchInfoAction()->trigger();
    StartMatch(0, 0);
    EXPECT_EQ(Journal().find(" info "), std::string::npos) << Journal();
    EXPECT_TRUE(form->session().matchInfo() == journal::MatchInfo{});
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->close();
    EXPECT_EQ(ReadFile("sukoran.ini").find("MatchInfo"), std::string::npos) << ReadFile("sukoran.ini");
}

}  // namespace
}  // namespace mainwindowtest
