// Saving the finished match's score sheet as a tab-separated Shift-JIS text file.

#include "app/Unit1.h"

#include "app/panels/summary_view.h"
#include "app/toolkit/path_text.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "sheet/score_file.h"

#include <QDir>
#include <QFileInfo>

using toolkit::fromPath;
using toolkit::toPath;

// The name offered for a score sheet comes from the match's date and start time, so Enter in
// the dialog can never replace the roster file, which the same save dialog also writes.
QString TForm1::proposedScoreFileName() const
{
    const engine::LocalDateTime& t = state_.MatchStartTime;
    const QString base = QStringLiteral("%1%2%3_%4%5")
                             .arg(t.year, 4, 10, QLatin1Char('0'))
                             .arg(t.month, 2, 10, QLatin1Char('0'))
                             .arg(t.day, 2, 10, QLatin1Char('0'))
                             .arg(t.hour, 2, 10, QLatin1Char('0'))
                             .arg(t.minute, 2, 10, QLatin1Char('0'));
    const QString roster = QFileInfo(toPath(settings_.rosterPath())).absoluteFilePath();
    QString name = base + QStringLiteral(".txt");
    for (int n = 2; QDir(toPath(settings_.scoreFolder())).absoluteFilePath(name) == roster; ++n)
        name = base + QStringLiteral("_%1.txt").arg(n);
    return name;
}

void TForm1::MenuSaveClick()
{
    const std::string bytes = sheet::ScoreFileBytes(state_, rosterFiles_.roster(), sheet_, summary_);

    toolkit::FileDialogOptions options;
    options.folder = toPath(settings_.scoreFolder());
    options.filters = {{ui::TextFiles.toString(), QStringLiteral("*.TXT")}};
    options.fileName = proposedScoreFileName();
    options.defaultSuffix = QStringLiteral("txt");
    options.confirmOverwrite = true;
    const std::optional<toolkit::FileChoice> choice = environment_.dialogs->SaveFile(options);
    if (!choice)
        return;
    if (!toolkit::WriteWholeFile(choice->path, bytes)) {
        environment_.dialogs->CannotCreate(choice->path);
        return;
    }
    const std::string folder = fromPath(QFileInfo(choice->path).absolutePath() + QLatin1Char('/'));
    if (folder != settings_.scoreFolder())
        settings_.warnIfNotRemembered(toPath(folder));
    settings_.setScoreFolder(folder);
}
