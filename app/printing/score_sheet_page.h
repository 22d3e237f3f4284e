#pragma once
// The score sheet as one A4 landscape page, laid out as an umpire's paper sheet. The same
// drawing goes to the printer, its preview and the PDF file.

#include "app/printing/sheet_page.h"

#include <QByteArray>
#include <QRectF>

class QPainter;

// Draws the page into `page` (device coordinates), scaled to fit with its proportions kept.
void DrawScoreSheetPage(QPainter& painter, const QRectF& page, const SheetPage& content);

// The page as a PDF document (A4 landscape, fonts embedded); empty when it could not be drawn.
QByteArray ScoreSheetPdf(const SheetPage& content);
