#pragma once
// This court on the tournament's network: the match as it stands (`state`), its journal as it
// stands on disk (`journal`) and whether the program runs (`online`, the last will) published
// to the tournament's broker after every press, each finished match's match file once to
// `results/<match id>`; and a court's unfinished match taken over from a laptop that died.
//
// The journal on disk is the truth; the broker only gets copies. Nothing here waits on the
// network: a press is shown and journaled first, published after the window has painted it,
// and whatever did not reach the broker is sent again as soon as it is connected. Off (and the
// program as without it) while the settings name no broker.

#include "app/settings_store.h"
#include "network/mqtt_client.h"
#include "tournament/next_match.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class JournalKeeper;
class MatchOnScreen;
class NetworkDialog;
class PasswordDialog;
struct WindowEnvironment;
class QAction;
class QLabel;
class QTimer;
class QWidget;

namespace network {
class PasswordKeeper;
}  // namespace network

namespace match {
class MatchSession;
}  // namespace match

class CourtNetwork : public QObject {
    Q_OBJECT

public:
    CourtNetwork(match::MatchSession& session, MatchOnScreen& match, JournalKeeper& keeper, SettingsStore& settings,
                 QWidget& window, const WindowEnvironment& environment, QObject* parent);
    ~CourtNetwork() override;

    // "オプション → 大会ネットワーク".
    QAction* networkAction() const { return networkAction_; }
    // The connection as the umpire sees it, at the right of the menu bar; hidden while off.
    QLabel* statusLabel() const { return statusLabel_; }
    const network::MqttClient& client() const { return client_; }

    // Once the settings are read and the start-up is done: connects when a broker is set.
    void setUp();
    // A press was journaled: it is published once the window has painted it.
    void pressRecorded();
    // The program closes: `online` is 0 at once.
    void stop();

signals:
    // What the desk offers this court as its next match now; none when it offers nothing.
    void nextMatchOffered(const std::optional<tournament::NextMatch>& next);

protected:
    bool event(QEvent* event) override;

private:
    void configure();
    void start();
    void startWithPassword(const QString& password);
    void askPassword(bool storeInKeyring);
    void statusChanged(network::MqttClient::Status status);
    void connected();
    void settled();
    void messageReceived(const QString& topic, const QByteArray& payload, bool retained);
    void published(int id);
    void publishRefused(int id, const QString& reason);
    void publishNow();
    void publishPendingResults();
    // The court's retained journal holds an unfinished match no program plays here: offered.
    void offerTakeOver();
    bool takeOver(const std::string& bytes);
    void showStatus();
    // A tournament's or court's name the settings file holds that cannot name a topic: told once.
    bool namesUsable();
    QString topic(int leaf) const;
    QString pendingPath() const;
    std::map<std::string, std::string> readPending() const;
    void writePending(const std::map<std::string, std::string>& pending) const;

    match::MatchSession& session_;
    MatchOnScreen& match_;
    JournalKeeper& keeper_;
    SettingsStore& settings_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QAction* networkAction_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    NetworkDialog* networkDialog_ = nullptr;    // made when first needed
    PasswordDialog* passwordDialog_ = nullptr;  // made when first needed
    network::MqttClient client_;
    std::unique_ptr<network::PasswordKeeper> passwords_;
    SettingsStore::Network running_;  // what the client was started with
    QString password_;                // in memory only
    bool hasPassword_ = false;
    QTimer* settleTimer_ = nullptr;
    bool settledOnce_ = false;  // the court was taken (or offered) since the start
    bool publishPosted_ = false;
    bool lostTold_ = false;
    bool namesTold_ = false;
    bool droppedTold_ = false;
    bool nextTold_ = false;
    QString refusal_;  // the broker's latest refusal, told until the next connect
    // The court's retained journal and online flag as the broker sent them since connecting.
    std::optional<QByteArray> retainedJournal_;
    QByteArray retainedOnline_;
    // What the broker holds of this program: the journal's length, the result published.
    std::optional<std::size_t> journalPublished_;
    std::string resultPublished_;  // the match id whose result stands on the broker
    std::map<int, std::string> resultsInFlight_;  // message id -> match id
};
