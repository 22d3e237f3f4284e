#pragma once
// The roster file: read again at every fresh match, chosen, edited, and the names typed during
// a match added to it. The window refills its pickers from roster() afterwards.

#include "roster/roster_file.h"
#include "roster/typed_names.h"

#include <QString>

#include <cstddef>
#include <string>

class SettingsStore;
class SaveNamesDialog;
class RosterEditorDialog;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

class RosterFiles {
public:
    // The roster path lives in `settings`, which keeps it for the next start.
    RosterFiles(toolkit::Dialogs& dialogs, SettingsStore& settings);

    const roster::Roster& roster() const { return roster_; }
    // Whether the last fresh match read the roster file: only then can it be edited or typed
    // names be added to it.
    bool read() const { return read_; }

    // A fresh match: the roster file read again and parsed. A path naming nothing is forgotten;
    // a file that cannot be read is reported and the roster is empty. Returns read().
    bool load();

    // Asks for another roster file. Returns whether one was chosen (it is then current and a
    // fresh match must load it).
    bool choose();

    // Runs the editor over the roster as loaded and rewrites the file from it. Returns whether
    // the file was written (a fresh match must then load it).
    bool edit(RosterEditorDialog& editor);

    // Offers the names typed in `setup` for saving, through `question`: appended to the current
    // roster or written into a new roster that becomes current.
    void addTypedNames(const roster::SetupSlots& setup, SaveNamesDialog& question);

private:
    void appendTypedNames(const roster::SetupSlots& setup);

    // Far beyond any club's roster; a larger file is refused rather than read into memory.
    static constexpr std::size_t FileCap = std::size_t{64} << 20;

    toolkit::Dialogs& dialogs_;
    SettingsStore& settings_;
    roster::Roster roster_;
    bool read_ = false;
    // The roster file's bytes as that fresh match read them, and whether they were UTF-8 (the
    // lines then hold their CP932 form). A write checks the file against them first.
    std::string bytes_;
    bool utf8_ = false;
    QString utf8NoticeFor_;
    // The open dialog of rosters keeps its last filter and file name.
    int openFilter_ = 0;
    QString openFileName_;
};
