// Names typed instead of picked, offered for saving when a match ends or is abandoned: appended
// to the current roster, or written into a new roster that becomes current.

#include "app/Unit1.h"

#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/path_text.h"
#include "app/screen_texts.h"
#include "text/cp932.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "roster/roster_lines.h"
#include "roster/typed_names.h"

#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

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
    const QString current = toPath(rosterPath_);
    Form3->BitBtn1->setEnabled(rosterRead_ && !rosterPath_.empty() && QFileInfo(current).isFile());

    switch (environment_.dialogs->Exec(*Form3)) {
    case TForm3::Add:
        appendTypedNames(setup);
        return;
    case TForm3::New: {
        toolkit::FileDialogOptions options;
        options.folder = filesDir_;
        options.filters = {{ui::CsvFiles.toString(), QStringLiteral("*.CSV")}};
        // Its only filter is CSV: a name typed without an extension becomes a CSV file.
        options.defaultSuffix = QStringLiteral("csv");
        options.confirmOverwrite = true;
        const std::optional<toolkit::FileChoice> choice = environment_.dialogs->SaveFile(options);
        if (!choice)
            return;
        std::vector<std::string> lines = roster::NewRosterLines(setup);
        std::string bytes = roster::JoinLines(lines);
        if (!toolkit::WriteWholeFile(choice->path, bytes)) {
            environment_.dialogs->CannotCreate(choice->path);
            return;
        }
        roster_.lines = std::move(lines);
        rosterBytes_ = std::move(bytes);
        rosterUtf8_ = false;
        rosterPath_ = fromPath(choice->path);
        warnIfNotRemembered(choice->path);
        return;
    }
    default:
        return;
    }
}

// Appended to the roster as it is now, not as it was loaded: players another program added
// meanwhile stay. A file that cannot be read, was changed otherwise, or is UTF-8 is written only
// when the umpire says so.
void TForm1::appendTypedNames(const roster::SetupSlots& setup)
{
    const QString path = toPath(rosterPath_);
    const toolkit::FileContents now = toolkit::ReadWholeFile(path, RosterFileCap);
    std::vector<std::string> lines;
    if (now.status != toolkit::ReadStatus::Ok) {
        if (!environment_.dialogs->Confirm(ui::RosterUnreadableWriteAnyway.toString().arg(path),
                                           toolkit::Button::Cancel))
            return;
        lines = roster_.lines;
    } else {
        const bool utf8 = cp932::looksLikeUtf8(now.bytes);
        lines = roster::SplitLines(utf8 ? cp932::fromUtf8(now.bytes) : now.bytes);
        const bool onlyAppended = lines.size() >= roster_.lines.size()
            && std::equal(roster_.lines.begin(), roster_.lines.end(), lines.begin());
        if (!onlyAppended
            && !environment_.dialogs->Confirm(ui::RosterChangedAddAnyway.toString().arg(path),
                                              toolkit::Button::Cancel))
            return;
        if (utf8
            && !environment_.dialogs->Confirm(ui::RewriteRosterInShiftJis.toString().arg(path),
                                              toolkit::Button::Cancel))
            return;
    }
    lines = roster::LinesToAdd(std::move(lines), setup);
    std::string bytes = roster::JoinLines(lines);
    if (!toolkit::WriteWholeFile(path, bytes)) {
        environment_.dialogs->CannotCreate(path);
        return;
    }
    roster_.lines = std::move(lines);
    rosterBytes_ = std::move(bytes);
    rosterUtf8_ = false;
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
