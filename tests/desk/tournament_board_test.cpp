// The desk's board of a tournament, built from the courts' messages alone: a board that took
// only what the broker retains equals one that took every message; the tiles' texts; what does
// not read changes nothing; the results' rows and their CSV bytes; where each line of the order
// of play stands.

#include "desk/board/court_tile.h"
#include "desk/board/order_standing.h"
#include "desk/board/results_table.h"
#include "desk/board/tournament_board.h"
#include "tests/support/simulated_court.h"
#include "tournament/court_state.h"

#include "text/cp932.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

using testsupport::CourtMessage;
using testsupport::SimulatedCourt;

std::string Sjis(const char8_t* text)
{
    return *cp932::encode(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

QString Screen(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// A clock that moves ten seconds a press, from 2026-12-14 09:00 unless told; `last` is the
// time of the latest press.
struct TenSecondsAPress {
    engine::LocalDateTime operator()()
    {
        const QDateTime t = last->isValid() ? last->addSecs(10) : *first;
        *last = t;
        return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
    }
    std::shared_ptr<QDateTime> first = std::make_shared<QDateTime>(QDate(2026, 12, 14), QTime(9, 0));
    std::shared_ptr<QDateTime> last = std::make_shared<QDateTime>();
};

QDateTime At(int hour, int minute, int second = 0) { return QDateTime(QDate(2026, 12, 14), QTime(hour, minute, second)); }

void Take(desk::TournamentBoard& board, const std::vector<CourtMessage>& messages, bool retained, const QDateTime& now)
{
    for (const CourtMessage& m : messages)
        board.take(m.topic, m.payload, retained, now);
}

}  // namespace

namespace desk {
void PrintTo(const TileTexts& t, std::ostream* out)
{
    *out << QStringList{t.court, t.online, t.names[0], t.names[1], t.teams[0], t.teams[1], t.scores[0], t.scores[1],
                        t.gamesWon, t.games, QString::number(t.serving), t.server, t.call, t.step, t.sinceLastPress,
                        t.length, t.next, QString::number(t.stale), QString::number(t.offlineInMatch)}
                .join(QStringLiteral(" | "))
                .toStdString();
}
}  // namespace desk

namespace {

TEST(TournamentBoard, ABoardOfTheRetainedMessagesEqualsOneThatTookEveryMessage)
{
    desk::TournamentBoard allAlong("t");
    std::map<std::string, QByteArray> retained;  // what the broker holds: the last of each topic
    std::deque<SimulatedCourt> courts;
    TenSecondsAPress clock;
    *clock.first = At(10, 0);
    for (int c = 1; c <= 20; ++c)
        courts.emplace_back("t", std::to_string(c), static_cast<std::uint32_t>(c), clock);
    for (std::size_t c = 0; c < courts.size(); ++c) {
        allAlong.take(courts[c].topic("online"), "1", false, At(10, 0));
        retained[courts[c].topic("online")] = "1";
        // Every court somewhere else: before its toss, in its toss, in a game, between games, at
        // the end, on to its next match; each message taken as it is sent.
        for (std::size_t press = 0; press < c * 9; ++press) {
            for (const CourtMessage& m : courts[c].press()) {
                allAlong.take(m.topic, m.payload, false, *clock.last);
                retained[m.topic] = m.payload;
            }
        }
    }
    const QDateTime now = clock.last->addSecs(5);
    allAlong.take(courts[3].topic("online"), "0", false, now);
    retained[courts[3].topic("online")] = "0";
    // A desk started again has the courts of the matches it saw kept beside it.
    desk::TournamentBoard late("t");
    const auto links = desk::ReadCourtLinks(desk::CourtLinksBytes(allAlong.courtsOfMatches()));
    EXPECT_EQ(links, allAlong.courtsOfMatches());
    for (const auto& [id, name] : links)
        late.rememberCourtOfMatch(id, name);
    for (const auto& [topic, payload] : retained) {
        if (!payload.isEmpty())  // the broker retains no empty message
            late.take(topic, payload, true, now);
    }
    ASSERT_EQ(late.courts().size(), 20u);
    ASSERT_EQ(late.courts().size(), allAlong.courts().size());
    for (const auto& [name, court] : allAlong.courts()) {
        SCOPED_TRACE(name);
        const desk::Court* other = late.court(name);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(desk::TileTextsOf(*other, now.addSecs(90), 5), desk::TileTextsOf(court, now.addSecs(90), 5));
        EXPECT_EQ(other->journal, court.journal);
    }
    EXPECT_GT(late.results().size(), 0u);
    EXPECT_EQ(desk::ResultsCsv(desk::ResultRowsOf(late, {}), desk::CsvEncoding::Utf8),
              desk::ResultsCsv(desk::ResultRowsOf(allAlong, {}), desk::CsvEncoding::Utf8));
    EXPECT_EQ(late.unreadable(), 0u);
}

TEST(TournamentBoard, ATilesTextsFollowTheMatchStepByStep)
{
    TenSecondsAPress clock;
    SimulatedCourt court("t", "3", 1, clock);
    court.setRallies("L");
    desk::TournamentBoard board("t");
    board.take(court.topic("online"), "1", true, At(9, 0));
    const auto texts = [&](const QDateTime& now) { return desk::TileTextsOf(*board.court("3"), now, 5); };
    EXPECT_EQ(texts(At(9, 0)).court, Screen(u8"コート 3"));
    EXPECT_EQ(texts(At(9, 0)).online, Screen(u8"オンライン"));
    EXPECT_EQ(texts(At(9, 0)).step, Screen(u8"試合前"));

    Take(board, court.press(), false, *clock.last);  // the toss, at 09:00:00
    desk::TileTexts t = texts(At(9, 0, 5));
    EXPECT_EQ(t.step, Screen(u8"トス"));
    EXPECT_EQ(t.names[0], Screen(u8"3-1A・3-1B"));
    EXPECT_EQ(t.teams[1], Screen(u8"T2"));
    EXPECT_EQ(t.gamesWon, Screen(u8"0-0"));
    EXPECT_EQ(t.sinceLastPress, Screen(u8"最終入力 5秒前"));
    EXPECT_TRUE(t.length.isEmpty());
    for (int i = 0; i < 3; ++i)
        Take(board, court.press(), false, *clock.last);  // server, receiver, love all at 09:00:30
    t = texts(At(9, 3, 30));
    EXPECT_EQ(t.step, Screen(u8"第1ゲーム"));
    EXPECT_EQ(t.scores, (std::array<QString, 2>{"0", "0"}));
    EXPECT_EQ(t.serving, 0);
    EXPECT_EQ(t.server, Screen(u8"サーバー：3-1A"));
    EXPECT_EQ(t.length, Screen(u8"試合時間 3分"));
    EXPECT_EQ(t.sinceLastPress, Screen(u8"最終入力 3分前"));
    for (int i = 0; i < 11; ++i)
        Take(board, court.press(), false, *clock.last);  // 11-0 at 09:02:20: the interval
    t = texts(At(9, 2, 35));
    EXPECT_EQ(t.scores, (std::array<QString, 2>{"11", "0"}));
    EXPECT_EQ(t.step, Screen(u8"インターバル残り45秒"));
    // The countdown's own call is left to the step, which counts it down.
    EXPECT_EQ(cp932::toScreen(court.session().call()), Screen(u8"11点インターバル\rあと60秒"));
    EXPECT_TRUE(t.call.isEmpty());
    EXPECT_EQ(texts(At(9, 3, 30)).step, Screen(u8"第1ゲーム"));  // the interval is over
    // Stale only past the set time, and only in a match.
    EXPECT_FALSE(texts(At(9, 7, 20)).stale);
    EXPECT_TRUE(texts(At(9, 7, 21)).stale);
    for (int i = 0; i < 10; ++i)
        Take(board, court.press(), false, *clock.last);  // 21-0 at 09:04:00
    t = texts(At(9, 4, 10));
    EXPECT_EQ(t.step, Screen(u8"インターバル残り110秒"));
    EXPECT_EQ(t.games, Screen(u8"21-0"));
    EXPECT_EQ(t.gamesWon, Screen(u8"1-0"));
    EXPECT_TRUE(t.scores[0].isEmpty());
    EXPECT_EQ(texts(At(9, 7)).step, Screen(u8"第2ゲーム前"));
    // Offline in a match: 中断, and marked.
    board.take(court.topic("online"), "0", false, At(9, 4, 10));
    t = texts(At(9, 4, 10));
    EXPECT_EQ(t.step, Screen(u8"中断"));
    EXPECT_TRUE(t.offlineInMatch);
    EXPECT_EQ(t.online, Screen(u8"オフライン"));
    board.take(court.topic("online"), "1", false, At(9, 4, 10));
    court.setRallies("R");
    Take(board, court.press(), false, *clock.last);  // love all of game 2 at 09:04:10
    while (court.session().step() != match::MatchStep::MatchOver)
        Take(board, court.press(), false, *clock.last);  // 21 rallies to 09:07:40
    t = texts(At(10, 0));
    EXPECT_EQ(t.step, Screen(u8"試合終了（2-0）"));
    EXPECT_EQ(t.games, Screen(u8"21-0 21-0"));
    EXPECT_TRUE(t.matchOver);
    EXPECT_FALSE(t.stale);
    EXPECT_EQ(t.length, Screen(u8"試合時間 7分"));  // 09:00:30 to 09:07:40, whenever it is looked at
    Take(board, court.press(), false, *clock.last);  // 次の試合
    EXPECT_EQ(texts(At(10, 0)).step, Screen(u8"試合前"));
    EXPECT_TRUE(texts(At(10, 0)).names[0].isEmpty());
    EXPECT_TRUE(board.court("3")->journal.empty());
}

// The official record as the desk sees it: a suspension at the court is 中断 until play goes on;
// a retirement ends the match with its ending on the tile and in the results, whatever the games
// stood at.
TEST(TournamentBoard, ASuspensionAndARetirementShowOnTheTileAndInTheResults)
{
    TenSecondsAPress clock;
    SimulatedCourt court("t", "4", 1, clock);
    court.setRallies("L");
    desk::TournamentBoard board("t");
    board.take(court.topic("online"), "1", true, At(9, 0));
    for (int i = 0; i < 6; ++i)
        Take(board, court.press(), false, *clock.last);  // love all and two rallies
    const auto texts = [&] { return desk::TileTextsOf(*board.court("4"), *clock.last, 5); };
    ASSERT_EQ(texts().step, Screen(u8"第1ゲーム"));
    Take(board, court.incident(journal::IncidentKind::Injury, 2), false, *clock.last);
    EXPECT_EQ(texts().step, Screen(u8"中断"));
    EXPECT_FALSE(texts().offlineInMatch);
    Take(board, court.resumePlay(), false, *clock.last);
    EXPECT_EQ(texts().step, Screen(u8"第1ゲーム"));
    Take(board, court.retire(3), false, *clock.last);  // D retires at 2-0 in game 1
    EXPECT_EQ(texts().step, Screen(u8"試合終了（ペア②のキケン）"));
    EXPECT_TRUE(texts().matchOver);
    ASSERT_EQ(board.results().size(), 1u);
    const std::vector<desk::ResultRow> rows = desk::ResultRowsOf(board, {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::GamesWon), "0-0");
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::Winner), Screen(u8"4-1A・4-1B"));
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::Ending), Screen(u8"ペア②のキケン"));
}

