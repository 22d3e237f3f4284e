// Start-up and shutdown: the settings read at start and written at close, the question before
// closing, the help.

#include "app/Unit1.h"

#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/path_text.h"
#include "app/toolkit/panel.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using toolkit::fromPath;
using toolkit::toPath;

void TForm1::FormCreate()
{
    setup_->hide();
    setWindowTitle(ui::MainCaption.toString());
    entry_->showPrompt(ui::EnterPlayersFirst);

    const SettingsStore::Intervals intervals = settings_.load();
    state_.IntervalElevenPoint = intervals.elevenPoint;
    state_.IntervalInterGame = intervals.interGame;
    state_.IntervalBeforeFinal = intervals.beforeFinal;
    if (settings_.savesSettings() && !SettingsStore::isRosterFile(settings_.rosterPath()))
        MakeSampleCsv();
    StartAMatch();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (closingWithoutQuestion_ || FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Whether the window may close: only after the umpire confirms.
bool TForm1::FormCloseQuery()
{
    if (!environment_.dialogs->Confirm(ui::ReallyExit.toString(), toolkit::Button::Ok))
        return false;
    settings_.write(true, intervalLengths());
    return true;
}

// Nobody may be there to answer a message: a file that cannot be written is left as it is, silently.
void TForm1::closeWithoutQuestion()
{
    settings_.write(false, intervalLengths());
    closingWithoutQuestion_ = true;
    close();
}

SettingsStore::Intervals TForm1::intervalLengths() const
{
    return {state_.IntervalElevenPoint, state_.IntervalInterGame, state_.IntervalBeforeFinal};
}

void TForm1::MenuX1Click() { close(); }

void TForm1::MemuContents1Click() { environment_.dialogs->ShowHelp(toPath(settings_.paths().helpFile)); }
