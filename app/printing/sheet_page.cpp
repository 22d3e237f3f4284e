/*
 * Gathers what a match session knows into one SheetPage of finished screen text. SheetPageOf reads
 * the engine state, the summary, the sheet's cells, the history and the incidents, while the
 * file-local helpers each turn one of these into a line, a time or a score. Stored CP932 text
 * passes through cp932::toScreen on the way, and labels come from the ui texts. The session is
 * only read and nothing is kept between calls, so a page can also be made in mid-match.
 */
#include "app/printing/sheet_page.h"

#include "app/screen_texts.h"
#include "engine/courts.h"
#include "match/match_session.h"
#include "match/team_shown.h"
#include "text/cp932.h"

#include <QDateTime>

#include <algorithm>
#include <optional>
#include <variant>

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The year alone decides: a time with year 0 counts as not set, whatever its other fields hold.
bool isSet(const engine::LocalDateTime& t) { return t.year != 0; }

QDateTime dateTimeOf(const engine::LocalDateTime& t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

// Seconds are dropped, not rounded: 9:05:59 becomes "09:05".
QString timeText(const engine::LocalDateTime& t) { return twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute); }

// Whole minutes from `from` to `to`, as the umpire writes them; a clock set back counts 0.
QString minutesText(const engine::LocalDateTime& from, const engine::LocalDateTime& to)
{
    // The dates take part, so 23:50 to 00:10 the next day is 1200 seconds and gives 20 minutes.
    const qint64 seconds = dateTimeOf(from).secsTo(dateTimeOf(to));
    // Rounded down: 119 seconds count as 1 minute.
    return ui::PageMinutes.toString().arg(seconds > 0 ? seconds / 60 : 0);
}

// Either time may be missing: both before the game begins, lastRally until its first rally is
// played.
struct GameTimes {
    std::optional<engine::LocalDateTime> loveAll;
    std::optional<engine::LocalDateTime> lastRally;
};

// A game runs from its "ラブオールプレイ" to its last rally; the history holds only presses
// that stand, so a rally taken back after its game ended is not among them.
std::array<GameTimes, 3> gameTimes(const std::vector<journal::Entry>& history)
{
    std::array<GameTimes, 3> games;
    // Stays -1 until the first love all, so a rally before it is ignored.
    int game = -1;
    for (const journal::Entry& entry : history) {
        if (std::holds_alternative<journal::LoveAllPlay>(entry.press)) {
            // Counts up before the test, so a fourth love all stops the loop instead of indexing
            // past the three games.
            if (++game > 2)
                break;
            games[static_cast<std::size_t>(game)] = {entry.time, std::nullopt};
        } else if (std::holds_alternative<journal::Rally>(entry.press) && game >= 0) {
            // Each rally overwrites the one before, which leaves the game's last.
            games[static_cast<std::size_t>(game)].lastRally = entry.time;
        }
    }
    return games;
}

// The pair's own name for the ending ("ペア②のキケン").
QString endingText(const match::MatchSession& session)
{
    const QString pair = (session.endedByPair() == 1 ? ui::Pair1 : ui::Pair2).toString();
    switch (session.ending()) {
    case match::Ending::Retired: return ui::PageEndingOf.arg(pair, ui::KindRetirement.toString());
    case match::Ending::Disqualified: return ui::PageEndingOf.arg(pair, ui::PageDisqualified.toString());
    case match::Ending::Walkover:
        // A walkover names the pair that won; the two endings above name the pair that caused
        // them.
        return ui::PageEndingOf.arg((session.winnerPair() == 1 ? ui::Pair1 : ui::Pair2).toString(),
                                    ui::PageWalkover.toString());
    case match::Ending::None:
    case match::Ending::Won: break;
    }
    return {};
}

