#pragma once
// The keys that score a rally or take one back wherever the keyboard focus is: up to three for
// each action, kept in the settings file by their portable names. Keys that type text, move
// between controls, answer a dialog or belong to the program's menus are never taken: outside
// rally play these keys only beep, and they must not take a box's or a dialog's keys away.

#include <QKeyCombination>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

enum class ScoringAction : std::uint8_t { LeftWins, RightWins, Undo };
inline constexpr int ScoringActions = 3;
inline constexpr int KeysPerAction = 3;

using ScoringKeyNames = std::array<std::array<std::string, KeysPerAction>, ScoringActions>;

enum class KeyRefusal : std::uint8_t {
    None,
    NotAKey,       // a name that does not read as one key
    ModifierOnly,  // Shift, Ctrl, ... alone: not a key yet
    TypesText,     // a letter, digit or sign that a box would take
    ProgramKey,    // Tab, Enter, Esc, arrows, editing keys, Alt and Ctrl shortcuts
};

// Why `key` cannot be a scoring key, or None.
KeyRefusal RefusalOf(QKeyCombination key);

// The key as the settings file names it ("PgUp", "Media Previous", "Ctrl+F9").
std::string PortableName(QKeyCombination key);
// The key a portable name stands for; none for an empty name, one that does not read as a
// single key, or a key that is refused.
std::optional<QKeyCombination> KeyOfName(const std::string& name);

// A slot whose name, as the settings file gives it, was not taken, and why: a key that cannot
// score, or one an earlier slot has (`clash`).
struct RefusedKey {
    ScoringAction action = ScoringAction::LeftWins;
    int slot = 0;
    std::string name;
    KeyRefusal why = KeyRefusal::None;
    std::optional<ScoringAction> clash;
};

class ScoringKeys {
public:
    ScoringKeys() = default;
    // Unusable names and keys named twice are passed over: only the first slot of a key has it.
    explicit ScoringKeys(const ScoringKeyNames& names);

    // The keys the settings file names, the slots checked in order (left wins 1..3, right wins
    // 1..3, undo 1..3). A name that is no usable key, or whose key an earlier slot has, is
    // refused, and its slot keeps the key of `defaults` as the key dialog would, unless an
    // earlier slot has that key too. An empty name is a slot left empty on purpose.
    static ScoringKeys read(const ScoringKeyNames& names, const ScoringKeyNames& defaults,
                            std::vector<RefusedKey>& refused);

    ScoringKeyNames names() const;
    // The key in a slot; none when the slot is empty.
    std::optional<QKeyCombination> key(ScoringAction action, int slot) const;
    void setKey(ScoringAction action, int slot, std::optional<QKeyCombination> key);
    // The action of a pressed key (the keypad's flag ignored), or none.
    std::optional<ScoringAction> actionOf(QKeyCombination pressed) const;

private:
    std::array<std::array<std::optional<QKeyCombination>, KeysPerAction>, ScoringActions> keys_{};
};

}  // namespace toolkit
