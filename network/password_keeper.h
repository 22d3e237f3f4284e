#pragma once
// The broker password in the desktop's keyring (the Secret Service, or KWallet), through
// qtkeychain. Never in a file: where no keyring answers the program keeps the password in
// memory only and asks again at its next start.

#include <QObject>
#include <QString>

#include <functional>

namespace network {

class PasswordKeeper final : public QObject {
    Q_OBJECT

public:
    enum class Operation { Store, Read, Remove };
    Q_ENUM(Operation)

    enum class Result {
        Stored,  // Store
        Found,  // Read: the password is told
        NotFound,  // Read: nothing under the key
        Removed,  // Remove (also of nothing: the Secret Service does not tell)
        NoKeyring,  // no session bus, no keyring service on it, or none answered in time
        Failed,  // the keyring refused (locked and not opened, access denied, ...); see detail
    };
    Q_ENUM(Result)

    // Passwords under `service` (one name for the program, e.g. "sukoran broker").
    explicit PasswordKeeper(const QString& service, QObject* parent = nullptr);

    // The key of a broker login: "court-1@192.168.1.10".
    static QString keyFor(const QString& user, const QString& host);

    // Each returns at once; finished() tells the result later, never from inside the call.
    void store(const QString& key, const QString& password);
    void read(const QString& key);
    void remove(const QString& key);

signals:
    // `password` only with Found; `detail` is the keyring's own words when it failed.
    void finished(network::PasswordKeeper::Operation operation, const QString& key,
                  network::PasswordKeeper::Result result, const QString& password,
                  const QString& detail);

private:
    void start(Operation operation, const QString& key, const QString& password);
    // Calls `then` with whether the bus's answer to `method` names a keyring service.
    void askBus(const QString& method, std::function<void(bool)> then);
    void runJob(Operation operation, const QString& key, const QString& password);

    QString service_;
};

}  // namespace network
