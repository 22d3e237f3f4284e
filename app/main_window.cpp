/*
 * Builds the main window and joins the program's features, which do the actual work. The
 * constructor creates them around one session, one set of panels and one environment, then builds
 * the menus from their actions, connects their signals, loads the settings and starts the first
 * match. After that, control runs through the signal connections: a button or a recorded press in
 * one feature reaches the others without their calling each other. The window itself handles only
 * Enter, Esc and closing, and its accessors pass on what the features hold.
 */
#include "app/main_window.h"

#include "app/close_question.h"
#include "app/court_network.h"
#include "app/courtside.h"
#include "app/desk_offer.h"
#include "app/fixed_names.h"
#include "app/game_setup_flow.h"
#include "app/journal_keeper.h"
#include "app/match_on_screen.h"
#include "app/match_options.h"
#include "app/match_resume.h"
#include "app/mending.h"
#include "app/official_record.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_view.h"
#include "app/past_matches.h"
#include "app/pictures/program_icon.h"
#include "app/roster_actions.h"
#include "app/screen_texts.h"
#include "app/sheet_files.h"
#include "app/twenty_second_call.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/path_text.h"
#include "app/view_keeper.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// Swaps the caller's dialogs for the window's own dialogs_, which wraps them. Whatever is given
// environment_ therefore asks its questions through dialogs_, and the callback set on it hears of
// the answers.
WindowEnvironment AskingThrough(WindowEnvironment environment, toolkit::Dialogs& dialogs)
{
    environment.dialogs = &dialogs;
    return environment;
}

}  // namespace

