#pragma once
// The bench's broker, set up as scripts/broker.sh sets a tournament's up, on the loopback:
// persistence saved every few seconds, not on every message, and no log of each packet.

#include "tests/support/mosquitto_broker.h"

#include <QFile>
#include <QString>

#include <string>

// `extra`: more lines of the configuration, each ending in a newline.
inline testsupport::MosquittoBroker::ConfigWriter TournamentBrokerConfig(std::string extra = {})
{
    return [extra](const std::string& dir, const std::vector<std::uint16_t>& ports) {
        const std::string path = dir + "/mosquitto.conf";
        QFile config(QString::fromStdString(path));
        if (!config.open(QIODevice::WriteOnly))
            return std::string();
        config.write(("listener " + std::to_string(ports.at(0)) + " 127.0.0.1\nallow_anonymous true\n"
                      "persistence true\npersistence_location " + dir + "/\nautosave_interval 5\n" + extra
                      + "log_dest none\n")
                         .c_str());
        return path;
    };
}
