// The "記録" menu through the real window: an incident in three actions (Enter is Cancel), a
// suspension shown with its time and holding every rally press until "再開", D and キケン
// ending the match, a walkover at player entry, undo and correction of incidents, the PDF of
// such a match, the shuttles, the scoreboard's cards, and the 20-second call.

#include "main_window_harness.h"
#include "app/dialogs/correct_rally_dialog.h"
#include "app/dialogs/incident_dialog.h"
#include "app/dialogs/past_matches_dialog.h"
#include "app/dialogs/pick_dialog.h"
#include "app/panels/score_sheet_grid.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/scoreboard_window.h"
#include "app/toolkit/beep.h"
#include "match/record_texts.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

namespace mainwindowtest {
namespace {

using journal::IncidentKind;

class OfficialRecordWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        previousBeep = toolkit::ReplaceBeep([this] { ++beeps; });
    }
    void TearDown() override
    {
        toolkit::ReplaceBeep(previousBeep);
        MainWindowTest::TearDown();
    }

    // The next incident dialog: `kind` (0..8, キケン last) for the player at court place
    // `place` (left far, left near, right far, right near); -1: the player preselected, by OK.
    void AnswerIncident(int kind, int place = -1)
    {
        AnswerDialog<IncidentDialog>([kind, place](IncidentDialog& d) {
            EXPECT_EQ(d.focusWidget(), d.cancelButton());
            d.kindButton(kind)->click();
            (place < 0 ? d.okButton() : d.playerButton(place))->click();
        });
    }

    void Record(int kind, int place = -1)
    {
        AnswerIncident(kind, place);
        form->recordIncidentAction()->trigger();
    }

    static QString PdfText(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString JournalText() const
    {
        const QStringList files = QDir(folder.filePath(QStringLiteral("matches")))
                                      .entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            return {};
        QFile file(folder.filePath(QStringLiteral("matches/") + files.back()));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    int beeps = 0;
    toolkit::BeepSound previousBeep;
};

TEST_F(OfficialRecordWindow, TheRecordMenuFollowsEditAndOpensEachItemWhereItApplies)
{
    QStringList titles;
    for (QAction* menu : form->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{Screen(u8"ファイル(&F)"), Screen(u8"編集(&E)"), Screen(u8"記録(&R)"),
                                   Screen(u8"表示(&V)"), Screen(u8"オプション(&O)"), Screen(u8"ヘルプ(&H)")}));
    const auto open = [this] {
        return std::array<bool, 5>{form->recordIncidentAction()->isEnabled(), form->resumePlayAction()->isEnabled(),
                                   form->changeShuttleAction()->isEnabled(), form->walkoverAction()->isEnabled(),
                                   form->tossChoiceAction()->isEnabled()};
    };
    EXPECT_EQ(open(), (std::array{false, false, false, true, false}));
    form->playerEntry()->tossButton()->click();
    EXPECT_EQ(open(), (std::array{true, false, true, false, true}));
    PickItem(form->gameSetup()->serverBox(), 0);
    PickItem(form->gameSetup()->receiverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    EXPECT_EQ(open(), (std::array{true, false, true, false, false}));
    Play(std::string(21, 'L'));
    EXPECT_EQ(open(), (std::array{true, false, true, false, false}));  // between games
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));  // pair 1 at the right end in game 2
    EXPECT_EQ(open(), (std::array{false, false, false, false, false}));  // the match is over
    EXPECT_EQ(form->recordIncidentAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

// Opened, the kind, the player: three actions; the server is preselected, so OK is the third
// for him. Enter at once records nothing.
TEST_F(OfficialRecordWindow, AnIncidentIsThreeActionsAndEnterIsCancel)
{
    StartMatch(0, 0);  // A serves to C from the left
    Play("LL");
    AnswerDialog<IncidentDialog>([](IncidentDialog& d) {
        QStringList names;
        for (int place = 0; place < 4; ++place)
            names << d.playerButton(place)->text();
        // At 2-0 A serves from the left's even (near) court, B in the odd one; C and D at the right.
        EXPECT_EQ(names, (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
        EXPECT_TRUE(d.playerButton(1)->isChecked());
        EXPECT_TRUE(d.kindButton(0)->isChecked());
        QTest::keyClick(&d, Qt::Key_Return);
    });
    form->recordIncidentAction()->trigger();
    EXPECT_TRUE(form->session().incidents().empty());
    EXPECT_EQ(JournalText().count(QStringLiteral(" incident ")), 0);

    Record(1, 3);  // F for D: A's pair gets the rally
    ASSERT_EQ(form->session().incidents().size(), 1u);
    EXPECT_EQ(form->session().incidents()[0].player, 3);
    EXPECT_EQ(form->session().state().CurrentRally, 3);
    EXPECT_EQ(Cell(5, 3), "F");  // after the two rallies, in D's row
    EXPECT_EQ(Cell(6, 0), "3");  // the F's rally one column right: A serves on
    EXPECT_TRUE(JournalText().contains(QStringLiteral(" incident F 3\n")));
    EXPECT_EQ(JournalText().count(QStringLiteral(" rally ")), 2);
}

TEST_F(OfficialRecordWindow, ASuspensionShowsItsTimeAndRallyPressesOnlyBeepUntilPlayResumes)
{
    StartMatch(0, 0);
    Play("L");
    Record(4);  // I for the server
    ASSERT_TRUE(form->session().suspended());
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->suspensionTimer()->isActive());
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"中断中　0:00\n（記録 → 再開）"));
    EXPECT_TRUE(form->resumePlayAction()->isEnabled());

    form->court()->leftWinsButton()->click();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &key);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(form->session().state().CurrentRally, 1);

