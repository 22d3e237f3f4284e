#include "app/printing/sheet_page.h"

#include "app/screen_texts.h"
#include "match/match_session.h"
#include "match/team_shown.h"
#include "text/cp932.h"

#include <QDateTime>

#include <optional>
#include <variant>

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

bool isSet(const engine::LocalDateTime& t) { return t.year != 0; }

QDateTime dateTimeOf(const engine::LocalDateTime& t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

QString timeText(const engine::LocalDateTime& t) { return twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute); }

// Whole minutes from `from` to `to`, as the umpire writes them; a clock set back counts 0.
QString minutesText(const engine::LocalDateTime& from, const engine::LocalDateTime& to)
{
    const qint64 seconds = dateTimeOf(from).secsTo(dateTimeOf(to));
    return ui::PageMinutes.toString().arg(seconds > 0 ? seconds / 60 : 0);
}

struct GameTimes {
    std::optional<engine::LocalDateTime> loveAll;
    std::optional<engine::LocalDateTime> lastRally;
};

// A game runs from its "ラブオールプレイ" to its last rally; the history holds only presses
// that stand, so a rally taken back after its game ended is not among them.
std::array<GameTimes, 3> gameTimes(const std::vector<journal::Entry>& history)
{
    std::array<GameTimes, 3> games;
    int game = -1;
    for (const journal::Entry& entry : history) {
        if (std::holds_alternative<journal::LoveAllPlay>(entry.press)) {
            if (++game > 2)
                break;
            games[static_cast<std::size_t>(game)] = {entry.time, std::nullopt};
        } else if (std::holds_alternative<journal::Rally>(entry.press) && game >= 0) {
            games[static_cast<std::size_t>(game)].lastRally = entry.time;
        }
    }
    return games;
}

}  // namespace

SheetPage SheetPageOf(const match::MatchSession& session)
{
    const engine::MatchState& state = session.state();
    SheetPage page;
    if (isSet(state.MatchStartTime)) {
        const engine::LocalDateTime& start = state.MatchStartTime;
        page.date = ui::PageDateText.toString().arg(start.year).arg(start.month).arg(start.day);
        page.start = timeText(start);
    }
    const sheet::Summary& summary = session.summary();
    const bool gameEnded = !summary.games[0].empty();
    if (gameEnded && isSet(state.MatchEndTime)) {
        page.end = timeText(state.MatchEndTime);
        page.duration = minutesText(state.MatchStartTime, state.MatchEndTime);
    }
    page.scoring = state.OneGameMatch
        ? ui::PageOneGame.toString().arg(engine::RulesOf(state.Scoring).pointsToWin)
        : (state.Scoring == engine::ScoringSystem::Points15 ? ui::PageScoring15 : ui::PageScoring21).toString();
    page.court = cp932::toScreen(session.matchInfo().court);
    page.umpire = cp932::toScreen(session.matchInfo().umpire);
    page.serviceJudge = cp932::toScreen(session.matchInfo().serviceJudge);

    for (std::size_t p = 0; p < 4; ++p) {
        page.names[p] = cp932::toScreen(state.PlayerNames[p]);
        page.teams[p] = cp932::toScreen(match::TeamShown(session.players()[p]));
    }
    page.gamesWonPair1 = cp932::toScreen(summary.gamesWonPair1);
    page.gamesWonPair2 = cp932::toScreen(summary.gamesWonPair2);

    const std::array<GameTimes, 3> times = gameTimes(session.history());
    for (std::size_t g = 0; g < 3; ++g) {
        SheetPage::Game& game = page.games[g];
        // "21 -  3": pair 1's total, then pair 2's.
        const QStringList scores = cp932::toScreen(summary.games[g]).split(QLatin1Char('-'));
        if (scores.size() == 2) {
            game.pair1Score = scores[0].trimmed();
            game.pair2Score = scores[1].trimmed();
            game.winner = game.pair1Score.toInt() > game.pair2Score.toInt() ? 1 : 2;
        }
        if (times[g].loveAll && times[g].lastRally)
            game.duration = minutesText(*times[g].loveAll, *times[g].lastRally);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < sheet::ColumnCount; ++column) {
                page.cells[g][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    cp932::toScreen(session.sheet().Cell(column, sheet::BlockTop(static_cast<int>(g)) + row));
            }
        }
    }
    return page;
}