// The order matters throughout. dialogs_ has to be built from the caller's environment before that
// is moved from, and the settings and roster files need environment_ in place. In the body, a
// feature takes references to the ones created above it, so moving one up would dereference a
// pointer not yet set.
MainWindow::MainWindow(Environment environment, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(*environment.dialogs),
      environment_(AskingThrough(std::move(environment), dialogs_)),
      settings_(*environment_.dialogs, environment_.exePath, environment_.configHome),
      rosterFiles_(*environment_.dialogs, settings_)
{
    setFont(toolkit::UiFont(12));
    setWindowIcon(pictures::ProgramIcon());
    setCentralWidget(new QWidget(this));
    centralWidget()->setFixedSize(ClientWidth, ClientHeight);

    toolkit::Dialogs& dialogs = *environment_.dialogs;
    panels_ = new MatchPanels(centralWidget(), session_, this);
    keeper_ = new JournalKeeper(dialogs, this);
    setupFlow_ = new GameSetupFlow(session_, *panels_, settings_, rosterFiles_, environment_, this);
    match_ = new MatchOnScreen(session_, *panels_, *setupFlow_, *keeper_, settings_, environment_, this);
    // The callback captures the window and reads match_ when a question is answered, so it is set
    // only after match_ exists.
    dialogs_.setOnAnswered([this] { match_->questionAnswered(); });
    mending_ = new Mending(session_, *match_, *panels_, *this, environment_, this);
    sheetFiles_ = new SheetFiles(session_, *keeper_, settings_, environment_, this);
    resume_ = std::make_unique<MatchResume>(*keeper_, *match_, environment_);
    pastMatches_ = new PastMatches(session_, *keeper_, *sheetFiles_, *resume_, *this, environment_, this);
    courtside_ = new Courtside(session_, *match_, *panels_, settings_, *this, environment_, this);
    fixedNames_ = new FixedNames(session_, *panels_, settings_, this);
    viewKeeper_ = new ViewKeeper(*keeper_, *panels_, *this, this);
    rosters_ = new RosterActions(session_, *panels_, settings_, rosterFiles_, dialogs, *this, this);
    options_ = new MatchOptions(session_, *panels_, settings_, *this, environment_, this);
    network_ = new CourtNetwork(session_, *match_, *keeper_, settings_, *this, environment_, this);
    deskOffer_ = new DeskOffer(session_, *panels_, environment_, this);
    record_ = new OfficialRecord(session_, *match_, *panels_, *setupFlow_, *this, environment_, this);
    twentySeconds_ = new TwentySecondCall(session_, *panels_, settings_, this);
    // Both calls dereference the features, so they come after the last one is created. The
    // connections also come before the start-up steps below, whose signals would otherwise reach
    // nobody.
    createMenus();
    connectFeatures();

    // What the window shows before the first match, the settings, then the first match.
    setWindowTitle(ui::MainCaption.toString());
    panels_->entry()->showPrompt(ui::EnterPlayersFirst);
    const SettingsStore::Intervals intervals = settings_.load();
    // The intervals are kept in the match state rather than in the settings object; this is why
    // each write of the settings from this window passes intervalsOf(state()).
    state().IntervalMidGame = intervals.elevenPoint;
    state().IntervalInterGame = intervals.interGame;
    state().IntervalBeforeFinal = intervals.beforeFinal;
    // These display what load() has just read, so they cannot move above it.
    options_->showScoring();
    options_->showDiscipline();
    twentySeconds_->showSetting();
    // An existing "sample.csv" may be a roster the umpire has edited since: it is kept and made
    // current rather than overwritten.
    if (settings_.savesSettings() && !SettingsStore::isRosterFile(settings_.rosterPath()))
        settings_.writeSampleRoster();
    // Without a folder for the settings no journal is opened, and the keeper holds the presses in
    // memory only.
    if (settings_.savesSettings())
        keeper_->keepIn(settings_.filesDir() + QStringLiteral("matches"));
    // Asked after keepIn(), since journal() is null until that has run.
    pastMatches_->journalsKept(keeper_->journal() != nullptr);
    viewKeeper_->keep();
    courtside_->setUp();
    fixedNames_->setUp();
    match_->startAMatch();
    // Offered once a fresh match is set up and the journal folder is known: if no match is
    // resumed, the fresh one is simply there to play.
    resume_->offerUnfinishedMatches();
    // The size hint takes in the menu bar and the fixed central widget, so it is read after both
    // are complete.
    setFixedSize(sizeHint());
    network_->setUp();
    // Building the set-up and court panels waits until the window has painted, which lets it
    // appear sooner. When they are built, matchPanelsBuilt runs connectMatchPanels().
    toolkit::AfterFirstPaint(this, [this] { panels_->buildMatchPanels(); });
}

// Defaulted here rather than in the header because destroying the std::unique_ptr in resume_ needs
// the complete type MatchResume, which this file includes.
MainWindow::~MainWindow() = default;

// Gathers the actions the features own; only the exit and help actions are made here. Two menus
// are inserted afterwards, before ones already in the bar, so the bar's order differs from the
// order of the code: file, edit, official record, view, options, help.
void MainWindow::createMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(ui::FileMenu.toString());
    fileMenu->addActions({sheetFiles_->saveScoreSheetAction(), sheetFiles_->saveSheetPdfAction(),
                          sheetFiles_->printSheetAction(), pastMatches_->pastMatchesAction(),
                          sheetFiles_->exportMatchAction()});
    fileMenu->addSeparator();
    exitAction_ = fileMenu->addAction(ui::Exit.toString());

    QMenu* editMenu = menuBar()->addMenu(ui::EditMenu.toString());
    editMenu->addActions({mending_->undoLastRallyAction(), mending_->correctRallyAction()});
    editMenu->addSeparator();
    editMenu->addAction(options_->editMatchInfoAction());

    QMenu* optionMenu = menuBar()->addMenu(ui::OptionMenu.toString());
    optionMenu->addActions({rosters_->chooseRosterAction(), rosters_->editRosterAction()});
    optionMenu->addSeparator();
    optionMenu->addAction(options_->setIntervalsAction());
    optionMenu->addAction(twentySeconds_->action());
    optionMenu->addMenu(options_->scoringMenu());
    optionMenu->addMenu(options_->disciplineMenu());
    optionMenu->addSeparator();
    optionMenu->addAction(courtside_->scoringKeysAction());
    optionMenu->addSeparator();
    optionMenu->addAction(network_->networkAction());
    menuBar()->setCornerWidget(network_->statusLabel(), Qt::TopRightCorner);

    // After "編集", as desktop programs place it.
    auto* viewMenu = new QMenu(ui::ViewMenu.toString(), this);
    menuBar()->insertMenu(optionMenu->menuAction(), viewMenu);
    viewMenu->addAction(courtside_->scoreboardAction());
    viewMenu->addAction(fixedNames_->fixedNamesAction());
    // The official record, right after "編集".
    menuBar()->insertMenu(viewMenu->menuAction(), record_->menu());

    QMenu* helpMenu = menuBar()->addMenu(ui::HelpMenu.toString());
    helpContentsAction_ = helpMenu->addAction(ui::Contents.toString());
}

