// The match flow: player entry, the toss, the start of each game, the set-up between games,
// abandoning a match and going on to the next.

#include "app/Unit1.h"

#include "app/panel.h"
#include "app/pictures/fonts.h"
#include "app/pictures/program_icon.h"
#include "text/cp932.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/screen_texts.h"
#include "app/views/score_sheet_grid.h"
#include "engine/game_start.h"
#include "engine/match_setup.h"
#include "sheet/court_layout.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

std::string bytesOf(const QStringView& text) { return cp932::encode(text).value_or(std::string()); }

}  // namespace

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

    createMenu();
    createCourt();
    createSummary();
    createScoreSheet();
    createPlayerEntry();
    createGameSetup();
    setTabOrder();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    connect(CbOneGameMatch, &QCheckBox::toggled, this, &TForm1::CbOneGameMatchClick);
    connect(BtnToss, &QPushButton::clicked, this, &TForm1::BtnTossClick);
    connect(BtnRightLeft, &QPushButton::clicked, this, &TForm1::BtnRightLeftClick);
    connect(ComBoServer, &toolkit::ComboBox::changed, this, &TForm1::ComBoServerChange);
    connect(ComBoReceiver, &toolkit::ComboBox::changed, this, &TForm1::ComBoReceiverChange);
    connect(BtnStartGames, &QPushButton::clicked, this, &TForm1::BtnStartGamesClick);
    connect(BtnGameEnd0, &QPushButton::clicked, this, &TForm1::BtnGameEnd1Click);
    connect(BtnGameEnd1, &QPushButton::clicked, this, &TForm1::BtnGameEnd1Click);
    connect(BtnNextMatch, &QPushButton::clicked, this, &TForm1::BtnNextMatchClick);
    connect(BtnLWin, &QPushButton::clicked, this, &TForm1::BtnLWinClick);
    connect(BtnRWin, &QPushButton::clicked, this, &TForm1::BtnRWinClick);
    connect(BtnLet, &QPushButton::clicked, this, &TForm1::BtnLetClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::countdownTick);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ComboBox1, &toolkit::ComboBox::changed, this, &TForm1::ComboBox1Change);
    connect(ComboBox3, &toolkit::ComboBox::changed, this, &TForm1::ComboBox3Change);
    connect(ComboBox5, &toolkit::ComboBox::changed, this, &TForm1::ComboBox5Change);
    connect(ComboBox7, &toolkit::ComboBox::changed, this, &TForm1::ComboBox7Change);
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
    const QDateTime t = environment_.now();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

void TForm1::placePairPanels()
{
    Panel1->move(state_.Pair1OnLeft ? 32 : 392, Panel1->y());
    Panel2->move(state_.Pair1OnLeft ? 392 : 32, Panel2->y());
}

void TForm1::StartAMatch()
{
    sheet_.Clear();
    StringGrid1->update();
    engine::StartAMatch(state_);
    for (toolkit::ComboBox* player : {ComboBox2, ComboBox4, ComboBox6, ComboBox8})
        player->SetText({});
    PanelSheet1->show();
    PanelSheet1a->hide();
    MenuS1->setEnabled(true);
    PanelSheet2->hide();
    PanelSheet2->move(PanelSheet2->x(), 1);
    PanelScoreTop->hide();
    PanelScoreTop->move(229, 208);

    PanelSheet3->hide();
    PanelSheet3->setGeometry(1, PanelSheet3->y(), sheet::SheetPanelWidth, PanelSheet3->height());
    StringGrid1->move(0, 0);
    ScrollBar1->hide();
    ScrollBar1->setValue(0);

    ImageServe->hide();
    for (QLabel* arrow : {ImageLF, ImageLB, ImageRF, ImageRB}) {
        arrow->hide();
        arrow->move(304, 61);
    }
    LabelInfo->hide();
    LabelInfo2->hide();
    Timer1->stop();
    BtnNextMatch->hide();

    // The name labels over the four service courts.
    const auto placeName = [](QLabel* label, engine::Court court) {
        const sheet::Rect r = sheet::NameInPanel(court);
        label->setGeometry(r.left, r.top, r.width, r.height);
    };
    placeName(LabelLB, engine::LB);
    placeName(LabelLF, engine::LF);
    placeName(LabelRF, engine::RF);
    placeName(LabelRB, engine::RB);

    for (toolkit::ComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,
                                   ComboBox6, ComboBox7, ComboBox8})
        box->setEnabled(true);
    BtnToss->setEnabled(true);
    LabelLRends->hide();
    MenuSave->setEnabled(false);
    CbOneGameMatch->setChecked(false);
    placePairPanels();
    loadRoster();
}

void TForm1::BtnTossClick()
{
    for (toolkit::ComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,
                                   ComboBox6, ComboBox7, ComboBox8})
        box->setEnabled(false);
    BtnToss->setEnabled(false);
    LabelLRends->show();
    engine::Toss(state_, {ComboBox2->Text(), ComboBox4->Text(), ComboBox6->Text(),
                          ComboBox8->Text()});
    SetupPanelSheet1a();
    PanelSheet1a->move(PanelSheet1a->x(), 177);
    PanelSheet1a->show();
    ComBoServer->setFocus();
}

