// The roster in the window: loaded at every fresh match into the team and player pickers, the
// sample roster, choosing and editing another roster file.

#include "app/Unit1.h"

#include "app/dialogs/roster_editor_dialog.h"
#include "app/panels/player_entry_panel.h"

#include <QAction>

// An existing "sample.csv" may be a roster the umpire has edited since: it is kept and made
// current rather than overwritten.
void TForm1::MakeSampleCsv() { settings_.writeSampleRoster(); }

// The last steps of a fresh match: the roster file read again, parsed, and the pickers refilled.
// The editor stays off while the file is read, and after a read that failed.
void TForm1::loadRoster()
{
    MenuE1->setEnabled(false);
    MenuE1->setEnabled(rosterFiles_.load());
    entry_->offerRoster(rosterFiles_.roster());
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
