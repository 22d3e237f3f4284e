// The order of play through the desk's window on a real broker: imported in Shift-JIS or
// UTF-8, a bad line told with its number, a line sent to a free court as its retained `next`,
// the offer cleared once the court has begun that match, taken back, and the result linked to
// its line by the match number.

#include "desk_harness.h"

#include "text/cp932.h"
#include "tournament/next_match.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <deque>

namespace desktest {
namespace {

using testsupport::SimulatedCourt;

const char8_t* const Order =
    u8"試合番号,種目,形式,選手1,所属1,選手2,所属2,選手3,所属3,選手4,所属4\r\n"
    u8"101,男子ダブルス,ダブルス,山田,東京,佐藤,東京,鈴木,大阪,田中,大阪\r\n"
    u8"102,女子シングルス,シングルス,高橋,京都,,,伊藤,奈良,,\r\n"
    u8"103,混合ダブルス,,渡辺,北海道,中村,北海道,小林,沖縄,加藤,沖縄\r\n";

class DeskOrderTest : public DeskTest {
protected:
    QString WriteOrder(const char* name, const std::string& bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        WriteFile(path, bytes);
        return path;
    }

    // `told`: a message is expected, and answered.
    void Import(const QString& path, bool told = false)
    {
        dialogs.AnswerOpen(toolkit::FileChoice{path, 0});
        if (told)
            dialogs.AnswerBox(toolkit::Button::Ok);
        desk->importAction()->trigger();
    }

    void Choose(int line) { desk->order()->table()->selectRow(line); }

    QString StandingOf(int line) const
    {
        return desk->order()->model()->data(desk->order()->model()->index(line, OrderModel::Standing), Qt::DisplayRole).toString();
    }

    // The order of play's page is drawn again once a round of messages is in.
    bool StandingIs(int line, const QString& text) const
    {
        return WaitUntil([&] { return StandingOf(line) == text; }, 5000);
    }

    // The send menu as it opens: the free courts.
    QStringList FreeCourts()
    {
        emit desk->order()->sendMenu()->aboutToShow();
        QStringList courts;
        for (QAction* action : desk->order()->sendMenu()->actions())
            courts.append(action->text());
        return courts;
    }

