// The desk beside a real court program, run as a process of its own on the same broker: the
// court's tile follows a whole match press by press with the court's own texts, the result
// arrives, and the court's death is told by its last will.

#include "desk_harness.h"

#include "driven_program.h"
#include "match/journal_replay.h"
#include "text/cp932.h"
#include "tournament/court_state.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTableView>

namespace desktest {
namespace {

std::vector<Press> TwoGamesToOne()
{
    std::vector<Press> p;
    Add(p, "toss");
    Add(p, "server 0");
    Add(p, "receiver 0");
    Add(p, "love");
    Add(p, "L", 11);  // the 11-point interval
    Add(p, "R", 3);
    Add(p, "L", 10);  // 21-3
    Add(p, "love");
    Add(p, "L", 21);  // pair 2, now at the left, 1-1
    Add(p, "love");
    Add(p, "R", 11);  // pair 2, at the right, 0-11: the ends change
    Add(p, "R", 21);  // pair 1, now at the right: 21-11, 2-1
    return p;
}

class DeskBesideACourtTest : public DeskTest {
protected:
    bool StartCourt(DrivenProgram& court, int pressesMade = 0)
    {
        QFile ini(court.Path("sukoran.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(("[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port()) + "\r\nTournament=t\r\nCourt=1\r\n")
                      .c_str());
        ini.close();
        return court.Start(pressesMade);
    }

    static std::string Journal(const DrivenProgram& court)
    {
        const QDir matches(court.Path("matches"));
        const QStringList names = matches.entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
        return names.isEmpty() ? std::string() : ReadAll(matches.filePath(names.last()));
    }