QString incidentLine(const match::MatchSession& session, const match::RecordedIncident& incident)
{
    const QString name = cp932::toScreen(session.state().PlayerNames[static_cast<std::size_t>(incident.player)]);
    QString kind = KindName(incident);
    if (incident.resumed) {
        // Only an incident with a resume time gets the length added: 125 seconds show as 2 minutes
        // and 5 seconds.
        const std::int64_t seconds = match::SecondsBetween(incident.time, *incident.resumed);
        kind += ui::PageSuspendedFor.toString().arg(static_cast<qlonglong>(seconds / 60)).arg(static_cast<qlonglong>(seconds % 60));
    }
    // An incident outside play has no score to show. In both forms the game is stored from 0 and
    // printed from 1, and name and kind go in last through one two-string arg(), so that a "%1"
    // inside a player's name is not taken for a placeholder.
    if (!incident.inPlay)
        return ui::PageBeforeGame.toString().arg(timeText(incident.time)).arg(incident.game + 1).arg(name, kind);
    return ui::PageIncidentLine.toString()
        .arg(timeText(incident.time))
        .arg(incident.game + 1)
        .arg(incident.pair1Score)
        .arg(incident.pair2Score)
        .arg(name, kind);
}

QString tossChoiceText(const match::MatchSession& session)
{
    const std::optional<journal::TossChoice>& choice = session.tossChoice();
    if (!choice)
        return {};
    // Indexed by the option's numeric value, so the order here must follow that enumeration.
    static constexpr std::array<QStringView, 3> Options{ui::TossServe, ui::TossReceive, ui::TossEnd};
    return ui::PageTossChoice.arg((choice->winnerPair == 1 ? ui::Pair1 : ui::Pair2).toString(),
                                  Options[static_cast<std::size_t>(choice->option)].toString());
}

// Pair 1's and pair 2's points in the game being played.
std::pair<int, int> scoreNow(const engine::MatchState& state)
{
    // The record keeps points by court end, not by pair, so player 0's position tells which end is
    // pair 1's. With 11 on the left and 7 on the right, the result is {11, 7} when player 0 stands
    // left and {7, 11} when he stands right.
    const engine::RallyRecord& r = state.RallyLog[static_cast<std::size_t>(state.CurrentRally)];
    return engine::IsLeftEnd(r.Position[0]) ? std::pair{r.LeftScore, r.RightScore}
                                            : std::pair{r.RightScore, r.LeftScore};
}

}  // namespace