    clock = clock.addSecs(75);
    form->suspensionTick();
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"中断中　1:15\n（記録 → 再開）"));
    form->resumePlayAction()->trigger();
    EXPECT_FALSE(form->session().suspended());
    EXPECT_FALSE(form->suspensionTimer()->isActive());
    EXPECT_FALSE(form->resumePlayAction()->isEnabled());
    Play("L");
    EXPECT_EQ(form->session().state().CurrentRally, 2);
    EXPECT_TRUE(JournalText().contains(QStringLiteral(" incident I 0\n")));
    EXPECT_TRUE(JournalText().contains(QStringLiteral(" resume\n")));
}

TEST_F(OfficialRecordWindow, ADisqualificationEndsTheMatchWithItsReasonAndIsTakenBackByUndo)
{
    StartMatch(0, 0);
    Play("LLR");
    Record(2, 2);  // D for the right end's far player: pair 1 wins
    EXPECT_EQ(form->step(), MatchStep::MatchOver);
    EXPECT_EQ(form->session().winnerPair(), 1);
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了\n失格"));
    EXPECT_TRUE(form->court()->nextMatchButton()->isVisible());
    EXPECT_TRUE(form->saveScoreSheetAction()->isEnabled());
    const int disqualified = form->session().incidents().back().player;
    EXPECT_GE(disqualified, 2);
    EXPECT_TRUE(JournalText().endsWith(QStringLiteral(" incident D %1\n2026-12-14T09:05:00 end\n").arg(disqualified)))
        << JournalText().toStdString();

    form->undoLastRallyAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::RallyPlay);
    EXPECT_TRUE(form->session().incidents().empty());
    EXPECT_FALSE(form->court()->nextMatchButton()->isVisible());
    Play("L");
    EXPECT_EQ(form->session().state().CurrentRally, 4);
}

