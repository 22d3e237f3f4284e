#include "app/panels/summary_view.h"

#include "app/toolkit/controls.h"
#include "app/pictures/score_table.h"
#include "text/cp932.h"

#include <QLabel>

namespace {

constexpr QPoint Place(229, 208);
// The table's second half, with one result row, stands this far above the panel's top.
constexpr int OneGameTableTop = -53;

}  // namespace

SummaryView::SummaryView(QWidget* parent) : toolkit::Panel(parent)
{
    setObjectName(QStringLiteral("summary"));
    setGeometry(Place.x(), Place.y(), 305, 53);
    table_ = toolkit::MakePicture(this, 0, 0, pictures::ScoreTable());
    table_->setObjectName(QStringLiteral("tablePicture"));
    static const char* const names[CellCount] = {
        "nameLabel1",   "nameLabel2",   "gamesWonLabel1", "resultLabel1", "resultLabel2",
        "resultLabel3", "gamesWonLabel2", "nameLabel3",   "nameLabel4"};
    for (std::size_t i = 0; i < CellCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(names[i]));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        cells_[i] = label;
    }
    nameLabels_ = {cells_[0], cells_[1], cells_[7], cells_[8]};
    gamesWonLabels_ = {cells_[2], cells_[6]};
    resultLabels_ = {cells_[3], cells_[4], cells_[5]};
}

void SummaryView::clearForMatch()
{
    hide();
    move(Place);
}

void SummaryView::showTable(bool oneGameMatch)
{
    table_->move(0, oneGameMatch ? OneGameTableTop : 0);
    show();
}

void SummaryView::layOut(const std::array<std::string, 4>& names)
{
    // The cells of the table picture, in the order the cells are made: pair 1's names, its
    // games won, the three results, pair 2's games won, pair 2's names.
    static constexpr QRect cellRects[CellCount] = {
        {1, 1, 101, 25},   {1, 27, 101, 25},  {103, 1, 24, 51},  {128, 1, 49, 16}, {128, 18, 49, 17},
        {128, 36, 49, 16}, {178, 1, 24, 51},  {203, 1, 101, 25}, {203, 27, 101, 25}};
    // The cells take their places only now: until the first game they have no size.
    for (std::size_t i = 0; i < CellCount; ++i) {
        cells_[i]->setGeometry(cellRects[i]);
        cells_[i]->clear();
    }
    for (std::size_t p = 0; p < 4; ++p)
        nameLabels_[p]->setText(cp932::toScreen(names[p]));
}

void SummaryView::showSummary(const sheet::Summary& summary)
{
    gamesWonLabels_[0]->setText(cp932::toScreen(summary.gamesWonPair1));
    gamesWonLabels_[1]->setText(cp932::toScreen(summary.gamesWonPair2));
    for (std::size_t game = 0; game < resultLabels_.size(); ++game)
        resultLabels_[game]->setText(cp932::toScreen(summary.games[game]));
}
