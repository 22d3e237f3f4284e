#pragma once
// Where and how a client reaches the tournament's broker.

#include <QString>
#include <QtGlobal>

#include <chrono>

namespace network {

struct BrokerSettings {
    QString host;  // a name or an address; looked up off the caller's thread
    quint16 port = 1883;
    QString user;  // empty: connect without a user name (and without a password)
    QString password;  // kept in memory only, never written anywhere
    bool tls = false;
    QString caFile;  // the tournament's CA certificate the broker's certificate is checked with
    QString certFile;  // a client certificate and its key, when the broker asks for one
    QString keyFile;
    QString clientId;  // stable per court, so that the broker knows it again; empty: one is made
    int keepAliveSeconds = 30;  // at least 5 (libmosquitto's least)

    // How long the name lookup, the connect and the broker's answer (CONNACK) may take together
    // before the attempt is given up and tried again.
    std::chrono::milliseconds connectTimeout{10000};

    // Back-off between connection attempts: the first wait, doubled after each failure up to the
    // longest. A refused user name or password, or a failed TLS handshake, waits the longest.
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{30000};

    // A received message whose payload is larger is dropped, never kept. The broker is told the
    // cap (MQTT 5 maximum packet size, with room for the topic and headers) and sends nothing
    // much larger at all.
    qsizetype maxIncomingPayload = qsizetype{16} * 1024 * 1024;
};

}  // namespace network
