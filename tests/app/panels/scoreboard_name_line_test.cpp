// A player's line on the scoreboard: his name at the court's outer edge, then towards the net
// the card he was shown and his team, none over another; the card keeps its room beside a name
// long enough to fill the line.

#include "app/panels/scoreboard_window.h"

#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Columns {
    std::optional<int> first;
    std::optional<int> last;
    void take(int x)
    {
        if (!first || x < *first)
            first = x;
        if (!last || x > *last)
            last = x;
    }
};

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

struct Drawn {
    Columns card;  // red
    Columns team;  // the team's grey
    Columns name;  // the server's gold (the card's edge is white), his mark at the outer edge with it
};

// The columns of each colour in the left end's near line of a board showing `name`.
Drawn LeftNearLine(const std::string& name, match::Card card)
{
    match::Scoreboard board;
    board.beforeMatch = false;
    board.left.names = {"A", name};
    board.left.teams = {"", "TEAM"};
    board.left.cards = {match::Card::None, card};
    board.left.server = 1;
    board.right.names = {"C", "D"};
    ScoreboardWindow window;
    window.resize(640, 360);
    window.showBoard(board);
    const QImage image = window.grab().toImage();
    const QRectF area = LayOutScoreboard(QSizeF(window.size())).names[0];
    const QRect line = QRectF(area.left(), area.center().y(), area.width(), area.height() / 2).toAlignedRect();
    Drawn drawn;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Near(c, QColor(225, 30, 30)))
                drawn.card.take(x);
            else if (c == QColor(170, 170, 170))
                drawn.team.take(x);
            else if (c == QColor(255, 215, 0))
                drawn.name.take(x);
        }
    }
    return drawn;
}

TEST(ScoreboardNameLine, TheCardStandsBetweenTheNameAndTheTeam)
{
    const Drawn drawn = LeftNearLine("BB", match::Card::Red);
    ASSERT_TRUE(drawn.name.first && drawn.card.first && drawn.team.first);
    EXPECT_LT(*drawn.name.last, *drawn.card.first);
    EXPECT_LT(*drawn.card.last, *drawn.team.first);
}

TEST(ScoreboardNameLine, WithoutACardTheTeamFollowsTheName)
{
    const Drawn drawn = LeftNearLine("BB", match::Card::None);
    ASSERT_TRUE(drawn.name.first && drawn.team.first);
    EXPECT_FALSE(drawn.card.first);
    EXPECT_LT(*drawn.name.last, *drawn.team.first);
}

TEST(ScoreboardNameLine, ALongNameLeavesItsCardTheRoom)
{
    const Drawn drawn = LeftNearLine(std::string(60, 'W'), match::Card::Red);
    ASSERT_TRUE(drawn.name.first && drawn.card.first);
    EXPECT_LT(*drawn.name.last, *drawn.card.first);
}

}  // namespace
