// Which keys may score, and the keys as the settings file names them.

#include "app/toolkit/scoring_keys.h"

#include <gtest/gtest.h>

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

}  // namespace
