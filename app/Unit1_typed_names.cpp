// Names typed instead of picked, offered for saving when a match ends or is abandoned: appended
// to the current roster, or written into a new roster that becomes current.

#include "app/Unit1.h"

#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/toolkit/path_text.h"
#include "app/screen_texts.h"
#include "text/cp932.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/dialogs.h"
#include "roster/typed_names.h"


using toolkit::fromPath;
using toolkit::toPath;

void TForm1::AddNameOrNot()
{
    const roster::SetupSlots setup = entry_->setupSlots();
    if (!roster::HasTypedName(setup))
        return;
    rosterFiles_.addTypedNames(setup, *saveNamesDialog);
}

void TForm1::MenuT1Click()
{
    intervalsDialog->prepare(state_.IntervalElevenPoint, state_.IntervalInterGame, state_.IntervalBeforeFinal);
    if (environment_.dialogs->Exec(*intervalsDialog) != QDialog::Accepted)
        return;
    const IntervalsDialog::Intervals values = intervalsDialog->values();
    state_.IntervalElevenPoint = values.elevenPoint;
    state_.IntervalInterGame = values.interGame;
    state_.IntervalBeforeFinal = values.beforeFinal;
}
