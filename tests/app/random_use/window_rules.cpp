/*
 * Checks a window driven by a random run against what a badminton match allows at its present
 * step, and returns one text for each expectation that fails. BrokenRules takes the step from the
 * window's own account, compares it with the step the shown panels suggest, then hands over to the
 * checks for entry and toss or for the court. They all add to one shared Rules collector and only
 * read the window. Order matters on the court side: the rally log is checked first, because the
 * sheet and court checks use its courts and players as array indexes.
 */
#include "window_rules.h"

#include "tests/support/test_window.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/panel.h"
#include "app/toolkit/path_text.h"
#include "text/cp932.h"
#include "app/toolkit/combo_box.h"
#include "app/panels/score_sheet_grid.h"
#include "engine/match_setup.h"
#include "engine/match_state.h"
#include "engine/calls.h"
#include "match/record_texts.h"
#include "sheet/score_sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace randomuse {

namespace {

// Gathers failures instead of stopping at the first, so one report can show several symptoms of
// the same cause. A check that can't go on after a failure has to return by itself.
class Rules {
public:
    // The text is built by the caller even when the rule holds, so every expression in it must be
    // valid to evaluate in both cases.
    void Expect(bool holds, const std::string& rule)
    {
        if (!holds)
            broken.push_back(rule);
    }

