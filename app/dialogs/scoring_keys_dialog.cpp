/*
 * Edits the keys of the scoring actions, one row for each action and one button for each of its
 * slots, along with the bounce guard time. prepare() copies the settings in, and the edits then
 * live in keys_ and the spin box. A click on a slot starts a capture: eventFilter() takes the key
 * presses meant for that button and offerKey() stores the key, or shows why it is refused and goes
 * on waiting. action_ and slot_ keep the last chosen slot after the capture ends, so the clear
 * button knows which one to empty.
 */
#include "app/dialogs/scoring_keys_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int MaxGuardMs = 10000;
constexpr int RowTop = 56;
constexpr int RowHeight = 34;
constexpr int ColumnLeft = 110;
constexpr int ColumnWidth = 150;

// Indexed by the value of a ScoringAction, for the row labels and for naming the owner of a key in
// use, so the order here must match the enum.
const std::array<QStringView, toolkit::ScoringActions> ActionNames{ui::LeftWins, ui::RightWins, ui::Let};

QString keyText(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

ScoringKeysDialog::ScoringKeysDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("scoringKeysDialog"));
    setWindowTitle(ui::ScoringKeysCaption.toString());
    setFont(toolkit::UiFont(14));
    setFixedSize(586, 292);
    setSizeGripEnabled(false);

    QLabel* hint = toolkit::MakeLabel(this, 16, 12, ui::ScoringKeysHint);
    hint->setGeometry(16, 10, 554, 20);
    for (int s = 0; s < toolkit::KeysPerAction; ++s) {
        QLabel* column = toolkit::MakeLabel(this, ColumnLeft + s * ColumnWidth + 8, RowTop - 22,
                                            ui::KeyColumn.toString().arg(s + 1));
        column->adjustSize();
    }
    for (int a = 0; a < toolkit::ScoringActions; ++a) {
        QLabel* name = toolkit::MakeLabel(this, 16, RowTop + a * RowHeight + 6, ActionNames[at(a)]);
        name->setFont(toolkit::UiFont(14, true));
        name->adjustSize();
        for (int s = 0; s < toolkit::KeysPerAction; ++s) {
            auto* button = new QPushButton(this);
            button->setObjectName(QStringLiteral("keyButton%1%2").arg(a).arg(s));
            // Action 1, slot 0 lands at x 110 and y 56 + 34 = 90; being 142 wide, it leaves a gap
            // of 8 before the next column.
            button->setGeometry(ColumnLeft + s * ColumnWidth, RowTop + a * RowHeight, ColumnWidth - 8, 28);
            button->setAutoDefault(false);
            // Without the filter a waiting button would treat Space as a click instead of as a key
            // on offer.
            button->installEventFilter(this);
            // The action and slot are captured by value, as the loop variables are gone by the
            // time of a click.
            connect(button, &QPushButton::clicked, this, [this, a, s] { startCapture(a, s); });
            buttons_[at(a)][at(s)] = button;
        }
    }
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("messageLabel"));
    // The 3 counts the action rows: 56 + 102 + 4 puts the message at 162 and its end at 184, above
    // the guard box at 196. A further action would mean moving this and the fixed positions below
    // it.
    message_->setGeometry(16, RowTop + 3 * RowHeight + 4, 554, 22);
    message_->setStyleSheet(QStringLiteral("color: #b00000;"));

    QLabel* guard = toolkit::MakeLabel(this, 16, 200, ui::BounceGuardCaption);
    guard->adjustSize();
    guardBox_ = new QSpinBox(this);
    guardBox_->setObjectName(QStringLiteral("bounceGuardBox"));
    // The range also bounds what prepare() passes in: setValue() would turn 12000 into 10000.
    guardBox_->setRange(0, MaxGuardMs);
    guardBox_->setSingleStep(50);
    guardBox_->setSuffix(ui::BounceGuardUnit.toString());
    guardBox_->setGeometry(ColumnLeft, 196, 142, 26);
    guard->setBuddy(guardBox_);
    QLabel* note = toolkit::MakeLabel(this, ColumnLeft + 152, 200, ui::BounceGuardNote);
    note->adjustSize();

    clearButton_ = toolkit::MakeButton(this, "clearButton", {16, 246, 126, 30}, ui::ClearKey, toolkit::UiFont(14));
    defaultsButton_ = toolkit::MakeButton(this, "defaultsButton", {150, 246, 126, 30}, ui::DefaultKeys, toolkit::UiFont(14));
    okButton_ = MakeOkButton(this, {380, 246, 90, 30});
    cancelButton_ = MakeCancelButton(this, {480, 246, 90, 30});
    for (QPushButton* button : {clearButton_, defaultsButton_, okButton_, cancelButton_})
        button->setAutoDefault(false);
    // As no button here is auto-default, Enter outside a capture presses Cancel whichever button
    // has the focus.
    cancelButton_->setDefault(true);

    connect(clearButton_, &QPushButton::clicked, this, &ScoringKeysDialog::clearSlot);
    connect(defaultsButton_, &QPushButton::clicked, this, &ScoringKeysDialog::restoreDefaults);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void ScoringKeysDialog::prepare(const toolkit::ScoringKeys& keys, int bounceGuardMs,
                                const toolkit::ScoringKeys& defaults, int defaultGuardMs)
{
    keys_ = keys;
    defaults_ = defaults;
    defaultGuardMs_ = defaultGuardMs;
    guardBox_->setValue(bounceGuardMs);
    // The first slot counts as chosen from the start, so the clear button has something to act on
    // before any slot is clicked.
    action_ = 0;
    slot_ = 0;
    // The dialog can be closed in the middle of a capture; without this it would reopen still
    // waiting. It has to precede showKeys(), which draws from it.
    capturing_ = false;
    message_->clear();
    showKeys();
    cancelButton_->setFocus();
}

