// The roster: loading it at every fresh match, the team and player pickers, the sample roster,
// choosing another roster file.

#include "app/Unit1.h"

#include "app/dialogs/roster_editor_dialog.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/path_text.h"
#include "app/screen_texts.h"
#include "text/cp932.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "roster/player_lists.h"
#include "roster/retrieve_players.h"
#include "roster/roster_lines.h"
#include "roster/sample_roster.h"
#include "roster/team_list.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

using toolkit::fromPath;
using toolkit::toPath;

bool TForm1::isRosterFile(const std::string& path)
{
    if (path.empty())
        return false;
    const QFileInfo info(toPath(path));
    return info.exists() && !info.isDir();
}

const std::array<toolkit::ComboBox*, 4>& TForm1::teamBoxes() const { return entry_->teamBoxes(); }

const std::array<toolkit::ComboBox*, 4>& TForm1::playerBoxes() const { return entry_->playerBoxes(); }

// An existing "sample.csv" may be a roster the umpire has edited since: it is kept and made
// current rather than overwritten.
void TForm1::MakeSampleCsv()
{
    state_.PlayersListPath = fromPath(filesDir_ + QStringLiteral("sample.csv"));
    const QString path = toPath(state_.PlayersListPath);
    if (isRosterFile(state_.PlayersListPath))
        return;
    state_.RosterLines = roster::SampleRosterLines();
    if (!toolkit::WriteWholeFile(path, roster::JoinLines(state_.RosterLines)))
        environment_.dialogs->CannotCreate(path);
    state_.RosterLines.clear();
}

// The last steps of a fresh match: the roster file read again, parsed, and the pickers refilled.
void TForm1::loadRoster()
{
    state_.RosterLines.clear();
    rosterBytes_.clear();
    rosterUtf8_ = false;
    rosterRead_ = false;
    MenuE1->setEnabled(false);
    if (!isRosterFile(state_.PlayersListPath)) {
        state_.PlayersListPath.clear();
    } else {
        const QString path = toPath(state_.PlayersListPath);
        const toolkit::FileContents file = toolkit::ReadWholeFile(path, RosterFileCap);
        if (file.status == toolkit::ReadStatus::Ok) {
            rosterBytes_ = file.bytes;
            rosterUtf8_ = cp932::looksLikeUtf8(file.bytes);
            if (rosterUtf8_) {
                state_.RosterLines = roster::SplitLines(cp932::fromUtf8(file.bytes));
                // Once per file, not at every fresh match.
                if (utf8NoticeFor_ != path) {
                    utf8NoticeFor_ = path;
                    environment_.dialogs->Warn(ui::RosterReadAsUtf8.toString().arg(path));
                }
            } else {
                state_.RosterLines = roster::SplitLines(file.bytes);
            }
            rosterRead_ = true;
            MenuE1->setEnabled(true);
        } else {
            // The pickers are filled as without a roster, and the editor stays off: editing a
            // roster that could not be read would replace it with nothing. The path is kept,
            // for the file may be readable again at the next fresh match.
            environment_.dialogs->CannotOpen(path);
        }
    }
    roster::RetrievePlayers(state_, state_.RosterLines);
    SetClubs();
    SetNames(0);
}

void TForm1::SetClubs()
{
    const std::vector<std::string> teams = roster::TeamList(state_);
    for (toolkit::ComboBox* box : teamBoxes()) {
        box->SetItems(teams);
        box->SetItemIndex(0);
    }
}

void TForm1::SetNames(int k)
{
    const auto teams = teamBoxes();
    const auto players = playerBoxes();
    if (k >= 1 && k <= 4) {
        const auto p = static_cast<std::size_t>(k - 1);
        players[p]->SetItems(roster::PlayerList(state_, teams[p]->Text()));
        players[p]->SetItemIndex(0);
        return;
    }
    const auto fills = roster::FillPlayerBoxes(
        state_, {teams[0]->Text(), teams[1]->Text(), teams[2]->Text(), teams[3]->Text()});
    for (std::size_t p = 0; p < 4; ++p) {
        players[p]->SetItems(fills[p].items);
        players[p]->SetItemIndex(fills[p].itemIndex);
    }
}

// A picked player follows his team box to the first player of the new team; a typed name stays.
void TForm1::teamChanged(int player)
{
    if (playerBoxes()[static_cast<std::size_t>(player)]->ItemIndex() >= 0)
        SetNames(player + 1);
}


void TForm1::MenuS1Click()
{
    const QFileInfo current(toPath(state_.PlayersListPath));
    QString folder = state_.PlayersListPath.empty() ? QString() : current.absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = filesDir_;

    toolkit::FileDialogOptions options;
    options.folder = folder;
    options.filters = {{ui::CsvFiles.toString(), QStringLiteral("*.CSV")},
                       {ui::TextFiles.toString(), QStringLiteral("*.TXT")}};
    options.filter = openFilter_;
    options.fileName = openFileName_;
    options.acceptMissingFile = true;
    const std::optional<toolkit::FileChoice> choice = environment_.dialogs->OpenFile(options);
    if (!choice)
        return;
    openFilter_ = choice->filter;
    openFileName_ = QFileInfo(choice->path).fileName();
    state_.PlayersListPath = fromPath(choice->path);
    warnIfNotRemembered(choice->path);
    StartAMatch();
}

// The roster file rewritten from the editor's grid, then a fresh match with it. A file that
// cannot be written is reported and stays as it was; so does the match being set up. A file
// changed on disk since it was loaded, or one in UTF-8, is rewritten only when the umpire says
// so; otherwise the editor comes back with the edits.
void TForm1::MenuE1Click()
{
    if (rosterEditorDialog == nullptr)
        return;
    const QString path = toPath(state_.PlayersListPath);
    rosterEditorDialog->load(path, state_.RosterLines, state_);
    for (;;) {
        if (environment_.dialogs->Exec(*rosterEditorDialog) != QDialog::Accepted)
            return;
        const toolkit::FileContents now = toolkit::ReadWholeFile(path, RosterFileCap);
        const bool unchanged = now.status == toolkit::ReadStatus::Ok && now.bytes == rosterBytes_;
        if (!unchanged && !environment_.dialogs->Confirm(ui::RosterChangedOverwrite.toString().arg(path),
                                                         toolkit::Button::Cancel))
            continue;
        if (unchanged && rosterUtf8_
            && !environment_.dialogs->Confirm(ui::RewriteRosterInShiftJis.toString().arg(path),
                                              toolkit::Button::Cancel))
            continue;
        break;
    }
    if (!toolkit::WriteWholeFile(path, roster::JoinLines(rosterEditorDialog->resultLines()))) {
        environment_.dialogs->CannotCreate(path);
        return;
    }
    state_.RosterLines.clear();
    StartAMatch();
}

// The settings file holds paths in Shift-JIS: one it cannot spell is forgotten at close.
void TForm1::warnIfNotRemembered(const QString& path)
{
    if (!cp932::canEncode(path))
        environment_.dialogs->Warn(ui::PathNotRemembered.toString().arg(path));
}
