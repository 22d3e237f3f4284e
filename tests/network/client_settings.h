#pragma once
// Settings for a client of a test's broker: short waits so that a reconnect takes a fraction of
// a second, and a client id of its own so that the broker's log tells the clients apart.

#include "network/broker_settings.h"

#include <QString>

#include <chrono>
#include <cstdint>

namespace networktest {

inline network::BrokerSettings ClientSettings(std::uint16_t port, const QString& clientId)
{
    network::BrokerSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.clientId = clientId;
    settings.keepAliveSeconds = 5;
    settings.connectTimeout = std::chrono::milliseconds(2000);
    settings.firstRetry = std::chrono::milliseconds(50);
    settings.longestRetry = std::chrono::milliseconds(300);
    return settings;
}

}  // namespace networktest
