/*
 * Holds the desk's settings in memory and carries changes to disk, and reads and writes the court
 * links and the order of play. load() has to run first, since it works out the paths and whether
 * saving is possible at all. Each setter changes its own group in memory and leaves it to write()
 * to merge that group into the file as it stands. A failed write therefore does not undo the
 * setting for this run.
 */
#include "desk/desk_files.h"

#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "desk/board/tournament_board.h"
#include "desk/desk_texts.h"

#include <QDir>
#include <QFileInfo>

DeskFiles::DeskFiles(toolkit::Dialogs& dialogs, QString exePath, QString configHome)
    : dialogs_(dialogs), exePath_(std::move(exePath)), configHome_(std::move(configHome))
{
}

desk::DeskSettings DeskFiles::load()
{
    const QFileInfo exe(exePath_);
    filesDir_ = exe.absolutePath() + QLatin1Char('/');
    // Three outcomes: a known configuration folder that can be made takes the files; with none
    // known, saving is off for the whole run, told here once; if making it fails, the paths stay
    // beside the program and a later failed write is told then.
    if (!QFileInfo(exe.absolutePath()).isWritable()) {
        if (configHome_.isEmpty()) {
            saves_ = false;
            dialogs_.Warn(::ui::NoFolderToSave.toString());
        } else if (const QString config = QDir(configHome_).filePath(QStringLiteral("sukoran")); QDir().mkpath(config)) {
            filesDir_ = config + QLatin1Char('/');
        }
    }
    settingsPath_ = filesDir_ + exe.completeBaseName() + QStringLiteral(".ini");
    linksPath_ = filesDir_ + exe.completeBaseName() + QStringLiteral(".courts");
    helpPath_ = exe.dir().filePath(exe.completeBaseName() + QStringLiteral(".hlp"));
    const QString installed = exe.dir().filePath(QStringLiteral("../share/sukoran/") + exe.completeBaseName()
                                                 + QStringLiteral(".hlp"));
    // A help file beside the program wins. The installed one is taken only when it exists, so with
    // neither the path still names the place beside the program.
    if (!QFileInfo(helpPath_).isFile() && QFileInfo(installed).isFile())
        helpPath_ = QDir::cleanPath(installed);

    const toolkit::FileContents file = toolkit::ReadWholeFile(settingsPath_, SettingsCap);
    toldUnreadable(file);
    settings_ = desk::LoadDeskSettings(file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string());
    return settings_;
}

void DeskFiles::setNetwork(const desk::DeskSettings& network)
{
    desk::DeskSettings next = settings_;
    next.broker = network.broker;
    next.port = network.port;
    next.tournament = network.tournament;
    next.user = network.user;
    next.tls = network.tls;
    next.caFile = network.caFile;
    next.certFile = network.certFile;
    next.keyFile = network.keyFile;
    // Compared as a whole after copying only the network fields, so the other groups cannot cause
    // a write here.
    if (next == settings_)
        return;
    settings_ = next;
    write({true, false, false});
}

void DeskFiles::setStaleMinutes(int minutes)
{
    if (minutes == settings_.staleMinutes)
        return;
    settings_.staleMinutes = minutes;
    write({false, true, false});
}

void DeskFiles::setOrderOfPlay(const std::string& path)
{
    if (path == settings_.orderOfPlay)
        return;
    settings_.orderOfPlay = path;
    write({false, false, true});
}

// The file as it is now, with this group set: what another program or a hand wrote in the
// meantime stays.
void DeskFiles::write(const desk::DeskSettingsMask& mask)
{
    if (!saves_)
        return;
    const toolkit::FileContents file = toolkit::ReadWholeFile(settingsPath_, SettingsCap);
    // Stops here because the merge would start from an empty text and the write would replace
    // everything the unreadable file holds.
    if (toldUnreadable(file))
        return;
    const std::string existing = file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string();
    const std::string bytes = desk::SaveDeskSettings(settings_, existing, mask);
    // The status is asked as well as the bytes: a missing file also reads as empty, and it must
    // not pass for one already up to date.
    if (file.status == toolkit::ReadStatus::Ok && bytes == existing)
        return;
    // The same limit as for reading, 1048576 bytes: a larger file could not be loaded at the next
    // start.
    if (bytes.size() > SettingsCap) {
        dialogs_.Warn(::ui::SettingsWouldBeTooLarge.toString().arg(settingsPath_));
        return;
    }
    if (!toolkit::WriteWholeFile(settingsPath_, bytes))
        dialogs_.CannotCreate(settingsPath_);
}

bool DeskFiles::toldUnreadable(const toolkit::FileContents& settings) const
{
    if (settings.status != toolkit::ReadStatus::Unreadable)
        return false;
    if (settings.tooLarge)
        dialogs_.Warn(::ui::SettingsTooLarge.toString().arg(settingsPath_));
    else
        dialogs_.CannotOpen(settingsPath_);
    return true;
}

std::optional<std::string> DeskFiles::readOrderOfPlay(const QString& path) const
{
    const toolkit::FileContents file = toolkit::ReadWholeFile(path, OrderOfPlayCap);
    if (file.status != toolkit::ReadStatus::Ok) {
        dialogs_.CannotOpen(path);
        return std::nullopt;
    }
    return file.bytes;
}

std::map<std::string, std::string, std::less<>> DeskFiles::readLinks() const
{
    const toolkit::FileContents file = toolkit::ReadWholeFile(linksPath_, LinksCap);
    if (file.status != toolkit::ReadStatus::Ok)
        return {};
    return desk::ReadCourtLinks(file.bytes);
}

bool DeskFiles::writeLinks(const std::map<std::string, std::string, std::less<>>& links)
{
    if (!saves_)
        return false;
    const std::string bytes = desk::CourtLinksBytes(links);
    if (bytes.size() <= LinksCap && toolkit::WriteWholeFile(linksPath_, bytes))
        return true;
    // One message a run, however often the links are saved; the caller still gets false each time.
    // With saving off, load() has already spoken, so that case returns earlier without a message.
    if (!linksTold_)
        dialogs_.Warn(desk::ui::LinksNotWritten.toString().arg(linksPath_));
    linksTold_ = true;
    return false;
}
