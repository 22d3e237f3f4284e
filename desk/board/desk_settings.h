#pragma once
// The desk's settings file (sukoran-desk.ini, beside the program): the tournament's broker in
// a [Network] section with the court program's keys but no Court, and what the desk remembers
// in [Desk]: StaleMinutes (a match without a press for longer is marked, 1..120, 5 when
// missing) and OrderOfPlay (the order of play file last imported). Texts are CP932 bytes as
// the file holds them. No Qt.

#include <cstdint>
#include <string>
#include <string_view>

namespace desk {

struct DeskSettings {
    std::string broker;  // [Network] Broker: none is no network
    std::int32_t port = 1883;
    std::string tournament;
    std::string user;
    bool tls = false;
    std::string caFile;
    std::string certFile;
    std::string keyFile;
    std::int32_t staleMinutes = 5;  // [Desk] StaleMinutes
    std::string orderOfPlay;        // [Desk] OrderOfPlay

    friend bool operator==(const DeskSettings&, const DeskSettings&) = default;
};

inline constexpr std::int32_t MinStaleMinutes = 1;
inline constexpr std::int32_t MaxStaleMinutes = 120;

// Any bytes: a missing key or a value that does not read gives its default.
DeskSettings LoadDeskSettings(std::string_view bytes);

// Which groups of values a write sets; each key is added only to hold a value other than its
// default, and otherwise only replaced, so that a desk that changed nothing writes nothing.
struct DeskSettingsMask {
    bool network = false;
    bool staleMinutes = false;
    bool orderOfPlay = false;
};

// `existing` with the values of `write` set in place; every other line kept byte for byte.
std::string SaveDeskSettings(const DeskSettings& values, std::string_view existing, const DeskSettingsMask& write);

}  // namespace desk
