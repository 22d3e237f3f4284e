/*
 * Turns what the board knows of a court into the texts and marks of its tile, without touching the
 * board or reading a clock: the caller passes the time. TileTextsOf fills the texts from the top
 * and returns early when there is no state or players are still being entered, so whatever such a
 * tile shows must be set before those returns. Later steps override earlier ones, the step text
 * above all, so the order of the blocks matters.
 */
#include "desk/board/court_tile.h"

#include "text/cp932.h"

#include <algorithm>

namespace desk {

namespace {

bool InMatch(match::MatchStep step)
{
    return step == match::MatchStep::Toss || step == match::MatchStep::RallyPlay
        || step == match::MatchStep::BetweenGames;
}

QString Elapsed(std::int64_t seconds)
{
    // Whole minutes, rounded down: 59 gives 59秒, 60 and 119 both give 1分. A negative time shows as
    // 0秒.
    if (seconds < 60)
        return QStringLiteral("%1秒").arg(std::max<std::int64_t>(seconds, 0));
    return QStringLiteral("%1分").arg(seconds / 60);
}

}  // namespace

QString PairText(const std::string& first, const std::string& second)
{
    if (second.empty())
        return cp932::toScreen(first);
    return cp932::toScreen(first) + QStringLiteral("・") + cp932::toScreen(second);
}

QString EndingText(match::Ending ending, int endedBy)
{
    const auto pair = [](int p) { return p == 1 ? QStringLiteral("ペア①") : QStringLiteral("ペア②"); };
    switch (ending) {
    case match::Ending::Retired:
        return pair(endedBy) + QStringLiteral("のキケン");
    case match::Ending::Disqualified:
        return pair(endedBy) + QStringLiteral("の失格");
    case match::Ending::Walkover:
        // The text names the winner, but endedBy is the pair that did not appear: 3 - 1 gives pair
        // 2, 3 - 2 gives pair 1.
        return pair(3 - endedBy) + QStringLiteral("の不戦勝");
    case match::Ending::None:
    case match::Ending::Won:
        break;
    }
    return {};
}

QString TeamText(const std::string& first, const std::string& second)
{
    // Partners of one team show it once; unlike PairText, a missing first text leaves the second
    // alone, without the dot.
    if (second.empty() || first == second)
        return cp932::toScreen(first);
    if (first.empty())
        return cp932::toScreen(second);
    return cp932::toScreen(first) + QStringLiteral("・") + cp932::toScreen(second);
}

TileTexts TileTextsOf(const Court& court, const QDateTime& now, int staleMinutes)
{
    TileTexts t;
    t.court = QStringLiteral("コート ") + QString::fromStdString(court.name);
    t.isOnline = court.online == Online::Yes;
    t.online = t.isOnline ? QStringLiteral("オンライン") : QStringLiteral("オフライン");
    if (court.next) {
        const tournament::NextMatch& n = *court.next;
        t.next = QStringLiteral("次：") + cp932::toScreen(n.number) + QLatin1Char(' ')
            + PairText(n.players[0].name, n.players[1].name) + QStringLiteral(" 対 ")
            + PairText(n.players[2].name, n.players[3].name);
    }
    // A court that has sent no state still shows its name, whether it is online, and the desk's
    // offer.
    if (!court.state) {
        t.step = QStringLiteral("試合前");
        return t;
    }
    const tournament::CourtState& s = *court.state;
    // The press is put on the desk's clock before it is compared with now. Clocks that disagree
    // slightly could put it in the future, so it is held at 0; -1 is kept for no press at all, and
    // the tests below rely on that.
    const std::int64_t sinceLastPress =
        s.lastPress ? std::max<std::int64_t>(DeskTimeOf(*s.lastPress, court.clockOffsetSeconds).secsTo(now), 0) : -1;
    if (s.lastPress)
        t.sinceLastPress = QStringLiteral("最終入力 ") + Elapsed(sinceLastPress) + QStringLiteral("前");
    // Returning here keeps names, scores and marks empty while players are entered; the time since
    // the last press is already set.
    if (s.step == match::MatchStep::PlayerEntry) {
        t.step = QStringLiteral("試合前");
        return t;
    }
    for (std::size_t pair = 0; pair < 2; ++pair) {
        // Pair 0 takes players 0 and 1, pair 1 takes players 2 and 3.
        t.names[pair] = PairText(s.players[2 * pair].name, s.players[2 * pair + 1].name);
        t.teams[pair] = TeamText(s.players[2 * pair].team, s.players[2 * pair + 1].team);
    }
    t.gamesWon = QStringLiteral("%1-%2").arg(s.gamesWon[0]).arg(s.gamesWon[1]);
    QStringList games;
    for (const auto& game : s.games)
        games.append(QStringLiteral("%1-%2").arg(game[0]).arg(game[1]));
    t.games = games.join(QLatin1Char(' '));
    // A running countdown's call holds its seconds as they were when the state was sent: the
    // step counts them down instead.
    if (s.countdownSeconds < 0 || !s.call.starts_with(s.countdownCaption))
        t.call = cp932::toScreen(s.call);
    if (!s.matchNumber.empty())
        t.number = QStringLiteral("試合 ") + cp932::toScreen(s.matchNumber);
    if (s.step == match::MatchStep::RallyPlay) {
        t.scores = {QString::number(s.score[0]), QString::number(s.score[1])};
        if (s.server >= 0) {
            // Servers 0 and 1 belong to pair 0, 2 and 3 to pair 1; a negative server leaves
            // serving at -1.
            t.serving = s.server < 2 ? 0 : 1;
            t.server = QStringLiteral("サーバー：") + cp932::toScreen(s.players[static_cast<std::size_t>(s.server)].name);
        }
    }
    if (court.matchStart) {
        const QDateTime start = DeskTimeOf(*court.matchStart, court.clockOffsetSeconds);
        // Once the match is over its length stops at the last press; until then it runs on to now.
        const QDateTime end = s.step == match::MatchStep::MatchOver && s.lastPress
            ? DeskTimeOf(*s.lastPress, court.clockOffsetSeconds)
            : now;
        t.length = QStringLiteral("試合時間 ") + Elapsed(std::max<std::int64_t>(start.secsTo(end), 0));
    }
    // The countdown went on from the last press, at which the state gives its seconds left.
    const std::int64_t countdownLeft =
        s.countdownSeconds >= 0 && sinceLastPress >= 0 ? s.countdownSeconds - sinceLastPress : -1;
    switch (s.step) {
    case match::MatchStep::Toss:
        t.step = QStringLiteral("トス");
        break;
    case match::MatchStep::RallyPlay:
    case match::MatchStep::BetweenGames:
        // A state sent with 60 seconds left and pressed 15 seconds ago shows 45. At 0 or below, or
        // with no countdown, the game's number shows instead, so the tile moves on without a new
        // state from the court.
        if (countdownLeft > 0)
            t.step = QStringLiteral("インターバル残り%1秒").arg(countdownLeft);
        else if (s.step == match::MatchStep::RallyPlay)
            t.step = QStringLiteral("第%1ゲーム").arg(s.game);
        else
            t.step = QStringLiteral("第%1ゲーム前").arg(s.game);
        break;
    case match::MatchStep::MatchOver:
        // Uses gamesWon, which must therefore be filled before the switch.
        t.step = QStringLiteral("試合終了（%1）").arg(s.ending == match::Ending::None ? t.gamesWon
                                                                               : EndingText(s.ending, s.endedBy));
        t.matchOver = true;
        break;
    case match::MatchStep::PlayerEntry:
        break;
    }
    // Comes after the switch because 中断 replaces the step chosen there, a running countdown
    // included.
    if (InMatch(s.step)) {
        // Play stopped at the court for an injury or a suspension.
        if (s.suspended)
            t.step = QStringLiteral("中断");
        // Only Online::No counts as offline here, while isOnline above is false for any value but
        // Yes.
        t.offlineInMatch = court.online == Online::No;
        if (t.offlineInMatch)
            t.step = QStringLiteral("中断");
        // Strictly longer: with 5 minutes, 300 seconds is not yet stale and 301 is. Without a
        // press the match is never marked.
        t.stale = sinceLastPress >= 0 && sinceLastPress > std::int64_t{staleMinutes} * 60;
    }
    return t;
}

}  // namespace desk