    // In the order the checks ran; empty when every rule held. CheckRallyLog also compares its
    // size before and after a record to learn whether that record failed.
    std::vector<std::string> broken;
};

std::string Number(int value) { return std::to_string(value); }

// A cell or a label as the screen shows it, for the report.
std::string Readable(const std::string& cp932Text)
{
    return cp932::toScreen(cp932Text).toStdString();
}

// Looks at the widget's own hidden flag, not at its ancestors: a label not hidden itself counts as
// shown even while the panel around it is hidden. Use Usable where it matters whether a user can
// get at the widget.
bool Shown(const QWidget* w) { return !w->isHidden(); }

// What a user can press: on the screen and enabled.
bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

bool AllShown(std::initializer_list<const QWidget*> widgets)
{
    return std::all_of(widgets.begin(), widgets.end(), [](const QWidget* w) { return Shown(w); });
}

// Not the opposite of AllShown: with one widget shown and another hidden, both return false.
bool NoneShown(std::initializer_list<const QWidget*> widgets)
{
    return std::none_of(widgets.begin(), widgets.end(), [](const QWidget* w) { return Shown(w); });
}

// Keeps the order of the player numbers given. The callers compare the result with a combo box's
// items, where the order counts because an item's index is turned back into a player number.
std::vector<std::string> NamesOf(const engine::MatchState& s, std::initializer_list<int> players)
{
    std::vector<std::string> names;
    for (const int p : players)
        names.push_back(s.PlayerNames[static_cast<std::size_t>(p)]);
    return names;
}

// LF and LB form the left end, so in a valid permutation a pair that stands wholly at one end
// leaves the other end to its opponents.
bool LeftEnd(std::uint8_t court) { return court == engine::LF || court == engine::LB; }
// The courts a side serves from when its own score is even. LF and RF lie diagonally opposite,
// which is why the singles rule can ask both players for courts of the same kind.
bool EvenCourt(std::uint8_t court) { return court == engine::LF || court == engine::RF; }

// The clamp keeps the index within 0..59 even if CurrentRally is wrong; BrokenRules reports such a
// value on its own, and the checks can still run.
const engine::RallyRecord& Latest(const engine::MatchState& s)
{
    return s.RallyLog[static_cast<std::size_t>(std::clamp(s.CurrentRally, 0, 59))];
}

// Records 0..CurrentRally of the current game; false when one of them is broken.
bool CheckRallyLog(const engine::MatchState& s, Rules& rules)
{
    // The end is inclusive: record 0 is the love all at 0-0, and record k is the state after k
    // rallies.
    for (int k = 0; k <= std::clamp(s.CurrentRally, 0, engine::LogLength - 1); ++k) {
        const engine::RallyRecord& r = s.RallyLog[static_cast<std::size_t>(k)];
        const std::string at = "record " + Number(k) + ": ";
        std::array<bool, 4> taken{};
        bool permutation = true;
        for (const std::uint8_t court : r.Position) {
            // The range is tested first, so that taken is not indexed past its four entries.
            // Courts 0, 1, 1, 3 fail at the second 1.
            if (court > 3 || taken[court])
                permutation = false;
            else
                taken[court] = true;
        }
        // Leaves at once, because the rules below use ServerPlayer as an index into Position and
        // would read outside it.
        if (!permutation || r.ServerPlayer > 3) {
            rules.Expect(false, at + "the courts are no permutation of 0..3, or no one serves");
            return false;
        }
        // Remembers the count so that the end of the loop can tell whether this record added a
        // failure.
        const std::size_t before = rules.broken.size();
        // Players 0 and 1 are one pair, 2 and 3 the other. As the courts are already known to be a
        // permutation, partners sharing an end also puts the two pairs at opposite ends.
        rules.Expect(LeftEnd(r.Position[0]) == LeftEnd(r.Position[1])
                         && LeftEnd(r.Position[2]) == LeftEnd(r.Position[3]),
                     at + "partners stand at different ends");
        rules.Expect(r.Position[r.ServerPlayer] == r.ServerPosition,
                     at + "the server does not stand in the serving court");
        // The score that decides the court is the serving side's own: a server on the left at 4-3
        // must stand in LF, at 5-3 in LB.
        const int serverScore = LeftEnd(r.ServerPosition) ? r.LeftScore : r.RightScore;
        rules.Expect(EvenCourt(r.ServerPosition) == (serverScore % 2 == 0),
                     at + "the server's court does not match his side's score "
                         + Number(serverScore));
        // Each rally gives exactly one point, so record 7 may read 4-3 but not 4-4.
        rules.Expect(r.LeftScore >= 0 && r.RightScore >= 0 && r.LeftScore + r.RightScore == k,
                     at + "the scores " + Number(r.LeftScore) + "-" + Number(r.RightScore)
                         + " do not add up to the record's index");
        if (s.Discipline == engine::Discipline::Singles) {
            // Singles: player 0 against player 2, diagonally in courts of one kind, the winner of
            // each rally serving.
            rules.Expect((r.ServerPlayer == 0 || r.ServerPlayer == 2) && EvenCourt(r.Position[0]) == EvenCourt(r.Position[2])
                             && LeftEnd(r.Position[0]) != LeftEnd(r.Position[2]),
                         at + "the singles players do not stand diagonally in courts the server's score gives");
            // Record 0 has no rally before it, so no winner can be told from it. From 4-3 to 5-3
            // the left score rose and the server must be on the left; from 4-3 to 4-4 he must be
            // on the right.
            if (k > 0) {
                const bool leftWon = r.LeftScore > s.RallyLog[static_cast<std::size_t>(k - 1)].LeftScore;
                rules.Expect(LeftEnd(r.ServerPosition) == leftWon, at + "the winner of the rally does not serve");
            }
        }
        // Stops at the first bad record, since the later ones would mostly repeat its error. The
        // false result also keeps the caller from drawing conclusions from this log.
        if (rules.broken.size() != before)
            return false;
    }
    return true;
}

// The laws: 21 points setting to 30, or 15 points setting to 21.
bool GameDecided(const engine::RallyRecord& r, engine::ScoringSystem scoring)
{
    const bool fifteen = scoring == engine::ScoringSystem::Points15;
    const int high = std::max(r.LeftScore, r.RightScore);
    const int low = std::min(r.LeftScore, r.RightScore);
    // A lead of two is needed until the cap, where one point is enough. With 21 points, 21-20 goes
    // on, 22-20 and 30-29 are decided; with 15 points, 15-14 goes on and 21-20 is decided.
    return (high >= (fifteen ? 15 : 21) && high - low >= 2) || high >= (fifteen ? 21 : 30);
}

// The closest game at the cap: 21-20 makes 41 rallies, 30-29 makes 59. As record 0 comes before
// the first rally, this is also the highest record index a game can reach.
int LongestGameRallies(engine::ScoringSystem scoring)
{
    return scoring == engine::ScoringSystem::Points15 ? 41 : 59;
}

// Whether the text is one the official record writes on the sheet.
bool IsMark(const std::string& text)
{
    // The length is tested before the search so that just a single letter out of the set counts;
    // empty text and longer texts other than the retirement mark do not.
    return text == texts::Retirement.cp932 || (text.size() == 1 && std::string_view("WFDRISCO").find(text[0]) != std::string_view::npos);
}

// Separator and parking rows stay empty, the whole sheet before game 1 starts but for the
// marks made at the toss (with game 1's names); each pair has at most one cell in a column of
// a game block, except the walkover's two キケン.
void CheckSheet(const sheet::ScoreSheet& grid, bool empty, const match::MatchSession& session, Rules& rules)
{
    for (int row = 0; row < sheet::RowCount; ++row) {
        // Within a block the row with remainder 4 is the separator, and rows from ShownRowCount on
        // are the parking rows. Neither may hold text at any step.
        const bool playerRow = row < sheet::ShownRowCount && row % sheet::BlockRows != 4;
        for (int column = 0; column < grid.Columns(); ++column) {
            const std::string& text = grid.Cell(column, row);
            // Rows 0 to 3 belong to game 1. Once an incident is recorded before play, column 0 may
            // hold any text there, as the names are written with the mark, but the other columns
            // may hold only marks.
            const bool markedAtToss = empty && row < 4 && !session.incidents().empty() && (column == 0 || IsMark(text));
            if ((!playerRow || (empty && !markedAtToss)) && !text.empty()) {
                rules.Expect(false, "sheet cell (" + Number(column) + ", " + Number(row)
                                        + ") holds \"" + Readable(grid.Cell(column, row)) + "\"");
                // One stray cell is enough for the report. This also skips the check of pairs
                // below, which would say little about a sheet already known to be wrong.
                return;
            }
        }
    }
    for (int game = 0; game < 3; ++game) {
        for (int pair = 0; pair < 2; ++pair) {
            // A pair owns two neighbouring rows of its block: pair 0 the first two, pair 1 the
            // next two.
            const int row = sheet::BlockTop(game) + 2 * pair;
            // Columns 0 and 1 are left out: the names in column 0 rightly fill both rows of a
            // pair.
            for (int column = 2; column < grid.Columns(); ++column) {
                const bool walkover = session.ending() == match::Ending::Walkover && column == 2;
                if (!walkover && !grid.Cell(column, row).empty() && !grid.Cell(column, row + 1).empty())
                    rules.Expect(false, "sheet: game " + Number(game + 1) + ", pair "
                                            + Number(pair + 1) + " has two cells in column "
                                            + Number(column));
            }
        }
    }
}

// The score of the side that won the rally of record k: the next server is on that side.
int WinnersScore(const engine::RallyRecord& r)
{
    // Holds from record 1 on, since record 0 follows no rally. At 4-3 with the server on the
    // right, the right side has just won its third point.
    return LeftEnd(r.ServerPosition) ? r.LeftScore : r.RightScore;
}

// Whether game `game`'s love all has been pressed: its block then has its S, R and 0.
bool GameBegun(const match::MatchSession& session, int game)
{
    int loveAlls = 0;
    for (const journal::Entry& entry : session.history())
        loveAlls += std::holds_alternative<journal::LoveAllPlay>(entry.press) ? 1 : 0;
    // The game number counts from 0, so game 1 has begun once two love alls are in the history.
    return loveAlls > game;
}

// The block of the game in the rally log, checked against that log: names, marks, one cell
// per rally in the next server's row, each incident's mark in a column of its own in its
// player's row, and once the game is over the totals two columns after the last of them.
void CheckGameBlock(const match::MatchSession& session, const sheet::ScoreSheet& grid, int game, bool over,
                    Rules& rules)
{
    const engine::MatchState& s = session.state();
    const int top = sheet::BlockTop(game);
    // Bounds the loops below to the longest game of this system, whatever CurrentRally says.
    const int last = std::clamp(s.CurrentRally, 0, LongestGameRallies(s.Scoring));
    // Compares the four player rows of one column with what is expected, where an empty string
    // demands an empty cell. It reports just the first row that differs, so a shifted column gives
    // one message and not four.
    const auto expectColumn = [&](int column, const std::array<std::string, 4>& cells) {
        for (std::size_t p = 0; p < 4; ++p) {
            const std::string& cell = grid.Cell(column, top + static_cast<int>(p));
            if (cell != cells[p]) {
                rules.Expect(false, "sheet, game " + Number(game + 1) + ", column " + Number(column)
                                        + ", player " + Number(static_cast<int>(p)) + ": \""
                                        + Readable(cell) + "\", not \"" + Readable(cells[p])
                                        + "\"");
                return;
            }
        }
    };
    expectColumn(0, s.PlayerNames);
    const bool begun = GameBegun(session, game);
    std::array<std::string, 4> marks{};
    std::array<std::string, 4> loveAll{};
    if (begun) {
        // The remainder keeps the index inside the four rows even if the state holds a bad player
        // number; the wrong row then shows up as a difference.
        marks[s.GameFirstServer % 4] = "S";
        marks[s.GameFirstReceiver % 4] = "R";
        loveAll[s.GameFirstServer % 4] = loveAll[s.GameFirstReceiver % 4] = "0";
    }
    // The walkover mark goes to both players of the pair that ended the match, in the column where
    // the zeros of the love all would stand: pair 1 fills rows 0 and 1, pair 2 rows 2 and 3.
    if (session.ending() == match::Ending::Walkover) {
        const int first = session.endedByPair() == 1 ? 0 : 2;
        loveAll[static_cast<std::size_t>(first)] = loveAll[static_cast<std::size_t>(first + 1)] = texts::Retirement.cp932;
    }
    expectColumn(1, marks);
    expectColumn(2, loveAll);
    // If the game has not begun, the log's records do not belong to this block, so the start at
    // last + 1 skips the loop. Record 0 is left out because the love all column already stands for
    // it.
    for (int k = begun ? 1 : last + 1; k <= last; ++k) {
        const engine::RallyRecord& r = s.RallyLog[static_cast<std::size_t>(k)];
        std::array<std::string, 4> cells{};
        // Only the next server's row is filled. If record 5 reads 3-2 and player 1 serves from the
        // left, row 1 must show 3 and the other three rows must be empty.
        cells[r.ServerPlayer % 4] = Number(WinnersScore(r));
        expectColumn(grid.RallyColumnOf(game, k), cells);
    }
    int marked = 0;
    for (const match::RecordedIncident& incident : session.incidents()) {
        // Other games' incidents must not raise the count either, or the marks of this block would
        // be expected too far to the right.
        if (incident.game != game)
            continue;
        std::array<std::string, 4> cells{};
        cells[static_cast<std::size_t>(incident.player)] = std::string(match::MarkText(incident));
        // Each mark takes a column and pushes what follows one to the right. With incidents after
        // records 4 and 6, the first is expected one column past rally 4's plain column and the
        // second two past rally 6's, so the count relies on the order of the incidents.
        expectColumn(sheet::RallyColumn(incident.afterRecord) + ++marked, cells);
    }
    // The first column after everything written so far. A mark may follow the last rally, and then
    // the rally's column alone falls short; the totals stand two columns after the last used one,
    // so going back two gives that column.
    int column = std::max(grid.RallyColumnOf(game, last), marked > 0 ? grid.TotalsColumnOf(game, last) - 2 : 0) + 1;
    if (!begun && session.ending() != match::Ending::None)
        over = false;  // no game was played in this block: no totals
    if (over) {
        // One blank column separates the last entry from the totals: if the last entry is in
        // column 10, column 11 must be empty and the totals stand in 12.
        expectColumn(column++, {});
        const engine::RallyRecord& r = s.RallyLog[static_cast<std::size_t>(last)];
        for (int pair = 0; pair < 2; ++pair) {
            // Partners share an end, so the first player's court tells the end of the whole pair.
            // If the game ended 21-15 and pair 1 stands on the right, its total is 15.
            const bool left = LeftEnd(r.Position[static_cast<std::size_t>(2 * pair)]);
            const std::string score = Number(left ? r.LeftScore : r.RightScore);
            const std::string& first = grid.Cell(column, top + 2 * pair);
            const std::string& second = grid.Cell(column, top + 2 * pair + 1);
            // Either row of the pair may carry the total, but not both, and the other must be
            // empty.
            rules.Expect((first == score && second.empty()) || (first.empty() && second == score),
                         "sheet, game " + Number(game + 1) + ": pair " + Number(pair + 1)
                             + "'s total is not " + score);
        }
        ++column;
    }
    // Nothing may remain to the right. During a game this starts right after the last entry, so a
    // cell left behind by an undone rally is caught here.
    for (; column < grid.Columns(); ++column)
        expectColumn(column, {});
}

// The player-entry panel, shown in the first two steps.
void CheckEntryPanel(const TestWindow& f, Step step, Rules& rules)
{
    const engine::MatchState& s = f.state();
    // Serves both entry and toss: the same panel stays on the screen, but its name boxes and toss
    // button are locked once the toss begins.
    const bool entry = step == Step::PlayerEntry;
    for (const toolkit::ComboBox* box : {f.playerEntry()->teamBox(0), f.playerEntry()->playerBox(0), f.playerEntry()->teamBox(1), f.playerEntry()->playerBox(1),
                                         f.playerEntry()->teamBox(2), f.playerEntry()->playerBox(2), f.playerEntry()->teamBox(3), f.playerEntry()->playerBox(3)})
        rules.Expect(box->isEnabled() == entry, "a name box is wrongly enabled or disabled");
    rules.Expect(f.playerEntry()->tossButton()->isEnabled() == entry, "tossButton is wrongly enabled or disabled");
    rules.Expect(f.playerEntry()->oneGameMatchBox()->isEnabled(), "oneGameMatchBox is disabled");
    const bool fifteen = f.settings().scoring() == engine::ScoringSystem::Points15;
    rules.Expect(f.playerEntry()->scoringLabel()->text()
                     == (fifteen ? QStringLiteral("試合方式：15点3ゲーム（2027年～）") : QStringLiteral("試合方式：21点3ゲーム（従来）")),
                 "scoringLabel does not name the system offered");
    const bool singles = f.settings().discipline() == engine::Discipline::Singles;
    rules.Expect(f.playerEntry()->disciplineLabel()->text() == (singles ? QStringLiteral("シングルス") : QStringLiteral("ダブルス")),
                 "disciplineLabel does not name the discipline offered");
    for (const int second : {1, 3}) {
        rules.Expect(f.playerEntry()->teamBox(second)->isHidden() == singles
                         && f.playerEntry()->playerBox(second)->isHidden() == singles,
                     "a second player's boxes are shown in singles or hidden in doubles");
        // Names are judged only from the toss on; while they are being entered the state may still
        // hold those of an earlier match.
        rules.Expect(entry || !singles || s.PlayerNames[static_cast<std::size_t>(second)].empty(),
                     "a second player has a name in singles");
    }
    rules.Expect(s.OneGameMatch == f.playerEntry()->oneGameMatchBox()->isChecked(),
                 "OneGameMatch is not its box's tick");
    rules.Expect(Shown(f.playerEntry()->endsLabel()) == !entry, "endsLabel is wrongly shown or hidden");
    // During entry pair 1 is always on the left, whatever the state says. From the toss on the
    // panels follow Pair1OnLeft, so swapping ends must exchange the positions 32 and 392.
    const bool pair1Left = entry || s.Pair1OnLeft;
    rules.Expect(f.playerEntry()->pairPanel(0)->x() == (pair1Left ? 32 : 392) && f.playerEntry()->pairPanel(1)->x() == (pair1Left ? 392 : 32),
                 "the pair panels stand at " + Number(f.playerEntry()->pairPanel(0)->x()) + " / "
                     + Number(f.playerEntry()->pairPanel(1)->x()));
    rules.Expect(!Shown(f.summaryView()), "summaryView is shown");
    rules.Expect(!Shown(f.scoreSheet()) && !Shown(f.scoreSheet()->scrollBar()), "the score sheet is shown");
    rules.Expect(!f.saveScoreSheetAction()->isEnabled(), "saveScoreSheet is enabled");
    rules.Expect(f.chooseRosterAction()->isEnabled(), "chooseRoster is disabled");
    // Looked up on the disk at each check. A directory of that name does not count as a roster,
    // and an empty path is ruled out before the lookup.
    const bool rosterFile =
        !f.rosterPath().empty() && QFileInfo(toolkit::toPath(f.rosterPath())).isFile();
    rules.Expect(f.editRosterAction()->isEnabled() == rosterFile,
                 "editRoster does not follow whether the roster file exists");
    rules.Expect(!f.countdownTimer()->isActive(), "countdownTimer runs");
    // Asks for Usable and not just for the enabled flag: the court is off the screen at these
    // steps, so a button left enabled but not visible does no harm.
    rules.Expect(!Usable(f.court()->leftWinsButton()) && !Usable(f.court()->rightWinsButton()) && !Usable(f.court()->undoButton()),
                 "a rally button can be pressed");
}

void CheckToss(const TestWindow& f, Rules& rules)
{
    const engine::MatchState& s = f.state();
    rules.Expect(s.GameNo == 0, "GameNo is " + Number(s.GameNo) + " at the toss");
    rules.Expect(f.gameSetup()->y() == 177, "gameSetup at top " + Number(f.gameSetup()->y()));
    rules.Expect(AllShown({f.gameSetup()->swapEndsButton(), f.gameSetup()->chooseEndsLabel(), f.gameSetup()->abandonButton()}),
                 "swapEndsButton, chooseEndsLabel or the set-up's abandonButton is hidden");
    const QPushButton* swap = f.gameSetup()->swapEndsButton();
    // An icon's actual size can be smaller than the one asked for, so the comparison also catches
    // a picture too small to fill the button, not only a missing one.
    rules.Expect(!swap->icon().isNull() && swap->icon().actualSize(swap->iconSize()) == swap->iconSize()
                     && swap->iconSize().width() > 100,
                 "swapEndsButton shows no picture");
    rules.Expect(NoneShown({f.gameSetup()->serverCaption(), f.gameSetup()->receiverCaption(), f.gameSetup()->brace(), f.gameSetup()->changeServerHint()}),
                 "serverCaption, receiverCaption, brace or changeServerHint is shown");
    rules.Expect(f.gameSetup()->serverBox()->isEnabled(), "serverBox is disabled");
    // In singles the two players are offered, and the server's opponent receives.
    const bool singles = s.Discipline == engine::Discipline::Singles;
    rules.Expect(f.gameSetup()->serverBox()->Items() == (singles ? NamesOf(s, {0, 2}) : NamesOf(s, {0, 1, 2, 3})),
                 "serverBox does not list the players");
    // An index below 0 means that nothing is picked yet.
    const int server = f.gameSetup()->serverBox()->ItemIndex();
    const int receiver = f.gameSetup()->receiverBox()->ItemIndex();
    rules.Expect(f.gameSetup()->receiverBox()->isEnabled() == (server >= 0 && !singles),
                 "receiverBox is usable before a server is picked, or in singles, or not after");
    rules.Expect(f.gameSetup()->loveAllPlayButton()->isEnabled() == (server >= 0 && receiver >= 0),
                 "loveAllPlayButton does not follow the picks");
    // Without a server there are no opponents to list, so the remaining rules have nothing to
    // compare with.
    if (server < 0)
        return;
    // In singles the box lists players 0 and 2 only, so its index 1 stands for player 2. In
    // doubles index and player number are the same.
    const int serverPlayer = singles ? 2 * server : server;
    rules.Expect(s.MatchFirstServer == serverPlayer, "MatchFirstServer is not the picked server");
    // In singles 2 - serverPlayer turns 0 into 2 and 2 into 0. In doubles the opponents are the
    // other pair: for server 3 they are players 0 and 1.
    const auto opponents = singles ? NamesOf(s, {2 - serverPlayer})
                                   : serverPlayer < 2 ? NamesOf(s, {2, 3}) : NamesOf(s, {0, 1});
    rules.Expect(f.gameSetup()->receiverBox()->Items() == opponents,
                 "receiverBox does not list the opponents");
    rules.Expect(!singles || receiver == 0, "in singles the opponent is not the receiver");
    if (receiver >= 0) {
        // The receiver's index counts within the opposing pair: with server 0 and index 1 the
        // receiver is player 2 + 1 = 3.
        rules.Expect(s.MatchFirstReceiver == (singles ? 2 - serverPlayer : (serverPlayer < 2 ? 2 : 0) + receiver),
                     "MatchFirstReceiver is not the picked receiver");
    }
}

// The court drawn from the latest record: during a game with the serve marks, after it
// without them.
void CheckCourtView(const TestWindow& f, bool playing, Rules& rules)
{
    const engine::RallyRecord& now = Latest(f.state());
    // Indexed by court number through Position, so the labels must stay in the order of the court
    // codes. The arrows and block offsets below follow the same order.
    const QLabel* const names[] = {f.court()->nameLabel(engine::LF), f.court()->nameLabel(engine::LB), f.court()->nameLabel(engine::RF), f.court()->nameLabel(engine::RB)};
    for (std::size_t p = 0; p < 4; ++p) {
        // Positions are used as indexes without a test here, which is why CheckCourt comes this
        // far only after CheckRallyLog has accepted the log.
        rules.Expect(names[now.Position[p]]->text() == cp932::toScreen(f.state().PlayerNames[p]),
                     "player " + Number(static_cast<int>(p)) + "'s name is not in his court");
    }
    rules.Expect(f.court()->leftScore()->caption() == QString::number(now.LeftScore)
                     && f.court()->rightScore()->caption() == QString::number(now.RightScore),
                 "the score boxes show " + f.court()->leftScore()->caption().toStdString() + "-"
                     + f.court()->rightScore()->caption().toStdString());
    const QLabel* const arrows[] = {f.court()->serveArrow(engine::LF), f.court()->serveArrow(engine::LB), f.court()->serveArrow(engine::RF), f.court()->serveArrow(engine::RB)};
    if (!playing) {
        rules.Expect(!Shown(f.court()->serveBlock())
                         && NoneShown({arrows[0], arrows[1], arrows[2], arrows[3]}),
                     "a serve mark is shown after the game");
        return;
    }
    // Offsets from the court picture's corner, one for each court.
    const QPoint blocks[] = {{19, 71}, {19, 2}, {200, 2}, {200, 71}};
    const std::size_t court = now.ServerPosition;
    rules.Expect(Shown(f.court()->serveBlock()) && f.court()->serveBlock()->pos() == f.court()->courtPicture()->pos() + blocks[court],
                 "the serve block is not on the server's court");
    // Exactly one arrow may be shown, the one that starts in the server's court.
    for (std::size_t c = 0; c < 4; ++c)
        rules.Expect(Shown(arrows[c]) == (c == court),
                     "the serve arrows do not start at the server");
}

void CheckBetweenGames(const TestWindow& f, Rules& rules)
{
    const engine::MatchState& s = f.state();
    rules.Expect(f.gameSetup()->y() == 132, "gameSetup at top " + Number(f.gameSetup()->y()));
    rules.Expect(NoneShown({f.gameSetup()->swapEndsButton(), f.gameSetup()->chooseEndsLabel(), f.gameSetup()->abandonButton()}),
                 "swapEndsButton, chooseEndsLabel or the set-up's abandonButton is shown");
    rules.Expect(AllShown({f.gameSetup()->serverCaption(), f.gameSetup()->receiverCaption()}),
                 "serverCaption or receiverCaption is hidden");
    // In singles the winner of the game serves: nothing to choose, and no hint to change it.
    const bool singles = s.Discipline == engine::Discipline::Singles;
    // Both must be shown to count as the hint in doubles, and in singles both must be hidden, so
    // one without the other fails either way.
    const bool changeHint = Shown(f.gameSetup()->brace()) && Shown(f.gameSetup()->changeServerHint());
    rules.Expect(singles ? NoneShown({f.gameSetup()->brace(), f.gameSetup()->changeServerHint()}) : changeHint,
                 "brace or changeServerHint is shown in singles or hidden in doubles");
    rules.Expect(f.gameSetup()->serverBox()->isEnabled() == !singles && f.gameSetup()->receiverBox()->isEnabled() == !singles
                     && f.gameSetup()->loveAllPlayButton()->isEnabled(),
                 "the set-up of the next game is not usable as its discipline wants");
    const auto pair1 = singles ? NamesOf(s, {0}) : NamesOf(s, {0, 1});
    const auto pair2 = singles ? NamesOf(s, {2}) : NamesOf(s, {2, 3});
    const auto& servers = f.gameSetup()->serverBox()->Items();
    const auto& receivers = f.gameSetup()->receiverBox()->Items();
    // Either pair may be the serving one, but the two boxes must never offer the same pair or mix
    // players of both.
    rules.Expect((servers == pair1 && receivers == pair2)
                     || (servers == pair2 && receivers == pair1),
                 "the server and receiver boxes do not list one pair each");
    if (singles) {
        // Asks the engine for its proposal again and compares the box with it, so the screen is
        // held to the same rule that sets up the next game.
        const engine::GameProposal next = engine::ProposeNextGame(s);
        rules.Expect(servers == NamesOf(s, {next.servers[0]}), "in singles the game's winner is not the server");
    }
    rules.Expect(f.gameSetup()->serverBox()->ItemIndex() >= 0 && f.gameSetup()->receiverBox()->ItemIndex() >= 0,
                 "no server or receiver is selected");
    // GameNo counts from 0 and already names the next game, so it equals the number of games
    // finished: 1 after the first, 2 at one game all. A one-game match never gets to this step.
    const int won = s.GamesWonPair1 + s.GamesWonPair2;
    rules.Expect((s.GameNo == 1 || s.GameNo == 2) && won == s.GameNo && !s.OneGameMatch,
                 "between games before game " + Number(s.GameNo + 1) + " with " + Number(won)
                     + " games won");
}

// A match that ended by D, キケン or a walkover rather than on court.
bool EndedEarly(const match::MatchSession& session)
{
    return session.ending() == match::Ending::Retired || session.ending() == match::Ending::Disqualified
        || session.ending() == match::Ending::Walkover;
}

void CheckMatchOver(const TestWindow& f, Rules& rules)
{
    const engine::MatchState& s = f.state();
    rules.Expect(Shown(f.court()->callLabel()) && f.court()->callLabel()->text() == cp932::toLabel(f.session().call())
                     && f.court()->callLabel()->text().startsWith(cp932::toScreen(texts::MatchOver)),
                 "callLabel reads \"" + f.court()->callLabel()->text().toStdString()
                     + "\" at the match's end");
    rules.Expect(!f.countdownTimer()->isActive(), "countdownTimer runs after the match");
    rules.Expect(!f.session().suspended() && !f.suspensionTimer()->isActive(), "play is suspended after the match");
    // A match ended early may stand at any score. Otherwise a one-game match needs exactly one
    // game won in all, and a longer one needs a side with two.
    const bool decided = EndedEarly(f.session()) || (s.OneGameMatch ? s.GamesWonPair1 + s.GamesWonPair2 == 1
                                                                    : std::max(s.GamesWonPair1, s.GamesWonPair2) == 2);
    rules.Expect(decided,
                 "the match ended " + Number(s.GamesWonPair1) + "-" + Number(s.GamesWonPair2));
}

// The court panel, shown from the first game on.
void CheckCourt(const TestWindow& f, Step step, Rules& rules)
{
    const engine::MatchState& s = f.state();
    const bool playing = step == Step::RallyPlay;
    rules.Expect(f.court()->y() == 1, "court at top " + Number(f.court()->y()));
    rules.Expect(Shown(f.summaryView()), "summaryView is hidden");
    rules.Expect(Shown(f.scoreSheet()) && Shown(f.scoreSheet()->scrollBar()), "the score sheet is hidden");
    rules.Expect(f.saveScoreSheetAction()->isEnabled() == (step == Step::MatchOver),
                 "saveScoreSheet does not follow the match's end");
    rules.Expect(!f.chooseRosterAction()->isEnabled(), "chooseRoster is enabled");
    rules.Expect(!f.editRosterAction()->isEnabled(), "editRoster is enabled");
    rules.Expect(Shown(f.court()->abandonButton()) == (step != Step::MatchOver),
                 "the court's abandonButton is wrongly shown or hidden");
    if (playing) {
        rules.Expect(f.court()->leftWinsButton()->isEnabled() && f.court()->rightWinsButton()->isEnabled(),
                     "a rally button is disabled");
        // Says nothing about the button at love all, where it may be either; after the first rally
        // it must be enabled.
        rules.Expect(s.CurrentRally == 0 || f.court()->undoButton()->isEnabled(),
                     "undoButton is disabled after a rally");
    } else {
        rules.Expect(!f.court()->leftWinsButton()->isEnabled() && !f.court()->rightWinsButton()->isEnabled() && !f.court()->undoButton()->isEnabled(),
                     "a rally button is enabled after the game");
    }
    if (step == Step::BetweenGames)
        CheckBetweenGames(f, rules);
    if (step == Step::MatchOver)
        CheckMatchOver(f, rules);

    rules.Expect(s.CurrentRally <= LongestGameRallies(s.Scoring),
                 "CurrentRally is " + Number(s.CurrentRally) + " in a game of this system");
    // A broken log ends the court checks here, since everything below takes courts, servers and
    // scores from it.
    if (!CheckRallyLog(s, rules))
        return;
    // The game must be decided exactly when rallies have stopped. A retirement, disqualification
    // or walkover is excepted, as it can stop play at 5-3 or before the first rally.
    rules.Expect(GameDecided(Latest(s), s.Scoring) == !playing || EndedEarly(f.session()),
                 playing ? "rallies go on after the game is decided" : "the game ended undecided");
    rules.Expect(f.session().suspended() == f.suspensionTimer()->isActive(),
                 "the suspension's time is not shown exactly while play is suspended");
    // Between games GameNo already names the next game; the log still holds the last one.
    const int loggedGame = step == Step::BetweenGames ? s.GameNo - 1 : s.GameNo;
    // Keeps to the sheet's three blocks should GameNo be wrong. Between games with GameNo 1 it is
    // block 0 that is checked, with its totals.
    if (loggedGame >= 0 && loggedGame <= 2)
        CheckGameBlock(f.session(), f.sheet(), loggedGame, !playing, rules);
    CheckCourtView(f, playing, rules);
}

// The step as the panels shown tell it.
Step ShownStep(const TestWindow& f)
{
    const bool entry = Shown(f.playerEntry());
    const bool setup = Shown(f.gameSetup());
    const bool court = Shown(f.court());
    if (entry && !court)
        return setup ? Step::Toss : Step::PlayerEntry;
    // Court and set-up panel together mean a pause between games. With the court alone, only the
    // next-match button tells a finished match from one in play.
    if (court && !entry) {
        if (setup)
            return Step::BetweenGames;
        return Shown(f.court()->nextMatchButton()) ? Step::MatchOver : Step::RallyPlay;
    }
    // Entry and court both shown, or neither, fits no step.
    return Step::Unknown;
}

}  // namespace

