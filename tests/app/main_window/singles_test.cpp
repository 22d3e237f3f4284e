// Singles: chosen from the menu while the players are entered and remembered in the settings
// file, each pair entered as one player, played under the laws of singles through the real
// window, and saved, resumed and listed as such.

#include "main_window_harness.h"
#include "app/dialogs/past_matches_dialog.h"
#include "app/panels/colours.h"
#include "app/panels/summary_view.h"
#include "match/scoreboard.h"
#include "data_dir.h"
#include "window_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace mainwindowtest {
namespace {

using engine::Discipline;
using engine::LB;
using engine::LF;
using engine::RB;
using engine::RF;

class Singles : public MainWindowTest {
protected:
    // What the menu and the entry screen offer for the next match.
    void ExpectOffered(Discipline discipline)
    {
        const bool singles = discipline == Discipline::Singles;
        EXPECT_EQ(form->singlesAction()->isChecked(), singles);
        EXPECT_EQ(form->doublesAction()->isChecked(), !singles);
        const QLabel* label = form->playerEntry()->disciplineLabel();
        EXPECT_EQ(label->text(), Screen(singles ? u8"シングルス" : u8"ダブルス"));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), singles ? colours::Red : QColor(Qt::black));
        for (const int second : {1, 3}) {
            EXPECT_EQ(form->playerEntry()->teamBox(second)->isHidden(), singles) << second;
            EXPECT_EQ(form->playerEntry()->playerBox(second)->isHidden(), singles) << second;
        }
        EXPECT_FALSE(form->playerEntry()->teamBox(0)->isHidden());
        EXPECT_FALSE(form->playerEntry()->playerBox(2)->isHidden());
    }

    std::string DisciplineLine() const
    {
        const std::string ini = ReadFile("sukoran.ini");
        const std::size_t at = ini.find("Discipline=");
        return at == std::string::npos ? std::string() : ini.substr(at, ini.find("\r\n", at) - at);
    }

    std::string Fixture(const char* name) const
    {
        QFile file(DataDir() + QLatin1Char('/') + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // The name shown in each service court: LF, LB, RF, RB.
    std::array<std::string, 4> Courts() const
    {
        std::array<std::string, 4> names;
        for (const engine::Court court : {LF, LB, RF, RB})
            names[court] = *cp932::encode(form->court()->nameLabel(court)->text());
        return names;
    }

    // The serve block covers the server's court.
    QPoint ServeBlockAt(engine::Court court) const
    {
        return form->court()->nameLabel(court)->pos() - QPoint(0, court == LF || court == RB ? 27 : 0);
    }

    QString Call() const { return form->court()->callLabel()->text(); }

    // Singles offered, C to serve to A: the toss as far as love all.
    void TossCServing()
    {
        form->singlesAction()->trigger();
        form->playerEntry()->tossButton()->click();
        PickItem(form->gameSetup()->serverBox(), 1);
    }
};

TEST_F(Singles, TheMenuOffersDoublesByDefaultAndSinglesEntersOnePlayerAPair)
{
    EXPECT_EQ(form->disciplineMenu()->title(), Screen(u8"種目(&D)"));
    ASSERT_EQ(form->disciplineMenu()->actions().size(), 2);
    EXPECT_EQ(form->disciplineMenu()->actions()[0], form->doublesAction());
    EXPECT_EQ(form->doublesAction()->text(), Screen(u8"ダブルス(&W)"));
    EXPECT_EQ(form->singlesAction()->text(), Screen(u8"シングルス(&S)"));
    ExpectOffered(Discipline::Doubles);
    EXPECT_EQ(form->playerEntry()->playerBox(1)->Text(), "B");

    form->singlesAction()->trigger();
    ExpectOffered(Discipline::Singles);
    // The second boxes are emptied; the first players stay as they were pre-set.
    for (const int second : {1, 3}) {
        EXPECT_EQ(form->playerEntry()->playerBox(second)->Text(), "");
        EXPECT_EQ(form->playerEntry()->teamBox(second)->Text(), "");
    }
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
    EXPECT_EQ(form->playerEntry()->playerBox(2)->Text(), "C");
    form->singlesAction()->trigger();  // chosen again: nothing changes
    ExpectOffered(Discipline::Singles);

    form->doublesAction()->trigger();
    ExpectOffered(Discipline::Doubles);
    EXPECT_EQ(form->playerEntry()->playerBox(1)->Text(), "B");  // pre-set again
    EXPECT_EQ(form->playerEntry()->playerBox(3)->Text(), "D");
    EXPECT_EQ(form->playerEntry()->teamBox(1)->Text(), Sjis(u8"すべて"));
}

// Beside the scoring system's label, which stays where it was designed, and clear of the ends
// hint that the toss shows beside it.
TEST_F(Singles, TheDisciplineStandsBesideTheScoringSystemWithoutMovingAnyControl)
{
    const QLabel* scoring = form->playerEntry()->scoringLabel();
    const QLabel* discipline = form->playerEntry()->disciplineLabel();
    for (QAction* system : {form->scoring21Action(), form->scoring15Action()}) {
        system->trigger();
        for (QAction* chosen : {form->doublesAction(), form->singlesAction()}) {
            chosen->trigger();
            SCOPED_TRACE(system->text().toStdString() + " " + chosen->text().toStdString());
            EXPECT_EQ(scoring->pos(), QPoint(32, 142));
            EXPECT_EQ(discipline->y(), scoring->y());
            EXPECT_EQ(discipline->x(), scoring->geometry().right() + 1 + 12);
            EXPECT_LT(discipline->geometry().right(), form->playerEntry()->endsLabel()->x());
        }
    }
    EXPECT_EQ(form->playerEntry()->pairPanel(0)->geometry(), QRect(32, 32, 337, 97));
    EXPECT_EQ(form->playerEntry()->pairPanel(1)->geometry(), QRect(392, 32, 337, 97));
    EXPECT_EQ(form->playerEntry()->tossButton()->geometry(), QRect(576, 140, 169, 25));
    EXPECT_EQ(form->playerEntry()->teamBox(2)->geometry(), QRect(44, 16, 117, 20));
}

TEST_F(Singles, TabGoesFromOnePlayerToTheOtherPastTheHiddenBoxes)
{
    form->singlesAction()->trigger();
    const auto within = [](const QWidget* box) {
        const QWidget* focus = QApplication::focusWidget();
        return focus == box || box->isAncestorOf(focus);
    };
    form->playerEntry()->teamBox(0)->setFocus();
    ASSERT_TRUE(within(form->playerEntry()->teamBox(0)));
    const std::array<const QWidget*, 3> order{form->playerEntry()->playerBox(0), form->playerEntry()->teamBox(2),
                                              form->playerEntry()->playerBox(2)};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(within(next)) << next->objectName().toStdString() << " expected, focus on "
                                  << QApplication::focusWidget()->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(within(form->playerEntry()->teamBox(2)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(within(form->playerEntry()->playerBox(0)));
}

// Doubles is what a file without the key means: a program that never chose singles writes the
// file it always wrote.
TEST_F(Singles, TheChoiceIsWrittenOnceSinglesIsChosenAndReadAtTheNextStart)
{
    State().IntervalMidGame = 45;  // so that the close writes the file
    dialogs.AnswerBox(toolkit::Button::Ok);
    ASSERT_TRUE(form->close());
    EXPECT_NE(ReadFile("sukoran.ini").find("ElevenPoint=45"), std::string::npos);
    EXPECT_EQ(DisciplineLine(), "");

    Start();
    form->singlesAction()->trigger();
    EXPECT_EQ(DisciplineLine(), "Discipline=singles");  // at once, without a close
    Start();
    ExpectOffered(Discipline::Singles);
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
    EXPECT_EQ(form->playerEntry()->playerBox(1)->Text(), "");
    EXPECT_EQ(form->playerEntry()->playerBox(2)->Text(), "C");
    form->doublesAction()->trigger();
    EXPECT_EQ(DisciplineLine(), "Discipline=doubles");
}

TEST_F(Singles, TheTossFixesTheDisciplineAndTheServersOpponentReceives)
{
    form->singlesAction()->trigger();
    form->playerEntry()->tossButton()->click();
    EXPECT_EQ(State().Discipline, Discipline::Singles);
    EXPECT_EQ(State().PlayerNames, (std::array<std::string, 4>{"A", "", "C", ""}));
    EXPECT_FALSE(form->singlesAction()->isEnabled());
    EXPECT_FALSE(form->doublesAction()->isEnabled());
    form->doublesAction()->trigger();  // a trigger that reached the disabled item changes nothing
    EXPECT_EQ(State().Discipline, Discipline::Singles);
    ExpectOffered(Discipline::Singles);

    EXPECT_EQ(form->gameSetup()->serverBox()->Items(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(form->gameSetup()->loveAllPlayButton()->isEnabled());
    PickItem(form->gameSetup()->serverBox(), 1);
    EXPECT_EQ(form->gameSetup()->receiverBox()->Items(), std::vector<std::string>{"A"});
    EXPECT_EQ(form->gameSetup()->receiverBox()->Text(), "A");
    EXPECT_FALSE(form->gameSetup()->receiverBox()->isEnabled());
    EXPECT_TRUE(form->gameSetup()->loveAllPlayButton()->isEnabled());
    EXPECT_EQ(State().MatchFirstServer, 2);
    EXPECT_EQ(State().MatchFirstReceiver, 0);
    // The other server picked: the receiver follows.
    PickItem(form->gameSetup()->serverBox(), 0);
    EXPECT_EQ(form->gameSetup()->receiverBox()->Text(), "C");
    EXPECT_EQ(State().MatchFirstReceiver, 2);
}

// Both players in the courts the server's score gives, the server's court pink with the arrow
// to the receiver, one name an end.
TEST_F(Singles, TheCourtShowsOneNameAnEndInTheCourtsOfTheServersScore)
{
    TossCServing();
    form->gameSetup()->loveAllPlayButton()->click();
    struct Step {
        const char* rallies;
        std::array<std::string, 4> courts;  // LF, LB, RF, RB
        engine::Court server;
        const char* left;
        const char* right;
    };
    const Step steps[] = {
        {"", {"A", "", "C", ""}, RF, "0", "0"},     // C serves at 0: both in their even courts
        {"R", {"", "A", "", "C"}, RB, "0", "1"},    // C at 1: the odd courts
        {"L", {"", "A", "", "C"}, LB, "1", "1"},    // A wins the serve at 1
        {"L", {"A", "", "C", ""}, LF, "2", "1"},    // A at 2
    };
    for (const Step& step : steps) {
        Play(step.rallies);
        SCOPED_TRACE(testing::Message() << "after '" << step.rallies << "'");
        EXPECT_EQ(Courts(), step.courts);
        EXPECT_EQ(form->court()->serveBlock()->pos(), ServeBlockAt(step.server));
        for (const engine::Court court : {LF, LB, RF, RB})
            EXPECT_EQ(form->court()->serveArrow(court)->isVisible(), court == step.server) << int(court);
        EXPECT_EQ(form->court()->leftScore()->caption(), QString::fromLatin1(step.left));
        EXPECT_EQ(form->court()->rightScore()->caption(), QString::fromLatin1(step.right));
    }
    const match::Scoreboard board = form->scoreboardNow();
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"A", ""}));
    EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"C", ""}));
    EXPECT_EQ(board.left.server, 0);
}

