// A court's program publishing to a real broker: after every press the broker retains what
// the program holds on disk, whatever happens to the broker meanwhile; a court's unfinished
// match is taken over from its retained journal; what the broker sends that does not read is
// refused without harm.

#include "main_window_harness.h"

#include "app/court_network.h"
#include "app/dialogs/network_dialog.h"
#include "app/dialogs/password_dialog.h"
#include "app/dialogs/past_matches_dialog.h"
#include "app/dialogs/pick_dialog.h"
#include "app/panels/next_match_panel.h"
#include "app/match_journal.h"
#include "match/journal_replay.h"
#include "network/mqtt_client.h"
#include "tests/support/mosquitto_broker.h"
#include "tests/support/test_mqtt_client.h"
#include "tournament/court_state.h"
#include "tournament/next_match.h"
#include "window_view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <optional>
#include <string>

namespace mainwindowtest {
namespace {

using testsupport::MosquittoBroker;
using testsupport::ReadRetained;

const std::string Prefix = "sukoran/1/t/courts/1/";

// The broker took a message: success, or success with no subscriber yet (0x10).
bool Taken(std::optional<int> reason) { return reason == 0 || reason == 0x10; }

// Processes events until `done` holds; false after `ms`.
bool WaitUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class CourtNetworkTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(broker.isRunning()) << broker.error();
        // As long as the program waits: on a busy machine the retained messages come late.
        networkSettleMs = 1500;
        WriteNetworkSettings("t", "1");
        Start();
    }

    void WriteNetworkSettings(const char* tournament, const char* court, const std::string& extra = {})
    {
        WriteFile("sukoran.ini", "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("players.csv")).toStdString()
                                     + "\r\n[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port())
                                     + "\r\nTournament=" + tournament + "\r\nCourt=" + court + "\r\n" + extra);
    }

    bool Connected() const { return form->network()->client().status() == network::MqttClient::Status::Connected; }

    std::optional<std::string> Retained(const std::string& leaf) const { return ReadRetained(broker.port(), Prefix + leaf); }

    std::string LocalJournal() const { return form->journal() ? form->journal()->bytes() : std::string(); }

    // What the broker must hold after the latest press: the journal as on disk, and the state
    // the match makes.
    ::testing::AssertionResult BrokerHoldsTheMatch()
    {
        std::string journal;
        std::optional<tournament::CourtState> state;
        const bool same = WaitUntil([&] {
            journal = Retained("journal").value_or("(none)");
            const std::optional<std::string> stateBytes = Retained("state");
            state = stateBytes ? tournament::ReadCourtState(QByteArray::fromStdString(*stateBytes)) : std::nullopt;
            return journal == LocalJournal() && state && StateMatches(*state);
        });
        if (same)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the broker holds journal\n" << journal << "\nthe disk\n" << LocalJournal();
    }

    bool StateMatches(const tournament::CourtState& state) const
    {
        tournament::CourtState expected = tournament::CourtStateOf(form->session());
        expected.matchId = form->session().matchId();
        expected.journalBytes = static_cast<std::int64_t>(LocalJournal().size());
        return state == expected;
    }

    MosquittoBroker broker;
};

TEST_F(CourtNetworkTest, AfterEveryPressOfAWholeMatchTheBrokerHoldsTheJournalAndTheStateOfTheDisk)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    EXPECT_EQ(form->network()->statusLabel()->text(), Screen(u8"ネットワーク：接続中"));
    EXPECT_TRUE(WaitUntil([this] { return Retained("online") == "1"; }));
    Toss(0, 0);
    ASSERT_TRUE(BrokerHoldsTheMatch());
    EXPECT_FALSE(form->session().matchId().empty());
    EXPECT_NE(LocalJournal().find(" id " + form->session().matchId() + "\n"), std::string::npos);
    form->gameSetup()->loveAllPlayButton()->click();
    for (int rally = 0; rally < 21; ++rally) {
        Play(rally % 4 == 3 ? "R" : "L");
        ASSERT_TRUE(BrokerHoldsTheMatch()) << "game 1, rally " << rally + 1;
        if (form->step() != MatchStep::RallyPlay)
            break;
    }
    while (form->step() == MatchStep::RallyPlay)
        Play("L");
    form->gameSetup()->loveAllPlayButton()->click();
    while (form->step() == MatchStep::RallyPlay) {
        Play("R");
        ASSERT_TRUE(BrokerHoldsTheMatch()) << "game 2";
    }
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    // The result, once, under the match's id: its match file.
    const std::string resultTopic = "sukoran/1/t/results/" + form->session().matchId();
    std::optional<std::string> result;
    ASSERT_TRUE(WaitUntil([&] { return (result = ReadRetained(broker.port(), resultTopic)).has_value(); }));
    EXPECT_NE(result->find("\"status\": \"finished\""), std::string::npos) << *result;
    // Acknowledged by the broker: nothing is left to send again.
    EXPECT_TRUE(WaitUntil([this] { return ReadFile("matches/.results-to-publish") == ""; }));
}

