#include "app/settings_store.h"

#include "app/toolkit/path_text.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "roster/roster_file.h"
#include "settings/settings_file.h"
#include "text/cp932.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

using toolkit::fromPath;
using toolkit::toPath;

namespace {

// A settings file is a few lines; one larger than this is not the program's and is not read.
constexpr std::size_t SettingsFileCap = SettingsStore::FileCap;

QString withExtension(const QString& exePath, const QString& extension)
{
    const QFileInfo info(exePath);
    return info.dir().filePath(info.completeBaseName() + extension);
}

// A path from the settings file; one with a NUL byte, which no file system can hold, counts as
// missing rather than being handed on.
std::string settingsPath(const std::string& bytes)
{
    if (bytes.find('\0') != std::string::npos)
        return {};
    return fromPath(cp932::toScreen(bytes));
}

}  // namespace

SettingsStore::SettingsStore(toolkit::Dialogs& dialogs, QString exePath, QString configHome)
    : dialogs_(dialogs), exePath_(std::move(exePath)), configHome_(std::move(configHome))
{
}

SettingsStore::Intervals SettingsStore::load()
{
    const QFileInfo exe(exePath_);
    paths_.exePath = fromPath(exe.absoluteFilePath());
    paths_.exeDir = fromPath(exe.absolutePath() + QLatin1Char('/'));
    filesDir_ = exe.absolutePath() + QLatin1Char('/');
    if (!QFileInfo(exe.absolutePath()).isWritable()) {
        if (configHome_.isEmpty()) {
            // No configuration folder is known (no HOME): nothing is made anywhere.
            savesSettings_ = false;
            dialogs_.Warn(ui::NoFolderToSave.toString());
        } else if (const QString config = QDir(configHome_).filePath(QStringLiteral("sukoran"));
                   QDir().mkpath(config)) {
            filesDir_ = config + QLatin1Char('/');
        }
    }
    paths_.settingsFile = fromPath(filesDir_ + exe.completeBaseName() + QStringLiteral(".ini"));

    const QString iniPath = toPath(paths_.settingsFile);
    const toolkit::FileContents file = toolkit::ReadWholeFile(iniPath, SettingsFileCap);
    // One that is there but cannot be taken is reported at once, while the window is being made
    // (as a sample roster that cannot be written is), and the defaults stand in for it. A
    // missing one is simply the first start.
    if (file.status == toolkit::ReadStatus::Unreadable)
        tellUnreadable(iniPath, file.tooLarge);
    const settings::Settings values =
        settings::LoadSettings(file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string());
    rosterPath_ = settingsPath(values.playersList);
    scoreFolder_ = settingsPath(values.scoreSaveDirectory);
    scoreFolderChosen_ = !scoreFolder_.empty();
    scoring_ = values.scoringPoints == 15 ? engine::ScoringSystem::Points15 : engine::ScoringSystem::Points21;
    discipline_ = values.singles ? engine::Discipline::Singles : engine::Discipline::Doubles;
    matchInfo_ = {values.court, values.umpire, values.serviceJudge};
    courtside_ = {values.scoreboard, {values.leftWinsKeys, values.rightWinsKeys, values.undoKeys},
                  values.bounceGuardMs};
    network_ = {cp932::toScreen(values.networkBroker), values.networkPort, cp932::toScreen(values.networkTournament),
                cp932::toScreen(values.networkCourt), cp932::toScreen(values.networkUser), values.networkTls,
                toPath(settingsPath(values.networkCaFile)), toPath(settingsPath(values.networkCertFile)),
                toPath(settingsPath(values.networkKeyFile))};
    fixedNames_ = values.fixedNames;
    twentySeconds_ = values.twentySeconds;
    const Intervals intervals{values.elevenPoint, values.interGame, values.beforeFinal};
    // Score sheets are the umpire's documents: an installed program offers his home folder.
    if (scoreFolder_.empty())
        scoreFolder_ = fromPath(filesDir_ == toPath(paths_.exeDir) ? filesDir_
                                                                   : QDir::homePath() + QLatin1Char('/'));
    atStart_ = current(intervals);

    // Beside the program, or where an installation puts shared files.
    QString help = withExtension(exe.absoluteFilePath(), QStringLiteral(".hlp"));
    const QString installed =
        exe.dir().filePath(QStringLiteral("../share/sukoran/") + QFileInfo(help).fileName());
    if (!QFileInfo(help).isFile() && QFileInfo(installed).isFile())
        help = QDir::cleanPath(installed);
    paths_.helpFile = fromPath(help);
    return intervals;
}

bool SettingsStore::isRosterFile(const std::string& path)
{
    if (path.empty())
        return false;
    const QFileInfo info(toPath(path));
    return info.exists() && !info.isDir();
}

void SettingsStore::writeSampleRoster()
{
    rosterPath_ = fromPath(filesDir_ + QStringLiteral("sample.csv"));
    const QString path = toPath(rosterPath_);
    if (isRosterFile(rosterPath_))
        return;
    if (!toolkit::WriteWholeFile(path, roster::JoinLines(roster::SampleRosterLines())))
        dialogs_.CannotCreate(path);
}

SettingsStore::Values SettingsStore::current(const Intervals& intervals) const
{
    return {rosterPath_, scoreFolder_, intervals, scoring_, discipline_, matchInfo_, courtside_, network_, fixedNames_,
            twentySeconds_};
}