SheetPage SheetPageOf(const match::MatchSession& session, std::optional<engine::LocalDateTime> abandonedAt)
{
    const engine::MatchState& state = session.state();
    SheetPage page;
    if (isSet(state.MatchStartTime)) {
        const engine::LocalDateTime& start = state.MatchStartTime;
        page.date = ui::PageDateText.toString().arg(start.year).arg(start.month).arg(start.day);
        page.start = timeText(start);
    }
    const sheet::Summary& summary = session.summary();
    // A score text for the first game is enough to show that some game has ended; the step check
    // below also covers a match that is over without one.
    const bool gameEnded = !summary.games[0].empty();
    const bool ended = session.step() == match::MatchStep::MatchOver;
    if (abandonedAt && isSet(state.MatchStartTime)) {
        // An abandoned match ends at its abandon, whatever game it was in.
        page.end = timeText(*abandonedAt);
        page.duration = minutesText(state.MatchStartTime, *abandonedAt);
    } else if ((gameEnded || ended) && isSet(state.MatchEndTime)) {
        page.end = timeText(state.MatchEndTime);
        page.duration = minutesText(state.MatchStartTime, state.MatchEndTime);
    }
    page.scoring = state.OneGameMatch
        ? ui::PageOneGame.toString().arg(engine::RulesOf(state.Scoring).pointsToWin)
        : (state.Scoring == engine::ScoringSystem::Points15 ? ui::PageScoring15 : ui::PageScoring21).toString();
    if (state.Discipline == engine::Discipline::Singles) {
        page.discipline = ui::Singles.toString();
        // One player of each pair: the partners' rows 1 and 3 are left out of the drawing, though
        // their cells are still filled below.
        page.rows = {0, 2};
    }
    page.court = cp932::toScreen(session.matchInfo().court);
    page.umpire = cp932::toScreen(session.matchInfo().umpire);
    page.serviceJudge = cp932::toScreen(session.matchInfo().serviceJudge);

    for (std::size_t p = 0; p < 4; ++p) {
        page.names[p] = cp932::toScreen(state.PlayerNames[p]);
        page.teams[p] = cp932::toScreen(match::TeamShown(session.players()[p]));
    }
    page.gamesWonPair1 = cp932::toScreen(summary.gamesWonPair1);
    page.gamesWonPair2 = cp932::toScreen(summary.gamesWonPair2);

    // The game D or キケン closed as it stood has a score but no winner.
    const std::vector<match::RecordedIncident>& incidents = session.incidents();
    const bool closedEarly = session.ending() == match::Ending::Retired || session.ending() == match::Ending::Disqualified;
    // The last incident is taken as the one that closed the match. A retirement in the second game
    // at 11-8 gives 1, and that game then gets no winner although 11 is more than 8. The value -1
    // matches no game.
    const int closedGame = closedEarly && !incidents.empty() && incidents.back().inPlay ? incidents.back().game : -1;
    page.columns = std::max(sheet::ColumnCount, session.sheet().Columns());
    const std::array<GameTimes, 3> times = gameTimes(session.history());
    for (std::size_t g = 0; g < 3; ++g) {
        SheetPage::Game& game = page.games[g];
        // "21 -  3": pair 1's total, then pair 2's.
        const QStringList scores = cp932::toScreen(summary.games[g]).split(QLatin1Char('-'));
        // An empty summary text splits into a single part, so a game without a score skips this
        // branch.
        if (scores.size() == 2) {
            game.pair1Score = scores[0].trimmed();
            game.pair2Score = scores[1].trimmed();
            // Compared as numbers, since as text "9" would beat "21".
            game.winner = static_cast<int>(g) == closedGame ? 0 : game.pair1Score.toInt() > game.pair2Score.toInt() ? 1 : 2;
        } else if (abandonedAt && session.step() == match::MatchStep::RallyPlay && static_cast<int>(g) == state.GameNo) {
            // The game in progress has no summary text yet, so its points come from the current
            // rally; winner keeps its default 0.
            const auto [pair1, pair2] = scoreNow(state);
            game.pair1Score = QString::number(pair1);
            game.pair2Score = QString::number(pair2);
        }
        // A game with a love all but no rally yet keeps an empty duration.
        if (times[g].loveAll && times[g].lastRally)
            game.duration = minutesText(*times[g].loveAll, *times[g].lastRally);
        for (int row = 0; row < 4; ++row) {
            auto& cells = page.cells[g][static_cast<std::size_t>(row)];
            cells.resize(static_cast<std::size_t>(page.columns));
            for (int column = 0; column < page.columns; ++column) {
                cells[static_cast<std::size_t>(column)] =
                    cp932::toScreen(session.sheet().Cell(column, sheet::BlockTop(static_cast<int>(g)) + row));
            }
        }
    }
    if (session.shuttles() > 0)
        page.shuttles = ui::PageShuttleCount.toString().arg(session.shuttles());
    page.tossChoice = tossChoiceText(session);
    // An abandon takes precedence over any ending the session reports.
    page.ending = abandonedAt ? ui::PageAbandoned.toString() : endingText(session);
    for (const match::RecordedIncident& incident : incidents)
        page.incidents << incidentLine(session, incident);
    return page;
}

QString KindName(const match::RecordedIncident& incident)
{
    static constexpr std::array<QStringView, 8> Names{ui::KindWarning,    ui::KindFault,        ui::KindDisqualification,
                                                      ui::KindReferee,    ui::KindInjury,       ui::KindSuspension,
                                                      ui::KindServiceCourt, ui::KindOverruled};
    // Tested before the kind, so a retirement is named as such whatever kind the incident carries.
    if (incident.retirement)
        return ui::KindRetirement.toString();
    return Names[static_cast<std::size_t>(incident.kind)].toString();
}
