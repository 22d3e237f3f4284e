#include "app/toolkit/running_copy.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace toolkit {

namespace {

constexpr QByteArrayView Ask = "show\n";
constexpr QByteArrayView Shown = "shown\n";

}  // namespace

RunningCopy::RunningCopy(const QString& key, QObject* parent) : QObject(parent)
{
    // Short enough for a socket path, the same for every start of the same file by the same
    // user, and apart from other users.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    name_ = QStringLiteral("sukoran-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

RunningCopy::~RunningCopy() = default;

bool RunningCopy::askRunningCopy(int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(Ask.data(), Ask.size());
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(waitMs))
        reply += socket.readAll();
    return reply == Shown;
}

void RunningCopy::listen()
{
    if (server_)
        return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a copy that died answers nobody: it is replaced. A live copy
    // answered askRunningCopy() already.
    if (!server_->listen(name_)) {
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_))
            return;  // without it every start is a copy of its own; the journals' locks still hold
    }
    connect(server_, &QLocalServer::newConnection, this, &RunningCopy::answer);
}

void RunningCopy::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == Ask)
                emit asked();
            socket->write(Shown.data(), Shown.size());
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();  // what came before the connection was taken
    }
}

}  // namespace toolkit