TEST_F(CourtNetworkTest, ABrokerKilledMidMatchGetsEveryPressOnceItIsBack)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    StartMatch(0, 0);
    Play("LLR");
    ASSERT_TRUE(BrokerHoldsTheMatch());
    broker.kill();
    ASSERT_TRUE(WaitUntil([this] { return !Connected(); }));
    EXPECT_EQ(form->network()->statusLabel()->text(), Screen(u8"ネットワーク：未接続"));
    // Played on while it is down: nothing waits, and the journal keeps every press.
    Play("LRLLRRL");
    EXPECT_EQ(State().CurrentRally, 10);
    ASSERT_TRUE(broker.restart()) << broker.error();
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }, 20000));
    EXPECT_TRUE(BrokerHoldsTheMatch());
    EXPECT_EQ(Retained("online"), "1");
}

TEST_F(CourtNetworkTest, WithoutABrokerAtTheStartEverythingCatchesUpWhenItComes)
{
    broker.kill();
    Start();
    StartMatch(0, 0);
    Play("LLRRL");
    EXPECT_FALSE(Connected());
    ASSERT_TRUE(broker.restart()) << broker.error();
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }, 20000));
    EXPECT_TRUE(BrokerHoldsTheMatch());
}

// A court's journal left on the broker by another laptop: what does not read is told and left
// alone; an unfinished match that reads is offered, and taken over it goes on as it was.
TEST_F(CourtNetworkTest, WhatTheBrokerHoldsForTheCourtIsReadStrictlyAndAnUnfinishedMatchIsOffered)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    StartMatch(0, 0);
    Play("LLRL");
    ASSERT_TRUE(BrokerHoldsTheMatch());
    const std::string played = LocalJournal();
    const std::string view = windowview::ViewOf(*form);
    // That laptop is gone; this is another laptop of the same court.
    form.reset();
    testsupport::TestMqttClient desk(broker.port());
    ASSERT_TRUE(Taken(desk.publish(Prefix + "online", "0")));

    struct Case {
        const char* what;
        std::string retained;
        bool told;
        bool offered;
    };
    const Case cases[] = {
        {"garbage", "garbage\nmore\n", true, false},
        // Larger than any journal the program reads: dropped as it comes, and told.
        {"over the journal's size", played + std::string(JournalCap + 1 - played.size(), 'x'), true, false},
        {"a line the rules refuse", played.substr(0, played.find(" play")) + " rally L\n", true, false},
        {"cut before the toss's line ends", played.substr(0, played.find('\n') + 5), false, false},
        {"the whole match", played, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Taken(desk.publish(Prefix + "journal", c.retained)));
        QDir(PathInFolder("matches")).removeRecursively();
        const std::size_t asked = dialogs.AskedSoFar().size();
        if (c.told)
            dialogs.AnswerBox(toolkit::Button::Ok);
        if (c.offered)
            dialogs.AnswerBox(toolkit::Button::Ok);
        Start();
        ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
        WaitUntil([&] { return dialogs.AskedSoFar().size() > asked; }, 4000);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.AskedSoFar().size(), asked + (c.told ? 1 : 0) + (c.offered ? 1 : 0));
        if (c.told) {
            EXPECT_EQ(dialogs.AskedSoFar()[asked].message.text, Screen(u8"コート 1 の記録（ブローカー）は読めないため、使いません。"));
        }
        if (!c.offered) {
            EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
            continue;
        }
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text, Screen(u8"コート 1 の試合を引き継ぎますか？"));
        EXPECT_EQ(windowview::ViewOf(*form), view);
        EXPECT_EQ(LocalJournal(), played);
        Play("L");
        EXPECT_TRUE(BrokerHoldsTheMatch());
    }
}

