#pragma once
// The values kept in the settings file. Strings are CP932 bytes as the file holds them;
// turning them into paths is the caller's business.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

struct Settings {
    std::string playersList;         // [Option] PlayersList: the current roster file
    std::string scoreSaveDirectory;  // [Option] ScoreSaveDirectory: empty means the program's folder
    std::int32_t elevenPoint = 60;   // [Interval] ElevenPoint, seconds
    std::int32_t interGame = 120;    // [Interval] InterGame, seconds
    std::int32_t beforeFinal = 120;  // [Interval] BeforeFinal, seconds
    // [Option] Scoring: the points a game is played to, 21 or 15; any other text, or none, reads
    // as 21.
    int scoringPoints = 21;
    // [Option] Discipline: "singles" reads as singles; any other text, or none, as doubles.
    bool singles = false;
    // [MatchInfo] Court, Umpire, ServiceJudge: offered for the next match; empty when missing.
    std::string court;
    std::string umpire;
    std::string serviceJudge;
    // [View] Scoreboard: the scoreboard window was open; only "1" reads as open.
    bool scoreboard = false;
    // [View] FixedNames: the score sheet's names column stays in place while the rallies
    // scroll; only "1" reads as on.
    bool fixedNames = false;
    // [Option] TwentySeconds: 20 seconds before an interval's end is called; only "1" reads as on.
    bool twentySeconds = false;
    // [Keys] LeftWins1..3, RightWins1..3, Undo1..3: the keys that score a rally or take one
    // back wherever the focus is, by their portable names ("PgUp", "Media Previous"); an empty
    // value is no key, a missing one its default. What a name means is the program's business.
    std::array<std::string, 3> leftWinsKeys{"PgUp", "Media Previous", "F7"};
    std::array<std::string, 3> rightWinsKeys{"PgDown", "Media Next", "F8"};
    std::array<std::string, 3> undoKeys{"F9", "", ""};
    // [Keys] BounceGuard: milliseconds after a rally press in which another is ignored; 0 is
    // off. A value that is not a whole number from 0 to 10000 reads as the default.
    std::int32_t bounceGuardMs = 500;
    // [Network] Broker, Port, Tournament, Court, User, Tls, CaFile, CertFile, KeyFile: the
    // tournament's broker; no Broker (or an empty one) is no network. Port is 1883 when missing
    // or not a number from 1 to 65535; only "1" turns TLS on. Texts as the file holds them.
    std::string networkBroker;
    std::int32_t networkPort = 1883;
    std::string networkTournament;
    std::string networkCourt;
    std::string networkUser;
    bool networkTls = false;
    std::string networkCaFile;
    std::string networkCertFile;
    std::string networkKeyFile;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Any bytes at all: a missing key or an integer that does not read as one gives its default.
Settings LoadSettings(std::string_view bytes);

// Which values a write replaces. One left out keeps what the file holds (another program may
// have changed it meanwhile), unless it reads as missing there (no key, a path with a NUL byte,
// not an integer): a new file gets the five paths and intervals. Scoring is different: a
// missing key is a valid 21, so it is added only to hold 15, and otherwise only replaced.
struct SettingsMask {
    bool playersList = true;
    bool scoreSaveDirectory = true;
    bool elevenPoint = true;
    bool interGame = true;
    bool beforeFinal = true;
    bool scoring = true;
    // Like Scoring: added only to hold singles.
    bool discipline = true;
    // Like Scoring: a missing key is a valid empty text, added only to hold a text.
    bool matchInfo = true;
    // Like Scoring: added only when the value is not the default, otherwise only replaced.
    bool scoreboard = true;
    bool fixedNames = true;
    bool keys = true;
    // Like the match information: each key added only to hold a value other than its default.
    bool network = true;
    // Like Scoreboard.
    bool twentySeconds = true;
};

// `existing` with the values of `write` set in place (empty for a file written from scratch);
// integers in decimal.
std::string SaveSettings(const Settings& values, std::string_view existing, const SettingsMask& write = {});

}  // namespace settings
