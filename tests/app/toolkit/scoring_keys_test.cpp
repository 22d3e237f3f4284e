// Which keys may score, and the keys as the settings file names them.

#include "app/toolkit/scoring_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using toolkit::KeyRefusal;

// A key is refused for one of three reasons: it types text, the program uses it, or it is a
// modifier by itself.
TEST(ScoringKeys, OnlyKeysThatNoBoxDialogOrMenuUsesMayScore)
{
    struct Case {
        QKeyCombination key;
        KeyRefusal refusal;
    };
    // The modifier matters in both directions. Shift leaves Page Down usable, but Alt turns Page
    // Up, which may score alone, into a program key. Shift with a period still types text, and so
    // does 5 on the keypad.
    const Case cases[] = {
        {QKeyCombination(Qt::Key_PageUp), KeyRefusal::None},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_PageDown), KeyRefusal::None},
        {QKeyCombination(Qt::Key_MediaPrevious), KeyRefusal::None},
        {QKeyCombination(Qt::Key_F7), KeyRefusal::None},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_F9), KeyRefusal::None},
        {QKeyCombination(Qt::Key_A), KeyRefusal::TypesText},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Period), KeyRefusal::TypesText},
        {QKeyCombination(Qt::Key_Space), KeyRefusal::TypesText},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_5), KeyRefusal::TypesText},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), KeyRefusal::ProgramKey},  // the undo item
        {QKeyCombination(Qt::AltModifier, Qt::Key_F), KeyRefusal::ProgramKey},      // a menu
        {QKeyCombination(Qt::AltModifier, Qt::Key_PageUp), KeyRefusal::ProgramKey},
        {QKeyCombination(Qt::Key_Return), KeyRefusal::ProgramKey},
        {QKeyCombination(Qt::Key_Escape), KeyRefusal::ProgramKey},
        {QKeyCombination(Qt::Key_Tab), KeyRefusal::ProgramKey},
        {QKeyCombination(Qt::Key_Left), KeyRefusal::ProgramKey},  // moves in the boxes
        {QKeyCombination(Qt::Key_Backspace), KeyRefusal::ProgramKey},
        {QKeyCombination(Qt::Key_F1), KeyRefusal::ProgramKey},
        {QKeyCombination(Qt::Key_Shift), KeyRefusal::ModifierOnly},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Control), KeyRefusal::ModifierOnly},
    };
    for (const Case& c : cases) {
        // A failure names the key in the form used for settings.
        SCOPED_TRACE(toolkit::PortableName(c.key));
        EXPECT_EQ(toolkit::RefusalOf(c.key), c.refusal);
    }
}

TEST(ScoringKeys, NamesReadBackAsTheirKeysAndOddNamesAsNone)
{
    // One row for each action, in the order left wins, right wins, undo, with three places in
    // each. The rows mix good names with an unknown one, a text key, a repeated key, an empty name
    // and two keys in one string.
    const toolkit::ScoringKeys keys({{{"PgUp", "Media Previous", "Ctrl+F9"},
                                      {"PgDown", "no such key", "A"},
                                      {"PgUp", "", "F9, F10"}}});
    EXPECT_EQ(keys.actionOf(QKeyCombination(Qt::Key_PageUp)), toolkit::ScoringAction::LeftWins);
    EXPECT_EQ(keys.actionOf(QKeyCombination(Qt::Key_MediaPrevious)), toolkit::ScoringAction::LeftWins);
    EXPECT_EQ(keys.actionOf(QKeyCombination(Qt::ControlModifier, Qt::Key_F9)), toolkit::ScoringAction::LeftWins);
    EXPECT_EQ(keys.actionOf(QKeyCombination(Qt::Key_F9)), std::nullopt);  // Ctrl is part of the key
    // The keypad's Page Down counts as the ordinary one: the keypad modifier is ignored in the
    // lookup.
    EXPECT_EQ(keys.actionOf(QKeyCombination(Qt::KeypadModifier, Qt::Key_PageDown)), toolkit::ScoringAction::RightWins);
    EXPECT_EQ(keys.actionOf(QKeyCombination(Qt::Key_A)), std::nullopt);  // a text key is never taken
    // A key named twice keeps its first place; two keys in one name are none.
    EXPECT_EQ(keys.key(toolkit::ScoringAction::Undo, 0), std::nullopt);
    // The undo row ends up without a key in these places: Page Up already belongs to the left
    // side, and the last name holds two keys.
    EXPECT_EQ(keys.key(toolkit::ScoringAction::Undo, 2), std::nullopt);
    const toolkit::ScoringKeyNames names = keys.names();
    EXPECT_EQ(names[0], (std::array<std::string, 3>{"PgUp", "Media Previous", "Ctrl+F9"}));
    // Rejected names come back as empty strings in their own places, so the remaining keys do not
    // move up.
    EXPECT_EQ(names[1], (std::array<std::string, 3>{"PgDown", "", ""}));
    // Names that have been through this once are stable: reading them again gives the same names.
    EXPECT_EQ(toolkit::ScoringKeys(names).names(), names);
}

