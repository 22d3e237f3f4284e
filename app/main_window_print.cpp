// The score sheet on paper and as a PDF file: the same page the printer and the file get, of
// the match on the screen or of a past match.

#include "app/main_window.h"

#include "app/printing/score_sheet_page.h"
#include "app/printing/sheet_page.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/toolkit/path_text.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

#include <string_view>

void MainWindow::saveSheetPdf() { writeSheetPdf(SheetPageOf(session_), state().MatchStartTime); }

void MainWindow::printSheet() { printSheetPage(SheetPageOf(session_)); }

void MainWindow::writeSheetPdf(const SheetPage& page, const engine::LocalDateTime& start)
{
    toolkit::FileDialogOptions options;
    options.folder = toolkit::toPath(settings_.scoreFolder());
    options.filters = {{ui::PdfFiles.toString(), QStringLiteral("*.PDF")}};
    // The sheet's own proposed name, as a PDF.
    options.fileName = QFileInfo(settings_.proposedScoreFileName(start)).completeBaseName() + QStringLiteral(".pdf");
    options.defaultSuffix = QStringLiteral("pdf");
    options.confirmOverwrite = true;
    const std::optional<toolkit::FileChoice> choice = environment_.dialogs->SaveFile(options);
    if (!choice)
        return;
    // Drawn whole before the file is touched, then written beside it and renamed over it.
    const QByteArray pdf = ScoreSheetPdf(page);
    if (pdf.isEmpty()
        || !toolkit::WriteWholeFile(choice->path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
        environment_.dialogs->CannotCreate(choice->path);
    }
}

void MainWindow::printSheetPage(const SheetPage& page)
{
    // Without a printer the preview still shows the page, and its print dialog or the PDF
    // item still make a file of it.
    if (QPrinterInfo::availablePrinters().isEmpty())
        environment_.dialogs->Warn(ui::NoPrinter.toString());
    environment_.dialogs->PrintPreview(ui::PageTitle.toString(), [page](QPainter& painter, const QRectF& rect) {
        DrawScoreSheetPage(painter, rect, page);
    });
}
