// A coloured caption must grey out with its button: a disabled "トス" in teal was taken for one
// that Enter or a click would press.

#include "app/panels/colours.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

bool Near(QRgb pixel, const QColor& colour)
{
    // Text edges are smoothed, so few pixels match exactly. The differences of the three channels
    // are added up: 20 + 20 + 19 = 59 is still near, 60 is not.
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
               + std::abs(qBlue(pixel) - colour.blue())
        < 60;
}

bool AnyPixelNear(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), colour))
                return true;
    return false;
}

struct ColouredButton {
    const char* role;
    // The panels are built anew in each test, so a case cannot hold a button. It holds a function
    // that picks the button out of the panels it is given.
    std::function<QPushButton*(const PlayerEntryPanel&, const GameSetupPanel&, const CourtView&)> find;
    QColor caption;
};

// GoogleTest finds this function by its name and argument and prints the role in messages instead
// of the raw bytes of the struct.
void PrintTo(const ColouredButton& button, std::ostream* out) { *out << button.role; }

class ColouredCaptions : public ::testing::TestWithParam<ColouredButton> {};

TEST_P(ColouredCaptions, AreDrawnInTheirColourOnlyWhileTheButtonIsEnabled)
{
    // The window is declared before the panels, so it is destroyed after them. In the other order
    // it would delete its children, which live on the stack here.
    QWidget window;
    window.resize(772, 496);
    const PlayerEntryPanel entry(&window);
    const GameSetupPanel setup(&window);
    const CourtView court(&window);
    QPushButton* button = GetParam().find(entry, setup, court);
    const QColor caption = GetParam().caption;
    // A panel may keep its button hidden at first, so it is shown before it is drawn into an
    // image.
    button->show();

    button->setEnabled(true);
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), caption);
    // The palette tells which colour is set; the drawn image tells whether the style really uses
    // it. Both are checked for each state.
    EXPECT_TRUE(AnyPixelNear(button->grab().toImage(), caption)) << "the enabled caption is not in its colour";

    // The same button is used again, so a colour that stays behind after disabling would be found.
    button->setEnabled(false);
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), caption);
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::WindowText), caption);
    EXPECT_FALSE(AnyPixelNear(button->grab().toImage(), caption)) << "the disabled caption keeps its colour";
}

// The last function names each test after its role, so a failure shows which button it was.
// GoogleTest needs these names to be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ColouredCaptions,
    ::testing::Values(
        ColouredButton{"toss", [](const PlayerEntryPanel& e, const GameSetupPanel&, const CourtView&) { return e.tossButton(); },
                       colours::Teal},
        ColouredButton{"loveAllPlay",
                       [](const PlayerEntryPanel&, const GameSetupPanel& s, const CourtView&) { return s.loveAllPlayButton(); },
                       colours::Teal},
        ColouredButton{"abandonBeforeGame1",
                       [](const PlayerEntryPanel&, const GameSetupPanel& s, const CourtView&) { return s.abandonButton(); },
                       colours::Purple},
        ColouredButton{"abandonDuringPlay",
                       [](const PlayerEntryPanel&, const GameSetupPanel&, const CourtView& c) { return c.abandonButton(); },
                       colours::Purple}),
    [](const ::testing::TestParamInfo<ColouredButton>& named) { return std::string(named.param.role); });

}  // namespace