TEST_F(OfficialRecordWindow, AWalkoverAtPlayerEntryRecordsTheMatchWithoutATossOrARally)
{
    dialogs.AnswerDialog([](QDialog& dialog) {
        auto& d = dynamic_cast<PickDialog&>(dialog);
        EXPECT_EQ(d.itemButton(0, 0)->text(), Screen(u8"ペア①　A・B"));
        EXPECT_EQ(d.focusWidget(), d.cancelButton());
        d.itemButton(0, 0)->click();
        d.okButton()->click();
        return dialog.result();
    });
    form->walkoverAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::MatchOver);
    EXPECT_EQ(form->session().winnerPair(), 2);
    EXPECT_EQ(Cell(0, 0), "A");
    EXPECT_EQ(Cell(2, 0), texts::Retirement.cp932);
    EXPECT_EQ(Cell(2, 1), texts::Retirement.cp932);
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了\n不戦勝"));
    const QString journal = JournalText();
    EXPECT_TRUE(journal.contains(QStringLiteral(" walkover 1\n")));
    EXPECT_FALSE(journal.contains(QStringLiteral(" play")));
    EXPECT_FALSE(journal.contains(QStringLiteral(" server ")));

    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("walkover.pdf"), 0});
    form->saveSheetPdfAction()->trigger();
    const QString text = PdfText(PathInFolder("walkover.pdf"));
    EXPECT_TRUE(text.contains(Screen(u8"ペア②の不戦勝"))) << text.toStdString();
    EXPECT_GE(text.count(Screen(u8"キケン")), 2) << text.toStdString();
}

// The list's result names the ending and its pair: the one that retired, the walkover's winner.
TEST_F(OfficialRecordWindow, PastMatchesListTheEndingInTheResult)
{
    StartMatch(0, 0);
    Play("LLR");
    Record(8, 3);  // the right end's near player retires: pair 2
    form->court()->nextMatchButton()->click();
    clock = clock.addSecs(600);
    dialogs.AnswerDialog([](QDialog& dialog) {
        dynamic_cast<PickDialog&>(dialog).okButton()->click();  // pair 2 did not appear
        return dialog.result();
    });
    form->walkoverAction()->trigger();
    form->court()->nextMatchButton()->click();
    QStringList results;
    dialogs.AnswerDialog([&results](QDialog& dialog) {
        auto& d = dynamic_cast<PastMatchesDialog&>(dialog);
        for (int row = 0; row < d.rowCount(); ++row)
            results << d.matchList()->model()->index(row, 3).data().toString();
        d.closeButton()->click();
        return dialog.result();
    });
    form->pastMatchesAction()->trigger();
    EXPECT_EQ(results, (QStringList{Screen(u8"0-0　不戦勝（ペア①）"), Screen(u8"0-0 (2-1)　キケン（ペア②）")}));
}

TEST_F(OfficialRecordWindow, AWalkoverWantsTheNamesOfAllWhoPlay)
{
    form->playerEntry()->playerBox(3)->SetText({});
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->walkoverAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, Screen(u8"４人の選手名を入力してから不戦勝を記録して下さい"));
    // In singles, the two players.
    form->singlesAction()->trigger();
    form->playerEntry()->playerBox(2)->SetText({});
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->walkoverAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, Screen(u8"２人の選手名を入力してから不戦勝を記録して下さい"));
}

TEST_F(OfficialRecordWindow, LetAndUndoTakeBackAnIncidentAndTheCorrectionStrikesOne)
{
    StartMatch(0, 0);
    Record(0);  // W at love all
    EXPECT_TRUE(form->court()->undoButton()->isEnabled());
    form->court()->undoButton()->click();  // "レット"
    EXPECT_TRUE(form->session().incidents().empty());
    EXPECT_EQ(Cell(3, 0), "");

    Play("LR");
    Record(3, 1);  // R for B at 1-1
    EXPECT_TRUE(form->correctRallyAction()->isEnabled());
    QStringList lines;
    AnswerDialog<CorrectRallyDialog>([&lines](CorrectRallyDialog& d) {
        for (int i = 0; i < d.rallyBox()->count(); ++i)
            lines << d.rallyBox()->itemText(i);
        d.rallyBox()->setCurrentIndex(2);
        EXPECT_FALSE(d.otherPairButton()->isEnabled());
        EXPECT_TRUE(d.notPlayedButton()->isChecked());
        d.okButton()->click();
    });
    form->correctRallyAction()->trigger();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], Screen(u8"記録　R レフェリー　B（1-1）"));
    EXPECT_TRUE(form->session().incidents().empty());
    EXPECT_TRUE(JournalText().endsWith(QStringLiteral(" strike 1\n")));
}

