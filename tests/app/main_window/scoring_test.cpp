// The scoring system: chosen from the menu while the players are entered, shown on the entry
// screen, fixed at the toss, and remembered in the settings file.

#include "main_window_harness.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace mainwindowtest {
namespace {

using engine::ScoringSystem;

class Scoring : public MainWindowTest {
protected:
    // What the entry screen and the menu say the next match will be played under.
    void ExpectOffered(ScoringSystem scoring)
    {
        const bool fifteen = scoring == ScoringSystem::Points15;
        EXPECT_EQ(form->playerEntry()->scoringLabel()->text(),
                  Screen(fifteen ? u8"試合方式：15点3ゲーム（2027年～）" : u8"試合方式：21点3ゲーム（従来）"));
        EXPECT_EQ(form->scoring15Action()->isChecked(), fifteen);
        EXPECT_EQ(form->scoring21Action()->isChecked(), !fifteen);
    }

    std::string OptionScoringLine() const
    {
        const std::string ini = ReadFile("sukoran.ini");
        const std::size_t at = ini.find("Scoring=");
        return at == std::string::npos ? std::string() : ini.substr(at, ini.find("\r\n", at) - at);
    }

    void CloseConfirmed()
    {
        dialogs.AnswerBox(toolkit::Button::Ok);
        ASSERT_TRUE(form->close());
    }
};

TEST_F(Scoring, TheMenuOffersTwoExclusiveSystemsWithTwentyOneByDefault)
{
    EXPECT_EQ(form->scoringMenu()->title(), Screen(u8"試合方式(&M)"));
    ASSERT_EQ(form->scoringMenu()->actions().size(), 2);
    EXPECT_EQ(form->scoringMenu()->actions()[0], form->scoring21Action());
    EXPECT_EQ(form->scoring21Action()->text(), Screen(u8"21点3ゲーム（従来）(&2)"));
    EXPECT_EQ(form->scoring15Action()->text(), Screen(u8"15点3ゲーム（2027年～）(&1)"));
    ExpectOffered(ScoringSystem::Points21);

    form->scoring15Action()->trigger();
    ExpectOffered(ScoringSystem::Points15);
    form->scoring15Action()->trigger();  // choosing it again keeps it
    ExpectOffered(ScoringSystem::Points15);
    form->scoring21Action()->trigger();
    ExpectOffered(ScoringSystem::Points21);
}

TEST_F(Scoring, TheTossFixesTheSystemForTheWholeMatchAndTheNextMatchOffersItAgain)
{
    form->scoring15Action()->trigger();
    EnterPlayers();
    form->playerEntry()->tossButton()->click();
    EXPECT_EQ(State().Scoring, ScoringSystem::Points15);

    // Even a trigger that reached the disabled item leaves the match and the offer alone.
    form->scoring21Action()->trigger();
    EXPECT_EQ(State().Scoring, ScoringSystem::Points15);
    ExpectOffered(ScoringSystem::Points15);

    PickItem(form->gameSetup()->serverBox(), 0);
    PickItem(form->gameSetup()->receiverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    form->scoring21Action()->trigger();
    Play(std::string(15, 'L'));
    EXPECT_EQ(State().GameNo, 1);  // 15-0 ended game 1
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(15, 'R'));
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));

    form->court()->nextMatchButton()->click();
    ExpectOffered(ScoringSystem::Points15);
    form->scoring21Action()->trigger();
    StartMatch();
    EXPECT_EQ(State().Scoring, ScoringSystem::Points21);
    Play(std::string(15, 'L'));
    EXPECT_EQ(State().GameNo, 0);
}

TEST_F(Scoring, AnAbandonedMatchReopensTheChoice)
{
    form->scoring15Action()->trigger();
    StartMatch();
    EXPECT_FALSE(form->scoring21Action()->isEnabled());
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->court()->abandonButton()->click();
    ASSERT_EQ(form->step(), MatchStep::PlayerEntry);
    EXPECT_TRUE(form->scoring21Action()->isEnabled());
    ExpectOffered(ScoringSystem::Points15);
}

TEST_F(Scoring, TheChoiceIsRememberedInTheSettingsFileAndReadAtTheNextStart)
{
    form->scoring15Action()->trigger();
    CloseConfirmed();
    EXPECT_EQ(OptionScoringLine(), "Scoring=15");
    EXPECT_NE(ReadFile("sukoran.ini").find("PlayersList="), std::string::npos);

    Start();
    ExpectOffered(ScoringSystem::Points15);
    form->scoring21Action()->trigger();
    CloseConfirmed();
    EXPECT_EQ(OptionScoringLine(), "Scoring=21");

    // Another value reads as 21 and is left as it is while the umpire keeps 21.
    WriteFile("sukoran.ini", "[Option]\r\nScoring=fifteen\r\n");
    Start();
    ExpectOffered(ScoringSystem::Points21);
    CloseConfirmed();
    EXPECT_EQ(OptionScoringLine(), "Scoring=fifteen");
}

TEST_F(Scoring, AProgramThatStaysWithTwentyOneWritesNoScoringLine)
{
    form->scoring21Action()->trigger();
    State().IntervalMidGame = 45;  // so that the file is written at close
    CloseConfirmed();
    EXPECT_NE(ReadFile("sukoran.ini").find("ElevenPoint=45"), std::string::npos);
    EXPECT_EQ(OptionScoringLine(), "");
}

TEST_F(Scoring, TheChoiceIsWrittenTheMomentItIsMade)
{
    form->scoring15Action()->trigger();
    EXPECT_EQ(OptionScoringLine(), "Scoring=15");
    form->scoring21Action()->trigger();
    EXPECT_EQ(OptionScoringLine(), "Scoring=21");
    Start();  // without a close
    ExpectOffered(ScoringSystem::Points21);
}

}  // namespace
}  // namespace mainwindowtest
