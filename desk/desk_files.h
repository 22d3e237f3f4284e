#pragma once
// The desk's own files, beside the program (or in the user's configuration folder when the
// program's folder cannot be written, as the court program does): the settings file
// sukoran-desk.ini, the courts of the matches seen (sukoran-desk.courts) and the help. Every
// write is whole or nothing; a file that cannot be read or written is told, never lost.

#include "desk/board/desk_settings.h"

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace toolkit {
class Dialogs;
struct FileContents;
}  // namespace toolkit

class DeskFiles {
public:
    static constexpr std::size_t SettingsCap = std::size_t{1} << 20;
    static constexpr std::size_t OrderOfPlayCap = std::size_t{64} << 20;
    static constexpr std::size_t LinksCap = std::size_t{16} << 20;

    // `configHome`: where the files go when the program's folder cannot be written; empty
    // when none is known (nothing is then saved).
    DeskFiles(toolkit::Dialogs& dialogs, QString exePath, QString configHome);

    // Works out the paths and reads the settings file (one that is there but cannot be read is
    // told, and the defaults stand in for it).
    desk::DeskSettings load();

    const desk::DeskSettings& settings() const { return settings_; }
    // Written at once, each group only once it differs from what the file gave.
    void setNetwork(const desk::DeskSettings& network);
    void setStaleMinutes(int minutes);
    void setOrderOfPlay(const std::string& path);

    // The order of play file's bytes, or nothing (told) when it cannot be read.
    std::optional<std::string> readOrderOfPlay(const QString& path) const;

    std::map<std::string, std::string, std::less<>> readLinks() const;
    // False (and told once) when the file cannot be written.
    bool writeLinks(const std::map<std::string, std::string, std::less<>>& links);

    QString settingsPath() const { return settingsPath_; }
    QString linksPath() const { return linksPath_; }
    QString helpPath() const { return helpPath_; }
    QString filesDir() const { return filesDir_; }

private:
    void write(const desk::DeskSettingsMask& mask);
    // Tells a settings file that is there but cannot be read, or is too large; true when so.
    bool toldUnreadable(const toolkit::FileContents& settings) const;

    toolkit::Dialogs& dialogs_;
    QString exePath_;
    QString configHome_;
    QString filesDir_;
    QString settingsPath_;
    QString linksPath_;
    QString helpPath_;
    bool saves_ = true;
    bool linksTold_ = false;
    desk::DeskSettings settings_;
};