// Another laptop still online on the court: never taken over without a second question.
TEST_F(CourtNetworkTest, ACourtOnlineElsewhereIsTakenOverOnlyAfterASecondQuestion)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    StartMatch(0, 0);
    Play("LR");
    ASSERT_TRUE(BrokerHoldsTheMatch());
    const std::string played = LocalJournal();
    form.reset();
    testsupport::TestMqttClient other(broker.port());
    ASSERT_TRUE(Taken(other.publish(Prefix + "online", "1")));
    for (const toolkit::Button second : {toolkit::Button::Cancel, toolkit::Button::Ok}) {
        SCOPED_TRACE(second == toolkit::Button::Ok ? "taken" : "left");
        QDir(PathInFolder("matches")).removeRecursively();
        const std::size_t asked = dialogs.AskedSoFar().size();
        dialogs.AnswerBox(toolkit::Button::Ok);
        dialogs.AnswerBox(second);
        Start();
        ASSERT_TRUE(WaitUntil([&] { return dialogs.AskedSoFar().size() == asked + 2; }));
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
                  Screen(u8"コート 1 は他のパソコンで使われています（接続中）。それでも試合を引き継ぎますか？"));
        EXPECT_EQ(dialogs.AskedSoFar().back().message.defaultButton, toolkit::Button::Cancel);
        EXPECT_EQ(form->step(), second == toolkit::Button::Ok ? MatchStep::RallyPlay : MatchStep::PlayerEntry);
        // Left, the court's journal stays on the broker for whoever takes it.
        EXPECT_EQ(Retained("journal"), played);
        form.reset();
        ASSERT_TRUE(Taken(other.publish(Prefix + "online", "1")));
    }
}