TEST(TournamentBoard, ACourtsWrongClockIsLearntFromItsLivePresses)
{
    SimulatedCourt court("t", "1", 1, TenSecondsAPress{});  // its clock says 09:00
    desk::TournamentBoard board("t");
    // Retained: nothing to tell when it was sent.
    Take(board, court.press(), true, At(11, 0));
    EXPECT_EQ(board.court("1")->clockOffsetSeconds, 0);
    EXPECT_EQ(desk::TileTextsOf(*board.court("1"), At(11, 0), 5).sinceLastPress, Screen(u8"最終入力 120分前"));
    // Live, two hours on from its clock: the court's clock is two hours slow.
    Take(board, court.press(), false, At(11, 0, 10));
    EXPECT_EQ(board.court("1")->clockOffsetSeconds, 7200);
    EXPECT_EQ(desk::TileTextsOf(*board.court("1"), At(11, 0, 40), 5).sinceLastPress, Screen(u8"最終入力 30秒前"));
    // Within a minute it is the press's own second, not a clock to correct.
    SimulatedCourt near("t", "2", 1, TenSecondsAPress{});
    Take(board, near.press(), false, At(9, 0, 40));
    EXPECT_EQ(board.court("2")->clockOffsetSeconds, 0);
}

TEST(TournamentBoard, WhatDoesNotReadOnAnyTopicChangesNothing)
{
    TenSecondsAPress clock;
    SimulatedCourt court("t", "1", 1, clock);
    desk::TournamentBoard board("t");
    for (int i = 0; i < 20; ++i)
        Take(board, court.press(), false, *clock.last);
    board.take(court.topic("online"), "1", false, At(9, 0));
    board.take(court.topic("next"), tournament::WriteNextMatch({"5", "", false, {{{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}}}}),
               false, At(9, 0));
    const desk::Court before = *board.court("1");
    const QByteArray bigJson = "{\"format\":\"sukoran-court-state\",\"pad\":\"" + QByteArray(70 * 1024, 'x') + "\"}";
    const struct {
        std::string topic;
        QByteArray payload;
    } cases[] = {
        {court.topic("state"), "not json"},
        {court.topic("state"), "{\"format\":\"sukoran-court-state\",\"version\":2}"},
        {court.topic("state"), bigJson},
        {court.topic("state"), QByteArray(1, '\0')},
        {court.topic("journal"), "sukoran-journal 1\n2026-12-14T09:00:00 bogus\n2026-12-14T09:00:00 swap\n"},
        {court.topic("journal"), "sukoran-journal 9\n"},
        {court.topic("journal"), QByteArray(desk::JournalMessageCap + 1, 'x')},
        {court.topic("online"), "2"},
        {court.topic("online"), "online"},
        {court.topic("next"), "{}"},
        {court.topic("next"), QByteArray(70 * 1024, '{')},
        {"sukoran/1/t/results/m1", "{\"format\":\"sukoran-match\"}"},
        {"sukoran/1/t/results/m1", QByteArray(desk::ResultCap + 1, ' ')},
        {"sukoran/1/t/courts/1/other", "1"},
        {"sukoran/1/t/courts/1", "1"},
        {"sukoran/1/t/stray", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic + " " + c.payload.left(40).toStdString());
        const std::uint64_t counted = board.unreadable();
        EXPECT_EQ(board.take(c.topic, c.payload, false, At(9, 5)).kind, desk::Taken::Kind::Unreadable);
        EXPECT_EQ(board.unreadable(), counted + 1);
        EXPECT_EQ(board.lastUnreadableTopic(), c.topic);
        const desk::Court& now = *board.court("1");
        EXPECT_EQ(now.state, before.state);
        EXPECT_EQ(now.journal, before.journal);
        EXPECT_EQ(now.online, before.online);
        EXPECT_EQ(now.next, before.next);
        EXPECT_TRUE(board.results().empty());
    }
    // Garbage alone makes no court; another tournament's topics are none of the board's.
    EXPECT_EQ(board.take("sukoran/1/t/courts/9/state", "x", false, At(9, 5)).kind, desk::Taken::Kind::Unreadable);
    EXPECT_EQ(board.court("9"), nullptr);
    EXPECT_EQ(board.take("sukoran/1/u/courts/1/state", "x", false, At(9, 5)).kind, desk::Taken::Kind::Ignored);
    EXPECT_EQ(board.courts().size(), 1u);
}

