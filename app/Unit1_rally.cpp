// Rallies, undo and judging, and the views drawn from the current record: the court, the
// score sheet and the summary.

#include "app/Unit1.h"

#include "app/panel.h"
#include "app/pictures/fonts.h"
#include "text/cp932.h"
#include "app/views/name_width.h"
#include "app/views/score_sheet_grid.h"
#include "engine/countdown.h"
#include "engine/rally.h"
#include "sheet/court_layout.h"
#include "sheet/sheet_geometry.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int InfoLeft = 546;
constexpr int InfoTop = 12;
constexpr int DesignedLineHeight = 12;  // the 12-pixel font's line as designed, not as measured

QString number(int value) { return QString::number(value); }

}  // namespace

void TForm1::BtnLWinClick()
{
    LabelInfo->hide();
    LabelInfo2->hide();
    Timer1->stop();
    if (!engine::LeftWins(state_))
        return;
    ShowStatus(state_.CurrentRally);
    JudgeStatus(state_.CurrentRally);
}

void TForm1::BtnRWinClick()
{
    LabelInfo->hide();
    LabelInfo2->hide();
    Timer1->stop();
    if (!engine::RightWins(state_))
        return;
    ShowStatus(state_.CurrentRally);
    JudgeStatus(state_.CurrentRally);
}

// Undo leaves a running countdown and the end-change notice alone.
void TForm1::BtnLetClick()
{
    const int removed = engine::Undo(state_);
    if (removed == 0)
        return;
    sheet_.ClearRallyColumn(state_.GameNo, removed);
    StringGrid1->update();
    ShowStatus(state_.CurrentRally);
    JudgeStatus(state_.CurrentRally);
}

void TForm1::ShowStatus(int rally)
{
    const engine::RallyRecord& record = state_.RallyLog[static_cast<std::size_t>(rally)];
    QLabel* const nameLabels[] = {LabelLF, LabelLB, LabelRF, LabelRB};
    for (std::size_t p = 0; p < 4; ++p) {
        if (record.Position[p] < 4)
            nameLabels[record.Position[p]]->setText(cp932::toScreen(state_.PlayerNames[p]));
    }

    QLabel* const arrows[] = {ImageLF, ImageLB, ImageRF, ImageRB};
    if (record.ServerPosition < 4) {
        const sheet::Point block =
            sheet::ServeBlockInPanel(static_cast<engine::Court>(record.ServerPosition));
        ImageServe->move(block.x, block.y);
        for (QLabel* arrow : arrows)
            arrow->setVisible(arrow == arrows[record.ServerPosition]);
    }
    ImageServe->show();
    if (rally > 0)
        BtnLet->setEnabled(true);
    PanelLP->setCaption(number(record.LeftScore));
    PanelRP->setCaption(number(record.RightScore));

    if (const auto cell = sheet_.WriteRallyCell(state_, rally))
        StringGrid1->updateCell(*cell);
    ScrollBar1->setValue(sheet::ScrollAfterRally(ScrollBar1->value(), ScrollBar1->maximum(), record));
}

void TForm1::showInfo(const std::string& message)
{
    LabelInfo->setText(cp932::toLabel(message));
    LabelInfo->adjustSize();
    LabelInfo->move(InfoLeft, InfoTop);
    LabelInfo->show();
}

void TForm1::JudgeStatus(int rally)
{
    LabelInfo->clear();
    LabelInfo->hide();
    const engine::Judgement judgement = engine::JudgeStatus(state_, rally, now());
    if (judgement.countdownStarted)
        Timer1->start(1000);
    if (judgement.endsChanged) {
        ShowStatus(rally);
        LabelInfo2->show();
    }
    showInfo(judgement.message);
    if (judgement.gameOver)
        applyGameEnd(judgement);
}

void TForm1::applyGameEnd(const engine::Judgement& judgement)
{
    sheet_.WriteGameTotals(judgement.endedGame, judgement.lastRally);
    StringGrid1->update();
    for (QLabel* mark : {ImageServe, ImageLF, ImageLB, ImageRF, ImageRB})
        mark->hide();
    for (QPushButton* button : {BtnLWin, BtnRWin, BtnLet})
        button->setEnabled(false);
    summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, judgement.endedGame);
    LabelST3->setText(cp932::toScreen(summary_.gamesWonPair1));
    LabelST7->setText(cp932::toScreen(summary_.gamesWonPair2));
    ShowResults(judgement.endedGame);

    if (judgement.nextGame)
        RestartAGame();
    if (judgement.matchOver) {
        BtnGameEnd1->hide();
        BtnNextMatch->show();
        MenuSave->setEnabled(true);
        BtnNextMatch->setFocus();
        AddNameOrNot();  // the label still reads "ゲーム終了" meanwhile
    }
    showInfo(judgement.finalMessage);
}

void TForm1::countdownTick()
{
    const engine::Tick tick = engine::TickCountdown(state_);
    LabelInfo->setText(cp932::toLabel(tick.caption));
    LabelInfo->adjustSize();
    LabelInfo->move(InfoLeft, InfoTop);
    if (tick.stop)
        Timer1->stop();
}

void TForm1::SetScoreSheet()
{
    sheet_.LayOutFirstGame(state_);
    const QFont sheetFont = UiFont(12);
    const sheet::SheetGeometry geometry =
        sheet::MakeSheetGeometry(sheet::NameRoom(views::widestName(sheetFont, state_.PlayerNames)),
                                DesignedLineHeight);
    StringGrid1->setSheetGeometry(geometry);
    StringGrid1->update();

    PanelSheet3->setGeometry(PanelSheet3->x(), sheet::SheetPanelTop(ClientHeight, geometry.Height()),
                             PanelSheet3->width(), geometry.Height());
    PanelSheet3->show();

    const sheet::ScrollBarLayout bar = sheet::MakeScrollBarLayout(geometry.Width(), ClientWidth);
    ScrollBar1->setRange(bar.minimum, bar.maximum);
    ScrollBar1->setSingleStep(bar.smallStep);
    ScrollBar1->setPageStep(bar.largeStep);
    ScrollBar1->setGeometry(bar.left, ScrollBar1->y(), bar.width, ScrollBar1->height());
    ScrollBar1->show();

    struct SummaryCell {
        QLabel* label;
        QRect geometry;
    };
    const SummaryCell cells[] = {
        {LabelST1, {1, 1, 101, 25}},  {LabelST2, {1, 27, 101, 25}}, {LabelST3, {103, 1, 24, 51}},
        {LabelST4, {128, 1, 49, 16}}, {LabelST5, {128, 18, 49, 17}}, {LabelST6, {128, 36, 49, 16}},
        {LabelST7, {178, 1, 24, 51}}, {LabelST8, {203, 1, 101, 25}}, {LabelST9, {203, 27, 101, 25}},
    };
    summary_ = {};
    for (const SummaryCell& cell : cells) {
        cell.label->setGeometry(cell.geometry);
        cell.label->clear();
    }
    LabelST1->setText(cp932::toScreen(state_.PlayerNames[0]));
    LabelST2->setText(cp932::toScreen(state_.PlayerNames[1]));
    LabelST8->setText(cp932::toScreen(state_.PlayerNames[2]));
    LabelST9->setText(cp932::toScreen(state_.PlayerNames[3]));
}

void TForm1::ShowResults(int game)
{
    QLabel* const results[] = {LabelST4, LabelST5, LabelST6};
    if (game < 0 || game > 2)
        return;
    results[game]->setText(cp932::toScreen(summary_.games[static_cast<std::size_t>(game)]));
}

void TForm1::ScrollBar1Change(int position) { StringGrid1->move(-position, 0); }
