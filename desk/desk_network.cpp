/*
 * Runs the desk's broker connection from the saved settings. setUp() and an accepted network
 * dialog both lead to start(), which drops the old connection, settles which tournament to follow
 * and finds the password: in memory, in the keyring or by asking. startWithPassword() then
 * connects. The keyring answers through a signal, so running_ keeps the settings of the current
 * attempt for its answer to be checked against. setUp() creates passwords_ and has to come before
 * the other steps that use it.
 */
#include "desk/desk_network.h"

#include "app/dialogs/network_dialog.h"
#include "app/dialogs/network_status.h"
#include "app/dialogs/password_dialog.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "desk/desk_files.h"
#include "network/password_keeper.h"
#include "network/tournament_topics.h"
#include "text/cp932.h"
#include "tournament/next_match.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QUuid>

namespace {

QString Screen(const std::string& bytes) { return cp932::toScreen(bytes); }
std::string Bytes(const QString& text) { return cp932::encode(text).value_or(std::string()); }
QString PathOf(const std::string& bytes) { return cp932::toScreen(bytes); }

}  // namespace

DeskNetwork::DeskNetwork(DeskFiles& files, toolkit::Dialogs& dialogs, QWidget& window, QObject* parent)
    : QObject(parent), files_(files), dialogs_(dialogs), window_(window)
{
    networkAction_ = new QAction(ui::NetworkItem.toString(), this);
    connect(networkAction_, &QAction::triggered, this, &DeskNetwork::configure);
    statusLabel_ = new QLabel(&window);
    statusLabel_->setObjectName(QStringLiteral("networkStatus"));
    statusLabel_->setContentsMargins(6, 0, 6, 0);
    statusLabel_->hide();
    connect(&client_, &network::MqttClient::statusChanged, this, [this] { showStatus(); });
    connect(&client_, &network::MqttClient::connected, this, [this] {
        // A refusal belongs to the connection it came on; until the next connect it stays in the
        // status label's tool tip.
        refusal_.clear();
        showStatus();
        emit connected();
    });
    connect(&client_, &network::MqttClient::messageReceived, this, &DeskNetwork::messageReceived);
    connect(&client_, &network::MqttClient::publishRefused, this, [this](int, const QString& reason) {
        refusal_ = ui::NetworkRefusedWhy.toString().arg(QString::fromStdString(tournament_), reason);
        showStatus();
    });
}

DeskNetwork::~DeskNetwork() = default;

void DeskNetwork::setUp()
{
    passwords_ = std::make_unique<network::PasswordKeeper>(QStringLiteral("sukoran broker"));
    connect(passwords_.get(), &network::PasswordKeeper::finished, this,
            [this](network::PasswordKeeper::Operation operation, const QString& key,
                   network::PasswordKeeper::Result result, const QString& password, const QString&) {
                // Finished store operations arrive here too and are passed over. So is an answer
                // for a user or broker that start() has since replaced in running_, and one that
                // comes after a password was entered; otherwise an old answer could restart the
                // connection with the wrong password.
                if (operation != network::PasswordKeeper::Operation::Read
                    || key != network::PasswordKeeper::keyFor(Screen(running_.user), Screen(running_.broker))
                    || hasPassword_)
                    return;
                if (result == network::PasswordKeeper::Result::Found) {
                    password_ = password;
                    hasPassword_ = true;
                    startWithPassword(password_);
                    return;
                }
                // The typed password goes into the keyring only when the keyring worked and had no
                // entry. After another failure it stays in memory.
                askPassword(result == network::PasswordKeeper::Result::NotFound);
            });
    start();
}

void DeskNetwork::stop() { client_.stop(); }

void DeskNetwork::start()
{
    client_.stop();
    // Has to come while tournament_ still holds the former name, which is replaced further down.
    if (!tournament_.empty())
        client_.unsubscribe(QString::fromStdString(network::TournamentFilter(tournament_)));
    running_ = files_.settings();
    const QString tournament = Screen(running_.tournament);
    const bool configured = !running_.broker.empty();
    std::string following;
    if (configured) {
        const QString why = NetworkDialog::refusalOf(tournament, ui::TournamentCaption);
        if (why.isEmpty())
            following = tournament.toStdString();
        else if (!namesTold_)
            dialogs_.Warn(why);
        namesTold_ = namesTold_ || !why.isEmpty();
    }
    // Another broker with the same tournament emits nothing, so what is known of the courts stays.
    // The new name is set before the signal, so a slot that asks tournament() gets it, and the
    // signal goes out before the new connection starts.
    if (following != tournament_) {
        tournament_ = following;
        emit tournamentChanged();
    }
    // Empty when no broker is set or when the name was refused; both leave the desk off and the
    // label hidden.
    if (tournament_.empty()) {
        showStatus();
        return;
    }
    if (running_.user.empty()) {
        startWithPassword({});
        return;
    }
    if (hasPassword_) {
        startWithPassword(password_);
        return;
    }
    showStatus();
    // The connection is not started here: the handler in setUp() goes on once the keyring has
    // answered.
    passwords_->read(network::PasswordKeeper::keyFor(Screen(running_.user), Screen(running_.broker)));
}

