/*
 * Saves results and prints score sheets on request, with toolkit::Dialogs handling the questions
 * and messages. Both saving paths ask for a target through chooseFile, which shares one remembered
 * folder between CSV and PDF, then write the whole file at once. PDF and paper first replay the
 * result into a fresh MatchSession and draw the page from that session.
 */
#include "desk/result_files.h"

#include "app/printing/score_sheet_page.h"
#include "app/printing/sheet_page.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "desk/board/match_result.h"
#include "desk/desk_texts.h"
#include "match/match_session.h"
#include "text/cp932.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

#include <optional>

ResultFiles::ResultFiles(toolkit::Dialogs& dialogs, QString folder) : dialogs_(dialogs), folder_(std::move(folder)) {}

std::optional<QString> ResultFiles::chooseFile(const QString& name, QStringView filterName, const QString& pattern,
                                               const QString& suffix)
{
    toolkit::FileDialogOptions options;
    options.folder = folder_;
    options.filters = {{filterName.toString(), pattern}};
    options.fileName = name;
    options.defaultSuffix = suffix;
    options.confirmOverwrite = true;
    const std::optional<toolkit::FileChoice> choice = dialogs_.SaveFile(options);
    if (!choice)
        return std::nullopt;
    // Remembered as soon as a file is chosen, so the next dialog opens there even if the write
    // then fails. Cancelling leaves the folder as it was.
    folder_ = QFileInfo(choice->path).absolutePath();
    return choice->path;
}

bool ResultFiles::saveCsv(const std::vector<desk::ResultRow>& rows, desk::CsvEncoding encoding)
{
    const std::optional<QString> path =
        chooseFile(desk::ui::ResultsFileName.toString(), desk::ui::CsvFiles, QStringLiteral("*.csv"), QStringLiteral("csv"));
    if (!path)
        return false;
    if (toolkit::WriteWholeFile(*path, desk::ResultsCsv(rows, encoding)))
        return true;
    dialogs_.CannotCreate(*path);
    return false;
}

namespace {

// The proposed name of a result's sheet: its match number when it has one, else its end.
QString SheetName(const desk::MatchResult& result)
{
    // The fields are padded with zeros: month 3, day 5 at 9:07 gives 0305_0907 after the year. A
    // match number A/1 goes in front as A_1.
    const engine::LocalDateTime& t = result.end;
    QString name = QString::asprintf("%04d%02d%02d_%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
    if (!result.matchNumber.empty())
        name = cp932::toScreen(result.matchNumber) + QLatin1Char('_') + name;
    // A match number may hold what a file name cannot.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name + QStringLiteral(".pdf");
}

}  // namespace

bool ResultFiles::savePdf(const desk::MatchResult& result)
{
    match::MatchSession session;
    // Replayed before the dialog opens, so nobody picks a file for a result that cannot be drawn.
    if (!desk::ReplayResult(result, session)) {
        dialogs_.Warn(desk::ui::ResultUnreadable.toString());
        return false;
    }
    const std::optional<QString> path =
        chooseFile(SheetName(result), desk::ui::PdfFiles, QStringLiteral("*.pdf"), QStringLiteral("pdf"));
    if (!path)
        return false;
    // Drawn whole before the file is touched.
    const QByteArray pdf = ScoreSheetPdf(SheetPageOf(session));
    // An empty array means no sheet was made; the file is then left alone and the same message is
    // shown as for a failed write.
    if (!pdf.isEmpty()
        && toolkit::WriteWholeFile(*path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        return true;
    dialogs_.CannotCreate(*path);
    return false;
}

void ResultFiles::print(const desk::MatchResult& result)
{
    match::MatchSession session;
    if (!desk::ReplayResult(result, session)) {
        dialogs_.Warn(desk::ui::ResultUnreadable.toString());
        return;
    }
    const SheetPage page = SheetPageOf(session);
    if (QPrinterInfo::availablePrinters().isEmpty())
        dialogs_.Warn(::ui::NoPrinter.toString());
    // The page is captured by value, so the drawing function holds its own copy and does not
    // depend on this function's locals. The preview opens even after the warning about missing
    // printers.
    dialogs_.PrintPreview(::ui::PageTitle.toString(),
                          [page](QPainter& painter, const QRectF& rect) { DrawScoreSheetPage(painter, rect, page); });
}