void TForm1::SetupPanelSheet1a()
{
    const auto names = [this](const auto& players) {
        std::vector<std::string> items;
        for (const std::uint8_t p : players)
            items.push_back(state_.PlayerNames[p]);
        return items;
    };
    switch (state_.GameNo) {
    case 0:
        serverPlayers_ = {0, 1, 2, 3};
        receiverPlayers_ = {};
        ComBoServer->SetItems(names(serverPlayers_));
        ComBoServer->SetText(bytesOf(ui::ChooseFirstServer));
        ComBoReceiver->SetItems({});
        ComBoReceiver->SetText(bytesOf(ui::ChooseFirstReceiver));
        ComBoReceiver->setEnabled(false);
        BtnStartGames->setEnabled(false);
        BtnRightLeft->show();
        LabelX2->show();
        BtnGameEnd0->show();
        for (QWidget* w : std::initializer_list<QWidget*>{LabelX0, LabelX1, ImageX0, LabelX3})
            w->hide();
        break;
    case 1:
    case 2: {
        const engine::GameProposal proposal = engine::ProposeNextGame(state_);
        serverPlayers_.assign(proposal.servers.begin(), proposal.servers.end());
        receiverPlayers_.assign(proposal.receivers.begin(), proposal.receivers.end());
        ComBoServer->Clear();
        ComBoServer->SetItems(names(serverPlayers_));
        ComBoServer->SetItemIndex(proposal.serverItem);
        ComBoReceiver->Clear();
        ComBoReceiver->SetItems(names(receiverPlayers_));
        ComBoReceiver->SetItemIndex(proposal.receiverItem);
        BtnRightLeft->hide();
        LabelX2->hide();
        BtnGameEnd0->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{LabelX0, LabelX1, ImageX0, LabelX3})
            w->show();
        break;
    }
    default:
        break;
    }
}

void TForm1::BtnRightLeftClick()
{
    engine::ToggleEnds(state_);
    placePairPanels();
}

// Game 1 only, and only a pick: the box's position names the player, so equal names (two
// empty boxes, say) still give the player the umpire picked.
void TForm1::ComBoServerChange()
{
    const int item = ComBoServer->ItemIndex();
    if (state_.GameNo != 0 || item < 0)
        return;
    const std::uint8_t server = serverPlayers_[static_cast<std::size_t>(item)];
    engine::ChooseFirstServer(state_, server);
    const auto candidates = engine::ReceiverCandidates(server);
    receiverPlayers_.assign(candidates.begin(), candidates.end());
    std::vector<std::string> items;
    for (const std::uint8_t p : receiverPlayers_)
        items.push_back(state_.PlayerNames[p]);
    ComBoReceiver->SetItems(items);
    ComBoReceiver->SetItemIndex(-1);
    ComBoReceiver->setEnabled(true);
    BtnStartGames->setEnabled(false);
}

void TForm1::ComBoReceiverChange()
{
    const int item = ComBoReceiver->ItemIndex();
    if (state_.GameNo != 0 || item < 0)
        return;
    BtnStartGames->setEnabled(true);
    engine::ChooseFirstReceiver(state_, receiverPlayers_[static_cast<std::size_t>(item)]);
}

void TForm1::CbOneGameMatchClick() { state_.OneGameMatch = CbOneGameMatch->isChecked(); }

void TForm1::BtnStartGamesClick()
{
    if (state_.GameNo == 0)
        state_.MatchStartTime = now();
    Timer1->stop();
    PanelSheet1a->hide();
    ImageScoreTop->move(0, state_.OneGameMatch ? -53 : 0);
    PanelScoreTop->show();
    StartAGame();
}

void TForm1::StartAGame()
{
    PanelSheet1->hide();
    MenuS1->setEnabled(false);
    MenuE1->setEnabled(false);
    PanelSheet2->show();
    BtnGameEnd1->show();
    BtnLWin->setEnabled(true);
    BtnRWin->setEnabled(true);
    BtnLet->setEnabled(false);
    BtnLWin->setFocus();
    LabelInfo->clear();

    if (state_.GameNo == 0) {
        if (!engine::StartAGame(state_))
            return;
        SetScoreSheet();
        ShowStatus(0);
        return;
    }
    const auto choice = [](const toolkit::ComboBox* box, const std::vector<std::uint8_t>& players) {
        const int item = box->ItemIndex();
        const int player = item >= 0 && static_cast<std::size_t>(item) < players.size()
            ? players[static_cast<std::size_t>(item)]
            : -1;
        return engine::Choice{box->Text(), player};
    };
    if (!engine::StartAGame(state_, choice(ComBoServer, serverPlayers_),
                            choice(ComBoReceiver, receiverPlayers_)))
        return;
    sheet_.MarkLaterGame(state_);
    StringGrid1->update();
    ScrollBar1->setValue(0);
    ShowStatus(0);
}

// The engine has already advanced GameNo; this opens the set-up of that game.
void TForm1::RestartAGame()
{
    SetupPanelSheet1a();
    PanelSheet1a->move(PanelSheet1a->x(), 132);
    PanelSheet1a->show();
    BtnStartGames->setFocus();
}

void TForm1::BtnGameEnd1Click()
{
    if (!environment_.dialogs->Confirm(ui::ReallyAbandon.toString(), toolkit::Button::Cancel))
        return;
    PanelSheet1a->hide();
    AddNameOrNot();
    StartAMatch();
}

void TForm1::BtnNextMatchClick() { StartAMatch(); }

// Enter presses the focused button, or else the default button on show; Esc presses the
// "試合中止" on show, which asks first.
void TForm1::keyPressEvent(QKeyEvent* event)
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
        for (QPushButton* button : {BtnToss, BtnStartGames, BtnNextMatch}) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
        break;
    }
    case Qt::Key_Escape:
        for (QPushButton* button : {BtnGameEnd1, BtnGameEnd0}) {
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
