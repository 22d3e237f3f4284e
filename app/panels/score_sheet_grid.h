#pragma once

#include "sheet/score_sheet.h"
#include "sheet/sheet_geometry.h"

#include <QWidget>

class QFont;
class QMouseEvent;
class QPaintEvent;

// The score sheet as painted: rows 0..13 of the score sheet, painted with the designed geometry. The main
// window writes the sheet, calls update() and moves this widget to x = -scroll position
// inside its 769-pixel panel.
//
// The sheet must outlive the widget.
//
// A plain painted widget: it has no current cell, so no shown cell can ever look selected
// and nothing can be edited. That is all the sheet's parked selection (rows 14..17) was for.
class ScoreSheetGrid : public QWidget {
    Q_OBJECT

public:
    ScoreSheetGrid(const sheet::ScoreSheet& sheet, const QFont& font, QWidget* parent = nullptr);

    // Column and row sizes of the match; the widget takes the sheet's width and height, or only
    // the names column's width (with its rule) once it shows the names alone.
    void setSheetGeometry(const sheet::SheetGeometry& geometry);
    // The names column alone, to stay at the left while the whole sheet scrolls under it.
    void showNamesOnly();
    const sheet::SheetGeometry& sheetGeometry() const { return geometry_; }

    // Repaints one cell: a rally writes one, and a whole sheet costs most of a rally's time.
    void updateCell(const sheet::CellAt& cell);

signals:
    // A cell was clicked with the left button: how the umpire picks a rally to correct.
    void cellClicked(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const sheet::ScoreSheet& sheet_;
    sheet::SheetGeometry geometry_;
    bool namesOnly_ = false;
};

