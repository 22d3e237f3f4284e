// The main window: its panels and menu, the steps of a match from the player entry to the next
// match, closing, and the files the umpire works with from the menu.

#include "app/main_window.h"

#include "app/match_journal.h"

#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/match_info_dialog.h"
#include "app/dialogs/past_matches_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/scoreboard_window.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/pictures/program_icon.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/cp932_validator.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/path_text.h"
#include "engine/game_start.h"
#include "engine/match_setup.h"
#include "roster/typed_names.h"
#include "sheet/score_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using toolkit::BytesOf;
using toolkit::UiFont;
using toolkit::fromPath;
using toolkit::toPath;

MainWindow::MainWindow(Environment environment, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      settings_(*environment_.dialogs, environment_.exePath, environment_.configHome),
      rosterFiles_(*environment_.dialogs, settings_)
{
    setFont(UiFont(12));
    setWindowIcon(pictures::ProgramIcon());
    setCentralWidget(new QWidget(this));
    centralWidget()->setFixedSize(ClientWidth, ClientHeight);

    createMenu();
    // Made in this order, so that each covers the ones before it where they overlap; the court
    // (under them all) and the game set-up (over them all) follow the first paint.
    summaryView_ = new SummaryView(centralWidget());
    sheetView_ = new ScoreSheetView(session_.sheet(), centralWidget());
    entry_ = new PlayerEntryPanel(centralWidget());
    setTabOrder();
    countdownTimer_ = new QTimer(this);
    countdownTimer_->setInterval(1000);

    connect(entry_, &PlayerEntryPanel::oneGameMatchToggled, this, &MainWindow::oneGameMatchToggled);
    connect(entry_, &PlayerEntryPanel::tossClicked, this, &MainWindow::toss);
    connect(countdownTimer_, &QTimer::timeout, this, &MainWindow::countdownTick);
    connect(chooseRosterAction_, &QAction::triggered, this, &MainWindow::chooseRoster);
    connect(editRosterAction_, &QAction::triggered, this, &MainWindow::editRoster);
    connect(saveScoreSheetAction_, &QAction::triggered, this, &MainWindow::saveScoreSheet);
    connect(saveSheetPdfAction_, &QAction::triggered, this, &MainWindow::saveSheetPdf);
    connect(printSheetAction_, &QAction::triggered, this, &MainWindow::printSheet);
    connect(pastMatchesAction_, &QAction::triggered, this, &MainWindow::showPastMatches);
    connect(exportMatchAction_, &QAction::triggered, this, [this] { exportMatch(presses_, state().MatchStartTime); });
    // The match file is offered exactly when the sheet is.
    exportMatchAction_->setEnabled(saveScoreSheetAction_->isEnabled());
    connect(saveScoreSheetAction_, &QAction::enabledChanged, exportMatchAction_, &QAction::setEnabled);
    connect(setIntervalsAction_, &QAction::triggered, this, &MainWindow::setIntervals);
    connect(undoLastRallyAction_, &QAction::triggered, this, &MainWindow::undoLastRally);
    connect(correctRallyAction_, &QAction::triggered, this, [this] { correctRally(0); });
    connect(editMatchInfoAction_, &QAction::triggered, this, &MainWindow::editMatchInfo);
    connect(sheetView_, &ScoreSheetView::rallyClicked, this, &MainWindow::sheetRallyClicked);
    connect(scoring21Action_, &QAction::triggered, this,
            [this] { chooseScoring(engine::ScoringSystem::Points21); });
    connect(scoring15Action_, &QAction::triggered, this,
            [this] { chooseScoring(engine::ScoringSystem::Points15); });
    connect(exitAction_, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(helpContentsAction_, &QAction::triggered, this, &MainWindow::showHelp);

    // What the window shows before the first match, the settings, then the first match.
    setWindowTitle(ui::MainCaption.toString());
    entry_->showPrompt(ui::EnterPlayersFirst);

    const SettingsStore::Intervals intervals = settings_.load();
    state().IntervalMidGame = intervals.elevenPoint;
    state().IntervalInterGame = intervals.interGame;
    state().IntervalBeforeFinal = intervals.beforeFinal;
    showScoring();
    if (settings_.savesSettings() && !SettingsStore::isRosterFile(settings_.rosterPath()))
        writeSampleRoster();
    if (settings_.savesSettings())
        journal_ = std::make_unique<MatchJournal>(*environment_.dialogs,
                                                  settings_.filesDir() + QStringLiteral("matches"));
    pastMatchesAction_->setEnabled(journal_ != nullptr);
    session_.setPressSink([this](const journal::Entry& entry) { journalPress(entry); });
    setUpCourtside();
    startAMatch();
    resumeLatestMatch();
    setFixedSize(sizeHint());
    toolkit::AfterFirstPaint(this, [this] { buildMatchPanels(); });
}

void MainWindow::buildMatchPanels()
{
    if (court_)
        return;
    court_ = new CourtView(centralWidget());
    court_->lower();
    setup_ = new GameSetupPanel(centralWidget());
    connect(setup_, &GameSetupPanel::swapEndsClicked, this, &MainWindow::swapEnds);
    connect(setup_, &GameSetupPanel::serverPicked, this, &MainWindow::serverPicked);
    connect(setup_, &GameSetupPanel::receiverPicked, this, &MainWindow::receiverPicked);
    connect(setup_, &GameSetupPanel::loveAllPlayClicked, this, &MainWindow::loveAllPlay);
    connect(setup_, &GameSetupPanel::abandonClicked, this, &MainWindow::abandonMatch);
    connect(court_, &CourtView::abandonClicked, this, &MainWindow::abandonMatch);
    connect(court_, &CourtView::nextMatchClicked, this, &MainWindow::nextMatch);
    connect(court_, &CourtView::rallyWon, this, &MainWindow::rallyPressed);
    connect(court_, &CourtView::undoClicked, this, &MainWindow::undoRally);
    // As a new match leaves them; whoever asked for them draws the rest.
    clearMatchPanels();
    showMatchPanels(PanelsOf(session_.step()));
    setTabOrder();
}

void MainWindow::clearMatchPanels()
{
    if (!court_)
        return;
    court_->move(court_->x(), 1);
    court_->clearForMatch();
}

void MainWindow::showMatchPanels(const StepPanels& shown)
{
    if (!court_)
        return;
    setup_->setVisible(shown.gameSetup);
    court_->setVisible(shown.court);
}

GameSetupPanel* MainWindow::gameSetup() const
{
    // Made on demand from a const accessor: the panels are the window's, not its state.
    const_cast<MainWindow*>(this)->buildMatchPanels();
    return setup_;
}

CourtView* MainWindow::court() const
{
    const_cast<MainWindow*>(this)->buildMatchPanels();
    return court_;
}

MainWindow::~MainWindow() = default;

engine::LocalDateTime MainWindow::now() const
{
    const QDateTime t = environment_.now();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

void MainWindow::showStep()
{
    const MatchStep step = session_.step();
    const StepPanels shown = PanelsOf(step);
    entry_->setVisible(shown.playerEntry);
    showMatchPanels(shown);
    summaryView_->setVisible(shown.matchRecord);
    // The scoring system is chosen with the players and fixed at the toss.
    scoringMenu_->menuAction()->setEnabled(step == MatchStep::PlayerEntry);
    scoring21Action_->setEnabled(step == MatchStep::PlayerEntry);
    scoring15Action_->setEnabled(step == MatchStep::PlayerEntry);
    undoLastRallyAction_->setEnabled(step == MatchStep::RallyPlay || step == MatchStep::BetweenGames
                                     || step == MatchStep::MatchOver);
    offerCorrection();
}

void MainWindow::startAMatch()
{
    session_.startAMatch(now());
    namesOffered_ = false;
    sheetView_->refresh();
    for (toolkit::ComboBox* player : entry_->playerBoxes())
        player->SetText({});
    showStep();
    chooseRosterAction_->setEnabled(true);
    summaryView_->clearForMatch();
    sheetView_->clearForMatch();
    clearMatchPanels();
    countdownTimer_->stop();

    entry_->openEntry();
    saveScoreSheetAction_->setEnabled(false);
    entry_->oneGameMatchBox()->setChecked(false);
    entry_->placePairs(state().Pair1OnLeft);
    loadRoster();
    postBoardUpdate();
}

void MainWindow::toss()
{
    entry_->closeEntry();
    journal::Toss toss;
    toss.scoring = settings_.scoring();
    toss.oneGame = state().OneGameMatch;
    const roster::SetupSlots entered = entry_->setupSlots();
    for (std::size_t p = 0; p < 4; ++p) {
        // Only whether a name was picked matters later; the journal holds item numbers up to
        // 999999.
        const int item = entered[p].playerItemIndex < 0 ? -1 : std::min(entered[p].playerItemIndex, 999999);
        toss.players[p] = {entered[p].teamText, entered[p].playerText, item,
                           sheet::TeamOf(rosterFiles_.roster(), entered[p].playerText)};
    }
    session_.toss(toss, now());
    // The court and officials of the last match are offered again (nothing when none were set).
    session_.setMatchInfo(settings_.matchInfo(), now());
    prepareGameSetup();
    gameSetup()->placeAt(177);
    showStep();
    gameSetup()->serverBox()->setFocus();
}

void MainWindow::prepareGameSetup()
{
    const auto names = [this](const auto& players) {
        std::vector<std::string> items;
        for (const std::uint8_t p : players)
            items.push_back(state().PlayerNames[p]);
        return items;
    };
    switch (state().GameNo) {
    case 0:
        serverPlayers_ = {0, 1, 2, 3};
        receiverPlayers_ = {};
        gameSetup()->askFirstServer(names(serverPlayers_), BytesOf(ui::ChooseFirstServer),
                               BytesOf(ui::ChooseFirstReceiver));
        break;
    case 1:
    case 2: {
        const engine::GameProposal proposal = engine::ProposeNextGame(state());
        serverPlayers_.assign(proposal.servers.begin(), proposal.servers.end());
        receiverPlayers_.assign(proposal.receivers.begin(), proposal.receivers.end());
        gameSetup()->proposeLaterGame(names(serverPlayers_), proposal.serverItem,
                                 names(receiverPlayers_), proposal.receiverItem);
        break;
    }
    default:
        break;
    }
}

void MainWindow::swapEnds()
{
    session_.swapEnds(now());
    entry_->placePairs(state().Pair1OnLeft);
}

// Only a pick: the box's position names the player, so equal names (two empty boxes, say)
// still give the player the umpire picked. Between games it is kept for a resume; the game
// starts from what the boxes hold at "ラブオールプレイ".
void MainWindow::serverPicked()
{
    const int item = gameSetup()->serverBox()->ItemIndex();
    if (item < 0 || static_cast<std::size_t>(item) >= serverPlayers_.size())
        return;
    const std::uint8_t server = serverPlayers_[static_cast<std::size_t>(item)];
    if (session_.step() == MatchStep::BetweenGames) {
        session_.pickNextServer(server, now());
        return;
    }
    if (state().GameNo != 0)
        return;
    session_.chooseFirstServer(server, now());
    offerReceivers(server);
}

// The server's opponents, for the umpire to pick the first receiver from.
void MainWindow::offerReceivers(std::uint8_t server)
{
    const auto candidates = engine::ReceiverCandidates(server);
    receiverPlayers_.assign(candidates.begin(), candidates.end());
    std::vector<std::string> items;
    for (const std::uint8_t p : receiverPlayers_)
        items.push_back(state().PlayerNames[p]);
    gameSetup()->askFirstReceiver(std::move(items));
}

void MainWindow::receiverPicked()
{
    const int item = gameSetup()->receiverBox()->ItemIndex();
    if (item < 0 || static_cast<std::size_t>(item) >= receiverPlayers_.size())
        return;
    if (session_.step() == MatchStep::BetweenGames) {
        session_.pickNextReceiver(receiverPlayers_[static_cast<std::size_t>(item)], now());
        return;
    }
    if (state().GameNo != 0)
        return;
    gameSetup()->enableLoveAllPlay();
    session_.chooseFirstReceiver(receiverPlayers_[static_cast<std::size_t>(item)], now());
}

void MainWindow::oneGameMatchToggled()
{
    session_.setOneGameMatch(entry_->oneGameMatchBox()->isChecked(), now());
}

void MainWindow::loveAllPlay()
{
    countdownTimer_->stop();
    summaryView_->showTable(state().OneGameMatch);
    startAGame();
}

void MainWindow::startAGame()
{
    const bool firstGame = state().GameNo == 0;
    const auto choice = [](const toolkit::ComboBox* box, const std::vector<std::uint8_t>& players) {
        const int item = box->ItemIndex();
        const int player = item >= 0 && static_cast<std::size_t>(item) < players.size()
            ? players[static_cast<std::size_t>(item)]
            : -1;
        return engine::Choice{box->Text(), player};
    };
    const bool started = firstGame ? session_.loveAllPlay(now())
                                   : session_.loveAllPlay(now(), choice(gameSetup()->serverBox(), serverPlayers_),
                                                          choice(gameSetup()->receiverBox(), receiverPlayers_));
    showStep();
    chooseRosterAction_->setEnabled(false);
    editRosterAction_->setEnabled(false);
    court()->openGame();
    if (!started)
        return;
    if (firstGame) {
        layOutScoreSheet();
    } else {
        sheetView_->refresh();
        sheetView_->scrollToStart();
    }
    showRecord();
}

// The engine has already advanced GameNo; this opens the set-up of that game.
void MainWindow::restartAGame()
{
    prepareGameSetup();
    gameSetup()->placeAt(132);
    showStep();
    gameSetup()->loveAllPlayButton()->setFocus();
}

void MainWindow::abandonMatch()
{
    if (!environment_.dialogs->Confirm(ui::ReallyAbandon.toString(), toolkit::Button::Cancel))
        return;
    gameSetup()->hide();
    addNameOrNot();
    startAMatch();
}

void MainWindow::nextMatch() { startAMatch(); }

// Enter presses the focused button, or else the default button on show; Esc presses the
// "試合中止" on show, which asks first.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const auto usable = [](const QPushButton* button) {
        return button->isVisible() && button->isEnabled();
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && usable(focused)) {
            focused->click();
            return;
        }
        for (QPushButton* button : {entry_->tossButton(), gameSetup()->loveAllPlayButton(), court()->nextMatchButton()}) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
        break;
    }
    case Qt::Key_Escape:
        for (QPushButton* button : {court()->abandonButton(), gameSetup()->abandonButton()}) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::createMenu()
{
    fileMenu_ = menuBar()->addMenu(ui::FileMenu.toString());
    saveScoreSheetAction_ = fileMenu_->addAction(ui::SaveSheet.toString());
    saveSheetPdfAction_ = fileMenu_->addAction(ui::SaveSheetPdf.toString());
    printSheetAction_ = fileMenu_->addAction(ui::PrintSheet.toString());
    // Whatever opens or closes the sheet's save does the same to its PDF and its printing.
    connect(saveScoreSheetAction_, &QAction::enabledChanged, this, [this](bool enabled) {
        saveSheetPdfAction_->setEnabled(enabled);
        printSheetAction_->setEnabled(enabled);
    });
    pastMatchesAction_ = fileMenu_->addAction(ui::PastMatches.toString());
    exportMatchAction_ = fileMenu_->addAction(ui::ExportMatch.toString());
    fileMenu_->addSeparator();
    exitAction_ = fileMenu_->addAction(ui::Exit.toString());

    editMenu_ = menuBar()->addMenu(ui::EditMenu.toString());
    undoLastRallyAction_ = editMenu_->addAction(ui::UndoLastRally.toString());
    undoLastRallyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    correctRallyAction_ = editMenu_->addAction(ui::CorrectRally.toString());
    editMenu_->addSeparator();
    editMatchInfoAction_ = editMenu_->addAction(ui::EditMatchInfo.toString());

    optionMenu_ = menuBar()->addMenu(ui::OptionMenu.toString());
    chooseRosterAction_ = optionMenu_->addAction(ui::ChooseRoster.toString());
    editRosterAction_ = optionMenu_->addAction(ui::EditRoster.toString());
    optionMenu_->addSeparator();
    setIntervalsAction_ = optionMenu_->addAction(ui::SetIntervals.toString());
    scoringMenu_ = optionMenu_->addMenu(ui::ScoringMenu.toString());
    auto* scoringGroup = new QActionGroup(this);
    scoringGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    scoring21Action_ = scoringMenu_->addAction(ui::Scoring21Item.toString());
    scoring15Action_ = scoringMenu_->addAction(ui::Scoring15Item.toString());
    for (QAction* item : {scoring21Action_, scoring15Action_}) {
        item->setCheckable(true);
        scoringGroup->addAction(item);
    }

    createCourtsideMenus();

    helpMenu_ = menuBar()->addMenu(ui::HelpMenu.toString());
    helpContentsAction_ = helpMenu_->addAction(ui::Contents.toString());
}

void MainWindow::setTabOrder()
{
    // Across the window: player entry, then the court, then the set-up panel; hidden
    // controls are passed over.
    const PlayerEntryPanel& e = *entry_;
    std::vector<QWidget*> chain = {e.tossButton(), e.teamBox(0),   e.playerBox(0), e.teamBox(1),
                                   e.playerBox(1), e.teamBox(2),   e.playerBox(2), e.teamBox(3),
                                   e.playerBox(3), e.oneGameMatchBox()};
    if (court_) {
        chain.insert(chain.end(), {court_->leftWinsButton(), court_->rightWinsButton(), court_->undoButton(),
                                   court_->nextMatchButton(), court_->abandonButton(), setup_->loveAllPlayButton(),
                                   setup_->serverBox(), setup_->receiverBox(), setup_->swapEndsButton(),
                                   setup_->abandonButton()});
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closingWithoutQuestion_ || mayClose()) {
        event->accept();
        // Hidden, not closed: it opens again at the next start.
        if (scoreboard_)
            scoreboard_->hide();
    }
    else
        event->ignore();
}

// Whether the window may close: only after the umpire confirms.
bool MainWindow::mayClose()
{
    if (!environment_.dialogs->Confirm(ui::ReallyExit.toString(), toolkit::Button::Ok))
        return false;
    settings_.write(true, intervalLengths());
    return true;
}

// Nobody may be there to answer a message: a file that cannot be written is left as it is, silently.
void MainWindow::closeWithoutQuestion()
{
    settings_.write(false, intervalLengths());
    closingWithoutQuestion_ = true;
    close();
}

SettingsStore::Intervals MainWindow::intervalLengths() const
{
    return {state().IntervalMidGame, state().IntervalInterGame, state().IntervalBeforeFinal};
}

void MainWindow::writeSettingsNow() { settings_.writeNow(intervalLengths()); }

void MainWindow::exitProgram() { close(); }

void MainWindow::showHelp() { environment_.dialogs->ShowHelp(toPath(settings_.paths().helpFile)); }

// An existing "sample.csv" may be a roster the umpire has edited since: it is kept and made
// current rather than overwritten.
void MainWindow::writeSampleRoster() { settings_.writeSampleRoster(); }

// The last steps of a fresh match: the roster file read again, parsed, and the pickers refilled.
// The editor stays off while the file is read, and after a read that failed.
void MainWindow::loadRoster()
{
    editRosterAction_->setEnabled(false);
    editRosterAction_->setEnabled(rosterFiles_.load());
    entry_->offerRoster(rosterFiles_.roster());
}

void MainWindow::chooseRoster()
{
    if (!rosterFiles_.choose())
        return;
    writeSettingsNow();
    startAMatch();
}

// The roster file rewritten from the editor's grid, then a fresh match with it. When it is not
// written, the match being set up stays as it was.
void MainWindow::editRoster()
{
    if (!rosterEditorDialog_)
        rosterEditorDialog_ = new RosterEditorDialog(*environment_.dialogs, this);
    if (rosterFiles_.edit(*rosterEditorDialog_))
        startAMatch();
}

void MainWindow::addNameOrNot()
{
    // As the toss fixed them: a resumed match's boxes may no longer match the roster.
    roster::SetupSlots setup;
    for (std::size_t p = 0; p < 4; ++p) {
        const journal::TossPlayer& player = session_.players()[p];
        setup[p] = {player.teamBox, player.name, player.item};
    }
    if (!roster::HasTypedName(setup) || namesOffered_)
        return;
    namesOffered_ = true;
    const std::string rosterBefore = settings_.rosterPath();
    if (!saveNamesDialog_)
        saveNamesDialog_ = new SaveNamesDialog(this);
    rosterFiles_.addTypedNames(setup, *saveNamesDialog_);
    if (settings_.rosterPath() != rosterBefore)  // a new roster was made
        writeSettingsNow();
}

// While the players are entered it is what the next match starts with; during a match it is
// that match's, and the next one's too.
void MainWindow::editMatchInfo()
{
    if (!matchInfoDialog_)
        matchInfoDialog_ = new MatchInfoDialog(this);
    const journal::MatchInfo& shown =
        session_.step() == MatchStep::PlayerEntry ? settings_.matchInfo() : session_.matchInfo();
    matchInfoDialog_->prepare({shown.court, shown.umpire, shown.serviceJudge});
    if (environment_.dialogs->Exec(*matchInfoDialog_) != QDialog::Accepted)
        return;
    MatchInfoDialog::Texts texts = matchInfoDialog_->texts();
    const journal::MatchInfo info{std::move(texts.court), std::move(texts.umpire), std::move(texts.serviceJudge)};
    session_.setMatchInfo(info, now());
    settings_.setMatchInfo(info);
    writeSettingsNow();
}

void MainWindow::setIntervals()
{
    if (!intervalsDialog_)
        intervalsDialog_ = new IntervalsDialog(this);
    intervalsDialog_->prepare(state().IntervalMidGame, state().IntervalInterGame, state().IntervalBeforeFinal);
    if (environment_.dialogs->Exec(*intervalsDialog_) != QDialog::Accepted)
        return;
    const IntervalsDialog::Intervals values = intervalsDialog_->values();
    session_.setIntervals({values.elevenPoint, values.interGame, values.beforeFinal}, now());
    writeSettingsNow();
}

// Only while the players are entered: the toss fixes the system for the whole match.
void MainWindow::chooseScoring(engine::ScoringSystem scoring)
{
    if (session_.step() == MatchStep::PlayerEntry && scoring != settings_.scoring()) {
        settings_.setScoring(scoring);
        writeSettingsNow();
    }
    showScoring();
}

void MainWindow::showScoring()
{
    const engine::ScoringSystem scoring = settings_.scoring();
    scoring21Action_->setChecked(scoring == engine::ScoringSystem::Points21);
    scoring15Action_->setChecked(scoring == engine::ScoringSystem::Points15);
    entry_->showScoring(scoring);
}

void MainWindow::saveScoreSheet()
{
    const std::string bytes =
        sheet::ScoreFileBytes(state(), session_.teams(), session_.sheet(), session_.summary());
    writeScoreSheet(bytes, state().MatchStartTime, [this] { session_.markSaved(now()); });
}

void MainWindow::writeScoreSheet(const std::string& bytes, const engine::LocalDateTime& start,
                                 const std::function<void()>& saved)
{
    toolkit::FileDialogOptions options;
    options.folder = toPath(settings_.scoreFolder());
    options.filters = {{ui::TextFiles.toString(), QStringLiteral("*.TXT")}};
    options.fileName = settings_.proposedScoreFileName(start);
    options.defaultSuffix = QStringLiteral("txt");
    options.confirmOverwrite = true;
    const std::optional<toolkit::FileChoice> choice = environment_.dialogs->SaveFile(options);
    if (!choice)
        return;
    if (!toolkit::WriteWholeFile(choice->path, bytes)) {
        environment_.dialogs->CannotCreate(choice->path);
        return;
    }
    saved();
    const std::string folder = fromPath(QFileInfo(choice->path).absolutePath() + QLatin1Char('/'));
    if (folder == settings_.scoreFolder())
        return;
    settings_.warnIfNotRemembered(toPath(folder));
    settings_.setScoreFolder(folder);
    writeSettingsNow();
}
