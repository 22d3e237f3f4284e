#pragma once
// The program's own files and the settings file: where they are, the values read at start-up
// and written back at close, and the sample roster written at the first start.

#include "app/program_paths.h"
#include "engine/match_state.h"
#include "journal/journal_entry.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace toolkit {
class Dialogs;
}  // namespace toolkit

class SettingsStore {
public:
    // The largest settings file read: a write that would pass it is refused.
    static constexpr std::size_t FileCap = std::size_t{1} << 20;

    // The scoreboard window, and the keys that score wherever the focus is: for left wins,
    // right wins and undo, up to three keys each by their portable names ("PgUp"), "" for none.
    struct Courtside {
        bool scoreboard = false;
        std::array<std::array<std::string, 3>, 3> keys;
        std::int32_t bounceGuardMs = 0;

        friend bool operator==(const Courtside&, const Courtside&) = default;
    };

    // The tournament's broker, as the settings file holds it (texts as the screen shows them);
    // no broker is no network. The password is never here: it goes to the keyring.
    struct Network {
        QString broker;
        int port = 1883;
        QString tournament;
        QString court;
        QString user;
        bool tls = false;
        QString caFile;
        QString certFile;
        QString keyFile;

        bool configured() const { return !broker.isEmpty(); }
        friend bool operator==(const Network&, const Network&) = default;
    };

    // Interval lengths in seconds; the match holds them while the program runs.
    struct Intervals {
        std::int32_t elevenPoint = 0;
        std::int32_t interGame = 0;
        std::int32_t beforeFinal = 0;
    };
    static Intervals intervalsOf(const engine::MatchState& state)
    {
        return {state.IntervalMidGame, state.IntervalInterGame, state.IntervalBeforeFinal};
    }

    // `configHome`: where the settings and the sample roster go when the program's own folder
    // cannot be written (an installed program); empty when no such folder is known.
    SettingsStore(toolkit::Dialogs& dialogs, QString exePath, QString configHome);

    // Start-up: works out the paths and reads the settings file, reporting one that is there but
    // cannot be read (the defaults stand in for it). Returns the interval lengths read; the
    // paths, the scoring system and the discipline are held here.
    Intervals load();

    // Whether `path` names something to read as the roster: anything there but a folder. What
    // is no regular file is then refused by the read and reported.
    static bool isRosterFile(const std::string& path);

    // Makes "sample.csv" in the files' folder the current roster, writing the sample roster
    // there unless a roster is already there (one the umpire may have edited since).
    void writeSampleRoster();

    // The values this run changed are written into the file as it is now, `now` being the
    // interval lengths as the match holds them. `report`: whether a file that cannot be read or
    // written is told to the umpire. Returns whether the file now holds them.
    bool write(bool report, const Intervals& now);

    // A setting the umpire has just changed is written at once, as at close, so that a crash
    // loses none; once written it counts as the file's own, and the close writes only what
    // changes after it.
    void writeNow(const Intervals& now);

    // The settings file holds paths in Shift-JIS: one it cannot spell is forgotten at close,
    // which the umpire is told at once.
    void warnIfNotRemembered(const QString& path) const;

    // The name offered for the score sheet of a match that started at `start`, in `folder` (by
    // default the score folder). It never names the roster file, which the same save dialog
    // also writes.
    QString proposedScoreFileName(const engine::LocalDateTime& start, const QString& folder = {}) const;

    const ProgramPaths& paths() const { return paths_; }
    // The folder of the settings file and the sample roster, with a trailing separator.
    const QString& filesDir() const { return filesDir_; }
    // False when no folder could take the settings: nothing is then written at close.
    bool savesSettings() const { return savesSettings_; }

    // The current roster file, empty for none (UTF-8 path).
    const std::string& rosterPath() const { return rosterPath_; }
    void setRosterPath(std::string path) { rosterPath_ = std::move(path); }
    // The folder offered for score sheets, with a trailing separator.
    const std::string& scoreFolder() const { return scoreFolder_; }
    void setScoreFolder(std::string folder)
    {
        scoreFolder_ = std::move(folder);
        scoreFolderChosen_ = true;
    }
    // Whether that folder is one the settings file named or a sheet was saved in this run, not
    // the program's default for it.
    bool scoreFolderChosen() const { return scoreFolderChosen_; }
    // The scoring system offered for the next match.
    engine::ScoringSystem scoring() const { return scoring_; }
    void setScoring(engine::ScoringSystem scoring) { scoring_ = scoring; }
    // The discipline offered for the next match.
    engine::Discipline discipline() const { return discipline_; }
    void setDiscipline(engine::Discipline discipline) { discipline_ = discipline; }
    // The court and officials offered for the next match (CP932 texts).
    const journal::MatchInfo& matchInfo() const { return matchInfo_; }
    void setMatchInfo(journal::MatchInfo info) { matchInfo_ = std::move(info); }
    const Courtside& courtside() const { return courtside_; }
    void setCourtside(Courtside courtside) { courtside_ = std::move(courtside); }
    const Network& network() const { return network_; }
    void setNetwork(Network network) { network_ = std::move(network); }
    // "表示 → 名前を固定": the sheet's names stay in place while its rallies scroll.
    bool fixedNames() const { return fixedNames_; }
    void setFixedNames(bool fixed) { fixedNames_ = fixed; }
    // Whether 20 seconds before an interval's end is called.
    bool twentySeconds() const { return twentySeconds_; }
    void setTwentySeconds(bool on) { twentySeconds_ = on; }

private:
    // The values the settings file keeps, as this run holds them.
    struct Values {
        std::string playersList;
        std::string scoreSaveDirectory;
        Intervals intervals;
        engine::ScoringSystem scoring = engine::ScoringSystem::Points21;
        engine::Discipline discipline = engine::Discipline::Doubles;
        journal::MatchInfo matchInfo;
        Courtside courtside;
        Network network;
        bool fixedNames = false;
        bool twentySeconds = false;
    };
    Values current(const Intervals& intervals) const;
    // A settings file that is there but is not read: too large, or no file the program can read.
    void tellUnreadable(const QString& path, bool tooLarge) const;

    toolkit::Dialogs& dialogs_;
    QString exePath_;
    QString configHome_;
    ProgramPaths paths_;
    QString filesDir_;
    bool savesSettings_ = true;
    std::string rosterPath_;
    std::string scoreFolder_;
    bool scoreFolderChosen_ = false;
    engine::ScoringSystem scoring_ = engine::ScoringSystem::Points21;
    engine::Discipline discipline_ = engine::Discipline::Doubles;
    journal::MatchInfo matchInfo_;
    Courtside courtside_;
    Network network_;
    bool fixedNames_ = false;
    bool twentySeconds_ = false;
    // What this run started from: only values that differ from it at close are its own changes.
    Values atStart_;
};