// Direct connections of one signal run in the order they are made here. For stepShown that is the
// options, mending, sheet files, desk offer and official record, so reordering these lines changes
// which feature sees a new step first.
void MainWindow::connectFeatures()
{
    // The buttons of the set-up and court panels are connected when the panels report that they
    // are built, not now.
    connect(panels_, &MatchPanels::matchPanelsBuilt, this, &MainWindow::connectMatchPanels);
    connect(panels_, &MatchPanels::stepShown, options_, &MatchOptions::stepShown);
    connect(panels_, &MatchPanels::stepShown, mending_, &Mending::stepShown);
    connect(panels_, &MatchPanels::stepShown, sheetFiles_, &SheetFiles::stepShown);
    PlayerEntryPanel* entry = panels_->entry();
    connect(entry, &PlayerEntryPanel::oneGameMatchToggled, setupFlow_, &GameSetupFlow::oneGameMatchToggled);
    connect(entry, &PlayerEntryPanel::tossClicked, setupFlow_, &GameSetupFlow::toss);
    connect(panels_->sheet(), &ScoreSheetView::rallyClicked, mending_, &Mending::sheetRallyClicked);

    connect(match_, &MatchOnScreen::freshMatch, rosters_, &RosterActions::freshMatch);
    connect(match_, &MatchOnScreen::matchUnderway, rosters_, &RosterActions::matchUnderway);
    connect(match_, &MatchOnScreen::typedNamesDue, rosters_, &RosterActions::offerTypedNames);
    connect(match_, &MatchOnScreen::recordShown, mending_, &Mending::offerCorrection);
    // The board follows two signals: changed from the match on screen and recorded from the
    // keeper. Courtside and the network are each connected to both, so their slots must bear being
    // called twice for one event.
    connect(match_, &MatchOnScreen::changed, courtside_, &Courtside::postBoardUpdate);
    connect(keeper_, &JournalKeeper::recorded, courtside_, &Courtside::postBoardUpdate);
    connect(mending_, &Mending::typedNamesDue, rosters_, &RosterActions::offerTypedNames);
    connect(mending_, &Mending::tossReopened, rosters_, &RosterActions::tossReopened);
    // A changed roster starts the match on screen afresh, which in turn sends freshMatch to its
    // listeners.
    connect(rosters_, &RosterActions::rosterChanged, match_, &MatchOnScreen::startAMatch);
    connect(keeper_, &JournalKeeper::recorded, network_, &CourtNetwork::pressRecorded);
    connect(match_, &MatchOnScreen::changed, network_, &CourtNetwork::pressRecorded);
    connect(network_, &CourtNetwork::nextMatchOffered, deskOffer_, &DeskOffer::offered);
    connect(deskOffer_, &DeskOffer::disciplineTaken, options_, &MatchOptions::chooseDiscipline);
    connect(panels_, &MatchPanels::stepShown, deskOffer_, &DeskOffer::stepShown);
    connect(setupFlow_, &GameSetupFlow::playersFixed, deskOffer_, &DeskOffer::playersFixed);
    connect(match_, &MatchOnScreen::freshMatch, deskOffer_, &DeskOffer::freshMatch);
    // For the desk's offer a resumed match counts as a fresh one; both reach the same slot.
    connect(match_, &MatchOnScreen::matchResumed, deskOffer_, &DeskOffer::freshMatch);
    connect(match_, &MatchOnScreen::matchResumed, viewKeeper_, &ViewKeeper::restore);
    connect(record_, &OfficialRecord::typedNamesDue, rosters_, &RosterActions::offerTypedNames);
    connect(panels_, &MatchPanels::stepShown, record_, &OfficialRecord::matchChanged);
    // After the press or the redraw has been shown: a suspension's time then stands where the
    // call does.
    connect(match_, &MatchOnScreen::changed, record_, &OfficialRecord::matchChanged, Qt::QueuedConnection);
    connect(keeper_, &JournalKeeper::recorded, record_, &OfficialRecord::matchChanged, Qt::QueuedConnection);
    connect(match_, &MatchOnScreen::countdownTicked, twentySeconds_, &TwentySecondCall::countdownTicked);

    connect(exitAction_, &QAction::triggered, this, &MainWindow::close);
    // The help file's path is looked up at each click, so it follows the settings in force then.
    connect(helpContentsAction_, &QAction::triggered, this,
            [this] { environment_.dialogs->ShowHelp(toolkit::toPath(settings_.paths().helpFile)); });
}

