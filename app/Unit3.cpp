/*
 * Puts one question with three buttons and reports the choice as the dialog's result code. Each
 * button ends the dialog through done() with its own Answer; Esc goes through BitBtn3's click, the
 * close box through reject(). BitBtn1 must be enabled or disabled before showing, as showEvent
 * picks the starting focus from it.
 */
#include "app/Unit3.h"

#include "app/pictures/button_glyphs.h"
#include "app/pictures/fonts.h"
#include "app/screen_texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* makeButton(QWidget* parent, int top, const QStringView& text)
{
    auto* button = new QPushButton(text.toString(), parent);
    button->setGeometry(40, top, 353, 31);
    return button;
}

}  // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ui::SaveNamesCaption.toString());
    setFont(UiFont(15));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);

    BitBtn1 = makeButton(this, 32, ui::AddToCurrentRoster);
    Label1 = new QLabel(ui::SaveTypedNames.toString(), this);
    Label1->setGeometry(8, 8, 210, 15);
    BitBtn2 = makeButton(this, 64, ui::SaveAsNewRoster);
    BitBtn3 = makeButton(this, 96, ui::DoNotSaveNames);
    BitBtn3->setIcon(pictures::NoGlyph());

    BitBtn1->setDefault(true);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);

    // Add equals QDialog::Accepted, so callers must compare with the Answer values: a test for
    // Accepted alone would miss New.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(Add); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(New); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(No); });
}

TForm3::~TForm3() = default;

// QDialog's own version would end with 0, which is no Answer.
void TForm3::reject() { done(Closed); }

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // Esc presses "no" rather than closing the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        // Left to the base class, Esc would call reject() and give Closed (2) instead of No (7).
        BitBtn3->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::showEvent(QShowEvent* event)
{
    // Each question starts on the first button that can be chosen: BitBtn1 may have been
    // disabled since, or the focus left on another button last time.
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) {
        if (button->isEnabled()) {
            // With BitBtn1 disabled, BitBtn2 gets the focus.
            button->setFocus();
            break;
        }
    }
    QDialog::showEvent(event);
}
