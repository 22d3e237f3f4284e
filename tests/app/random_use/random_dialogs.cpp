/*
 * Plays the user's part for a randomly driven test: it fills a folder with roster files, then
 * answers message boxes, file dialogs and program dialogs with rolls of the dice. The file helpers
 * turn a roll into a path, which the open and save answers hand back through one shared step that
 * also picks a filter and writes the journal. Program dialogs are shown without a modal loop and
 * passed to the worker for their type. All chance comes from the one shared dice, so adding,
 * removing or reordering a draw changes everything a seed does afterwards.
 */
#include "random_dialogs.h"

#include "dialog_work.h"

#include "app/dialogs/incident_dialog.h"
#include "app/dialogs/pick_dialog.h"
#include "app/dialogs/correct_rally_dialog.h"
#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/match_info_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "text/cp932.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>

namespace randomuse {

namespace {

const QString RecordsFolder = QStringLiteral("記録");

std::string Utf8(const QString& text) { return text.toStdString(); }

// Each character of the text must exist in CP932, because the result of the encoding is
// dereferenced without a check.
std::string Cp932(const char8_t* text)
{
    return *cp932::encode(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

// A failed open ends only this function: the assertion is recorded as a fatal failure, but the
// caller goes on to its next statement.
void Write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << Utf8(path);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ManyPlayers()
{
    // The remainder spreads 30 players over Team0 to Team4, six in each: P4 goes to Team4, P5 to
    // Team0.
    std::string lines = "Name,Team\r\n";
    for (int p = 1; p <= 30; ++p)
        lines += "P" + std::to_string(p) + ",Team" + std::to_string(p % 5) + "\r\n";
    return lines;
}

}  // namespace

Folder::Folder(QString path) : path_(std::move(path)) {}

void Folder::WriteRosters() const
{
    ASSERT_TRUE(QDir(path_).mkpath(RecordsFolder));
    Write(Path(QStringLiteral("players.csv")),
          "Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
    Write(Path(QStringLiteral("名簿①.csv")),
          Cp932(u8"選手名,チーム名,予備,予備\r\n山田①,チーム１,,\r\n田中,チーム１,,\r\n"
                u8"佐藤,チーム２,,\r\n鈴木,チーム２,,\r\n山田①,チーム２,,\r\n"));
    Write(Path(QStringLiteral("many.csv")), ManyPlayers());
    Write(Path(QStringLiteral("empty.csv")), "");
    Write(Path(QStringLiteral("odd.txt")), "Name,Team\r\x85\x40x,\xff\xfe\rB,T\rC,T\rD\r");
}

QString Folder::Path(const QString& name) const { return QDir(path_).filePath(name); }

QString Folder::ExistingFile(Dice& dice) const
{
    std::vector<QString> files;
    for (const QString& dir : {path_, Path(RecordsFolder)}) {
        // Sorted by name, because the dice pick by position: in a different order the same seed
        // would choose another file.
        const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& entry : entries)
            files.push_back(entry.absoluteFilePath());
    }
    // Pick needs at least one item, so an empty folder gives a fixed path, which then names no
    // file, and uses no roll.
    return files.empty() ? Path(QStringLiteral("players.csv")) : dice.Pick(files);
}

QString Folder::MissingFile(Dice& dice) const
{
    // Neither WriteRosters nor NewFile produces these two names.
    return Path(dice.Percent(50) ? QStringLiteral("missing.csv") : QStringLiteral("無い.txt"));
}

QString Folder::Subfolder(Dice& dice) const
{
    return dice.Percent(50) ? path_ : Path(RecordsFolder);
}

QString Folder::NewFile(Dice& dice, const QString& suffix)
{
    const QString dir = dice.Percent(30) ? Path(RecordsFolder) : path_;
    const QString base = dice.Percent(50) ? QStringLiteral("new") : QStringLiteral("新規");
    QString path;
    do {
        // The counter is shared by both folders, both base names and every suffix, and only grows:
        // new1.txt may be followed by 新規2.csv. A name handed out is therefore not repeated even if
        // nothing was saved under it, and the loop steps over names already on disk.
        path = QDir(dir).filePath(QStringLiteral("%1%2.%3").arg(base).arg(++made_).arg(suffix));
    } while (QFileInfo::exists(path));
    return path;
}

// Only references are kept, so the dice, journal and folder must outlive this object.
RandomDialogs::RandomDialogs(Dice& dice, Journal& journal, Folder& folder)
    : dice_(dice), journal_(journal), folder_(folder)
{
}

toolkit::Button RandomDialogs::Show(const toolkit::Message& message)
{
    const bool asks = message.buttons.size() > 1;
    // A box with a single button is answered Ok without a roll; with more buttons, Ok and Cancel
    // are equally likely.
    toolkit::Button answer = asks && dice_.Percent(50) ? toolkit::Button::Cancel : toolkit::Button::Ok;
    // The forced answer replaces a roll already made, so forcing one does not shift later rolls.
    // It waits through questions that do not match and is used up by the first that does.
    if (forced_ && message.text.startsWith(forced_->text)) {
        answer = forced_->button;
        forced_.reset();
    }
    answers_.push_back({message.text, answer});
    journal_.Add("  box \"" + Utf8(message.text) + "\" -> " + Utf8(toolkit::ButtonText(answer)));
    return answer;
}

// No path means the user cancelled, and then no filter is rolled. Below needs a positive count, so
// a dialog without filters gets index 0.
std::optional<toolkit::FileChoice> RandomDialogs::chosen(const toolkit::FileDialogOptions& options,
                                                         std::optional<QString> path,
                                                         const char* dialog)
{
    if (!path) {
        journal_.Add(std::string("  ") + dialog + " -> cancel");
        return std::nullopt;
    }
    const int filters = static_cast<int>(options.filters.size());
    toolkit::FileChoice choice{*path, filters > 0 ? dice_.Below(filters) : 0};
    journal_.Add(std::string("  ") + dialog + " -> " + Utf8(choice.path));
    return choice;
}

std::optional<toolkit::FileChoice> RandomDialogs::OpenFile(
    const toolkit::FileDialogOptions& options)
{
    std::optional<QString> path;
    // Of five equal rolls, two give an existing file, one a missing file, one a folder in place of
    // a file, and 4 leaves the path empty, which cancels.
    switch (dice_.Below(5)) {
    case 0:
    case 1:
        path = folder_.ExistingFile(dice_);
        break;
    case 2:
        path = folder_.MissingFile(dice_);
        break;
    case 3:
        path = folder_.Subfolder(dice_);
        break;
    default:
        break;
    }
    return chosen(options, path, "open");
}

std::optional<toolkit::FileChoice> RandomDialogs::SaveFile(
    const toolkit::FileDialogOptions& options)
{
    std::optional<QString> path;
    switch (dice_.Below(5)) {
    case 0:
    case 1:
        // Without a fallback suffix the name would end in a bare dot.
        path = folder_.NewFile(dice_, options.defaultSuffix.isEmpty() ? QStringLiteral("txt")
                                                                      : options.defaultSuffix);
        break;
    case 2:
        // This may be any file listed, rosters included, so a save can replace what a later action
        // opens.
        path = folder_.ExistingFile(dice_);
        break;
    case 3:
        path = folder_.Subfolder(dice_);  // the write must fail and be reported
        break;
    default:
        break;
    }
    return chosen(options, path, "save");
}

// Returns once the worker is done, with the dialog hidden and its result set, as the caller would
// find it after a modal run.
int RandomDialogs::Exec(QDialog& dialog)
{
    ++dialogsRun_;
    journal_.Add("  dialog \"" + Utf8(dialog.windowTitle()) + "\"");
    // Shown but not modal: the work below clicks and types, and no loop waits for a user.
    dialog.show();
    dialog.activateWindow();
    Settle();
    // A new dialog type needs its own branch here. Without one the failure is recorded, the dialog
    // is still closed below, and the run stops after the current action.
    if (auto* intervals = qobject_cast<IntervalsDialog*>(&dialog))
        WorkIntervals(*intervals, dice_, journal_);
    else if (auto* info = qobject_cast<MatchInfoDialog*>(&dialog))
        WorkMatchInfo(*info, dice_, journal_);
    else if (auto* correction = qobject_cast<CorrectRallyDialog*>(&dialog))
        WorkCorrectRally(*correction, dice_, journal_);
    else if (auto* names = qobject_cast<SaveNamesDialog*>(&dialog))
        WorkSaveNames(*names, dice_, journal_);
    else if (auto* editor = qobject_cast<RosterEditorDialog*>(&dialog))
        WorkRosterEditor(*editor, dice_, journal_);
    else if (auto* incident = qobject_cast<IncidentDialog*>(&dialog))
        WorkIncident(*incident, dice_, journal_);
    else if (auto* pick = qobject_cast<PickDialog*>(&dialog))
        WorkPick(*pick, dice_, journal_);
    else
        ADD_FAILURE() << "A dialog this run does not know: " << Utf8(dialog.windowTitle());
    // A worker may leave the dialog open. Closing a QDialog rejects it by default, so the caller
    // then sees a cancelled dialog.
    if (dialog.isVisible()) {
        journal_.Add("  close box");
        dialog.close();
    }
    Settle();
    journal_.Add("  dialog result " + std::to_string(dialog.result()));
    return dialog.result();
}

void RandomDialogs::ShowHelp(const QString& path) { journal_.Add("  help " + Utf8(path)); }

// The painter is not called, so no page is drawn; only the title reaches the journal.
void RandomDialogs::PrintPreview(const QString& title, const PagePainter&) { journal_.Add("  preview " + Utf8(title)); }

}  // namespace randomuse
