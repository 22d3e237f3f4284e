/*
 * Stores, reads and removes passwords through qtkeychain, but only after the session bus has shown
 * that a keyring exists. Each public call goes through start(), which asks the bus with askBus()
 * for running services and then for startable ones, and reaches runJob() when one is found. The
 * outcome, a missing keyring included, comes back through finished(). Operations share no state
 * but service_ and are not queued behind one another, so a caller who needs an order must wait for
 * finished() first.
 */
#include "network/password_keeper.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace network {

namespace {

// A keyring that takes longer than this (waiting on a prompt no one can see) counts as none.
constexpr std::chrono::seconds AnswerLimit{30};

// The keyrings qtkeychain speaks to on Linux, as they are named on the session bus.
const QStringList KeyringServices = {
    QStringLiteral("org.freedesktop.secrets"),
    QStringLiteral("org.kde.kwalletd6"),
    QStringLiteral("org.kde.kwalletd5"),
};

bool NamesAKeyring(const QStringList& names)
{
    for (const QString& service : KeyringServices) {
        if (names.contains(service))
            return true;
    }
    return false;
}

// Success alone does not say what was done, so it is translated by operation. EntryNotFound gives
// NotFound whatever the operation, and errors not listed, such as a denied access, become Failed.
PasswordKeeper::Result ResultOf(PasswordKeeper::Operation operation, QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        switch (operation) {
        case PasswordKeeper::Operation::Store: return PasswordKeeper::Result::Stored;
        case PasswordKeeper::Operation::Read: return PasswordKeeper::Result::Found;
        case PasswordKeeper::Operation::Remove: return PasswordKeeper::Result::Removed;
        }
        break;
    case QKeychain::EntryNotFound: return PasswordKeeper::Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return PasswordKeeper::Result::NoKeyring;
    default: break;
    }
    return PasswordKeeper::Result::Failed;
}

}  // namespace

PasswordKeeper::PasswordKeeper(const QString& service, QObject* parent)
    : QObject(parent), service_(service)
{
}

QString PasswordKeeper::keyFor(const QString& user, const QString& host)
{
    // A password is found again only with the same user and host spelling it was stored under.
    return user + QLatin1Char('@') + host;
}

void PasswordKeeper::store(const QString& key, const QString& password)
{
    start(Operation::Store, key, password);
}

void PasswordKeeper::read(const QString& key)
{
    start(Operation::Read, key, {});
}

void PasswordKeeper::remove(const QString& key)
{
    start(Operation::Remove, key, {});
}

// Asks the session bus first whether it has a keyring running or one it can start: qtkeychain,
// finding none, fails with a vague error or waits on a daemon that never comes.
void PasswordKeeper::start(Operation operation, const QString& key, const QString& password)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Queued, so that the caller has returned before finished() is emitted. With `this` as the
        // context, the call is dropped when the keeper is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, operation, key] {
                emit finished(operation, key, Result::NoKeyring, {},
                              QStringLiteral("no D-Bus session bus"));
            },
            Qt::QueuedConnection);
        return;
    }
    // A running keyring settles it with one question. Only when none runs is the bus asked for
    // those it could start, and the password travels in the lambda until then.
    askBus(QStringLiteral("ListNames"), [this, operation, key, password](bool found) {
        if (found) {
            runJob(operation, key, password);
            return;
        }
        askBus(QStringLiteral("ListActivatableNames"), [this, operation, key, password](bool can) {
            if (can)
                runJob(operation, key, password);
            else
                emit finished(operation, key, Result::NoKeyring, {},
                              QStringLiteral("no keyring service on the session bus"));
        });
    });
}

void PasswordKeeper::askBus(const QString& method, std::function<void(bool)> then)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (bus == nullptr) {
        // Even this early answer is queued, so `then` never runs inside askBus().
        QMetaObject::invokeMethod(this, [then = std::move(then)] { then(false); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(method), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, then = std::move(then)] {
                // Deleted later, not at once, because this runs within the watcher's own signal.
                watcher->deleteLater();
                const QDBusPendingReply<QStringList> names = *watcher;
                // An error reply counts as no keyring, just like a list without one.
                then(names.isValid() && NamesAKeyring(names.value()));
            });
}

void PasswordKeeper::runJob(Operation operation, const QString& key, const QString& password)
{
    QKeychain::Job* job = nullptr;
    switch (operation) {
    case Operation::Store: {
        auto* write = new QKeychain::WritePasswordJob(service_, this);
        write->setTextData(password);
        job = write;
        break;
    }
    case Operation::Read: job = new QKeychain::ReadPasswordJob(service_, this); break;
    case Operation::Remove: job = new QKeychain::DeletePasswordJob(service_, this); break;
    }
    job->setKey(key);
    job->setInsecureFallback(false);  // never the plain-text settings file
    // The handler below deletes the job itself, after reading its error and text.
    job->setAutoDelete(false);
    // Told once: by the job, or by the limit when the keyring never answers (the job is then
    // left to end by itself, and its answer is not told).
    auto* limit = new QTimer(job);
    limit->setSingleShot(true);
    // Shared by both handlers: the first to run finds false, sets true and reports; the other
    // finds true and returns.
    auto told = std::make_shared<bool>(false);
    connect(job, &QKeychain::Job::finished, this, [this, job, operation, key, told] {
        // Comes before the check, so that a job answering after the limit is deleted too.
        job->deleteLater();
        if (std::exchange(*told, true))
            return;
        const Result result = ResultOf(operation, job->error());
        QString found;
        if (result == Result::Found)
            found = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
        const QString detail = job->error() == QKeychain::NoError ? QString() : job->errorString();
        emit finished(operation, key, result, found, detail);
    });
    // The job is not cancelled, so a store may still reach the keyring after NoKeyring was told.
    connect(limit, &QTimer::timeout, this, [this, operation, key, told] {
        if (std::exchange(*told, true))
            return;
        emit finished(operation, key, Result::NoKeyring, {},
                      QStringLiteral("the keyring did not answer"));
    });
    // Counts from here: the time the bus took to answer is not part of the limit.
    limit->start(AnswerLimit);
    job->start();
}

}  // namespace network