int ScoringKeysDialog::bounceGuardMs() const { return guardBox_->value(); }

QPushButton* ScoringKeysDialog::keyButton(toolkit::ScoringAction action, int slot) const
{
    return buttons_[static_cast<std::size_t>(action)][at(slot)];
}

// Redraws every button from keys_, the chosen slot and capturing_, so whoever changes one of these
// calls it afterwards. The prompt of a waiting slot takes precedence over its key, and a slot
// without a key shows the NoKey text.
void ScoringKeysDialog::showKeys()
{
    for (int a = 0; a < toolkit::ScoringActions; ++a) {
        for (int s = 0; s < toolkit::KeysPerAction; ++s) {
            QPushButton* button = buttons_[at(a)][at(s)];
            const bool chosen = a == action_ && s == slot_;
            const auto key = keys_.key(static_cast<toolkit::ScoringAction>(a), s);
            button->setText(chosen && capturing_ ? ui::PressAKey.toString()
                                                 : key ? keyText(*key) : ui::NoKey.toString());
            QFont font = button->font();
            font.setBold(chosen && capturing_);
            button->setFont(font);
        }
    }
}

// Clicking a second slot while one is waiting just moves the wait there; the first slot keeps its
// key, as keys_ is not touched.
void ScoringKeysDialog::startCapture(int action, int slot)
{
    action_ = action;
    slot_ = slot;
    capturing_ = true;
    message_->clear();
    showKeys();
    // eventFilter() reacts only to keys sent to the waiting button, so that button needs the
    // focus.
    buttons_[at(action)][at(slot)]->setFocus();
}

void ScoringKeysDialog::stopCapture()
{
    capturing_ = false;
    showKeys();
}

// Takes one key press for the waiting slot. Each refusal returns without stopCapture(), so the
// user can press another key at once; only a stored key ends the wait.
void ScoringKeysDialog::offerKey(QKeyCombination key)
{
    const QString name = keyText(key);
    switch (toolkit::RefusalOf(key)) {
    case toolkit::KeyRefusal::ModifierOnly:
    case toolkit::KeyRefusal::NotAKey:
        return;  // still waiting for the key the modifier goes with
    case toolkit::KeyRefusal::TypesText:
        message_->setText(ui::KeyTypesText.toString().arg(name));
        return;
    case toolkit::KeyRefusal::ProgramKey:
        message_->setText(ui::KeyIsProgramKey.toString().arg(name));
        return;
    case toolkit::KeyRefusal::None:
        break;
    }
    const auto owner = keys_.actionOf(key);
    const auto here = static_cast<toolkit::ScoringAction>(action_);
    // A key passes if no action has it or if it already sits in this very slot. With a key held in
    // slot 0, offering it to slot 0 again is accepted, while offering it to slot 1 of the same
    // action is refused as in use.
    if (owner && !(owner == here && keys_.key(here, slot_) == key)) {
        message_->setText(ui::KeyInUse.toString().arg(name, ActionNames[static_cast<std::size_t>(*owner)].toString()));
        return;
    }
    keys_.setKey(here, slot_, key);
    message_->clear();
    stopCapture();
}

// Empties the slot last chosen, whether or not it is still waiting for a key.
void ScoringKeysDialog::clearSlot()
{
    keys_.setKey(static_cast<toolkit::ScoringAction>(action_), slot_, std::nullopt);
    message_->clear();
    stopCapture();
}

void ScoringKeysDialog::restoreDefaults()
{
    // The defaults replace all keys at once and do not go through the checks of offerKey().
    // stopCapture() comes last because it redraws the buttons from the new keys.
    keys_ = defaults_;
    guardBox_->setValue(defaultGuardMs_);
    message_->clear();
    stopCapture();
}

// While a slot waits, every key pressed on it is offered, before the button or the dialog can
// use it (Space would click, Esc would close, Alt+letters would press other buttons). Esc
// stops the waiting.
bool ScoringKeysDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the waiting button's keys are held back; with the focus elsewhere, keys work as usual
    // and the capture stays on.
    const bool waiting = capturing_ && watched == buttons_[at(action_)][at(slot_)];
    if (!waiting || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt asks with this event before it runs a shortcut. Accepting it makes the key arrive as
        // an ordinary KeyPress, which is handled below.
        key->accept();
        return true;
    }
    // The repeats of a held key are swallowed, so one press makes one offer.
    if (key->isAutoRepeat())
        return true;
    // Only a bare Esc stops the wait, leaving the slot's key as it was; Esc with a modifier is
    // offered like other keys.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        message_->clear();
        stopCapture();
        return true;
    }
    offerKey(key->keyCombination());
    // A refused key is swallowed too, so it cannot click the button or close the dialog after its
    // message.
    return true;
}
