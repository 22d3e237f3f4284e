#pragma once
// The message the broker publishes for a client whose connection ends without a clean close
// (a crash, a pulled cable, a kill), and that the client publishes itself at a clean close.

#include <QByteArray>
#include <QString>

namespace network {

struct LastWill {
    QString topic;  // empty: no will
    QByteArray payload;
    int qos = 1;
    bool retain = true;
};

}  // namespace network
