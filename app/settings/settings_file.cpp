/*
 * Turns the text of the INI settings file into a Settings value and back, with IniText doing the
 * lookup and the editing. Loading accepts incomplete input: an absent path becomes empty and an
 * absent number keeps its default. Saving edits the existing text instead of composing a new one.
 * Both directions share the names below, so a renamed key would no longer be found in files
 * already written.
 */
#include "app/settings/settings_file.h"

#include "app/settings/ini_integer.h"
#include "app/settings/ini_text.h"

#include <string>

namespace settings {

namespace {

constexpr std::string_view Option = "Option";
constexpr std::string_view PlayersList = "PlayersList";
constexpr std::string_view ScoreSaveDirectory = "ScoreSaveDirectory";
constexpr std::string_view Interval = "Interval";
constexpr std::string_view ElevenPoint = "ElevenPoint";
constexpr std::string_view InterGame = "InterGame";
constexpr std::string_view BeforeFinal = "BeforeFinal";

// A missing key and a value ParseIniInteger rejects both give `fallback`, so one bad line costs
// only its own setting.
std::int32_t ReadInteger(const IniText& ini, std::string_view key, std::int32_t fallback)
{
    const auto text = ini.Value(Interval, key);
    if (!text)
        return fallback;
    return ParseIniInteger(*text).value_or(fallback);
}

}  // namespace

Settings LoadSettings(std::string_view bytes)
{
    const IniText ini(bytes);
    Settings values;
    values.playersList = ini.Value(Option, PlayersList).value_or(std::string());
    values.scoreSaveDirectory = ini.Value(Option, ScoreSaveDirectory).value_or(std::string());
    // The fallback passed is the default the new Settings already holds.
    values.elevenPoint = ReadInteger(ini, ElevenPoint, values.elevenPoint);
    values.interGame = ReadInteger(ini, InterGame, values.interGame);
    values.beforeFinal = ReadInteger(ini, BeforeFinal, values.beforeFinal);
    return values;
}

std::string SaveSettings(const Settings& values, std::string_view existing)
{
    // This order builds a new file as Option (PlayersList, ScoreSaveDirectory), then Interval.
    IniText ini(existing);
    ini.SetValue(Option, PlayersList, values.playersList);
    ini.SetValue(Option, ScoreSaveDirectory, values.scoreSaveDirectory);
    ini.SetValue(Interval, ElevenPoint, std::to_string(values.elevenPoint));
    ini.SetValue(Interval, InterGame, std::to_string(values.interGame));
    ini.SetValue(Interval, BeforeFinal, std::to_string(values.beforeFinal));
    return ini.Bytes();
}

}  // namespace settings