// Two matches: court 1's pair 1 wins 2-0, taken from the order of play's line 12; court 2's
// pair 2 wins 2-0, with names that need quoting and bytes that are not CP932.
desk::TournamentBoard TwoResults(std::vector<desk::OrderLine>& order)
{
    desk::TournamentBoard board("t");
    SimulatedCourt one("t", "1", 1, TenSecondsAPress{});
    one.setMatchNumber("12");
    one.setRallies("L");
    for (int i = 0; i < 25; ++i)
        Take(board, one.press(), false, At(9, 0));
    one.setRallies("R");
    Take(board, one.playToTheEnd(), false, At(9, 0));
    SimulatedCourt two("t", "2", 2, TenSecondsAPress{});
    two.setRallies("R");
    for (int i = 0; i < 25; ++i)
        Take(board, two.press(), false, At(9, 0));
    two.setRallies("L");
    Take(board, two.playToTheEnd(), false, At(9, 0));
    order.push_back({2, {"12", Sjis(u8"男子ダブルス"), false, {}}});
    return board;
}

TEST(ResultsTable, RowsAndTheirCsvBytesInShiftJisAndUtf8)
{
    std::vector<desk::OrderLine> order;
    const desk::TournamentBoard board = TwoResults(order);
    ASSERT_EQ(board.results().size(), 2u);
    const std::vector<desk::ResultRow> rows = desk::ResultRowsOf(board, order);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::Court), "1");
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::Number), "12");
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::Event), Screen(u8"男子ダブルス"));
    EXPECT_EQ(rows[1].cell(desk::ResultColumn::Winner), Screen(u8"2-1C・2-1D"));
    const std::string heading = Utf8(u8"終了時刻,コート,試合番号,種目,ペア1,ペア1所属,ペア2,ペア2所属,ゲーム,スコア,勝者,終わり方\r\n");
    const std::string utf8 = "\xEF\xBB\xBF" + heading
        + Utf8(u8"2026-12-14 09:07,1,12,男子ダブルス,1-1A・1-1B,T1,1-1C・1-1D,T2,2-0,21-0 21-0,1-1A・1-1B,試合終了\r\n")
        + Utf8(u8"2026-12-14 09:07,2,,,2-1A・2-1B,T1,2-1C・2-1D,T2,0-2,0-21 0-21,2-1C・2-1D,試合終了\r\n");
    EXPECT_EQ(desk::ResultsCsv(rows, desk::CsvEncoding::Utf8), utf8);
    EXPECT_EQ(desk::ResultsCsv(rows, desk::CsvEncoding::ShiftJis), cp932::fromUtf8(utf8));
}