// The desk sends the court its next match: shown at the player entry, taken with one press, and
// its number goes with the match into the journal, the state and the result. A court never
// takes one by itself, and what does not read is no offer.
TEST_F(CourtNetworkTest, TheDesksNextMatchIsOfferedTakenWithOnePressAndItsNumberTravelsWithTheMatch)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    NextMatchPanel* panel = form->panels()->nextMatch();
    testsupport::TestMqttClient desk(broker.port());
    dialogs.AnswerBox(toolkit::Button::Ok);  // told once
    ASSERT_TRUE(Taken(desk.publish(Prefix + "next", "{\"format\":\"sukoran-next-match\",\"version\":1}")));
    ASSERT_TRUE(WaitUntil([&] { return dialogs.AllAnswered(); }));
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, Screen(u8"本部からの次の試合（ブローカー）は読めないため、使いません。"));
    EXPECT_FALSE(panel->isVisible());

    tournament::NextMatch next;
    next.number = "12";
    next.event = Sjis(u8"男子ダブルス");
    next.players = {tournament::NextPlayer{Sjis(u8"山田"), Sjis(u8"東京クラブ")}, {Sjis(u8"佐藤"), Sjis(u8"東京クラブ")},
                    {"C", "T2"}, {"D", "T2"}};
    ASSERT_TRUE(Taken(desk.publish(Prefix + "next", tournament::WriteNextMatch(next).toStdString())));
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible(); }));
    EXPECT_EQ(panel->offerLabel()->text(), Screen(u8"本部からの次の試合：山田・佐藤 対 C・D"));
    EXPECT_EQ(panel->detailLabel()->text(), Screen(u8"試合番号 12　男子ダブルス　（東京クラブ 対 T2）"));
    // Nothing taken by itself: the entry is the roster's until the press.
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
    panel->takeButton()->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"山田"));
    EXPECT_EQ(form->playerEntry()->teamBox(1)->Text(), Sjis(u8"東京クラブ"));
    EXPECT_EQ(form->playerEntry()->playerBox(3)->Text(), "D");
    Toss(0, 0);
    EXPECT_EQ(form->session().matchNumber(), "12");
    EXPECT_NE(LocalJournal().find(" number 12\n"), std::string::npos) << LocalJournal();
    ASSERT_TRUE(BrokerHoldsTheMatch());
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.noButton()->click(); });
    Play(std::string(21, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    std::optional<std::string> result;
    ASSERT_TRUE(WaitUntil([&] {
        return (result = ReadRetained(broker.port(), "sukoran/1/t/results/" + form->session().matchId())).has_value();
    }));
    EXPECT_NE(result->find("\"press\": \"matchNumber\""), std::string::npos) << *result;
    // The next match, after this one: the same offer is not made again.
    form->court()->nextMatchButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
}

// A singles match from the desk is entered as singles, whatever the court offered before, and a
// doubles one after it as doubles.
TEST_F(CourtNetworkTest, TheDesksSinglesMatchIsTakenAsSingles)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    NextMatchPanel* panel = form->panels()->nextMatch();
    testsupport::TestMqttClient desk(broker.port());
    tournament::NextMatch next;
    next.number = "7";
    next.event = Sjis(u8"女子シングルス");
    next.singles = true;
    next.players = {tournament::NextPlayer{Sjis(u8"山田"), "T1"}, {}, {Sjis(u8"佐藤"), "T2"}, {}};
    ASSERT_TRUE(Taken(desk.publish(Prefix + "next", tournament::WriteNextMatch(next).toStdString())));
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible(); }));
    EXPECT_EQ(panel->offerLabel()->text(), Screen(u8"本部からの次の試合：山田 対 佐藤"));
    ASSERT_FALSE(form->singlesAction()->isChecked());
    panel->takeButton()->click();
    EXPECT_TRUE(form->singlesAction()->isChecked());
    EXPECT_TRUE(form->playerEntry()->playerBox(1)->isHidden());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"山田"));
    EXPECT_EQ(form->playerEntry()->playerBox(2)->Text(), Sjis(u8"佐藤"));
    form->playerEntry()->tossButton()->click();
    EXPECT_EQ(State().Discipline, engine::Discipline::Singles);
    EXPECT_EQ(State().PlayerNames, (std::array<std::string, 4>{Sjis(u8"山田"), "", Sjis(u8"佐藤"), ""}));
    EXPECT_EQ(form->session().matchNumber(), "7");

    dialogs.AnswerBox(toolkit::Button::Ok);
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.noButton()->click(); });  // the two names typed
    form->gameSetup()->abandonButton()->click();
    next.number = "8";
    next.singles = false;
    next.players = {tournament::NextPlayer{"A", "T1"}, {"B", "T1"}, {"C", "T2"}, {"D", "T2"}};
    ASSERT_TRUE(Taken(desk.publish(Prefix + "next", tournament::WriteNextMatch(next).toStdString())));
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible() && panel->offerLabel()->text().contains(QStringLiteral("B")); }));
    panel->takeButton()->click();
    EXPECT_TRUE(form->doublesAction()->isChecked());
    EXPECT_EQ(form->playerEntry()->playerBox(1)->Text(), "B");
    EXPECT_EQ(form->playerEntry()->playerBox(3)->Text(), "D");
}

// A match taken from the desk and ended by a walkover keeps its number, and is not offered again.
TEST_F(CourtNetworkTest, AWalkoverOfATakenMatchKeepsItsNumber)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    NextMatchPanel* panel = form->panels()->nextMatch();
    testsupport::TestMqttClient desk(broker.port());
    tournament::NextMatch next;
    next.number = "12";
    next.players = {tournament::NextPlayer{"A", "T1"}, {"B", "T1"}, {"C", "T2"}, {"D", "T2"}};
    ASSERT_TRUE(Taken(desk.publish(Prefix + "next", tournament::WriteNextMatch(next).toStdString())));
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible(); }));
    panel->takeButton()->click();
    dialogs.AnswerDialog([](QDialog& dialog) {
        auto& d = dynamic_cast<PickDialog&>(dialog);
        d.itemButton(0, 0)->click();
        d.okButton()->click();
        return dialog.result();
    });
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.noButton()->click(); });  // the names typed
    form->walkoverAction()->trigger();
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    EXPECT_EQ(form->session().matchNumber(), "12") << LocalJournal();
    form->court()->nextMatchButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible()) ;
}

