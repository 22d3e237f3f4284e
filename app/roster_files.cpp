#include "app/roster_files.h"

#include "app/dialogs/save_names_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/toolkit/path_text.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "roster/roster_file.h"
#include "text/cp932.h"

#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <utility>

using toolkit::fromPath;
using toolkit::toPath;

RosterFiles::RosterFiles(toolkit::Dialogs& dialogs, SettingsStore& settings)
    : dialogs_(dialogs), settings_(settings)
{
}

bool RosterFiles::load()
{
    roster_.lines.clear();
    bytes_.clear();
    utf8_ = false;
    read_ = false;
    if (!SettingsStore::isRosterFile(settings_.rosterPath())) {
        settings_.setRosterPath({});
    } else {
        const QString path = toPath(settings_.rosterPath());
        const toolkit::FileContents file = toolkit::ReadWholeFile(path, FileCap);
        if (file.status == toolkit::ReadStatus::Ok) {
            bytes_ = file.bytes;
            utf8_ = cp932::looksLikeUtf8(file.bytes);
            if (utf8_) {
                roster_.lines = roster::SplitLines(cp932::fromUtf8(file.bytes));
                // Once per file, not at every fresh match.
                if (utf8NoticeFor_ != path) {
                    utf8NoticeFor_ = path;
                    dialogs_.Warn(ui::RosterReadAsUtf8.toString().arg(path));
                }
            } else {
                roster_.lines = roster::SplitLines(file.bytes);
            }
            read_ = true;
        } else {
            // Parsed as without a roster, and not to be edited: editing a roster that could not
            // be read would replace it with nothing. The path is kept, for the file may be
            // readable again at the next fresh match.
            dialogs_.CannotOpen(path);
        }
    }
    roster::RetrievePlayers(roster_, roster_.lines);
    return read_;
}

bool RosterFiles::choose()
{
    const std::string& current = settings_.rosterPath();
    QString folder = current.empty() ? QString() : QFileInfo(toPath(current)).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = settings_.filesDir();

    toolkit::FileDialogOptions options;
    options.folder = folder;
    options.filters = {{ui::CsvFiles.toString(), QStringLiteral("*.CSV")},
                       {ui::TextFiles.toString(), QStringLiteral("*.TXT")}};
    options.filter = openFilter_;
    options.fileName = openFileName_;
    options.acceptMissingFile = true;
    const std::optional<toolkit::FileChoice> choice = dialogs_.OpenFile(options);
    if (!choice)
        return false;
    openFilter_ = choice->filter;
    openFileName_ = QFileInfo(choice->path).fileName();
    settings_.setRosterPath(fromPath(choice->path));
    settings_.warnIfNotRemembered(choice->path);
    return true;
}

// A file that cannot be written is reported and stays as it was. A file changed on disk since it
// was loaded, or one in UTF-8, is rewritten only when the umpire says so; otherwise the editor
// comes back with the edits.
bool RosterFiles::edit(RosterEditorDialog& editor)
{
    const QString path = toPath(settings_.rosterPath());
    editor.load(path, roster_.lines, roster_);
    for (;;) {
        if (dialogs_.Exec(editor) != QDialog::Accepted)
            return false;
        const toolkit::FileContents now = toolkit::ReadWholeFile(path, FileCap);
        const bool unchanged = now.status == toolkit::ReadStatus::Ok && now.bytes == bytes_;
        if (!unchanged && !dialogs_.Confirm(ui::RosterChangedOverwrite.toString().arg(path),
                                            toolkit::Button::Cancel))
            continue;
        if (unchanged && utf8_
            && !dialogs_.Confirm(ui::RewriteRosterInShiftJis.toString().arg(path),
                                 toolkit::Button::Cancel))
            continue;
        break;
    }
    if (!toolkit::WriteWholeFile(path, roster::JoinLines(editor.resultLines()))) {
        dialogs_.CannotCreate(path);
        return false;
    }
    roster_.lines.clear();
    return true;
}

void RosterFiles::addTypedNames(const roster::SetupSlots& setup, SaveNamesDialog& question)
{
    const std::string& current = settings_.rosterPath();
    question.setCanAddToCurrent(read_ && !current.empty() && QFileInfo(toPath(current)).isFile());

    switch (dialogs_.Exec(question)) {
    case SaveNamesDialog::Add:
        appendTypedNames(setup);
        return;
    case SaveNamesDialog::New: {
        toolkit::FileDialogOptions options;
        options.folder = settings_.filesDir();
        options.filters = {{ui::CsvFiles.toString(), QStringLiteral("*.CSV")}};
        // Its only filter is CSV: a name typed without an extension becomes a CSV file.
        options.defaultSuffix = QStringLiteral("csv");
        options.confirmOverwrite = true;
        const std::optional<toolkit::FileChoice> choice = dialogs_.SaveFile(options);
        if (!choice)
            return;
        std::vector<std::string> lines = roster::NewRosterLines(setup);
        std::string bytes = roster::JoinLines(lines);
        if (!toolkit::WriteWholeFile(choice->path, bytes)) {
            dialogs_.CannotCreate(choice->path);
            return;
        }
        roster_.lines = std::move(lines);
        bytes_ = std::move(bytes);
        utf8_ = false;
        settings_.setRosterPath(fromPath(choice->path));
        settings_.warnIfNotRemembered(choice->path);
        return;
    }
    default:
        return;
    }
}

// Appended to the roster as it is now, not as it was loaded: players another program added
// meanwhile stay. A file that cannot be read, was changed otherwise, or is UTF-8 is written only
// when the umpire says so.
void RosterFiles::appendTypedNames(const roster::SetupSlots& setup)
{
    const QString path = toPath(settings_.rosterPath());
    const toolkit::FileContents now = toolkit::ReadWholeFile(path, FileCap);
    std::vector<std::string> lines;
    if (now.status != toolkit::ReadStatus::Ok) {
        if (!dialogs_.Confirm(ui::RosterUnreadableWriteAnyway.toString().arg(path),
                              toolkit::Button::Cancel))
            return;
        lines = roster_.lines;
    } else {
        const bool utf8 = cp932::looksLikeUtf8(now.bytes);
        lines = roster::SplitLines(utf8 ? cp932::fromUtf8(now.bytes) : now.bytes);
        const bool onlyAppended = lines.size() >= roster_.lines.size()
            && std::equal(roster_.lines.begin(), roster_.lines.end(), lines.begin());
        if (!onlyAppended
            && !dialogs_.Confirm(ui::RosterChangedAddAnyway.toString().arg(path),
                                 toolkit::Button::Cancel))
            return;
        if (utf8
            && !dialogs_.Confirm(ui::RewriteRosterInShiftJis.toString().arg(path),
                                 toolkit::Button::Cancel))
            return;
    }
    lines = roster::LinesToAdd(std::move(lines), setup);
    std::string bytes = roster::JoinLines(lines);
    if (!toolkit::WriteWholeFile(path, bytes)) {
        dialogs_.CannotCreate(path);
        return;
    }
    roster_.lines = std::move(lines);
    bytes_ = std::move(bytes);
    utf8_ = false;
}