TEST(ResultsTable, FieldsAreQuotedAndOddBytesKeptInTheShiftJisFile)
{
    desk::ResultRow row;
    row.cells[0] = Screen(u8"a,b");
    row.cp932[0] = "a,b";
    row.cells[1] = Screen(u8"say \"hi\"");
    row.cp932[1] = "say \"hi\"";
    row.cells[2] = QString(QChar::ReplacementCharacter);
    row.cp932[2] = "\x80";
    const std::string sjis = desk::ResultsCsv({row}, desk::CsvEncoding::ShiftJis);
    EXPECT_TRUE(sjis.ends_with("\r\n\"a,b\",\"say \"\"hi\"\"\",\x80,,,,,,,,,\r\n")) << sjis;
    const std::string utf8 = desk::ResultsCsv({row}, desk::CsvEncoding::Utf8);
    EXPECT_TRUE(utf8.ends_with("\r\n\"a,b\",\"say \"\"hi\"\"\",\xEF\xBF\xBD,,,,,,,,,\r\n")) << utf8;
}

TEST(ResultsTable, MatchNumbersAndCourtsSortByTheirValue)
{
    std::vector<desk::ResultRow> rows(4);
    const char* numbers[] = {"10", "9", "MD-1", "9a"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].cells[static_cast<std::size_t>(desk::ResultColumn::Number)] = QString::fromLatin1(numbers[i]);
    std::sort(rows.begin(), rows.end(), [](const desk::ResultRow& a, const desk::ResultRow& b) {
        return desk::SortKey(a, desk::ResultColumn::Number) < desk::SortKey(b, desk::ResultColumn::Number);
    });
    EXPECT_EQ(rows[0].cell(desk::ResultColumn::Number), "9");
    EXPECT_EQ(rows[1].cell(desk::ResultColumn::Number), "9a");
    EXPECT_EQ(rows[2].cell(desk::ResultColumn::Number), "10");
    EXPECT_EQ(rows[3].cell(desk::ResultColumn::Number), "MD-1");
    desk::ResultRow nine;
    desk::ResultRow ten;
    nine.cells[static_cast<std::size_t>(desk::ResultColumn::Court)] = QStringLiteral("A-9");
    ten.cells[static_cast<std::size_t>(desk::ResultColumn::Court)] = QStringLiteral("A-10");
    EXPECT_LT(desk::SortKey(nine, desk::ResultColumn::Court), desk::SortKey(ten, desk::ResultColumn::Court));
}