// The others keep what the file holds, so that a second program closed earlier keeps its
// changes. A settings file that cannot be read or written is reported and left as it is: the
// program closes all the same.
bool SettingsStore::write(bool report, const Intervals& intervals)
{
    if (!savesSettings_)
        return false;
    const QString iniPath = toPath(paths_.settingsFile);
    const toolkit::FileContents file = toolkit::ReadWholeFile(iniPath, SettingsFileCap);
    if (file.status == toolkit::ReadStatus::Unreadable) {
        // Written from nothing, it would lose every line that is not one of the five values; and
        // a FIFO, a device or a huge file there is not the program's to replace.
        if (report)
            tellUnreadable(iniPath, file.tooLarge);
        return false;
    }
    const std::string existing = file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string();
    settings::Settings values = settings::LoadSettings(existing);
    const Values now = current(intervals);
    settings::SettingsMask write;
    // A path CP932 cannot spell is not stored; the file keeps what it had.
    const auto players = cp932::encode(toPath(now.playersList));
    const auto scores = cp932::encode(toPath(now.scoreSaveDirectory));
    if (players)
        values.playersList = *players;
    if (scores)
        values.scoreSaveDirectory = *scores;
    values.elevenPoint = now.intervals.elevenPoint;
    values.interGame = now.intervals.interGame;
    values.beforeFinal = now.intervals.beforeFinal;
    values.scoringPoints = now.scoring == engine::ScoringSystem::Points15 ? 15 : 21;
    write.playersList = players && now.playersList != atStart_.playersList;
    write.scoreSaveDirectory = scores && now.scoreSaveDirectory != atStart_.scoreSaveDirectory;
    write.elevenPoint = now.intervals.elevenPoint != atStart_.intervals.elevenPoint;
    write.interGame = now.intervals.interGame != atStart_.intervals.interGame;
    write.beforeFinal = now.intervals.beforeFinal != atStart_.intervals.beforeFinal;
    write.scoring = now.scoring != atStart_.scoring;
    values.singles = now.discipline == engine::Discipline::Singles;
    write.discipline = now.discipline != atStart_.discipline;
    values.court = now.matchInfo.court;
    values.umpire = now.matchInfo.umpire;
    values.serviceJudge = now.matchInfo.serviceJudge;
    write.matchInfo = now.matchInfo != atStart_.matchInfo;
    values.scoreboard = now.courtside.scoreboard;
    values.leftWinsKeys = now.courtside.keys[0];
    values.rightWinsKeys = now.courtside.keys[1];
    values.undoKeys = now.courtside.keys[2];
    values.bounceGuardMs = now.courtside.bounceGuardMs;
    write.scoreboard = now.courtside.scoreboard != atStart_.courtside.scoreboard;
    values.twentySeconds = now.twentySeconds;
    write.twentySeconds = now.twentySeconds != atStart_.twentySeconds;
    write.keys = now.courtside.keys != atStart_.courtside.keys
        || now.courtside.bounceGuardMs != atStart_.courtside.bounceGuardMs;
    write.network = now.network != atStart_.network;
    if (write.network) {
        // A text CP932 cannot spell keeps what the file holds.
        const auto put = [](std::string& field, const QString& text) {
            if (const auto bytes = cp932::encode(text))
                field = *bytes;
        };
        put(values.networkBroker, now.network.broker);
        values.networkPort = now.network.port;
        put(values.networkTournament, now.network.tournament);
        put(values.networkCourt, now.network.court);
        put(values.networkUser, now.network.user);
        values.networkTls = now.network.tls;
        put(values.networkCaFile, now.network.caFile);
        put(values.networkCertFile, now.network.certFile);
        put(values.networkKeyFile, now.network.keyFile);
    }
    values.fixedNames = now.fixedNames;
    write.fixedNames = now.fixedNames != atStart_.fixedNames;
    const std::string bytes = settings::SaveSettings(values, existing, write);
    if (file.status == toolkit::ReadStatus::Ok && bytes == existing)
        return true;
    // A file the next start would refuse to read is not written: it keeps what it holds.
    if (bytes.size() > SettingsFileCap) {
        if (report)
            dialogs_.Warn(ui::SettingsWouldBeTooLarge.toString().arg(iniPath));
        return false;
    }
    if (toolkit::WriteWholeFile(iniPath, bytes))
        return true;
    if (report)
        dialogs_.CannotCreate(iniPath);
    return false;
}

void SettingsStore::writeNow(const Intervals& now)
{
    if (write(true, now))
        atStart_ = current(now);
}

void SettingsStore::tellUnreadable(const QString& path, bool tooLarge) const
{
    if (tooLarge)
        dialogs_.Warn(ui::SettingsTooLarge.toString().arg(path));
    else
        dialogs_.CannotOpen(path);
}

void SettingsStore::warnIfNotRemembered(const QString& path) const
{
    if (!cp932::canEncode(path))
        dialogs_.Warn(ui::PathNotRemembered.toString().arg(path));
}

// The name offered for a score sheet comes from the match's date and start time, so Enter in
// the dialog can never replace the roster file, which the same save dialog also writes.
QString SettingsStore::proposedScoreFileName(const engine::LocalDateTime& t, const QString& folder) const
{
    const QString base = QStringLiteral("%1%2%3_%4%5")
                             .arg(t.year, 4, 10, QLatin1Char('0'))
                             .arg(t.month, 2, 10, QLatin1Char('0'))
                             .arg(t.day, 2, 10, QLatin1Char('0'))
                             .arg(t.hour, 2, 10, QLatin1Char('0'))
                             .arg(t.minute, 2, 10, QLatin1Char('0'));
    const QString roster = QFileInfo(toPath(rosterPath_)).absoluteFilePath();
    QString name = base + QStringLiteral(".txt");
    const QDir in(folder.isEmpty() ? toPath(scoreFolder_) : folder);
    for (int n = 2; in.absoluteFilePath(name) == roster; ++n)
        name = base + QStringLiteral("_%1.txt").arg(n);
    return name;
}
