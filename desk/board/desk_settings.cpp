/*
 * Reads the desk's settings out of the bytes of an ini file and writes them back into such bytes;
 * opening and saving the file is left to the caller. Loading takes the network values from the
 * shared settings reader and the desk's own from IniText. Saving edits the existing text key by
 * key, for just the groups its mask names.
 */
#include "desk/board/desk_settings.h"

#include "settings/ini_integer.h"
#include "settings/ini_text.h"
#include "settings/settings_file.h"

namespace desk {

namespace {

constexpr std::string_view Network = "Network";
constexpr std::string_view Desk = "Desk";
constexpr std::string_view StaleMinutes = "StaleMinutes";
constexpr std::string_view OrderOfPlay = "OrderOfPlay";

}  // namespace

DeskSettings LoadDeskSettings(std::string_view bytes)
{
    // The [Network] keys read exactly as the court program reads them.
    const settings::Settings network = settings::LoadSettings(bytes);
    DeskSettings values;
    values.broker = network.networkBroker;
    values.port = network.networkPort;
    values.tournament = network.networkTournament;
    values.user = network.networkUser;
    values.tls = network.networkTls;
    values.caFile = network.networkCaFile;
    values.certFile = network.networkCertFile;
    values.keyFile = network.networkKeyFile;
    const settings::IniText ini(bytes);
    if (const auto stale = ini.Value(Desk, StaleMinutes)) {
        const auto minutes = settings::ParseIniInteger(*stale);
        // 0, 121 or a text that is no number all leave the default of 5; nothing is clamped to the
        // nearest limit.
        if (minutes && *minutes >= MinStaleMinutes && *minutes <= MaxStaleMinutes)
            values.staleMinutes = *minutes;
    }
    values.orderOfPlay = ini.Value(Desk, OrderOfPlay).value_or(std::string());
    return values;
}

std::string SaveDeskSettings(const DeskSettings& values, std::string_view existing, const DeskSettingsMask& write)
{
    settings::IniText ini(existing);
    // The defaults come from the struct itself. A value equal to its default may be absent from
    // the file, so changing a default there also changes what such files mean.
    const DeskSettings defaults;
    const auto set = [&ini](std::string_view section, std::string_view key, const std::string& value, bool isDefault) {
        // Port 1883 is not added to a file without the key, but it does replace a Port=1884
        // already there. Skipping that second case would leave the old value in force.
        if (!isDefault || ini.Value(section, key))
            ini.SetValue(section, key, value);
    };
    if (write.network) {
        set(Network, "Broker", values.broker, values.broker.empty());
        set(Network, "Port", std::to_string(values.port), values.port == defaults.port);
        set(Network, "Tournament", values.tournament, values.tournament.empty());
        set(Network, "User", values.user, values.user.empty());
        set(Network, "Tls", values.tls ? "1" : "0", !values.tls);
        set(Network, "CaFile", values.caFile, values.caFile.empty());
        set(Network, "CertFile", values.certFile, values.certFile.empty());
        set(Network, "KeyFile", values.keyFile, values.keyFile.empty());
    }
    if (write.staleMinutes)
        set(Desk, StaleMinutes, std::to_string(values.staleMinutes), values.staleMinutes == defaults.staleMinutes);
    if (write.orderOfPlay)
        set(Desk, OrderOfPlay, values.orderOfPlay, values.orderOfPlay.empty());
    return ini.Bytes();
}

}  // namespace desk