// A click on a rally's column finds the rally there, past the marks before it; a mark's column
// offers nothing.
TEST_F(OfficialRecordWindow, AClickOnTheSheetPastAMarkOffersTheRallyWrittenThere)
{
    StartMatch(0, 0);
    Record(0);  // W at love all: column 3
    Play("LRL");
    ScoreSheetGrid* grid = form->scoreSheet()->grid();
    const sheet::SheetGeometry& g = grid->sheetGeometry();
    const auto click = [&](int column) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(g.ColumnLeft(column) + 5, g.RowTop(0) + 5));
    };
    int offered = 0;
    AnswerDialog<CorrectRallyDialog>([&offered](CorrectRallyDialog& d) {
        offered = d.rallyBox()->currentIndex() + 1;
        d.cancelButton()->click();
    });
    click(form->sheet().RallyColumnOf(0, 2));
    EXPECT_EQ(offered, 2);
    const std::size_t asked = dialogs.AskedSoFar().size();
    click(3);  // the W
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked);
}

// The match of the screenshots: W, F, R, an injury resumed after 75 seconds, then キケン.
TEST_F(OfficialRecordWindow, ThePdfOfAMatchWithMarksDrawsThemAndListsEveryIncident)
{
    StartMatch(0, 0);
    form->changeShuttleAction()->trigger();
    Record(0, 0);  // W for A at love all
    Play("LL");
    Record(1, 2);  // F for D: 3-0
    Record(3, 1);  // R for B
    Play("R");
    Record(4, 3);  // I for C
    clock = clock.addSecs(75);
    form->resumePlayAction()->trigger();
    form->changeShuttleAction()->trigger();
    Play("R");
    Record(8, 3);  // C retires
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    EXPECT_EQ(form->session().shuttles(), 2);

    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("marks.pdf"), 0});
    form->saveSheetPdfAction()->trigger();
    const QString text = PdfText(PathInFolder("marks.pdf"));
    for (const char8_t* expected : {u8"W 警告", u8"F フォルト", u8"R レフェリー", u8"I けが（中断 1分15秒）", u8"キケン",
                                     u8"ペア②のキケン", u8"シャトル", u8"2個", u8"記録（インシデント）"})
        EXPECT_TRUE(text.contains(Screen(expected))) << Screen(expected).toStdString() << "\n" << text.toStdString();
    // The marks in their players' rows of game 1's block, in order with the scores.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nB +W +R\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(Screen(u8"\nC +R 0 +F +キケン\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nD +1 I 2 +2\n")))) << text.toStdString();
}

TEST_F(OfficialRecordWindow, TheScoreboardShowsACardBesideItsPlayerUntilTheGameEnds)
{
    StartMatch(0, 0);
    Record(0, 3);  // W for C, the right end's near player
    match::Scoreboard board = form->scoreboardNow();
    EXPECT_EQ(board.right.cards[1], match::Card::Yellow);
    EXPECT_EQ(board.left.cards[0], match::Card::None);
    Record(1, 3);  // F for C: red
    EXPECT_EQ(form->scoreboardNow().right.cards[1], match::Card::Red);
    form->scoreboardAction()->trigger();
    ASSERT_NE(form->scoreboard(), nullptr);
    QCoreApplication::processEvents();
    form->scoreboard()->showBoard(form->scoreboardNow());
    EXPECT_EQ(form->scoreboard()->texts().cards[1][1], match::Card::Red);
    Play(std::string(20, 'L'));
    ASSERT_EQ(form->step(), MatchStep::BetweenGames);
    EXPECT_EQ(form->scoreboardNow().right.cards[1], match::Card::None);
    form->scoreboardAction()->trigger();
}

