// A court's program in miniature, for the last-will test: connects with `online` = 0 as its
// will, publishes `online` = 1, says "online" on its standard output once the broker has it,
// and then waits until it is killed.
//   will_holder <port> <client id> <online topic>

#include "network/mqtt_client.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString topic = QString::fromUtf8(argv[3]);
    network::MqttClient client;
    client.setWill({topic, "0", 1, true});
    int onlineId = network::MqttClient::NotPublished;
    QObject::connect(&client, &network::MqttClient::connected,
                     [&] { onlineId = client.publish(topic, "1", 1, true); });
    QObject::connect(&client, &network::MqttClient::published, [&](int id) {
        if (id == onlineId) {
            std::fputs("online\n", stdout);
            std::fflush(stdout);
        }
    });
    network::BrokerSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = static_cast<quint16>(QString::fromUtf8(argv[1]).toUInt());
    settings.clientId = QString::fromUtf8(argv[2]);
    settings.keepAliveSeconds = 60;  // the will must come from the closed socket, not a timeout
    client.start(settings);
    return app.exec();
}