    void SendTo(const QString& court)
    {
        emit desk->order()->sendMenu()->aboutToShow();
        for (QAction* action : desk->order()->sendMenu()->actions()) {
            if (action->text() == court)
                action->trigger();
        }
    }
};

TEST_F(DeskOrderTest, TheSameLinesAreListedFromShiftJisAndUtf8AndTheFileIsRememberedForTheNextStart)
{
    Start();
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Shift-JIS");
        const QString path = WriteOrder(utf8 ? "order8.csv" : "order.csv", utf8 ? Utf8(Order) : cp932::fromUtf8(Utf8(Order)));
        Import(path);
        ASSERT_EQ(desk->order()->model()->rowCount(), 3);
        const auto cell = [&](int row, int column) {
            return desk->order()->model()->data(desk->order()->model()->index(row, column), Qt::DisplayRole).toString();
        };
        EXPECT_EQ(cell(0, OrderModel::Number), "101");
        EXPECT_EQ(cell(0, OrderModel::Event), Screen(u8"男子ダブルス"));
        EXPECT_EQ(cell(0, OrderModel::Side1), Screen(u8"山田・佐藤（東京）"));
        EXPECT_EQ(cell(1, OrderModel::Discipline), Screen(u8"シングルス"));
        EXPECT_EQ(cell(1, OrderModel::Side2), Screen(u8"伊藤（奈良）"));
        EXPECT_EQ(cell(2, OrderModel::Discipline), Screen(u8"ダブルス"));
        EXPECT_EQ(cell(2, OrderModel::Standing), Screen(u8"未"));
        EXPECT_EQ(desk->order()->fileLabel()->text(), utf8 ? path + Screen(u8"（UTF-8）") : path);
    }
    EXPECT_NE(ReadFile(folder.filePath(QStringLiteral("sukoran-desk.ini"))).find("[Desk]\r\nOrderOfPlay="), std::string::npos);
    desk.reset();
    Start();
    EXPECT_EQ(desk->order()->model()->rowCount(), 3);
    EXPECT_EQ(desk->order()->fileLabel()->text(), folder.filePath(QStringLiteral("order8.csv")) + Screen(u8"（UTF-8）"));
}

TEST_F(DeskOrderTest, AFileWithABadLineIsRefusedNamingTheLineAndTheListStaysAsItWas)
{
    Start();
    Import(WriteOrder("order.csv", cp932::fromUtf8(Utf8(Order))));
    ASSERT_EQ(desk->order()->model()->rowCount(), 3);
    const std::string bad = Utf8(u8"試合番号,種目\n201,,,A,,B,,C,,D,\n,男子,,E,,F,,G,,H,\n202,,シングルス,I,,J,,K,,,\n");
    for (const bool utf8 : {false, true}) {
        Import(WriteOrder("bad.csv", utf8 ? bad : cp932::fromUtf8(bad)), true);
        ASSERT_FALSE(dialogs.AskedSoFar().empty());
        const toolkit::testing::Asked& told = dialogs.AskedSoFar().back();
        EXPECT_EQ(told.kind, toolkit::testing::Asked::Kind::Message);
        EXPECT_EQ(told.message.text,
                  Screen(u8"試合順 ") + folder.filePath(QStringLiteral("bad.csv"))
                      + Screen(u8" は読み込めません。直してから、もう一度読み込んで下さい。\n"
                               u8"3 行目「,男子,,E,,F,,G,,H,」：試合番号がありません\n"
                               u8"4 行目「202,,シングルス,I,,J,,K,,,」：シングルスに2人目の選手があります"));
        // Nothing of it is taken.
        EXPECT_EQ(desk->order()->model()->rowCount(), 3);
        EXPECT_EQ(cp932::toScreen(desk->orderLines().front().match.number), "101");
    }
    // A file that is not there is told as the court program tells it.
    Import(folder.filePath(QStringLiteral("missing.csv")), true);
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              toolkit::CannotOpenText(folder.filePath(QStringLiteral("missing.csv"))));
}