TEST_F(OfficialRecordWindow, TheTwentySecondCallBeepsAndMarksTheCountdownOnceTurnedOn)
{
    EXPECT_FALSE(form->twentySecondsAction()->isChecked());
    StartMatch(0, 0);
    Play(std::string(11, 'L'));  // the 60-second interval
    for (int i = 0; i < 40; ++i)
        form->countdownTick();
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(form->court()->callLabel()->text().contains(Screen(u8"「20秒」")));
    EXPECT_EQ(ReadFile("sukoran.ini").find("TwentySeconds"), std::string::npos);

    form->twentySecondsAction()->trigger();
    EXPECT_NE(ReadFile("sukoran.ini").find("[Option]\r\nPlayersList="), std::string::npos);
    EXPECT_NE(ReadFile("sukoran.ini").find("TwentySeconds=1\r\n"), std::string::npos);
    Play("L");  // the countdown ended by the rally; the next one at game's end
    Play(std::string(9, 'L'));
    ASSERT_EQ(form->step(), MatchStep::BetweenGames);  // the 120-second interval
    for (int i = 0; i < 99; ++i)
        form->countdownTick();
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(form->scoreboardNow().twentySeconds);  // 21 seconds left
    form->countdownTick();  // 20 seconds left
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"ゲーム間インターバル\nあと20秒\n「20秒」"));
    EXPECT_TRUE(form->scoreboardNow().twentySeconds);
    form->countdownTick();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(form->court()->callLabel()->text().endsWith(Screen(u8"あと19秒\n「20秒」")));
    // At its end the court and the board no longer mark it.
    for (int i = 0; i < 19; ++i)
        form->countdownTick();
    EXPECT_FALSE(form->court()->callLabel()->text().contains(Screen(u8"「20秒」")));
    EXPECT_FALSE(form->scoreboardNow().twentySeconds);

    // Kept across a start.
    dialogs.AnswerBox(toolkit::Button::Cancel);  // the unfinished match left for later
    Start();
    EXPECT_TRUE(form->twentySecondsAction()->isChecked());
}

TEST_F(OfficialRecordWindow, AKilledMatchResumesWithItsIncidentsAndTheSuspensionByTheClock)
{
    StartMatch(0, 0);
    Play("L");
    Record(0, 2);
    Record(5);  // S: play suspended
    clock = clock.addSecs(130);
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    ASSERT_TRUE(form->session().suspended());
    ASSERT_EQ(form->session().incidents().size(), 2u);
    EXPECT_EQ(Cell(4, form->session().incidents()[0].player), "W");
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->suspensionTimer()->isActive());
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"中断中　2:10\n（記録 → 再開）"));
    form->court()->leftWinsButton()->click();
    EXPECT_EQ(beeps, 1);
    form->resumePlayAction()->trigger();
    Play("L");
    EXPECT_EQ(form->session().state().CurrentRally, 2);
}

// An F, or a キケン, recorded while "エンドを変えて下さい" is shown: the match no longer shows the
// change of ends (the F's rally was played after it; the match is over), and neither does the court.
TEST_F(OfficialRecordWindow, AnIncidentThatEndsTheChangeOfEndsTakesItsNoticeAway)
{
    const struct {
        const char* what;
        int kind;
        MatchStep step;
    } cases[] = {
        {"キケン", 8, MatchStep::MatchOver},
        {"F", 1, MatchStep::RallyPlay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (form->step() == MatchStep::MatchOver)
            form->court()->nextMatchButton()->click();
        ASSERT_EQ(form->step(), MatchStep::PlayerEntry);
        form->playerEntry()->oneGameMatchBox()->setChecked(true);
        StartMatch(0, 0);
        Play(std::string(11, 'L'));
        ASSERT_TRUE(form->session().changeEndsShown());
        ASSERT_FALSE(form->court()->changeEndsNotice()->isHidden());
        Record(c.kind, 0);
        EXPECT_EQ(form->step(), c.step);
        EXPECT_FALSE(form->session().changeEndsShown());
        EXPECT_TRUE(form->court()->changeEndsNotice()->isHidden());
    }
}

}  // namespace
}  // namespace mainwindowtest