// StandingOf for one line, and StandingsOf for all at once, say the same.
desk::Standing BothStandingsOf(const desk::OrderLine& line, const desk::TournamentBoard& board)
{
    const desk::Standing one = desk::StandingOf(line, board);
    const desk::OrderLine other{2, {"8", "", false, {}}};
    EXPECT_EQ(desk::StandingsOf({other, line}, board), (std::vector<desk::Standing>{desk::StandingOf(other, board), one}));
    return one;
}

TEST(OrderStanding, ALineIsOfferedThenPlayedThenFinishedByItsNumber)
{
    desk::OrderLine line{1, {"7", "", false, {{{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}}}}};
    desk::TournamentBoard board("t");
    TenSecondsAPress clock;
    SimulatedCourt court("t", "4", 1, clock);
    Take(board, court.press(), false, *clock.last);  // a toss of a match of no number
    EXPECT_EQ(BothStandingsOf(line, board), desk::Standing{});
    EXPECT_FALSE(desk::IsFreeForNext(*board.court("4")));
    court.playToTheEnd();
    Take(board, court.press(), false, *clock.last);  // 次の試合: free again
    EXPECT_TRUE(desk::IsFreeForNext(*board.court("4")));
    board.take(court.topic("next"), tournament::WriteNextMatch(line.match), false, At(9, 0));
    EXPECT_EQ(BothStandingsOf(line, board), (desk::Standing{desk::LineStanding::Offered, "4"}));
    EXPECT_FALSE(desk::IsFreeForNext(*board.court("4")));
    EXPECT_TRUE(desk::OffersTaken(board).empty());
    court.setMatchNumber("7");
    Take(board, court.press(), false, *clock.last);  // taken at the court: its toss carries 7
    EXPECT_EQ(BothStandingsOf(line, board), (desk::Standing{desk::LineStanding::Playing, "4"}));
    EXPECT_EQ(desk::OffersTaken(board), std::vector<std::string>{"4"});
    board.take(court.topic("next"), "", false, At(9, 0));  // the desk takes its offer back
    EXPECT_TRUE(desk::OffersTaken(board).empty());
    Take(board, court.playToTheEnd(), false, *clock.last);
    EXPECT_EQ(BothStandingsOf(line, board), (desk::Standing{desk::LineStanding::Finished, "4"}));
}

}  // namespace

namespace {

TEST(CourtOrder, CourtsSortAsPeopleSortThem)
{
    std::vector<std::string> names{"10", "2", "B", "1", "A-10", "A-9", "01x", "A", "3"};
    std::sort(names.begin(), names.end(), desk::NaturalOrder{});
    EXPECT_EQ(names, (std::vector<std::string>{"1", "01x", "2", "3", "10", "A", "A-9", "A-10", "B"}));
}

}  // namespace
