// The main window's controls, placed as designed: positions and sizes in pixels relative to
// each control's parent, stacking by creation order (later covers earlier).

#include "app/Unit1.h"

#include "app/controls.h"
#include "app/panel.h"
#include "app/pictures/button_glyphs.h"
#include "app/pictures/court.h"
#include "app/pictures/fonts.h"
#include "app/pictures/marks.h"
#include "app/pictures/program_icon.h"
#include "app/pictures/score_table.h"
#include "app/pictures/serve_arrows.h"
#include "app/toolkit/combo_box.h"
#include "app/screen_texts.h"
#include "app/vertical_label.h"
#include "app/views/score_sheet_grid.h"
#include "sheet/court_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Builds the menus and panels of the main window at fixed pixel positions, with their fonts,
// colours and pictures. Each create method makes its panel first and then the controls inside it,
// so the panel is their Qt parent: it deletes them, and their coordinates count from its corner.
// Several panels share the same area, which makes the order of creation matter wherever they
// overlap. The pointers are kept in members for the rest of the window to use, and setTabOrder
// links the finished controls, so it can run only after they have all been made.
const QColor Teal(0, 128, 128);
const QColor Purple(128, 0, 128);
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

// The parent owns the box, so the returned pointer must not be deleted by the caller.
toolkit::ComboBox* makeComboBox(QWidget* parent, const QRect& geometry)
{
    auto* box = new toolkit::ComboBox(parent);
    box->setGeometry(geometry);
    return box;
}