// A match taken from the desk, then another match resumed at its toss instead: the resumed
// match is not given the taken one's number.
TEST_F(CourtNetworkTest, AMatchResumedInsteadDoesNotTakeTheOffersNumber)
{
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    Toss(0, 0);
    dialogs.AnswerBox(toolkit::Button::Cancel);
    Start();
    ASSERT_EQ(form->step(), MatchStep::PlayerEntry);
    ASSERT_TRUE(WaitUntil([this] { return Connected(); }));
    NextMatchPanel* panel = form->panels()->nextMatch();
    testsupport::TestMqttClient desk(broker.port());
    tournament::NextMatch next;
    next.number = "12";
    next.players = {tournament::NextPlayer{"A", "T1"}, {"B", "T1"}, {"C", "T2"}, {"D", "T2"}};
    ASSERT_TRUE(Taken(desk.publish(Prefix + "next", tournament::WriteNextMatch(next).toStdString())));
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible(); }));
    panel->takeButton()->click();
    dialogs.AnswerDialog([](QDialog& dialog) {
        auto& d = dynamic_cast<PastMatchesDialog&>(dialog);
        d.matchList()->selectRow(0);
        d.resumeButton()->click();
        return dialog.result();
    });
    form->pastMatchesAction()->trigger();
    ASSERT_EQ(form->step(), MatchStep::Toss);
    EXPECT_EQ(form->session().matchNumber(), "") << LocalJournal();
}

TEST_F(CourtNetworkTest, NamesThatCannotBeTopicsAreRefused)
{
    const struct {
        QString name;
        bool refused;
    } names[] = {{QStringLiteral("1"), false}, {QStringLiteral("コート１"), false}, {QStringLiteral("a/b"), true},
                 {QStringLiteral("a+b"), true}, {QStringLiteral("#"), true}, {QStringLiteral("a\tb"), true},
                 {QString(), true}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(NetworkDialog::refusalOf(c.name, u"コート名：").isEmpty(), !c.refused);
    }
    // From a prepared settings file: told once, and no network.
    WriteNetworkSettings("t", "a/b");
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    ASSERT_FALSE(dialogs.AskedSoFar().empty());
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, Screen(u8"コート名 には / + # と制御文字は使えません。"));
    EXPECT_EQ(form->network()->client().status(), network::MqttClient::Status::Off);
    EXPECT_FALSE(form->network()->statusLabel()->isVisible());
}

// A court's user may write only its own court: set to another court by mistake, the program
// says that the broker refused.
class CourtNetworkAcl : public MainWindowTest {
protected:
    MosquittoBroker broker{{{{"court-1", "secret"}}, "user court-1\ntopic readwrite sukoran/1/t/courts/1/#\n"}};
};

TEST_F(CourtNetworkAcl, AWriteTheBrokerRefusesIsTold)
{
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    WriteFile("sukoran.ini", "[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port())
                                 + "\r\nTournament=t\r\nCourt=2\r\nUser=court-1\r\n");
    // No keyring in the tests' session: the password is asked and kept in memory only.
    AnswerDialog<PasswordDialog>([](PasswordDialog& d) {
        Type(d.passwordBox(), QStringLiteral("secret"));
        d.okButton()->click();
    });
    // Not shown: the question comes while the window would be waited on.
    Start(false);
    const auto status = [&] { return form->network()->statusLabel()->text(); };
    EXPECT_TRUE(WaitUntil([&] { return status() == Screen(u8"ネットワーク：書き込み拒否"); }, 15000)) << status().toStdString();
    EXPECT_TRUE(form->network()->statusLabel()->toolTip().contains(QStringLiteral("0x87")));
    EXPECT_EQ(form->network()->client().status(), network::MqttClient::Status::Connected);
}

}  // namespace
}  // namespace mainwindowtest
