#include "app/match_texts.h"

#include "app/screen_texts.h"
#include "text/cp932.h"

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString PlayersText(const std::array<std::string, 4>& players)
{
    const QString mates = ui::PairMates.toString();
    return cp932::toScreen(players[0]) + mates + cp932::toScreen(players[1]) + ui::PairVersus.toString()
        + cp932::toScreen(players[2]) + mates + cp932::toScreen(players[3]);
}

QString DateText(int year, int month, int day)
{
    return QStringLiteral("%1/%2/%3").arg(year, 4, 10, QLatin1Char('0')).arg(twoDigits(month), twoDigits(day));
}

QString ClockText(int hour, int minute) { return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute); }

QString WhereText(const match::PastMatch& match)
{
    const QString gamesWon = match.gamesWonPair1 + match.gamesWonPair2 > 0
        ? ui::ResumeGamesWon.toString().arg(match.gamesWonPair1).arg(match.gamesWonPair2)
        : QString();
    switch (match.step) {
    case match::MatchStep::RallyPlay:
        return ui::ResumeInGame.toString().arg(match.game + 1).arg(match.score.pair1).arg(match.score.pair2) + gamesWon;
    case match::MatchStep::BetweenGames:
        return ui::ResumeBetweenGames.toString().arg(match.game + 1) + gamesWon;
    default:
        return ui::ResumeAtToss.toString();
    }
}