// The court view's name labels: centred, wrapped, each at the edge nearer the centre line.
QLabel* makeNameLabel(QWidget* parent, Qt::Alignment vertical)
{
    auto* label = new QLabel(parent);
    label->setFont(UiFont(16, true));
    // Only the vertical edge differs between the labels, so the caller passes it and the
    // horizontal centring is added here.
    label->setAlignment(Qt::AlignHCenter | vertical);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Only builds the menus and stores the actions; their handlers are connected in the constructor,
// which therefore calls this before any connect.
void TForm1::createMenu()
{
    F1 = menuBar()->addMenu(ui::FileMenu.toString());
    MenuSave = F1->addAction(ui::SaveSheet.toString());
    F1->addSeparator();
    MenuX1 = F1->addAction(ui::Exit.toString());

    O1 = menuBar()->addMenu(ui::OptionMenu.toString());
    MenuS1 = O1->addAction(ui::ChooseRoster.toString());
    MenuE1 = O1->addAction(ui::EditRoster.toString());
    O1->addSeparator();
    MenuT1 = O1->addAction(ui::SetIntervals.toString());

    Help1 = menuBar()->addMenu(ui::HelpMenu.toString());
    MemuContents1 = Help1->addAction(ui::Contents.toString());
}

// Builds one pair's box and stores the new controls through the references, so one body serves
// both pairs. PanelSheet1 must already exist, being the parent.
void TForm1::createPairPanel(Panel*& panel, int left, const QStringView& pairText,
                             QLabel*& shadow, QLabel*& label, toolkit::ComboBox*& team1,
                             toolkit::ComboBox*& player1, toolkit::ComboBox*& team2,
                             toolkit::ComboBox*& player2, QLabel*& teamCaption,
                             QLabel*& playerCaption)
{
    panel = new Panel(PanelSheet1, Panel::Bevel::Lowered, Panel::Bevel::Raised);
    // At 337 wide, the panel placed at 32 ends at 369 and the one at 392 ends at 729, so both fit
    // the 769-pixel parent with a gap of 23 between them.
    panel->setGeometry(left, 32, 337, 97);

    // One character a line. The white copy, one pixel right of and below the dark one, gives
    // it a light edge.
    shadow = new VerticalLabel(pairText.toString(), panel);
    // The white copy has to be made first; made second, it would lie over the dark text.
    shadow->setGeometry(13, 9, 23, 63);
    label = new VerticalLabel(pairText.toString(), panel);
    label->setGeometry(12, 8, 23, 63);
    // Both copies need the same font, or the light edge would not follow the strokes.
    for (QLabel* l : {shadow, label})
        l->setFont(UiFixedFont(21, true));
    SetTextColor(shadow, White);

    team1 = makeComboBox(panel, {44, 16, 117, 20});
    player1 = makeComboBox(panel, {168, 16, 153, 20});
    // The second player's row is the first moved down by 36 pixels. It ends at 72, just above the
    // captions at 76.
    team2 = makeComboBox(panel, {44, 52, 117, 20});
    player2 = makeComboBox(panel, {168, 52, 153, 20});
    teamCaption = MakeLabel(panel, 52, 76, ui::TeamNameCaption);
    playerCaption = MakeLabel(panel, 182, 76, ui::PlayerNameCaption);
}

void TForm1::createPlayerEntry()
{
    PanelSheet1 = new Panel(centralWidget());
    PanelSheet1->setGeometry(1, 1, 769, 176);

    Label3 = MakeLabel(PanelSheet1, 12, 8);
    Label3->setFont(UiFixedFont(16, true));

    CbOneGameMatch = new QCheckBox(ui::OneGameMatch.toString(), PanelSheet1);
    CbOneGameMatch->setGeometry(640, 8, 105, 17);

    createPairPanel(Panel1, 32, ui::Pair1, Label5, Label4, ComboBox1, ComboBox2, ComboBox3,
                    ComboBox4, Label10, Label11);
    // The label numbers do not run in parallel with the first call: here the shadow is Label6 and
    // the text Label9, and the team caption is Label13, ahead of Label12. The order of the
    // arguments decides the role, not the number.
    createPairPanel(Panel2, 392, ui::Pair2, Label6, Label9, ComboBox5, ComboBox6, ComboBox7,
                    ComboBox8, Label13, Label12);
    ComboBox2->setFont(UiFont(12));
    ComboBox6->setFont(UiFont(12));

    LabelLRends = MakeLabel(PanelSheet1, 305, 136, ui::Ends);
    BtnToss = MakeButton(PanelSheet1, {576, 140, 169, 25}, ui::Toss, UiFont(16, true),
                         pictures::OkGlyph());
    SetTextColor(BtnToss, Teal);
}

void TForm1::createGameSetup()
{
    PanelSheet1a = new Panel(centralWidget());
    // Starts where the player entry panel ends (1 + 176), so the two can be on show together.
    PanelSheet1a->setGeometry(1, 177, 769, 73);

    LabelX0 = MakeLabel(PanelSheet1a, 96, 16, ui::Server);
    LabelX1 = MakeLabel(PanelSheet1a, 88, 40, ui::Receiver);
    ComBoServer = makeComboBox(PanelSheet1a, {152, 12, 209, 20});
    ComBoReceiver = makeComboBox(PanelSheet1a, {152, 36, 209, 20});
    for (toolkit::ComboBox* box : {ComBoServer, ComBoReceiver}) {
        box->setFont(UiFont(12));
        // Only a pick from the list names a player: a typed name could name the wrong pair.
        box->SetPickOnly(true);
    }
    // The boxes end at 361 (152 + 209), so the brace stands three pixels to the right and spans
    // both rows.
    ImageX0 = MakePicture(PanelSheet1a, 364, 20, pictures::Brace());
    LabelX3 = new QLabel(ui::ChangeServerHint.toString(), PanelSheet1a);
    LabelX3->setGeometry(376, 24, 151, 24);
    LabelX3->setWordWrap(true);

    BtnRightLeft = new QPushButton(PanelSheet1a);
    // Overlaps the hint LabelX3, which starts at 376, 24. Being made later, the button covers the
    // hint where both are visible.
    BtnRightLeft->setGeometry(384, 12, 153, 25);
    const QPixmap swap = pictures::SwapEnds();
    BtnRightLeft->setIcon(swap);
    // Without this Qt would shrink the picture to the style's default icon size.
    BtnRightLeft->setIconSize(swap.size());

    LabelX2 = MakeLabel(PanelSheet1a, 404, 44, ui::ChooseEnds);
    LabelX2->setFont(UiFont(12));

    BtnStartGames = MakeButton(PanelSheet1a, {584, 27, 177, 34}, ui::LoveAllPlay,
                               UiFont(16, true), pictures::OkGlyph());
    SetTextColor(BtnStartGames, Teal);
    // Runs from 16 to 129 across and so lies over the start of the receiver caption at 88, 40 when
    // both are visible.
    BtnGameEnd0 = MakeButton(PanelSheet1a, {16, 36, 113, 25}, ui::AbandonMatch, UiFont(15),
                             pictures::NoGlyph());
    SetTextColor(BtnGameEnd0, Purple);
}

void TForm1::createCourt()
{
    PanelSheet2 = new Panel(centralWidget());
    // Has the same corner as the player entry panel, so the two occupy the same place and are
    // meant for different steps.
    PanelSheet2->setGeometry(1, 1, 769, 204);

    // The position comes from the sheet code's court layout rather than from numbers here, so a
    // move of the court has to be made there.
    ImageCourt = MakePicture(PanelSheet2, sheet::CourtOrigin.x, sheet::CourtOrigin.y, pictures::Court());
    ImageServe = MakePicture(PanelSheet2, 0, 0, pictures::ServeBlock());
    // LF and RB hold their text at the top edge and LB and RF at the bottom, so opposite corners
    // of the court share an alignment. The labels get no position here.
    LabelLF = makeNameLabel(PanelSheet2, Qt::AlignTop);
    LabelLB = makeNameLabel(PanelSheet2, Qt::AlignBottom);
    LabelRF = makeNameLabel(PanelSheet2, Qt::AlignBottom);
    LabelRB = makeNameLabel(PanelSheet2, Qt::AlignTop);

    LabelInfo = new QLabel(PanelSheet2);
    LabelInfo->setFont(UiFont(19, true));
    LabelInfo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(LabelInfo, Red);

    // The four arrows lie exactly on top of each other, so the others must be hidden for one to be
    // seen properly.
    ImageLF = MakePicture(PanelSheet2, 304, 61, pictures::ArrowLF());
    ImageLB = MakePicture(PanelSheet2, 304, 61, pictures::ArrowLB());
    ImageRF = MakePicture(PanelSheet2, 304, 61, pictures::ArrowRF());
    ImageRB = MakePicture(PanelSheet2, 304, 61, pictures::ArrowRB());

    LabelInfo2 = MakeLabel(PanelSheet2, 560, 128, ui::ChangeEndsNotice);
    LabelInfo2->setFont(UiFont(19, true));
    // A label outside a layout does not grow with its font, so the size is taken again after the
    // font is set; otherwise the text could be cut off.
    LabelInfo2->adjustSize();
    SetTextColor(LabelInfo2, Navy);

    // Goes through the addresses of the members, because the loop has to store the new panels in
    // them.
    for (Panel** score : {&PanelLP, &PanelRP}) {
        *score = new Panel(PanelSheet2, Panel::Bevel::Lowered, Panel::Bevel::None, 3);
        (*score)->setColor(White);
        (*score)->setFont(UiFont(37));
    }
    // The two score boxes mirror each other about x = 381: the left one ends at 217, the right one
    // starts at 545, and half their sum is 381. The two win buttons share that axis, (361 + 401) /
    // 2.
    PanelLP->setGeometry(160, 56, 57, 57);
    PanelRP->setGeometry(545, 56, 57, 57);

    BtnGameEnd1 = MakeButton(PanelSheet2, {16, 16, 113, 25}, ui::AbandonMatch, UiFont(15),
                             pictures::NoGlyph());
    SetTextColor(BtnGameEnd1, Purple);
    BtnLet = MakeButton(PanelSheet2, {16, 160, 113, 33}, ui::Let, UiFont(19, true),
                        pictures::AbortGlyph());
    BtnLWin = MakeButton(PanelSheet2, {240, 160, 121, 33}, ui::LeftWins, UiFont(21, true));
    BtnRWin = MakeButton(PanelSheet2, {401, 160, 120, 33}, ui::RightWins, UiFont(21, true));
    // Ends at 761 (616 + 145), in line with the right edge of the love-all button in the set-up
    // panel.
    BtnNextMatch = MakeButton(PanelSheet2, {616, 160, 145, 33}, ui::NextMatch,
                              UiFont(16, true), pictures::OkGlyph());
}

void TForm1::createSummary()
{
    PanelScoreTop = new Panel(centralWidget());
    PanelScoreTop->setGeometry(229, 208, 305, 53);
    ImageScoreTop = MakePicture(PanelScoreTop, 0, 0, pictures::ScoreTable());
    // Stores nine labels through the addresses of their members. They get neither text nor
    // position here.
    for (QLabel** label : {&LabelST1, &LabelST2, &LabelST3, &LabelST4, &LabelST5, &LabelST6,
                           &LabelST7, &LabelST8, &LabelST9}) {
        *label = new QLabel(PanelScoreTop);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setWordWrap(true);
    }
}

void TForm1::createScoreSheet()
{
    PanelSheet3 = new Panel(centralWidget());
    // Ends at 472 (264 + 208), exactly where the scroll bar begins.
    PanelSheet3->setGeometry(1, 264, 769, 208);
    StringGrid1 = new views::ScoreSheetGrid(sheet_, UiFont(12), PanelSheet3);
    // A child of the central widget, not of the sheet panel, so hiding that panel does not hide
    // the bar, and its coordinates count from the window's client area.
    ScrollBar1 = new QScrollBar(Qt::Horizontal, centralWidget());
    ScrollBar1->setGeometry(0, 472, 772, 17);
    // Keeps Tab and mouse clicks on the bar from taking the keyboard focus away from the buttons
    // and boxes.
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
}

void TForm1::setTabOrder()
{
    // Across the window: player entry, then the court, then the set-up panel; hidden
    // controls are passed over.
    QWidget* const chain[] = {BtnToss,   ComboBox1,   ComboBox2,    ComboBox3,
                                    ComboBox4, ComboBox5,   ComboBox6,    ComboBox7,
                                    ComboBox8, CbOneGameMatch, BtnLWin,   BtnRWin,
                                    BtnLet,    BtnNextMatch, BtnGameEnd1, BtnStartGames,
                                    ComBoServer, ComBoReceiver, BtnRightLeft, BtnGameEnd0};
    // Qt links two widgets at a time, so the loop starts at the second entry: 20 controls give 19
    // links, the first from BtnToss to ComboBox1.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
