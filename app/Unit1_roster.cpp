// The roster: loading it at every fresh match, the team and player pickers, the sample roster,
// choosing another roster file.

#include "app/Unit1.h"

#include "app/Unit4.h"
#include "app/path_text.h"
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

bool TForm1::isRosterFile(const std::string& path)
{
    if (path.empty())
        return false;
    const QFileInfo info(toPath(path));
    return info.exists() && !info.isDir();
}

std::array<toolkit::ComboBox*, 4> TForm1::teamBoxes() const
{
    return {ComboBox1, ComboBox3, ComboBox5, ComboBox7};
}

std::array<toolkit::ComboBox*, 4> TForm1::playerBoxes() const
{
    return {ComboBox2, ComboBox4, ComboBox6, ComboBox8};
}

// An existing "sample.csv" may be a roster the umpire has edited since: it is kept and made
// current rather than overwritten.
void TForm1::MakeSampleCsv()
{
    rosterPath_ = fromPath(filesDir_ + QStringLiteral("sample.csv"));
    const QString path = toPath(rosterPath_);
    if (isRosterFile(rosterPath_))
        return;
    roster_.lines = roster::SampleRosterLines();
    if (!toolkit::WriteWholeFile(path, roster::JoinLines(roster_.lines)))
        environment_.dialogs->CannotCreate(path);
    roster_.lines.clear();
}

// The last steps of a fresh match: the roster file read again, parsed, and the pickers refilled.
void TForm1::loadRoster()
{
    roster_.lines.clear();
    rosterBytes_.clear();
    rosterUtf8_ = false;
    rosterRead_ = false;
    MenuE1->setEnabled(false);
    if (!isRosterFile(rosterPath_)) {
        rosterPath_.clear();
    } else {
        const QString path = toPath(rosterPath_);
        const toolkit::FileContents file = toolkit::ReadWholeFile(path, RosterFileCap);
        if (file.status == toolkit::ReadStatus::Ok) {
            rosterBytes_ = file.bytes;
            rosterUtf8_ = cp932::looksLikeUtf8(file.bytes);
            if (rosterUtf8_) {
                roster_.lines = roster::SplitLines(cp932::fromUtf8(file.bytes));
                // Once per file, not at every fresh match.
                if (utf8NoticeFor_ != path) {
                    utf8NoticeFor_ = path;
                    environment_.dialogs->Warn(ui::RosterReadAsUtf8.toString().arg(path));
                }
            } else {
                roster_.lines = roster::SplitLines(file.bytes);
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
    roster::RetrievePlayers(roster_, roster_.lines);
    SetClubs();
    SetNames(0);
}

void TForm1::SetClubs()
{
    const std::vector<std::string> teams = roster::TeamList(roster_);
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
        players[p]->SetItems(roster::PlayerList(roster_, teams[p]->Text()));
        players[p]->SetItemIndex(0);
        return;
    }
    const auto fills = roster::FillPlayerBoxes(
        roster_, {teams[0]->Text(), teams[1]->Text(), teams[2]->Text(), teams[3]->Text()});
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

void TForm1::ComboBox1Change() { teamChanged(0); }
void TForm1::ComboBox3Change() { teamChanged(1); }
void TForm1::ComboBox5Change() { teamChanged(2); }
void TForm1::ComboBox7Change() { teamChanged(3); }

void TForm1::MenuS1Click()
{
    const QFileInfo current(toPath(rosterPath_));
    QString folder = rosterPath_.empty() ? QString() : current.absolutePath();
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
    rosterPath_ = fromPath(choice->path);
    warnIfNotRemembered(choice->path);
    StartAMatch();
}

// The roster file rewritten from the editor's grid, then a fresh match with it. A file that
// cannot be written is reported and stays as it was; so does the match being set up. A file
// changed on disk since it was loaded, or one in UTF-8, is rewritten only when the umpire says
// so; otherwise the editor comes back with the edits.
void TForm1::MenuE1Click()
{
    if (Form4 == nullptr)
        return;
    const QString path = toPath(rosterPath_);
    Form4->Open(path, roster_.lines, roster_);
    for (;;) {
        if (environment_.dialogs->Exec(*Form4) != QDialog::Accepted)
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
    if (!toolkit::WriteWholeFile(path, roster::JoinLines(Form4->ResultLines()))) {
        environment_.dialogs->CannotCreate(path);
        return;
    }
    roster_.lines.clear();
    StartAMatch();
}

// The settings file holds paths in Shift-JIS: one it cannot spell is forgotten at close.
void TForm1::warnIfNotRemembered(const QString& path)
{
    if (!cp932::canEncode(path))
        environment_.dialogs->Warn(ui::PathNotRemembered.toString().arg(path));
}
