/*
 * Asks one question with three buttons and ends with a distinct result code for each, plus one for
 * the close box. setCanAddToCurrent is called before showing, as the focus is chosen on show from
 * the buttons then enabled.
 */
#include "app/dialogs/save_names_dialog.h"

#include "app/pictures/button_glyphs.h"
#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* makeButton(QWidget* parent, const char* role, int top, const QStringView& text)
{
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(QLatin1String(role));
    // Tops of 32, 64 and 96 with a height of 31 leave a one-pixel gap between the buttons.
    button->setGeometry(40, top, 353, 31);
    return button;
}

}  // namespace

SaveNamesDialog::SaveNamesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("saveNamesDialog"));
    setWindowTitle(ui::SaveNamesCaption.toString());
    setFont(toolkit::UiFont(15));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);

    addToCurrentButton_ = makeButton(this, "addToCurrentButton", 32, ui::AddToCurrentRoster);
    questionLabel_ = new QLabel(ui::SaveTypedNames.toString(), this);
    questionLabel_->setObjectName(QStringLiteral("questionLabel"));
    questionLabel_->setGeometry(8, 8, 210, 15);
    newRosterButton_ = makeButton(this, "newRosterButton", 64, ui::SaveAsNewRoster);
    noButton_ = makeButton(this, "noButton", 96, ui::DoNotSaveNames);
    noButton_->setIcon(pictures::NoGlyph());

    addToCurrentButton_->setDefault(true);
    setTabOrder(addToCurrentButton_, newRosterButton_);
    setTabOrder(newRosterButton_, noButton_);

    connect(addToCurrentButton_, &QPushButton::clicked, this, [this] { done(Add); });
    connect(newRosterButton_, &QPushButton::clicked, this, [this] { done(New); });
    connect(noButton_, &QPushButton::clicked, this, [this] { done(No); });
}

SaveNamesDialog::~SaveNamesDialog() = default;

// Stays in force for later showings until it is set again.
void SaveNamesDialog::setCanAddToCurrent(bool can) { addToCurrentButton_->setEnabled(can); }

// The close box arrives here through QDialog's close handling. The base version would end with 0,
// which is none of the answers.
void SaveNamesDialog::reject() { done(Closed); }

void SaveNamesDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc presses "no" rather than closing the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        // Clicking goes through the button's own connection, so Esc ends with No, while the base
        // handler would call reject and end with Closed.
        noButton_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SaveNamesDialog::showEvent(QShowEvent* event)
{
    // Each question starts on the first button that can be chosen: adding to the current
    // roster may have been disabled since, or the focus left on another button last time.
    for (QPushButton* button : {addToCurrentButton_, newRosterButton_, noButton_}) {
        // With adding disabled, the focus goes to the new-roster button.
        if (button->isEnabled()) {
            button->setFocus();
            break;
        }
    }
    QDialog::showEvent(event);
}