TEST_F(DeskOrderTest, ALineGoesToAFreeCourtWhichTakesItAndItsResultIsLinkedToTheLine)
{
    Start();
    Import(WriteOrder("order.csv", cp932::fromUtf8(Utf8(Order))));
    SimulatedCourt free("t", "1", 1, LocalNow);
    SimulatedCourt busy("t", "2", 2, LocalNow);
    ASSERT_TRUE(Publish({{free.topic("online"), "1"}, {busy.topic("online"), "1"}}));
    for (int press = 0; press < 6; ++press)
        ASSERT_TRUE(Publish(busy.press()));
    ASSERT_TRUE(DeskHas("2", static_cast<std::int64_t>(busy.journal().size())));
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1") != nullptr; }));
    Choose(0);
    EXPECT_TRUE(desk->order()->sendButton()->isEnabled());
    EXPECT_FALSE(desk->order()->takeBackButton()->isEnabled());
    EXPECT_EQ(FreeCourts(), QStringList{Screen(u8"コート 1")});  // court 2 is in a match
    SendTo(Screen(u8"コート 1"));
    const std::string next = "sukoran/1/t/courts/1/next";
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1")->next.has_value(); }));
    EXPECT_EQ(Retained(next), tournament::WriteNextMatch(desk->orderLines()[0].match).toStdString());
    EXPECT_TRUE(StandingIs(0, Screen(u8"コート 1 へ送信済み"))) << StandingOf(0).toStdString();
    EXPECT_EQ(desk->courts()->tile("1")->texts().next, Screen(u8"次：101 山田・佐藤 対 鈴木・田中"));
    EXPECT_FALSE(desk->order()->sendButton()->isEnabled());
    EXPECT_TRUE(desk->order()->takeBackButton()->isEnabled());
    // An offer waits at court 1: it is no longer free.
    EXPECT_EQ(FreeCourts(), QStringList{Screen(u8"空いているコートがありません。")});

    // The court takes it: its toss carries the line's number, and the desk takes its offer away.
    free.setMatchNumber("101");
    ASSERT_TRUE(Publish(free.press()));
    ASSERT_TRUE(WaitUntil([&] { return !desk->board().court("1")->next.has_value(); }));
    EXPECT_EQ(Retained(next), std::nullopt);
    EXPECT_TRUE(StandingIs(0, Screen(u8"コート 1 で試合中"))) << StandingOf(0).toStdString();
    EXPECT_EQ(desk->courts()->tile("1")->texts().number, Screen(u8"試合 101"));
    EXPECT_TRUE(desk->courts()->tile("1")->texts().next.isEmpty());
    ASSERT_TRUE(Publish(free.playToTheEnd()));
    ASSERT_TRUE(WaitUntil([&] { return desk->results()->model()->rowCount() == 1; }));
    EXPECT_TRUE(StandingIs(0, Screen(u8"終了（コート 1）"))) << StandingOf(0).toStdString();
    const desk::ResultRow& row = desk->results()->model()->rows().at(0);
    EXPECT_EQ(row.cell(desk::ResultColumn::Number), "101");
    EXPECT_EQ(row.cell(desk::ResultColumn::Event), Screen(u8"男子ダブルス"));
    EXPECT_EQ(row.cell(desk::ResultColumn::Court), "1");

    // At its match's end the court is free again; an offer taken back is gone from the broker.
    Choose(1);
    SendTo(Screen(u8"コート 1"));
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1")->next.has_value(); }));
    EXPECT_TRUE(StandingIs(1, Screen(u8"コート 1 へ送信済み"))) << StandingOf(1).toStdString();
    desk->order()->takeBackButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return !desk->board().court("1")->next.has_value(); }));
    EXPECT_EQ(Retained(next), std::nullopt);
    EXPECT_TRUE(StandingIs(1, Screen(u8"未"))) << StandingOf(1).toStdString();

    // Without the broker nothing is sent, and the desk says so.
    broker.kill();
    ASSERT_TRUE(WaitUntil([&] { return desk->network()->client().status() != network::MqttClient::Status::Connected; }));
    dialogs.AnswerBox(toolkit::Button::Ok);
    SendTo(Screen(u8"コート 1"));
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, Screen(u8"ブローカーにつながっていないため、送れません。"));
}

// The court takes its offer while the broker stops answering: the desk's withdraw goes out but
// never reaches it, and the broker, started again, still holds the offer. The desk withdraws it
// again once it is back, so that the court is free at its match's end.
TEST_F(DeskOrderTest, AWithdrawLostWithTheConnectionIsSentAgainAfterTheReconnect)
{
    Start();
    Import(WriteOrder("order.csv", cp932::fromUtf8(Utf8(Order))));
    SimulatedCourt court("t", "1", 1, LocalNow);
    ASSERT_TRUE(Publish({{court.topic("online"), "1"}}));
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1") != nullptr; }));
    Choose(0);
    SendTo(Screen(u8"コート 1"));
    const std::string next = "sukoran/1/t/courts/1/next";
    ASSERT_TRUE(WaitUntil([&] { return Retained(next).has_value(); }));

    // The broker has the court's press, but the desk reads it only once the broker is frozen.
    court.setMatchNumber("101");
    for (const testsupport::CourtMessage& m : court.press())
        ASSERT_TRUE(Taken(courtClient.publish(m.topic, m.payload.toStdString(), true)));
    broker.freeze();
    ASSERT_TRUE(WaitUntil([&] {
        const desk::Court* c = desk->board().court("1");
        return c && c->state && c->state->matchNumber == "101";
    }));
    QTest::qWait(200);  // the withdraw is written into the frozen broker's socket
    broker.kill();
    ASSERT_TRUE(broker.restart()) << broker.error();
    EXPECT_TRUE(WaitUntil([&] { return !Retained(next).has_value(); }, 10000));
    EXPECT_TRUE(WaitUntil([&] { return !desk->board().court("1")->next.has_value(); }));
    EXPECT_TRUE(StandingIs(0, Screen(u8"コート 1 で試合中"))) << StandingOf(0).toStdString();
}

}  // namespace
}  // namespace desktest
