// The match flow: player entry, the toss, the start of each game, the set-up between games,
// abandoning a match and going on to the next.

#include "app/Unit1.h"

#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/fonts.h"
#include "app/pictures/program_icon.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/cp932_validator.h"
#include "app/toolkit/dialogs.h"
#include "app/screen_texts.h"
#include "engine/game_start.h"
#include "engine/match_setup.h"

#include <QKeyEvent>
#include <QMenu>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

using toolkit::BytesOf;
using toolkit::UiFont;

// Takes a match from player entry through the toss and its games to the next match. Each handler
// changes the engine's state_ first and then brings the panels into line with it. StartAMatch
// resets everything, BtnTossClick opens the set-up panel, BtnStartGamesClick leads to StartAGame,
// and RestartAGame opens the set-up again for a later game. GameNo chooses the path: 0 is the
// first game, with server and receiver picked by hand, while 1 and 2 start from the engine's
// proposal. serverPlayers_ and receiverPlayers_ turn box positions back into player numbers, so
// they must change together with the box items.
TForm1::TForm1(Environment environment, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      settings_(*environment_.dialogs, environment_.exePath, environment_.configHome),
      rosterFiles_(*environment_.dialogs, settings_)
{
    setFont(UiFont(12));
    setWindowIcon(pictures::ProgramIcon());
    setCentralWidget(new QWidget(this));
    centralWidget()->setFixedSize(ClientWidth, ClientHeight);

    // The connect calls below use the action pointers this fills in, so the menu has to come
    // first.
    createMenu();
    // Made in this order, so that each covers the ones before it where they overlap.
    court_ = new CourtView(centralWidget());
    summaryView_ = new SummaryView(centralWidget());
    sheetView_ = new ScoreSheetView(sheet_, centralWidget());
    entry_ = new PlayerEntryPanel(centralWidget());
    setup_ = new GameSetupPanel(centralWidget());
    setTabOrder();
    intervalsDialog = new IntervalsDialog(this);
    saveNamesDialog = new SaveNamesDialog(this);
    rosterEditorDialog = new RosterEditorDialog(*environment_.dialogs, this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    connect(entry_, &PlayerEntryPanel::oneGameMatchToggled, this, &TForm1::CbOneGameMatchClick);
    connect(entry_, &PlayerEntryPanel::tossClicked, this, &TForm1::BtnTossClick);
    connect(setup_, &GameSetupPanel::swapEndsClicked, this, &TForm1::BtnRightLeftClick);
    connect(setup_, &GameSetupPanel::serverPicked, this, &TForm1::ComBoServerChange);
    connect(setup_, &GameSetupPanel::receiverPicked, this, &TForm1::ComBoReceiverChange);
    connect(setup_, &GameSetupPanel::loveAllPlayClicked, this, &TForm1::BtnStartGamesClick);
    connect(setup_, &GameSetupPanel::abandonClicked, this, &TForm1::BtnGameEnd1Click);
    connect(court_, &CourtView::abandonClicked, this, &TForm1::BtnGameEnd1Click);
    connect(court_, &CourtView::nextMatchClicked, this, &TForm1::BtnNextMatchClick);
    connect(court_, &CourtView::rallyWon, this, &TForm1::rallyWon);
    connect(court_, &CourtView::undoClicked, this, &TForm1::BtnLetClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::countdownTick);
    connect(MenuS1, &QAction::triggered, this, &TForm1::MenuS1Click);
    connect(MenuE1, &QAction::triggered, this, &TForm1::MenuE1Click);
    connect(MenuSave, &QAction::triggered, this, &TForm1::MenuSaveClick);
    connect(MenuT1, &QAction::triggered, this, &TForm1::MenuT1Click);
    connect(MenuX1, &QAction::triggered, this, &TForm1::MenuX1Click);
    connect(MemuContents1, &QAction::triggered, this, &TForm1::MemuContents1Click);

    FormCreate();
    setFixedSize(sizeHint());
}

TForm1::~TForm1() = default;

engine::LocalDateTime TForm1::now() const
{
    // Read once, so the date and the time belong to the same moment even when midnight falls
    // between two calls.
    const QDateTime t = environment_.now();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

void TForm1::enterStep(MatchStep step)
{
    step_ = step;
    // Visibility follows from the step alone. The score sheet view is not among these panels, so a
    // change of step leaves it as it is.
    const StepPanels shown = PanelsOf(step);
    entry_->setVisible(shown.playerEntry);
    setup_->setVisible(shown.gameSetup);
    court_->setVisible(shown.court);
    summaryView_->setVisible(shown.matchRecord);
}

// Reached from the next-match and abandon buttons and after a roster is chosen or edited, so it
// has to undo whatever any step left behind: sheet, engine state, names, menus and timer.
void TForm1::StartAMatch()
{
    sheet_.Clear();
    sheetView_->refresh();
    engine::StartAMatch(state_);
    for (toolkit::ComboBox* player : entry_->playerBoxes())
        player->SetText({});
    enterStep(MatchStep::PlayerEntry);
    MenuS1->setEnabled(true);
    court_->move(court_->x(), 1);
    summaryView_->clearForMatch();
    sheetView_->clearForMatch();
    court_->clearForMatch();
    // A countdown still running from the last match would otherwise go on ticking against the new
    // state.
    Timer1->stop();

    entry_->openEntry();
    MenuSave->setEnabled(false);
    entry_->oneGameMatchBox()->setChecked(false);
    entry_->placePairs(state_.Pair1OnLeft);
    loadRoster();
}

void TForm1::BtnTossClick()
{
    entry_->closeEntry();
    engine::Toss(state_, entry_->playerNames());
    // Comes after the engine has been handed the typed names, because the item texts are read from
    // state_.PlayerNames.
    SetupPanelSheet1a();
    setup_->placeAt(177);
    enterStep(MatchStep::Toss);
    setup_->serverBox()->setFocus();
}

void TForm1::SetupPanelSheet1a()
{
    // Keeps one item for each player, in the same order and with equal names repeated, so that an
    // item's index is also its index in the player list.
    const auto names = [this](const auto& players) {
        std::vector<std::string> items;
        for (const std::uint8_t p : players)
            items.push_back(state_.PlayerNames[p]);
        return items;
    };
    switch (state_.GameNo) {
    case 0:
        serverPlayers_ = {0, 1, 2, 3};
        // No receiver can be offered yet: the candidates depend on the server, and
        // ComBoServerChange fills them in after the pick.
        receiverPlayers_ = {};
        setup_->askFirstServer(names(serverPlayers_), BytesOf(ui::ChooseFirstServer),
                               BytesOf(ui::ChooseFirstReceiver));
        break;
    case 1:
    case 2: {
        const engine::GameProposal proposal = engine::ProposeNextGame(state_);
        // Both lists are stored in the proposal's order, since StartAGame later looks up the
        // picked positions in them.
        serverPlayers_.assign(proposal.servers.begin(), proposal.servers.end());
        receiverPlayers_.assign(proposal.receivers.begin(), proposal.receivers.end());
        setup_->proposeLaterGame(names(serverPlayers_), proposal.serverItem,
                                 names(receiverPlayers_), proposal.receiverItem);
        break;
    }
    default:
        break;
    }
}

void TForm1::BtnRightLeftClick()
{
    engine::ToggleEnds(state_);
    entry_->placePairs(state_.Pair1OnLeft);
}

// Game 1 only, and only a pick: the box's position names the player, so equal names (two
// empty boxes, say) still give the player the umpire picked.
void TForm1::ComBoServerChange()
{
    const int item = setup_->serverBox()->ItemIndex();
    // Later games also use this box, but there the pick is read in StartAGame. A negative index
    // means that nothing is picked and must not reach the lookup below.
    if (state_.GameNo != 0 || item < 0)
        return;
    const std::uint8_t server = serverPlayers_[static_cast<std::size_t>(item)];
    engine::ChooseFirstServer(state_, server);
    const auto candidates = engine::ReceiverCandidates(server);
    // Replaces the candidates of an earlier pick, so changing the server also changes what each
    // receiver position means.
    receiverPlayers_.assign(candidates.begin(), candidates.end());
    std::vector<std::string> items;
    for (const std::uint8_t p : receiverPlayers_)
        items.push_back(state_.PlayerNames[p]);
    setup_->askFirstReceiver(std::move(items));
}

void TForm1::ComBoReceiverChange()
{
    const int item = setup_->receiverBox()->ItemIndex();
    // The same guard as for the server. The list indexed below was filled when the server was
    // picked.
    if (state_.GameNo != 0 || item < 0)
        return;
    setup_->enableLoveAllPlay();
    engine::ChooseFirstReceiver(state_, receiverPlayers_[static_cast<std::size_t>(item)]);
}

void TForm1::CbOneGameMatchClick() { state_.OneGameMatch = entry_->oneGameMatchBox()->isChecked(); }

void TForm1::BtnStartGamesClick()
{
    // Set for the first game only, so later games keep the match's start time, from which the
    // score file's name is also made.
    if (state_.GameNo == 0)
        state_.MatchStartTime = now();
    // Ends a countdown still running from the interval before this game.
    Timer1->stop();
    summaryView_->showTable(state_.OneGameMatch);
    StartAGame();
}

void TForm1::StartAGame()
{
    enterStep(MatchStep::RallyPlay);
    // Both roster commands end in StartAMatch, which would throw away the match in play. They stay
    // off until the next fresh match.
    MenuS1->setEnabled(false);
    MenuE1->setEnabled(false);
    court_->openGame();

    if (state_.GameNo == 0) {
        if (!engine::StartAGame(state_))
            return;
        // Lays out the sheet before ShowStatus writes the cell of record 0 into it.
        SetScoreSheet();
        ShowStatus(0);
        return;
    }
    // Passes on the text together with the player number, or -1 when no item is picked. With
    // players {2, 3}, item 1 gives player 3.
    const auto choice = [](const toolkit::ComboBox* box, const std::vector<std::uint8_t>& players) {
        const int item = box->ItemIndex();
        const int player = item >= 0 && static_cast<std::size_t>(item) < players.size()
            ? players[static_cast<std::size_t>(item)]
            : -1;
        return engine::Choice{box->Text(), player};
    };
    if (!engine::StartAGame(state_, choice(setup_->serverBox(), serverPlayers_),
                            choice(setup_->receiverBox(), receiverPlayers_)))
        return;
    // A later game is added to the sheet already there, whereas SetScoreSheet would lay it out
    // anew and empty the summary.
    sheet_.MarkLaterGame(state_);
    sheetView_->refresh();
    sheetView_->scrollToStart();
    ShowStatus(0);
}

// The engine has already advanced GameNo; this opens the set-up of that game.
void TForm1::RestartAGame()
{
    SetupPanelSheet1a();
    // Higher than at the toss: with the 73-pixel height from the layout, 132 puts the bottom edge
    // at 205, level with that of the court panel (1 + 204).
    setup_->placeAt(132);
    enterStep(MatchStep::BetweenGames);
    setup_->loveAllPlayButton()->setFocus();
}

void TForm1::BtnGameEnd1Click()
{
    if (!environment_.dialogs->Confirm(ui::ReallyAbandon.toString(), toolkit::Button::Cancel))
        return;
    setup_->hide();
    // Has to run before StartAMatch, which empties the name boxes and resets the state.
    AddNameOrNot();
    StartAMatch();
}

void TForm1::BtnNextMatchClick() { StartAMatch(); }

// Enter presses the focused button, or else the default button on show; Esc presses the
// "試合中止" on show, which asks first.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    // isVisible is also false when a parent is hidden, so the panels shown by enterStep decide
    // which buttons the keys can reach.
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
        // The first usable button wins, so the order settles which one Enter presses if several
        // are on show.
        for (QPushButton* button : {entry_->tossButton(), setup_->loveAllPlayButton(), court_->nextMatchButton()}) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
        break;
    }
    case Qt::Key_Escape:
        for (QPushButton* button : {court_->abandonButton(), setup_->abandonButton()}) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
        break;
    default:
        break;
    }
    // Other keys end up here, as do Enter and Esc when no button could take them.
    QMainWindow::keyPressEvent(event);
}