// Must run once for a set of panels: Qt keeps repeated connections, and a second run would make a
// single click on a rally button count two rallies. Both panels have an abandon button, and both
// lead to the same question.
void MainWindow::connectMatchPanels()
{
    GameSetupPanel* setup = panels_->setup();
    CourtView* court = panels_->court();
    connect(setup, &GameSetupPanel::swapEndsClicked, setupFlow_, &GameSetupFlow::swapEnds);
    connect(setup, &GameSetupPanel::serverPicked, setupFlow_, &GameSetupFlow::serverPicked);
    connect(setup, &GameSetupPanel::receiverPicked, setupFlow_, &GameSetupFlow::receiverPicked);
    connect(setup, &GameSetupPanel::loveAllPlayClicked, match_, &MatchOnScreen::loveAllPlay);
    connect(setup, &GameSetupPanel::abandonClicked, match_, &MatchOnScreen::abandonMatch);
    connect(court, &CourtView::abandonClicked, match_, &MatchOnScreen::abandonMatch);
    connect(court, &CourtView::nextMatchClicked, match_, &MatchOnScreen::nextMatch);
    connect(court, &CourtView::rallyWon, match_, &MatchOnScreen::rallyPressed);
    connect(court, &CourtView::undoClicked, match_, &MatchOnScreen::undoRally);
}

// Enter presses the focused button, or else the default button on show; Esc presses the
// "試合中止" on show, which asks first.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter presses once, as a held Space does.
        if (event->isAutoRepeat())
            return;
        // Passes on the focus so that a focused button goes before the default one. When nothing
        // was pressed, the key falls through to QMainWindow below.
        if (panels_->pressDefaultButton(focusWidget()))
            return;
        break;
    case Qt::Key_Escape:
        if (panels_->pressAbandonButton())
            return;
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}

// The flag is tested first, so a close without question skips mayClose() altogether, its writing
// of the settings included. The board and the network end only once the close is accepted; a
// refused one leaves both running.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closingWithoutQuestion_ || mayClose()) {
        event->accept();
        courtside_->hideBoard();
        network_->stop();
    } else {
        event->ignore();
    }
}

bool MainWindow::mayClose()
{
    // The question's text depends on whether a match is in progress and whether a journal keeps
    // it. A refusal returns before the settings are written.
    if (!environment_.dialogs->Confirm(ui::ReallyExit.toString(), toolkit::Button::Ok,
                                       MatchInProgressText(session_, keeper_->journal() != nullptr)))
        return false;
    // Passes true where closeWithoutQuestion() passes false: here the umpire has just answered and
    // can read a message if the write fails.
    settings_.write(true, SettingsStore::intervalsOf(state()));
    return true;
}

// Nobody may be there to answer a message: a file that cannot be written is left as it is, silently.
void MainWindow::closeWithoutQuestion()
{
    // closeEvent() stops the network again when close() runs below, so stop() has to bear a second
    // call.
    network_->stop();
    settings_.write(false, SettingsStore::intervalsOf(state()));
    // Set before close(), which delivers the close event before it returns; set later, the
    // question would still be asked.
    closingWithoutQuestion_ = true;
    close();
}