void DeskNetwork::askPassword(bool storeInKeyring)
{
    if (!passwordDialog_)
        passwordDialog_ = new PasswordDialog(&window_);
    passwordDialog_->prepare(Screen(running_.user), Screen(running_.broker));
    if (dialogs_.Exec(*passwordDialog_) == QDialog::Accepted) {
        password_ = passwordDialog_->password();
        hasPassword_ = true;
        if (storeInKeyring)
            passwords_->store(network::PasswordKeeper::keyFor(Screen(running_.user), Screen(running_.broker)), password_);
    }
    // Connects after a cancelled dialog too, with password_ as it stands. hasPassword_ then stays
    // false, so the next start() turns to the keyring again.
    startWithPassword(password_);
}

void DeskNetwork::startWithPassword(const QString& password)
{
    network::BrokerSettings broker;
    broker.host = Screen(running_.broker);
    broker.port = static_cast<quint16>(running_.port);
    broker.user = Screen(running_.user);
    broker.password = password;
    broker.tls = running_.tls;
    broker.caFile = PathOf(running_.caFile);
    broker.certFile = PathOf(running_.certFile);
    broker.keyFile = PathOf(running_.keyFile);
    // A desk of its own: a second desk (a spare laptop) must not drop this one's connection.
    broker.clientId = QStringLiteral("sukoran-desk-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // No will: the broker has nothing to publish for the desk when its connection drops.
    client_.setWill({});
    client_.subscribe(QString::fromStdString(network::TournamentFilter(tournament_)), 1);
    client_.start(broker);
    showStatus();
}

bool DeskNetwork::offer(const std::string& court, const tournament::NextMatch& next)
{
    const std::string topic = network::CourtTopic(tournament_, court, network::CourtLeaf::Next);
    // Retained, so a court that connects later still gets the offer. True means only that the
    // client took the message; a refusal by the broker comes later through publishRefused.
    return !topic.empty()
        && client_.publish(QString::fromStdString(topic), tournament::WriteNextMatch(next), 1, true)
        != network::MqttClient::NotPublished;
}

// In MQTT an empty retained message makes the broker drop the one it keeps for the topic, so a
// court connecting later finds no offer.
bool DeskNetwork::withdraw(const std::string& court)
{
    const std::string topic = network::CourtTopic(tournament_, court, network::CourtLeaf::Next);
    return !topic.empty()
        && client_.publish(QString::fromStdString(topic), {}, 1, true) != network::MqttClient::NotPublished;
}

void DeskNetwork::showStatus()
{
    if (tournament_.empty()) {
        statusLabel_->hide();
        return;
    }
    ShowConnectionStatus(*statusLabel_, client_.status(), !refusal_.isEmpty());
    statusLabel_->setToolTip(refusal_);
}

void DeskNetwork::configure()
{
    if (!networkDialog_) {
        networkDialog_ = new NetworkDialog(dialogs_, &window_);
        networkDialog_->setCourtShown(false);
    }
    const desk::DeskSettings& now = files_.settings();
    networkDialog_->prepare({Screen(now.broker), now.port, now.tls, PathOf(now.caFile), PathOf(now.certFile),
                             PathOf(now.keyFile), Screen(now.user), hasPassword_ ? password_ : QString(),
                             Screen(now.tournament), QString()});
    if (dialogs_.Exec(*networkDialog_) != QDialog::Accepted)
        return;
    const NetworkDialog::Values v = networkDialog_->values();
    // Starts from a copy of the present settings, so the fields that the dialog does not show keep
    // their values.
    desk::DeskSettings network = now;
    network.broker = Bytes(v.broker);
    network.port = v.port;
    network.tournament = Bytes(v.tournament);
    network.user = Bytes(v.user);
    network.tls = v.tls;
    network.caFile = Bytes(v.caFile);
    network.certFile = Bytes(v.certFile);
    network.keyFile = Bytes(v.keyFile);
    // Has to come before start(), which reads the settings back from files_.
    files_.setNetwork(network);
    password_ = v.password;
    // A user with an empty password counts as having none, so start() looks in the keyring and,
    // failing that, asks.
    hasPassword_ = !v.user.isEmpty() && !v.password.isEmpty();
    if (hasPassword_)
        passwords_->store(network::PasswordKeeper::keyFor(v.user, v.broker), v.password);
    // A tournament name that is refused again after this dialog is told again.
    namesTold_ = false;
    start();
}
