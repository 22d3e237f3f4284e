// The match file: a match's presses and what they made, written as JSON for other programs,
// from the menu for the match on the screen and from the past matches.

#include "app/main_window.h"

#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/toolkit/path_text.h"
#include "matchjson/match_json.h"

#include <optional>
#include <string>

void MainWindow::exportMatch(const std::vector<journal::Entry>& presses, const engine::LocalDateTime& start)
{
    // Presses that replayed once replay again; nothing is offered otherwise.
    const std::optional<std::string> bytes = matchjson::WriteMatchJson(presses);
    if (!bytes)
        return;
    QString name = settings_.proposedScoreFileName(start);
    name.chop(QStringLiteral(".txt").size());
    toolkit::FileDialogOptions options;
    options.folder = toolkit::toPath(settings_.scoreFolder());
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
