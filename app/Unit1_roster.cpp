// The roster in the window: loaded at every fresh match into the team and player pickers, the
// sample roster, choosing and editing another roster file.

#include "app/Unit1.h"

#include "app/dialogs/roster_editor_dialog.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/combo_box.h"
#include "roster/pickers.h"

#include <QAction>

const std::array<toolkit::ComboBox*, 4>& TForm1::teamBoxes() const { return entry_->teamBoxes(); }

const std::array<toolkit::ComboBox*, 4>& TForm1::playerBoxes() const { return entry_->playerBoxes(); }

// An existing "sample.csv" may be a roster the umpire has edited since: it is kept and made
// current rather than overwritten.
void TForm1::MakeSampleCsv() { settings_.writeSampleRoster(); }

// The last steps of a fresh match: the roster file read again, parsed, and the pickers refilled.
// The editor stays off while the file is read, and after a read that failed.
void TForm1::loadRoster()
{
    MenuE1->setEnabled(false);
    MenuE1->setEnabled(rosterFiles_.load());
    SetClubs();
    SetNames(0);
}

void TForm1::SetClubs()
{
    const std::vector<std::string> teams = roster::TeamList(rosterFiles_.roster());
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
        players[p]->SetItems(roster::PlayerList(rosterFiles_.roster(), teams[p]->Text()));
        players[p]->SetItemIndex(0);
        return;
    }
    const auto fills = roster::FillPlayerBoxes(
        rosterFiles_.roster(), {teams[0]->Text(), teams[1]->Text(), teams[2]->Text(), teams[3]->Text()});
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
    if (rosterFiles_.choose())
        StartAMatch();
}

// The roster file rewritten from the editor's grid, then a fresh match with it. When it is not
// written, the match being set up stays as it was.
void TForm1::MenuE1Click()
{
    if (rosterFiles_.edit(*rosterEditorDialog))
        StartAMatch();
}
