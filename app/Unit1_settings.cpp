// Start-up and shutdown: the program's paths, the settings file beside the program, the
// question before closing, the help.

#include "app/Unit1.h"

#include "app/panel.h"
#include "app/path_text.h"
#include "app/screen_texts.h"
#include "app/text/cp932.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/settings/settings_file.h"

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
    state_.ExePath = fromPath(exe.absoluteFilePath());
    state_.ExeDir = fromPath(exe.absolutePath() + QLatin1Char('/'));
    filesDir_ = exe.absolutePath() + QLatin1Char('/');
    if (!QFileInfo(exe.absolutePath()).isWritable() && !environment_.configHome.isEmpty()) {
        const QString config = QDir(environment_.configHome).filePath(QStringLiteral("sukoran"));
        if (QDir().mkpath(config))
            filesDir_ = config + QLatin1Char('/');
    }
    state_.IniFilePath = fromPath(filesDir_ + exe.completeBaseName() + QStringLiteral(".ini"));

    const QString iniPath = toPath(state_.IniFilePath);
    const toolkit::FileContents file = toolkit::ReadWholeFile(iniPath, SettingsFileCap);
    // One that is there but cannot be taken is reported at once, while the window is being made
    // (as a sample roster that cannot be written is), and the defaults stand in for it. A
    // missing one is simply the first start.
    if (file.status == toolkit::ReadStatus::Unreadable)
        environment_.dialogs->CannotOpen(iniPath);
    const settings::Settings values =
        settings::LoadSettings(file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string());
    state_.PlayersListPath = settingsPath(values.playersList);
    state_.ScoreSaveDirectory = settingsPath(values.scoreSaveDirectory);
    state_.IntervalElevenPoint = values.elevenPoint;
    state_.IntervalInterGame = values.interGame;
    state_.IntervalBeforeFinal = values.beforeFinal;
    // Score sheets are the umpire's documents: an installed program offers his home folder.
    if (state_.ScoreSaveDirectory.empty())
        state_.ScoreSaveDirectory = fromPath(
            filesDir_ == toPath(state_.ExeDir) ? filesDir_ : QDir::homePath() + QLatin1Char('/'));
    if (!isRosterFile(state_.PlayersListPath))
        MakeSampleCsv();

    // Beside the program, or where an installation puts shared files.
    QString help = withExtension(exe.absoluteFilePath(), QStringLiteral(".hlp"));
    const QString installed = exe.dir().filePath(QStringLiteral("../share/sukoran/") + QFileInfo(help).fileName());
    if (!QFileInfo(help).isFile() && QFileInfo(installed).isFile())
        help = QDir::cleanPath(installed);
    state_.HelpFilePath = fromPath(help);
    StartAMatch();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Whether the window may close. A settings file that cannot be read or written is reported,
// left as it is, and the program still closes: the umpire asked to end it.
bool TForm1::FormCloseQuery()
{
    if (!environment_.dialogs->Confirm(ui::ReallyExit.toString(), toolkit::Button::Ok))
        return false;

    const QString iniPath = toPath(state_.IniFilePath);
    const toolkit::FileContents file = toolkit::ReadWholeFile(iniPath, SettingsFileCap);
    if (file.status == toolkit::ReadStatus::Unreadable) {
        // Written from nothing, it would lose every line that is not one of the five values; and
        // a FIFO, a device or a huge file there is not the program's to replace.
        environment_.dialogs->CannotOpen(iniPath);
        return true;
    }
    const std::string existing = file.status == toolkit::ReadStatus::Ok ? file.bytes : std::string();
    settings::Settings values = settings::LoadSettings(existing);
    // A path CP932 cannot spell is not stored; the file keeps what it had.
    if (auto bytes = cp932::encode(toPath(state_.PlayersListPath)))
        values.playersList = *bytes;
    if (auto bytes = cp932::encode(toPath(state_.ScoreSaveDirectory)))
        values.scoreSaveDirectory = *bytes;
    values.elevenPoint = state_.IntervalElevenPoint;
    values.interGame = state_.IntervalInterGame;
    values.beforeFinal = state_.IntervalBeforeFinal;
    if (!toolkit::WriteWholeFile(iniPath, settings::SaveSettings(values, existing)))
        environment_.dialogs->CannotCreate(iniPath);
    return true;
}

void TForm1::MenuX1Click() { close(); }

void TForm1::MemuContents1Click() { environment_.dialogs->ShowHelp(toPath(state_.HelpFilePath)); }
