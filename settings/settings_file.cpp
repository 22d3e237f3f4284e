/*
 * Turns the bytes of an INI file into a Settings value, and writes such a value back over existing
 * text. Loading starts from the defaults declared in Settings and replaces them with what the file
 * holds; bad input reports no error. Saving parses the existing bytes, sets keys in that IniText
 * one at a time and returns the whole text, with SettingsMask choosing the values to replace. Both
 * directions share the section and key names, so a new setting needs a step in each.
 */
#include "settings/settings_file.h"

#include "settings/ini_integer.h"
#include "settings/ini_text.h"

#include <string>

namespace settings {

namespace {

constexpr std::string_view Option = "Option";
constexpr std::string_view PlayersList = "PlayersList";
constexpr std::string_view ScoreSaveDirectory = "ScoreSaveDirectory";
constexpr std::string_view Scoring = "Scoring";
constexpr std::string_view Discipline = "Discipline";
constexpr std::string_view Singles = "singles";
constexpr std::string_view Doubles = "doubles";
constexpr std::string_view Interval = "Interval";
constexpr std::string_view MatchInfo = "MatchInfo";
constexpr std::string_view Court = "Court";
constexpr std::string_view Umpire = "Umpire";
constexpr std::string_view ServiceJudge = "ServiceJudge";
constexpr std::string_view ElevenPoint = "ElevenPoint";
constexpr std::string_view InterGame = "InterGame";
constexpr std::string_view BeforeFinal = "BeforeFinal";
constexpr std::string_view View = "View";
constexpr std::string_view Scoreboard = "Scoreboard";
constexpr std::string_view FixedNames = "FixedNames";
constexpr std::string_view TwentySeconds = "TwentySeconds";
constexpr std::string_view Keys = "Keys";
constexpr std::string_view BounceGuard = "BounceGuard";
// Inclusive: 10000 is taken from the file, 10001 leaves the default of 500.
constexpr std::int32_t MaxBounceGuardMs = 10000;
constexpr std::string_view Network = "Network";

// Ties a key to the Settings member it fills, so that one loop can load all the plain texts.
struct NetworkText {
    std::string_view key;
    std::string Settings::*value;
};
// Read by LoadSettings alone. SaveSettings spells the same keys out, because Port and Tls go
// between them there; a text added here has to be added there too.
constexpr std::array<NetworkText, 7> NetworkTexts{{
    {"Broker", &Settings::networkBroker},
    {"Tournament", &Settings::networkTournament},
    {"Court", &Settings::networkCourt},
    {"User", &Settings::networkUser},
    {"CaFile", &Settings::networkCaFile},
    {"CertFile", &Settings::networkCertFile},
    {"KeyFile", &Settings::networkKeyFile},
}};
constexpr std::string_view Port = "Port";
constexpr std::string_view Tls = "Tls";

// The key names of one action: LeftWins1, LeftWins2, ...
std::string KeyName(std::string_view action, std::size_t slot)
{
    // Slots count from 0 in the arrays and from 1 in the file: slot 0 of "Undo" is "Undo1".
    return std::string(action) + std::to_string(slot + 1);
}

struct KeyAction {
    std::string_view name;
    std::array<std::string, 3> Settings::*keys;
};
// Loading and saving both loop over this table, so an action added here is handled in both
// directions.
constexpr std::array<KeyAction, 3> KeyActions{{
    {"LeftWins", &Settings::leftWinsKeys},
    {"RightWins", &Settings::rightWinsKeys},
    {"Undo", &Settings::undoKeys},
}};

// Looks in the Interval section. A missing key and a text that does not parse both end in the
// fallback: with ElevenPoint=abc the caller gets its 60 back.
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
    // Holds the defaults from here on; the steps below that skip their assignment rely on it.
    Settings values;
    values.playersList = ini.Value(Option, PlayersList).value_or(std::string());
    values.scoreSaveDirectory = ini.Value(Option, ScoreSaveDirectory).value_or(std::string());
    // The field still holds its default when it is passed as the fallback, so the number is stated
    // once, in Settings.
    values.elevenPoint = ReadInteger(ini, ElevenPoint, values.elevenPoint);
    values.interGame = ReadInteger(ini, InterGame, values.interGame);
    values.beforeFinal = ReadInteger(ini, BeforeFinal, values.beforeFinal);
    // An empty optional compares unequal to any text, so a missing key needs no test of its own.
    // The match is on the exact text: "015" gives 21.
    values.scoringPoints = ini.Value(Option, Scoring) == "15" ? 15 : 21;
    values.singles = ini.Value(Option, Discipline) == Singles;
    values.court = ini.Value(MatchInfo, Court).value_or(std::string());
    values.umpire = ini.Value(MatchInfo, Umpire).value_or(std::string());
    values.serviceJudge = ini.Value(MatchInfo, ServiceJudge).value_or(std::string());
    values.scoreboard = ini.Value(View, Scoreboard) == "1";
    values.fixedNames = ini.Value(View, FixedNames) == "1";
    values.twentySeconds = ini.Value(Option, TwentySeconds) == "1";
    for (const KeyAction& action : KeyActions) {
        for (std::size_t slot = 0; slot < 3; ++slot) {
            // Assigned only when the key is there, since the defaults are not all empty: a held
            // empty value must replace "PgUp", while a missing key must leave it.
            if (const auto key = ini.Value(Keys, KeyName(action.name, slot)))
                (values.*action.keys)[slot] = *key;
        }
    }
    if (const auto guard = ini.Value(Keys, BounceGuard)) {
        const auto ms = ParseIniInteger(*guard);
        // 0 has to pass, as it switches the guard off. For -1 or an unreadable text the default
        // stays.
        if (ms && *ms >= 0 && *ms <= MaxBounceGuardMs)
            values.bounceGuardMs = *ms;
    }
    for (const NetworkText& text : NetworkTexts)
        values.*text.value = ini.Value(Network, text.key).value_or(std::string());
    if (const auto port = ini.Value(Network, Port)) {
        const auto number = ParseIniInteger(*port);
        // Checked as a 32-bit number, so 65536 is refused here rather than wrapping to 0 in a
        // narrower type later; 1883 then stays.
        if (number && *number >= 1 && *number <= 65535)
            values.networkPort = *number;
    }
    values.networkTls = ini.Value(Network, Tls) == "1";
    return values;
}

// Works on a parsed copy of the existing text, so keys that no step below sets are left alone.
// Most optional keys follow one rule: write when the value is not the default or the key is
// already held.
std::string SaveSettings(const Settings& values, std::string_view existing, const SettingsMask& write)
{
    IniText ini(existing);
    // A value that reads as missing (no key, a path no file system can hold, not an integer) is
    // replaced all the same.
    const auto setPath = [&ini](bool wanted, std::string_view key, std::string_view value) {
        const auto held = ini.Value(Option, key);
        // The order of the tests matters: held may be looked into only once it is known to exist.
        // With the mask off, a usable path in the file wins over the one in values.
        if (wanted || !held || held->find('\0') != std::string::npos)
            ini.SetValue(Option, key, value);
    };
    const auto setInteger = [&ini](bool wanted, std::string_view key, std::int32_t value) {
        const auto held = ini.Value(Interval, key);
        // Tests whether the held text parses, not its range. With the mask off, "90" stays and
        // "abc" is replaced by the value in decimal.
        if (wanted || !held || !ParseIniInteger(*held))
            ini.SetValue(Interval, key, std::to_string(value));
    };
    // This order builds a new file as Option (PlayersList, ScoreSaveDirectory, Scoring,
    // Discipline), then Interval.
    setPath(write.playersList, PlayersList, values.playersList);
    setPath(write.scoreSaveDirectory, ScoreSaveDirectory, values.scoreSaveDirectory);
    // Going back to 21 must overwrite a held "15", or the next load would bring 15 back; with no
    // key, 21 adds nothing. Anything but 15 is written as "21".
    if (write.scoring && (values.scoringPoints == 15 || ini.Value(Option, Scoring)))
        ini.SetValue(Option, Scoring, values.scoringPoints == 15 ? "15" : "21");
    if (write.discipline && (values.singles || ini.Value(Option, Discipline)))
        ini.SetValue(Option, Discipline, values.singles ? Singles : Doubles);
    setInteger(write.elevenPoint, ElevenPoint, values.elevenPoint);
    setInteger(write.interGame, InterGame, values.interGame);
    setInteger(write.beforeFinal, BeforeFinal, values.beforeFinal);
    // Last, so that a file that never held them is written as before.
    const auto setText = [&ini, &write](std::string_view key, const std::string& value) {
        // An emptied text is still written over a held one; skipping it would let the old umpire
        // or court return at the next load.
        if (write.matchInfo && (!value.empty() || ini.Value(MatchInfo, key)))
            ini.SetValue(MatchInfo, key, value);
    };
    setText(Court, values.court);
    setText(Umpire, values.umpire);
    setText(ServiceJudge, values.serviceJudge);
    // Later still, and only once they differ from their defaults.
    if (write.scoreboard && (values.scoreboard || ini.Value(View, Scoreboard)))
        ini.SetValue(View, Scoreboard, values.scoreboard ? "1" : "0");
    if (write.fixedNames && (values.fixedNames || ini.Value(View, FixedNames)))
        ini.SetValue(View, FixedNames, values.fixedNames ? "1" : "0");
    if (write.twentySeconds && (values.twentySeconds || ini.Value(Option, TwentySeconds)))
        ini.SetValue(Option, TwentySeconds, values.twentySeconds ? "1" : "0");
    if (write.keys) {
        // A fresh Settings supplies the defaults to compare with, so they are not repeated here.
        const Settings defaults;
        for (const KeyAction& action : KeyActions) {
            for (std::size_t slot = 0; slot < 3; ++slot) {
                const std::string key = KeyName(action.name, slot);
                const std::string& value = (values.*action.keys)[slot];
                // Undo1 at "F9" with no key adds nothing; changed to "F10" it is added, and set
                // back to "F9" it is overwritten because the key is now held. A cleared LeftWins1
                // differs from "PgUp", so it is written as an empty value.
                if (value != (defaults.*action.keys)[slot] || ini.Value(Keys, key))
                    ini.SetValue(Keys, key, value);
            }
        }
        if (values.bounceGuardMs != defaults.bounceGuardMs || ini.Value(Keys, BounceGuard))
            ini.SetValue(Keys, BounceGuard, std::to_string(values.bounceGuardMs));
    }
    // Last of all: a program never set up for a network writes the file as before.
    if (write.network) {
        const Settings defaults;
        // The caller says whether the value is the default, because that differs by key: empty for
        // the texts, 1883 for the port, off for TLS.
        const auto setNetwork = [&ini](std::string_view key, const std::string& value, bool isDefault) {
            if (!isDefault || ini.Value(Network, key))
                ini.SetValue(Network, key, value);
        };
        // A new section is written in the order a tournament's prepared file would list them.
        setNetwork("Broker", values.networkBroker, values.networkBroker.empty());
        // With no Port key, 1883 adds nothing and 8883 adds one; a later return to 1883 replaces
        // the held 8883.
        setNetwork(Port, std::to_string(values.networkPort), values.networkPort == defaults.networkPort);
        setNetwork("Tournament", values.networkTournament, values.networkTournament.empty());
        setNetwork("Court", values.networkCourt, values.networkCourt.empty());
        setNetwork("User", values.networkUser, values.networkUser.empty());
        setNetwork(Tls, values.networkTls ? "1" : "0", !values.networkTls);
        setNetwork("CaFile", values.networkCaFile, values.networkCaFile.empty());
        setNetwork("CertFile", values.networkCertFile, values.networkCertFile.empty());
        setNetwork("KeyFile", values.networkKeyFile, values.networkKeyFile.empty());
    }
    return ini.Bytes();
}

}  // namespace settings
