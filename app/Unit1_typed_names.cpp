// Names typed instead of picked, offered for saving when a match ends or is abandoned: appended
// to the current roster, or written into a new roster that becomes current.

#include "app/Unit1.h"

#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "roster/typed_names.h"

roster::SetupSlots TForm1::setupSlots() const
{
    roster::SetupSlots setup;
    const auto teams = teamBoxes();
    const auto players = playerBoxes();
    for (std::size_t p = 0; p < 4; ++p)
        setup[p] = {teams[p]->Text(), players[p]->Text(), players[p]->ItemIndex()};
    return setup;
}

void TForm1::AddNameOrNot()
{
    const roster::SetupSlots setup = setupSlots();
    if (!roster::HasTypedName(setup) || Form3 == nullptr)
        return;
    rosterFiles_.addTypedNames(setup, *Form3);
}

void TForm1::MenuT1Click()
{
    if (Form2 == nullptr)
        return;
    Form2->Prepare(state_.IntervalElevenPoint, state_.IntervalInterGame, state_.IntervalBeforeFinal);
    if (environment_.dialogs->Exec(*Form2) != QDialog::Accepted)
        return;
    const TForm2::Intervals values = Form2->Values();
    state_.IntervalElevenPoint = values.elevenPoint;
    state_.IntervalInterGame = values.interGame;
    state_.IntervalBeforeFinal = values.beforeFinal;
}