    // The tile against the court's own journal on disk, replayed: what its umpire sees.
    void ExpectTileShowsTheCourtsMatch(const std::string& journal, const std::string& when)
    {
        SCOPED_TRACE(when);
        match::MatchSession session;
        match::ReplayJournal(journal, session);
        const desk::TileTexts t = desk->courts()->tile("1")->texts();
        const tournament::CourtState state = tournament::CourtStateOf(session);
        EXPECT_EQ(t.online, Screen(u8"オンライン"));
        // The call, but for a running countdown's, which the step counts down.
        EXPECT_EQ(t.call, session.countdownRunning() ? QString() : cp932::toScreen(session.call()));
        const auto& players = session.players();
        EXPECT_EQ(t.names[0], cp932::toScreen(players[0].name) + QStringLiteral("・") + cp932::toScreen(players[1].name));
        EXPECT_EQ(t.names[1], cp932::toScreen(players[2].name) + QStringLiteral("・") + cp932::toScreen(players[3].name));
        EXPECT_EQ(t.gamesWon, QStringLiteral("%1-%2").arg(session.state().GamesWonPair1).arg(session.state().GamesWonPair2));
        QStringList games;
        for (const std::string& game : session.summary().games) {
            if (!game.empty())
                games.append(cp932::toScreen(game).remove(QLatin1Char(' ')));
        }
        EXPECT_EQ(t.games, games.join(QLatin1Char(' ')));
        const int game = session.state().GameNo + 1;
        switch (session.step()) {
        case match::MatchStep::PlayerEntry:
            EXPECT_EQ(t.step, Screen(u8"試合前"));
            break;
        case match::MatchStep::Toss:
            EXPECT_EQ(t.step, Screen(u8"トス"));
            break;
        case match::MatchStep::RallyPlay:
        case match::MatchStep::BetweenGames:
            EXPECT_EQ(t.scores[0], session.step() == match::MatchStep::RallyPlay ? QString::number(state.score[0]) : QString());
            EXPECT_EQ(t.scores[1], session.step() == match::MatchStep::RallyPlay ? QString::number(state.score[1]) : QString());
            if (session.countdownRunning()) {
                // Counted down from the press that started it: a second may have gone by.
                const int seconds = static_cast<int>((session.state().IntervalRemainingMs + 999) / 1000);
                EXPECT_TRUE(t.step == QStringLiteral("インターバル残り%1秒").arg(seconds)
                            || t.step == QStringLiteral("インターバル残り%1秒").arg(seconds - 1))
                    << t.step.toStdString();
            } else if (session.step() == match::MatchStep::RallyPlay) {
                EXPECT_EQ(t.step, QStringLiteral("第%1ゲーム").arg(game));
            } else {
                EXPECT_EQ(t.step, QStringLiteral("第%1ゲーム前").arg(game));
            }
            break;
        case match::MatchStep::MatchOver:
            EXPECT_EQ(t.step, QStringLiteral("試合終了（%1）").arg(t.gamesWon));
            break;
        }
        EXPECT_FALSE(t.stale);
        EXPECT_FALSE(t.offlineInMatch);
    }
};

TEST_F(DeskBesideACourtTest, ACourtsTileFollowsAWholeMatchOfTheCourtsProgramWithItsTexts)
{
    Start();
    DrivenProgram court;
    ASSERT_TRUE(StartCourt(court)) << court.Output();
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1") && desk->board().court("1")->online == desk::Online::Yes; }));
    ASSERT_TRUE(WaitUntil([&] { return desk->courts()->tile("1") != nullptr; }));
    EXPECT_EQ(desk->courts()->tile("1")->texts().step, Screen(u8"試合前"));
    const std::vector<Press> presses = TwoGamesToOne();
    for (int n = 1; n <= static_cast<int>(presses.size()); ++n) {
        ASSERT_TRUE(court.Make(presses, n - 1, n)) << court.Output();
        const std::string journal = Journal(court);
        ASSERT_TRUE(DeskHas("1", static_cast<std::int64_t>(journal.size()))) << "press " << n;
        ExpectTileShowsTheCourtsMatch(journal, "press " + std::to_string(n) + " " + presses[static_cast<std::size_t>(n - 1)].what);
    }
    ASSERT_EQ(desk->courts()->tile("1")->texts().step, Screen(u8"試合終了（2-1）"));
    // Its result, once the broker has it.
    ASSERT_TRUE(WaitUntil([&] { return desk->results()->model()->rowCount() == 1; }));
    const desk::ResultRow& row = desk->results()->model()->rows()[0];
    EXPECT_EQ(row.cell(desk::ResultColumn::Court), "1");
    EXPECT_EQ(row.cell(desk::ResultColumn::GamesWon), "2-1");
    EXPECT_EQ(row.cell(desk::ResultColumn::Scores), desk->courts()->tile("1")->texts().games);
}

TEST_F(DeskBesideACourtTest, ACourtsProgramThatDiesInAMatchIsOfflineByItsLastWillAndMarked)
{
    Start();
    DrivenProgram court;
    ASSERT_TRUE(StartCourt(court)) << court.Output();
    const std::vector<Press> presses = TwoGamesToOne();
    ASSERT_TRUE(court.Make(presses, 0, 12)) << court.Output();
    ASSERT_TRUE(DeskHas("1", static_cast<std::int64_t>(Journal(court).size())));
    ASSERT_EQ(desk->courts()->tile("1")->texts().online, Screen(u8"オンライン"));
    court.Kill();
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1")->online == desk::Online::No; }));
    const desk::TileTexts t = desk->courts()->tile("1")->texts();
    EXPECT_EQ(t.online, Screen(u8"オフライン"));
    EXPECT_EQ(t.step, Screen(u8"中断"));
    EXPECT_TRUE(t.offlineInMatch);
    EXPECT_EQ(t.scores[0], "8");  // what it showed stays
    desk::TileTexts online = t;
    online.isOnline = true;
    online.offlineInMatch = false;
    EXPECT_NE(TileHeaderColour(t), TileHeaderColour(online));
}

// The order of play from one end to the other: a line imported at the desk, sent to the free
// court, taken there with one press by the court's own program, played, and its number found in
// the court's journal and in the match file it publishes as its result, by which the desk links
// the result to the line.
TEST_F(DeskBesideACourtTest, ALineSentFromTheDeskIsTakenAtTheCourtAndItsResultComesBackToItsLine)
{
    Start();
    const QString order = folder.filePath(QStringLiteral("order.csv"));
    WriteFile(order, cp932::fromUtf8(Utf8(u8"試合番号,種目,形式,選手1,所属1,選手2,所属2,選手3,所属3,選手4,所属4\r\n"
                                            u8"M-7,男子ダブルス,ダブルス,山田,東京,佐藤,東京,鈴木,大阪,田中,大阪\r\n")));
    dialogs.AnswerOpen(toolkit::FileChoice{order, 0});
    desk->importAction()->trigger();
    ASSERT_EQ(desk->order()->model()->rowCount(), 1);

    DrivenProgram court;
    ASSERT_TRUE(StartCourt(court)) << court.Output();
    ASSERT_TRUE(WaitUntil([&] {
        const desk::Court* c = desk->board().court("1");
        return c && c->online == desk::Online::Yes && c->state;
    }));
    desk->order()->table()->selectRow(0);
    emit desk->order()->sendMenu()->aboutToShow();
    for (QAction* action : desk->order()->sendMenu()->actions()) {
        if (action->text() == Screen(u8"コート 1"))
            action->trigger();
    }
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1")->next.has_value(); }));

    std::vector<Press> presses;
    Add(presses, "take");
    Add(presses, "toss");
    Add(presses, "server 0");
    Add(presses, "receiver 0");
    Add(presses, "love");
    Add(presses, "L", 21);
    Add(presses, "love");
    Add(presses, "R", 21);  // pair 1, at the right end in game 2: 2-0
    ASSERT_TRUE(court.Make(presses, 0, static_cast<int>(presses.size()))) << court.Output();

    const std::string journal = Journal(court);
    EXPECT_NE(journal.find(" number M-7\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find(" toss "), std::string::npos);
    EXPECT_NE(journal.find(cp932::fromUtf8(Utf8(u8"山田"))), std::string::npos);
    ASSERT_TRUE(WaitUntil([&] { return desk->results()->model()->rowCount() == 1; }));
    const desk::ResultRow& row = desk->results()->model()->rows()[0];
    EXPECT_EQ(row.cell(desk::ResultColumn::Number), "M-7");
    EXPECT_EQ(row.cell(desk::ResultColumn::Event), Screen(u8"男子ダブルス"));
    EXPECT_EQ(row.cell(desk::ResultColumn::Pair1), Screen(u8"山田・佐藤"));
    EXPECT_EQ(row.cell(desk::ResultColumn::GamesWon), "2-0");
    const std::optional<std::string> result = Retained("sukoran/1/t/results/" + row.id);
    ASSERT_TRUE(result.has_value());
    bool numbered = false;
    for (const QJsonValue& press : QJsonDocument::fromJson(QByteArray::fromStdString(*result))["presses"].toArray()) {
        numbered = numbered
            || (press["press"] == QStringLiteral("matchNumber") && press["number"] == QStringLiteral("M-7"));
    }
    EXPECT_TRUE(numbered) << *result;
    ASSERT_TRUE(WaitUntil([&] {
        const QAbstractItemModel* model = desk->order()->model();
        return model->data(model->index(0, OrderModel::Standing), Qt::DisplayRole).toString() == Screen(u8"終了（コート 1）");
    }));
    // Taken, the offer is gone from the court's topic.
    EXPECT_EQ(Retained("sukoran/1/t/courts/1/next"), std::nullopt);
}

}  // namespace
}  // namespace desktest