// The step as the window itself reports it. It is kept apart from ShownStep so that BrokenRules
// can set the two against each other.
Step StepOf(const TestWindow& f)
{
    switch (f.step()) {
    case MatchStep::PlayerEntry: return Step::PlayerEntry;
    case MatchStep::Toss: return Step::Toss;
    case MatchStep::RallyPlay: return Step::RallyPlay;
    case MatchStep::BetweenGames: return Step::BetweenGames;
    case MatchStep::MatchOver: return Step::MatchOver;
    }
    return Step::Unknown;
}

const char* StepName(Step step)
{
    switch (step) {
    case Step::PlayerEntry: return "player entry";
    case Step::Toss: return "toss";
    case Step::RallyPlay: return "rally play";
    case Step::BetweenGames: return "between games";
    case Step::MatchOver: return "match over";
    case Step::Unknown: break;
    }
    return "no step";
}

// The entry point: call it when the window has settled after an action. An empty result means that
// every rule checked at this step holds.
std::vector<std::string> BrokenRules(const TestWindow& f)
{
    Rules rules;
    const engine::MatchState& s = f.state();
    const Step step = StepOf(f);
    rules.Expect(step != Step::Unknown, "the window is at no step of a match");
    rules.Expect(ShownStep(f) == step, std::string("the panels shown are not those of ") + StepName(step));
    // Until the first game starts the log may still hold the previous match's last game.
    rules.Expect(s.CurrentRally >= 0 && s.CurrentRally <= 59, "CurrentRally is " + Number(s.CurrentRally));
    // The system offered is the one ticked in the menu; it can be changed only while the
    // players are entered, and from the toss on it is the match's own.
    const engine::ScoringSystem offered = f.settings().scoring();
    const bool fifteen = offered == engine::ScoringSystem::Points15;
    rules.Expect(f.scoring15Action()->isChecked() == fifteen && f.scoring21Action()->isChecked() == !fifteen,
                 "the scoring items ticked are not the system offered");
    const bool entry = step == Step::PlayerEntry;
    rules.Expect(f.scoring21Action()->isEnabled() == entry && f.scoring15Action()->isEnabled() == entry,
                 "the scoring items are wrongly enabled or disabled");
    // During entry the state may still carry the system of the previous match, so the two are
    // compared only from the toss on.
    rules.Expect(entry || s.Scoring == offered, "the match is not played under the system offered at its toss");
    // The discipline likewise: ticked as offered, chosen only while the players are entered.
    const bool singles = f.settings().discipline() == engine::Discipline::Singles;
    rules.Expect(f.singlesAction()->isChecked() == singles && f.doublesAction()->isChecked() == !singles,
                 "the discipline items ticked are not the discipline offered");
    rules.Expect(f.singlesAction()->isEnabled() == entry && f.doublesAction()->isEnabled() == entry,
                 "the discipline items are wrongly enabled or disabled");
    rules.Expect(entry || s.Discipline == f.settings().discipline(),
                 "the match is not played in the discipline offered at its toss");
    rules.Expect(f.setIntervalsAction()->isEnabled() && f.exitAction()->isEnabled() && f.helpContentsAction()->isEnabled(),
                 "setIntervals, exit or helpContents is disabled");
    rules.Expect(f.saveSheetPdfAction()->isEnabled() == f.saveScoreSheetAction()->isEnabled()
                     && f.printSheetAction()->isEnabled() == f.saveScoreSheetAction()->isEnabled(),
                 "saveSheetPdf or printSheet does not follow saveScoreSheet");
    // Scrolling moves the grid to the left inside its view: at a scroll value of 120 its left edge
    // must be at -120.
    rules.Expect(f.scoreSheet()->grid()->x() == -f.scoreSheet()->scrollBar()->value(),
                 "the sheet is not where its scroll bar says");
    // Until the first love all the sheet must be blank apart from marks made at the toss, hence
    // the flag for the first two steps.
    CheckSheet(f.sheet(), step == Step::PlayerEntry || step == Step::Toss, f.session(), rules);
    rules.Expect(Shown(f.court()->nextMatchButton()) == (step == Step::MatchOver),
                 "nextMatchButton is wrongly shown or hidden");

    switch (step) {
    case Step::PlayerEntry:
        // The court is hidden during entry, but these two must be hidden in their own right, or
        // they would reappear with it when the first game starts.
        rules.Expect(!Shown(f.court()->callLabel()) && !Shown(f.court()->changeEndsNotice()),
                     "callLabel or changeEndsNotice is shown");
        CheckEntryPanel(f, step, rules);
        break;
    case Step::Toss:
        CheckEntryPanel(f, step, rules);
        CheckToss(f, rules);
        break;
    case Step::RallyPlay:
    case Step::BetweenGames:
    case Step::MatchOver:
        CheckCourt(f, step, rules);
        break;
    // Already reported above; with no known step there is no set of rules to hold the panels to.
    case Step::Unknown:
        break;
    }
    return rules.broken;
}

}  // namespace randomuse
