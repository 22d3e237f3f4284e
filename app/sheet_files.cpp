#include "app/sheet_files.h"

#include "app/journal_keeper.h"
#include "app/printing/score_sheet_page.h"
#include "app/printing/sheet_page.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/toolkit/path_text.h"
#include "app/window_environment.h"
#include "match/match_session.h"
#include "matchjson/match_json.h"
#include "sheet/score_file.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

#include <algorithm>
#include <optional>
#include <string_view>

using toolkit::fromPath;
using toolkit::toPath;

SheetFiles::SheetFiles(match::MatchSession& session, const JournalKeeper& keeper, SettingsStore& settings,
                       const WindowEnvironment& environment, QObject* parent)
    : QObject(parent), session_(session), keeper_(keeper), settings_(settings), environment_(environment)
{
    saveScoreSheetAction_ = new QAction(ui::SaveSheet.toString(), this);
    saveSheetPdfAction_ = new QAction(ui::SaveSheetPdf.toString(), this);
    printSheetAction_ = new QAction(ui::PrintSheet.toString(), this);
    exportMatchAction_ = new QAction(ui::ExportMatch.toString(), this);
    // Whatever opens or closes the sheet's save does the same to its PDF, its printing and the
    // match file.
    connect(saveScoreSheetAction_, &QAction::enabledChanged, this, [this](bool enabled) {
        saveSheetPdfAction_->setEnabled(enabled);
        printSheetAction_->setEnabled(enabled);
        exportMatchAction_->setEnabled(enabled);
    });

    connect(saveScoreSheetAction_, &QAction::triggered, this, &SheetFiles::saveScoreSheet);
    connect(saveSheetPdfAction_, &QAction::triggered, this,
            [this] { writeSheetPdf(SheetPageOf(session_), session_.state().MatchStartTime); });
    connect(printSheetAction_, &QAction::triggered, this, [this] { printSheetPage(SheetPageOf(session_)); });
    connect(exportMatchAction_, &QAction::triggered, this,
            [this] { exportMatch(keeper_.presses(), session_.state().MatchStartTime); });
}

void SheetFiles::stepShown(match::MatchStep step)
{
    saveScoreSheetAction_->setEnabled(step == match::MatchStep::MatchOver);
}

void SheetFiles::saveScoreSheet()
{
    const std::string bytes =
        sheet::ScoreFileBytes(session_.state(), session_.teams(), session_.sheet(), session_.summary());
    writeScoreSheet(bytes, session_.state().MatchStartTime, [this] { session_.markSaved(environment_.localNow()); });
}

void SheetFiles::writeScoreSheet(const std::string& bytes, const engine::LocalDateTime& start,
                                 const std::function<void()>& saved)
{
    toolkit::FileDialogOptions options;
    options.folder = sheetFolder();
    options.filters = {{ui::TextFiles.toString(), QStringLiteral("*.TXT")}};
    options.fileName = settings_.proposedScoreFileName(start, options.folder);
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
    // The folder offered is offered again: only another one is the umpire's choice to keep.
    if (folder == settings_.scoreFolder() || folder == fromPath(options.folder))
        return;
    settings_.warnIfNotRemembered(toPath(folder));
    settings_.setScoreFolder(folder);
    settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
}

void SheetFiles::writeSheetPdf(const SheetPage& page, const engine::LocalDateTime& start)
{
    toolkit::FileDialogOptions options;
    options.folder = sheetFolder();
    options.filters = {{ui::PdfFiles.toString(), QStringLiteral("*.PDF")}};
    // The sheet's own proposed name, as a PDF.
    options.fileName =
        QFileInfo(settings_.proposedScoreFileName(start, options.folder)).completeBaseName() + QStringLiteral(".pdf");
    options.defaultSuffix = QStringLiteral("pdf");
    options.confirmOverwrite = true;
    const std::optional<toolkit::FileChoice> choice = environment_.dialogs->SaveFile(options);
    if (!choice)
        return;
    // Drawn whole before the file is touched, then written beside it and renamed over it.
    const QByteArray pdf = ScoreSheetPdf(page);
    if (pdf.isEmpty()
        || !toolkit::WriteWholeFile(choice->path,
                                    std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
        environment_.dialogs->CannotCreate(choice->path);
    }
}

namespace {

// A folder of the path whose name starts with a dot, which file managers and save dialogs hide.
bool UnderHiddenFolder(const QString& path)
{
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(),
                       [](const QString& part) { return part.startsWith(QLatin1Char('.')) && part != QLatin1String(".."); });
}

}  // namespace

// Sheets are the umpire's documents, to be found again: unless he has chosen a folder for them,
// "スコラン" in his documents folder, made when first offered. The program's own folder under a
// hidden path (where scripts/start.sh installs it) counts as no choice.
QString SheetFiles::sheetFolder() const
{
    const QString held = toPath(settings_.scoreFolder());
    const bool hiddenProgramFolder = settings_.scoreFolder() == settings_.paths().exeDir && UnderHiddenFolder(held);
    if (environment_.documentsFolder.isEmpty() || (settings_.scoreFolderChosen() && !hiddenProgramFolder))
        return held;
    const QString documents = QDir(environment_.documentsFolder).filePath(QStringLiteral("スコラン"));
    // One that cannot be made leaves the old place: the dialog can still go anywhere.
    if (!QDir().mkpath(documents))
        return held;
    return documents + QLatin1Char('/');
}

void SheetFiles::printSheetPage(const SheetPage& page)
{
    // Without a printer the preview still shows the page, and its print dialog or the PDF
    // item still make a file of it.
    if (QPrinterInfo::availablePrinters().isEmpty())
        environment_.dialogs->Warn(ui::NoPrinter.toString());
    environment_.dialogs->PrintPreview(ui::PageTitle.toString(), [page](QPainter& painter, const QRectF& rect) {
        DrawScoreSheetPage(painter, rect, page);
    });
}

void SheetFiles::exportMatch(const std::vector<journal::Entry>& presses, const engine::LocalDateTime& start)
{
    // Presses that replayed once replay again; nothing is offered otherwise.
    const std::optional<std::string> bytes = matchjson::WriteMatchJson(presses);
    if (!bytes)
        return;
    toolkit::FileDialogOptions options;
    options.folder = sheetFolder();
    QString name = settings_.proposedScoreFileName(start, options.folder);
    name.chop(QStringLiteral(".txt").size());
    options.filters = {{ui::JsonFiles.toString(), QStringLiteral("*.json")}};
    options.fileName = name + QStringLiteral(".json");
    options.defaultSuffix = QStringLiteral("json");
    options.confirmOverwrite = true;
    const std::optional<toolkit::FileChoice> choice = environment_.dialogs->SaveFile(options);
    if (!choice)
        return;
    if (!toolkit::WriteWholeFile(choice->path, *bytes))
        environment_.dialogs->CannotCreate(choice->path);
}
