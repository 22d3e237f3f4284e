/*
 * Puts display texts together from a match's stored values: names are decoded from CP932, dates
 * and times padded with zeros, scores set into patterns from the screen texts. No state is kept
 * between calls.
 */
#include "app/match_texts.h"

#include "app/screen_texts.h"
#include "text/cp932.h"

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString SideText(const std::array<std::string, 4>& players, engine::Discipline discipline, int pair)
{
    // The names lie pair by pair: 0 and 1 are pair 1, 2 and 3 are pair 2. Singles uses 0 and 2. A
    // `pair` other than 1 counts as pair 2.
    const std::size_t first = pair == 1 ? 0 : 2;
    if (discipline == engine::Discipline::Singles)
        return cp932::toScreen(players[first]);
    return cp932::toScreen(players[first]) + ui::PairMates.toString() + cp932::toScreen(players[first + 1]);
}

QString PlayersText(const std::array<std::string, 4>& players, engine::Discipline discipline)
{
    const bool singles = discipline == engine::Discipline::Singles;
    return SideText(players, discipline, 1) + (singles ? ui::SinglesVersus : ui::PairVersus).toString()
        + SideText(players, discipline, 2);
}

QString DateText(int year, int month, int day)
{
    return QStringLiteral("%1/%2/%3").arg(year, 4, 10, QLatin1Char('0')).arg(twoDigits(month), twoDigits(day));
}

QString ClockText(int hour, int minute) { return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute); }

QString WhereText(const match::PastMatch& match)
{
    // Empty until a game has been won, so the first game's text ends after the score.
    const QString gamesWon = match.gamesWonPair1 + match.gamesWonPair2 > 0
        ? ui::ResumeGamesWon.toString().arg(match.gamesWonPair1).arg(match.gamesWonPair2)
        : QString();
    switch (match.step) {
    case match::MatchStep::RallyPlay:
        // `game` counts from 0: 1 is shown as the second game.
        return ui::ResumeInGame.toString().arg(match.game + 1).arg(match.score.pair1).arg(match.score.pair2) + gamesWon;
    case match::MatchStep::BetweenGames:
        return ui::ResumeBetweenGames.toString().arg(match.game + 1) + gamesWon;
    default:
        return ui::ResumeAtToss.toString();
    }
}