// From here on the accessors forward to the feature that owns the object and keep no copy. They
// hand out plain pointers that remain the feature's, so a caller must not delete them or hold them
// beyond the window's life.
const MatchJournal* MainWindow::journal() const { return keeper_->journal(); }
PlayerEntryPanel* MainWindow::playerEntry() const { return panels_->entry(); }
GameSetupPanel* MainWindow::gameSetup() const { return panels_->setup(); }
CourtView* MainWindow::court() const { return panels_->court(); }
SummaryView* MainWindow::summaryView() const { return panels_->summary(); }
ScoreSheetView* MainWindow::scoreSheet() const { return panels_->sheet(); }
QAction* MainWindow::saveScoreSheetAction() const { return sheetFiles_->saveScoreSheetAction(); }
QAction* MainWindow::saveSheetPdfAction() const { return sheetFiles_->saveSheetPdfAction(); }
QAction* MainWindow::printSheetAction() const { return sheetFiles_->printSheetAction(); }
QAction* MainWindow::pastMatchesAction() const { return pastMatches_->pastMatchesAction(); }
QAction* MainWindow::exportMatchAction() const { return sheetFiles_->exportMatchAction(); }
QAction* MainWindow::undoLastRallyAction() const { return mending_->undoLastRallyAction(); }
QAction* MainWindow::correctRallyAction() const { return mending_->correctRallyAction(); }
QAction* MainWindow::editMatchInfoAction() const { return options_->editMatchInfoAction(); }
QAction* MainWindow::chooseRosterAction() const { return rosters_->chooseRosterAction(); }
QAction* MainWindow::editRosterAction() const { return rosters_->editRosterAction(); }
QAction* MainWindow::setIntervalsAction() const { return options_->setIntervalsAction(); }
QMenu* MainWindow::scoringMenu() const { return options_->scoringMenu(); }
QAction* MainWindow::scoring21Action() const { return options_->scoring21Action(); }
QAction* MainWindow::scoring15Action() const { return options_->scoring15Action(); }
QMenu* MainWindow::disciplineMenu() const { return options_->disciplineMenu(); }
QAction* MainWindow::doublesAction() const { return options_->doublesAction(); }
QAction* MainWindow::singlesAction() const { return options_->singlesAction(); }
QAction* MainWindow::scoreboardAction() const { return courtside_->scoreboardAction(); }
QAction* MainWindow::fixedNamesAction() const { return fixedNames_->fixedNamesAction(); }
QAction* MainWindow::scoringKeysAction() const { return courtside_->scoringKeysAction(); }
QAction* MainWindow::networkAction() const { return network_->networkAction(); }
ScoreboardWindow* MainWindow::scoreboard() const { return courtside_->scoreboard(); }
match::Scoreboard MainWindow::scoreboardNow() const { return courtside_->scoreboardNow(); }
const toolkit::ScoringKeys& MainWindow::scoringKeys() const { return courtside_->scoringKeys(); }
QTimer* MainWindow::countdownTimer() const { return match_->countdownTimer(); }
// Runs a countdown tick at once, without waiting for the timer; suspensionTick() does the same for
// a suspension.
void MainWindow::countdownTick() { match_->countdownTick(); }
QMenu* MainWindow::recordMenu() const { return record_->menu(); }
QAction* MainWindow::recordIncidentAction() const { return record_->recordIncidentAction(); }
QAction* MainWindow::resumePlayAction() const { return record_->resumePlayAction(); }
QAction* MainWindow::changeShuttleAction() const { return record_->changeShuttleAction(); }
QAction* MainWindow::walkoverAction() const { return record_->walkoverAction(); }
QAction* MainWindow::tossChoiceAction() const { return record_->tossChoiceAction(); }
QAction* MainWindow::twentySecondsAction() const { return twentySeconds_->action(); }
QTimer* MainWindow::suspensionTimer() const { return record_->suspensionTimer(); }
void MainWindow::suspensionTick() { record_->suspensionTick(); }
