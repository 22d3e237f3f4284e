// Start-up and shutdown: the program's paths, the settings file beside the program, the
// question before closing, the help.

#include "app/Unit1.h"

#include "app/panel.h"
#include "app/path_text.h"
#include "app/screen_texts.h"
#include "text/cp932.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "settings/settings_file.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

// A settings file is a few lines; one larger than this is not the program's and is not read.
constexpr std::size_t SettingsFileCap = std::size_t{1} << 20;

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

void TForm1::FormCreate()
{
    PanelSheet1a->hide();
    setWindowTitle(ui::MainCaption.toString());
    Label3->setText(ui::EnterPlayersFirst.toString());
    Label3->adjustSize();

    const QFileInfo exe(environment_.exePath);
    paths_.exePath = fromPath(exe.absoluteFilePath());
    paths_.exeDir = fromPath(exe.absolutePath() + QLatin1Char('/'));
    filesDir_ = exe.absolutePath() + QLatin1Char('/');
    if (!QFileInfo(exe.absolutePath()).isWritable()) {
        if (environment_.configHome.isEmpty()) {
            // No configuration folder is known (no HOME): nothing is made anywhere.
            savesSettings_ = false;
            environment_.dialogs->Warn(ui::NoFolderToSave.toString());
        } else if (const QString config =
                       QDir(environment_.configHome).filePath(QStringLiteral("sukoran"));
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
        environment_.dialogs->CannotOpen(iniPath);
    const settings::Settings values =
        settings::LoadSettings(file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string());
    rosterPath_ = settingsPath(values.playersList);
    scoreFolder_ = settingsPath(values.scoreSaveDirectory);
    state_.IntervalElevenPoint = values.elevenPoint;
    state_.IntervalInterGame = values.interGame;
    state_.IntervalBeforeFinal = values.beforeFinal;
    // Score sheets are the umpire's documents: an installed program offers his home folder.
    if (scoreFolder_.empty())
        scoreFolder_ = fromPath(
            filesDir_ == toPath(paths_.exeDir) ? filesDir_ : QDir::homePath() + QLatin1Char('/'));
    // What this run starts from: only values that differ from it at close are its own changes.
    settingsAtStart_ = currentSettings();
    if (savesSettings_ && !isRosterFile(rosterPath_))
        MakeSampleCsv();

    // Beside the program, or where an installation puts shared files.
    QString help = withExtension(exe.absoluteFilePath(), QStringLiteral(".hlp"));
    const QString installed = exe.dir().filePath(QStringLiteral("../share/sukoran/") + QFileInfo(help).fileName());
    if (!QFileInfo(help).isFile() && QFileInfo(installed).isFile())
        help = QDir::cleanPath(installed);
    paths_.helpFile = fromPath(help);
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
    writeSettings(true);
    return true;
}

// Nobody may be there to answer a message: a file that cannot be written is left as it is, silently.
void TForm1::closeWithoutQuestion()
{
    writeSettings(false);
    closingWithoutQuestion_ = true;
    close();
}

TForm1::SettingsValues TForm1::currentSettings() const
{
    return {rosterPath_, scoreFolder_, state_.IntervalElevenPoint,
            state_.IntervalInterGame, state_.IntervalBeforeFinal};
}

// The values this run changed are written into the file as it is now; the others keep what it
// holds, so that a second program closed earlier keeps its changes. A settings file that cannot
// be read or written is reported and left as it is: the program closes all the same.
void TForm1::writeSettings(bool report)
{
    if (!savesSettings_)
        return;
    const QString iniPath = toPath(paths_.settingsFile);
    const toolkit::FileContents file = toolkit::ReadWholeFile(iniPath, SettingsFileCap);
    if (file.status == toolkit::ReadStatus::Unreadable) {
        // Written from nothing, it would lose every line that is not one of the five values; and
        // a FIFO, a device or a huge file there is not the program's to replace.
        if (report)
            environment_.dialogs->CannotOpen(iniPath);
        return;
    }
    const std::string existing = file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string();
    settings::Settings values = settings::LoadSettings(existing);
    const SettingsValues now = currentSettings();
    settings::SettingsMask write;
    // A path CP932 cannot spell is not stored; the file keeps what it had.
    const auto players = cp932::encode(toPath(now.playersList));
    const auto scores = cp932::encode(toPath(now.scoreSaveDirectory));
    if (players)
        values.playersList = *players;
    if (scores)
        values.scoreSaveDirectory = *scores;
    values.elevenPoint = now.elevenPoint;
    values.interGame = now.interGame;
    values.beforeFinal = now.beforeFinal;
    write.playersList = players && now.playersList != settingsAtStart_.playersList;
    write.scoreSaveDirectory = scores && now.scoreSaveDirectory != settingsAtStart_.scoreSaveDirectory;
    write.elevenPoint = now.elevenPoint != settingsAtStart_.elevenPoint;
    write.interGame = now.interGame != settingsAtStart_.interGame;
    write.beforeFinal = now.beforeFinal != settingsAtStart_.beforeFinal;
    const std::string bytes = settings::SaveSettings(values, existing, write);
    if (file.status == toolkit::ReadStatus::Ok && bytes == existing)
        return;
    if (!toolkit::WriteWholeFile(iniPath, bytes) && report)
        environment_.dialogs->CannotCreate(iniPath);
}

void TForm1::MenuX1Click() { close(); }

void TForm1::MemuContents1Click() { environment_.dialogs->ShowHelp(toPath(paths_.helpFile)); }