// The keys the settings file names, read at the start: the first slot that has a key keeps it;
// a refused slot keeps its default key, as the key dialog would leave it, when no earlier slot
// has that one; every refused slot is told once.
TEST(ScoringKeys, TheFilesKeysAreCheckedInSlotOrderAndARefusedSlotKeepsItsDefault)
{
    using toolkit::ScoringAction;
    const toolkit::ScoringKeyNames defaults{{{"PgUp", "Media Previous", "F7"}, {"PgDown", "Media Next", "F8"}, {"F9", "", ""}}};
    struct Refused {
        ScoringAction action;
        int slot;
        KeyRefusal why;
        std::optional<ScoringAction> clash;
    };
    struct Case {
        const char* what;
        toolkit::ScoringKeyNames names;
        toolkit::ScoringKeyNames taken;
        std::vector<Refused> refused;
    };
    const Case cases[] = {
        {"the defaults", defaults, defaults, {}},
        // Both pedals sent PgDown: the left keeps it, the right's default is gone with it.
        {"the left takes the right's pedal",
         {{{"PgDown", "Media Previous", "F7"}, {"PgDown", "Media Next", "F8"}, {"F9", "", ""}}},
         {{{"PgDown", "Media Previous", "F7"}, {"", "Media Next", "F8"}, {"F9", "", ""}}},
         {{ScoringAction::RightWins, 0, KeyRefusal::None, ScoringAction::LeftWins}}},
        {"a key named twice for one action",
         {{{"F5", "F5", "F7"}, {"PgDown", "Media Next", "F8"}, {"F9", "", ""}}},
         {{{"F5", "Media Previous", "F7"}, {"PgDown", "Media Next", "F8"}, {"F9", "", ""}}},
         {{ScoringAction::LeftWins, 1, KeyRefusal::None, ScoringAction::LeftWins}}},
        {"keys that cannot score and a name that is no key",
         {{{"A", "Media Previous", "F7"}, {"Return", "Media Next", "F8"}, {"no such key", "Ctrl+Z", ""}}},
         {{{"PgUp", "Media Previous", "F7"}, {"PgDown", "Media Next", "F8"}, {"F9", "", ""}}},
         {{ScoringAction::LeftWins, 0, KeyRefusal::TypesText, std::nullopt},
          {ScoringAction::RightWins, 0, KeyRefusal::ProgramKey, std::nullopt},
          {ScoringAction::Undo, 0, KeyRefusal::NotAKey, std::nullopt},
          {ScoringAction::Undo, 1, KeyRefusal::ProgramKey, std::nullopt}}},
        // The default a refused slot falls back on is taken by an earlier slot: the slot stays empty.
        {"a fallback already taken",
         {{{"F8", "Media Previous", "F7"}, {"A", "Media Next", "F8"}, {"F9", "", ""}}},
         {{{"F8", "Media Previous", "F7"}, {"PgDown", "Media Next", ""}, {"F9", "", ""}}},
         {{ScoringAction::RightWins, 0, KeyRefusal::TypesText, std::nullopt},
          {ScoringAction::RightWins, 2, KeyRefusal::None, ScoringAction::LeftWins}}},
        {"slots left empty on purpose", {{{"", "", ""}, {"", "", ""}, {"", "", ""}}}, {{{"", "", ""}, {"", "", ""}, {"", "", ""}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<toolkit::RefusedKey> refused;
        const toolkit::ScoringKeys keys = toolkit::ScoringKeys::read(c.names, defaults, refused);
        EXPECT_EQ(keys.names(), c.taken);
        ASSERT_EQ(refused.size(), c.refused.size());
        for (std::size_t i = 0; i < refused.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(refused[i].action, c.refused[i].action);
            EXPECT_EQ(refused[i].slot, c.refused[i].slot);
            EXPECT_EQ(refused[i].why, c.refused[i].why);
            EXPECT_EQ(refused[i].clash, c.refused[i].clash);
            EXPECT_EQ(refused[i].name, c.names[static_cast<std::size_t>(c.refused[i].action)][static_cast<std::size_t>(c.refused[i].slot)]);
        }
    }
}

}  // namespace
