/*
 * Turns key names into key combinations and back, and finds the action a pressed key scores.
 * RefusalOf decides which keys may score; both ways of filling a table from names go through it,
 * while setKey stores what it is given. Slots are walked action by action, and each is checked
 * against those already filled, so the earlier slot wins a key named twice.
 */
#include "app/toolkit/scoring_keys.h"

#include <QKeySequence>

namespace toolkit {

namespace {

QKeyCombination withoutKeypad(QKeyCombination key)
{
    return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// The order of the tests matters: the switch takes out the named keys first, whatever modifiers
// are held, so Ctrl+F1 is refused like F1. What is left is either a character or another special
// key, and each has its own modifier rule.
KeyRefusal RefusalOf(QKeyCombination combination)
{
    const Qt::Key key = combination.key();
    // With the keypad's flag left in, a 5 typed on the keypad would seem to carry a modifier and
    // come out as ProgramKey instead of TypesText.
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return KeyRefusal::ModifierOnly;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Menu:
    case Qt::Key_F1:
    case Qt::Key_F10:  // opens the menu bar on some desktops
        return KeyRefusal::ProgramKey;
    default:
        break;
    }
    // Below the special keys every key code is a character.
    if (static_cast<int>(key) < 0x01000000) {
        // Shift still types: Shift+A is text, while Ctrl+A falls through to ProgramKey.
        if ((modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)
            return KeyRefusal::TypesText;
        return KeyRefusal::ProgramKey;  // the menus' Alt keys, the boxes' Ctrl+C and the undo's Ctrl+Z
    }
    // Special keys such as F9 or PgUp get here: Ctrl+F9 passes, Alt+F9 does not.
    if (modifiers & Qt::AltModifier)
        return KeyRefusal::ProgramKey;
    return KeyRefusal::None;
}

std::string PortableName(QKeyCombination key)
{
    return QKeySequence(withoutKeypad(key)).toString(QKeySequence::PortableText).toStdString();
}

std::optional<QKeyCombination> KeyOfName(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
    // The count goes first, so that sequence[0] is read only when there is exactly one key;
    // "Ctrl+K, Ctrl+C" has two and gives none.
    if (sequence.count() != 1 || RefusalOf(sequence[0]) != KeyRefusal::None)
        return std::nullopt;
    return sequence[0];
}

ScoringKeys ScoringKeys::read(const ScoringKeyNames& names, const ScoringKeyNames& defaults,
                              std::vector<RefusedKey>& refused)
{
    ScoringKeys keys;
    refused.clear();
    for (int a = 0; a < ScoringActions; ++a) {
        for (int s = 0; s < KeysPerAction; ++s) {
            const std::string& name = names[at(a)][at(s)];
            if (name.empty())
                continue;
            // NotAKey stands unless the name reads as one known key; then RefusalOf's answer
            // replaces it.
            RefusedKey refusal{static_cast<ScoringAction>(a), s, name, KeyRefusal::NotAKey, std::nullopt};
            const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
            std::optional<QKeyCombination> key;
            if (sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown) {
                refusal.why = RefusalOf(sequence[0]);
                if (refusal.why == KeyRefusal::None)
                    key = sequence[0];
            }
            if (key) {
                // For a clash `why` is None and `clash` tells the reason. It can be the slot's own
                // action, when one action names a key twice.
                refusal.clash = keys.actionOf(*key);
                if (!refusal.clash) {
                    keys.keys_[at(a)][at(s)] = key;
                    continue;
                }
            }
            refused.push_back(refusal);
            // A default taken here counts as an earlier slot's key. With "A" in the first slot and
            // PgUp as its default, the slot gets PgUp; a second slot that names PgUp is then
            // refused and tries its own default.
            const std::optional<QKeyCombination> fallback = KeyOfName(defaults[at(a)][at(s)]);
            if (fallback && !keys.actionOf(*fallback))
                keys.keys_[at(a)][at(s)] = fallback;
        }
    }
    return keys;
}

ScoringKeys::ScoringKeys(const ScoringKeyNames& names)
{
    for (int a = 0; a < ScoringActions; ++a) {
        for (int s = 0; s < KeysPerAction; ++s) {
            const auto key = KeyOfName(names[at(a)][at(s)]);
            // A key named twice in a hand-edited file keeps its first place only.
            if (key && !actionOf(*key))
                keys_[at(a)][at(s)] = key;
        }
    }
}

ScoringKeyNames ScoringKeys::names() const
{
    ScoringKeyNames names;
    for (int a = 0; a < ScoringActions; ++a) {
        for (int s = 0; s < KeysPerAction; ++s) {
            // An empty slot becomes an empty name, which read() takes as left empty and does not
            // report.
            if (const auto& key = keys_[at(a)][at(s)])
                names[at(a)][at(s)] = PortableName(*key);
        }
    }
    return names;
}

std::optional<QKeyCombination> ScoringKeys::key(ScoringAction action, int slot) const
{
    return keys_[static_cast<std::size_t>(action)][at(slot)];
}

// Neither RefusalOf nor a search for the same key in other slots is run here; that is up to the
// caller, as is a slot within 0 to KeysPerAction - 1.
void ScoringKeys::setKey(ScoringAction action, int slot, std::optional<QKeyCombination> key)
{
    keys_[static_cast<std::size_t>(action)][at(slot)] = key ? std::optional(withoutKeypad(*key)) : std::nullopt;
}

std::optional<ScoringAction> ScoringKeys::actionOf(QKeyCombination pressed) const
{
    const QKeyCombination key = withoutKeypad(pressed);
    for (int a = 0; a < ScoringActions; ++a) {
        for (const auto& slot : keys_[at(a)]) {
            if (slot && *slot == key)
                return static_cast<ScoringAction>(a);
        }
    }
    return std::nullopt;
}

}  // namespace toolkit