// Game 1: C serves; R R L, then A wins 20 in a row: 21-2. Game 2: A serves from the right and
// wins 5, then C 21 in a row: 5-21. Game 3: C serves; R L L R, the last taken back, then A to
// 11, where the ends change, and on to 21-1. Written by hand in the fixture from the laws.
TEST_F(Singles, AWholeSinglesMatchIsCalledByTheRulesAndSavedAsWrittenByHand)
{
    TossCServing();
    form->gameSetup()->loveAllPlayButton()->click();
    Play("RRL" + std::string(10, 'L'));
    EXPECT_EQ(Call(), Screen(u8"11点インターバル\nあと60秒"));
    Play(std::string(9, 'L'));
    EXPECT_EQ(Call(), Screen(u8"ゲームポイント"));
    Play("L");
    ASSERT_EQ(form->summaryView()->resultLabel(0)->text(), QStringLiteral("21 -  2"));
    EXPECT_EQ(Call(), Screen(u8"ゲーム間インターバル\nあと120秒"));

    // The winner of game 1 serves game 2: offered alone, nothing to change.
    GameSetupPanel* setup = form->gameSetup();
    EXPECT_EQ(setup->serverBox()->Items(), std::vector<std::string>{"A"});
    EXPECT_EQ(setup->serverBox()->Text(), "A");
    EXPECT_EQ(setup->receiverBox()->Text(), "C");
    EXPECT_FALSE(setup->serverBox()->isEnabled());
    EXPECT_FALSE(setup->receiverBox()->isEnabled());
    EXPECT_TRUE(setup->changeServerHint()->isHidden());
    EXPECT_TRUE(setup->brace()->isHidden());
    EXPECT_FALSE(setup->serverCaption()->isHidden());
    EXPECT_TRUE(setup->loveAllPlayButton()->hasFocus());
    setup->loveAllPlayButton()->click();
    EXPECT_EQ(Courts(), (std::array<std::string, 4>{"C", "", "A", ""}));  // A serves from the right
    Play(std::string(5, 'R') + std::string(20, 'L'));
    EXPECT_EQ(Call(), Screen(u8"ゲームポイント"));  // C has no game yet
    Play("L");
    ASSERT_EQ(form->summaryView()->resultLabel(1)->text(), QStringLiteral(" 5 - 21"));
    EXPECT_EQ(Call(), Screen(u8"ファイナル前インターバル\nあと120秒"));
    EXPECT_EQ(setup->serverBox()->Text(), "C");
    setup->loveAllPlayButton()->click();
    EXPECT_EQ(Courts(), (std::array<std::string, 4>{"A", "", "C", ""}));  // C serves from the right

    clock = {QDate(2026, 12, 14), QTime(10, 2, 40)};
    Play("RLLRU" + std::string(8, 'L'));
    EXPECT_TRUE(form->court()->changeEndsNotice()->isHidden());
    Play("L");  // A reaches 11 at the left: both players change ends
    EXPECT_FALSE(form->court()->changeEndsNotice()->isHidden());
    EXPECT_EQ(Courts(), (std::array<std::string, 4>{"", "C", "", "A"}));  // 11: the odd courts
    EXPECT_EQ(form->court()->rightScore()->caption(), QStringLiteral("11"));
    Play(std::string(9, 'R'));
    EXPECT_EQ(Call(), Screen(u8"マッチポイント"));
    Play("R");
    ASSERT_EQ(Call(), Screen(u8"試合終了"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(0)->text(), QStringLiteral("2"));

    // Both players were picked: no typed name is offered to the roster.
    ASSERT_TRUE(form->saveScoreSheetAction()->isEnabled());
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("singles.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    EXPECT_EQ(ReadFile("singles.txt"), Fixture("main_window/singles_two_games_to_one.txt"));
}

TEST_F(Singles, OnlyThePlayersWhoPlayAreOfferedAsTypedNames)
{
    form->singlesAction()->trigger();
    form->playerEntry()->playerBox(2)->setFocus();
    form->playerEntry()->playerBox(2)->lineEdit()->selectAll();
    Type(form->playerEntry()->playerBox(2)->lineEdit(), QStringLiteral("Eve"));
    form->playerEntry()->oneGameMatchBox()->click();
    form->playerEntry()->tossButton()->click();
    PickItem(form->gameSetup()->serverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) { question.addToCurrentButton()->click(); });
    Play(std::string(11, 'L') + std::string(10, 'R'));
    ASSERT_EQ(Call(), Screen(u8"試合終了"));
    EXPECT_EQ(ReadFile("players.csv"), "Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\nEve,,,\r\n");
}

TEST_F(Singles, AKilledSinglesMatchResumesAsItWasAndIsListedAsAAgainstC)
{
    TossCServing();
    form->gameSetup()->loveAllPlayButton()->click();
    Play("RRL" + std::string(20, 'L'));  // game 1 to A, the set-up of game 2 shown
    const std::string before = windowview::ViewOf(*form);

    dialogs.AnswerBox(toolkit::Button::Ok);
    form->doublesAction()->trigger();  // disabled: the settings keep singles
    Start();
    const QString asked = dialogs.AskedSoFar().back().message.text;
    EXPECT_TRUE(asked.startsWith(Screen(u8"前回の試合が終わっていません。再開しますか？\n\nA 対 C\n"))) << asked.toStdString();
    EXPECT_EQ(windowview::ViewOf(*form), before);
    ExpectOffered(Discipline::Singles);
    EXPECT_EQ(State().Discipline, Discipline::Singles);
    form->gameSetup()->loveAllPlayButton()->click();
    EXPECT_EQ(State().GameFirstServer, 0);

    dialogs.AnswerDialog([](QDialog& dialog) {
        auto* list = dynamic_cast<PastMatchesDialog*>(&dialog);
        EXPECT_NE(list, nullptr);
        if (list != nullptr) {
            const QAbstractItemModel* model = list->matchList()->model();
            bool named = false;
            for (int c = 0; c < model->columnCount(); ++c)
                named = named || model->index(0, c).data().toString() == QStringLiteral("A 対 C");
            EXPECT_TRUE(named);
            list->closeButton()->click();
        }
        return dialog.result();
    });
    form->pastMatchesAction()->trigger();
}

}  // namespace
}  // namespace mainwindowtest
