/*
 * Mirrors one court's match to an MQTT broker and can take over an unfinished match found there. A
 * start runs from the settings through the password, if a user is named, to the client; once
 * connected, a short wait lets the retained messages arrive before settled() offers the take-over
 * and publishes. After that, a press posts an event that ends in publishNow(), which compares the
 * session and journal with what was last sent. Results are also listed in a file beside the
 * journals until the broker acknowledges them, so they outlive a lost connection or a restart.
 */
#include "app/court_network.h"

#include "app/dialogs/network_dialog.h"
#include "app/dialogs/network_status.h"
#include "app/dialogs/password_dialog.h"
#include "app/journal_keeper.h"
#include "app/match_journal.h"
#include "app/match_on_screen.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/window_environment.h"
#include "journal/journal_format.h"
#include "journal/journal_text.h"
#include "match/journal_replay.h"
#include "match/match_session.h"
#include "matchjson/match_json.h"
#include "network/password_keeper.h"
#include "network/tournament_topics.h"
#include "tournament/court_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QUuid>

namespace {

const QEvent::Type Publish = static_cast<QEvent::Type>(QEvent::User + 3);

// The leaves as plain ints, the type topic() takes: the header can then declare it without knowing
// network::CourtLeaf.
constexpr int StateLeaf = static_cast<int>(network::CourtLeaf::State);
constexpr int JournalLeaf = static_cast<int>(network::CourtLeaf::Journal);
constexpr int OnlineLeaf = static_cast<int>(network::CourtLeaf::Online);
constexpr int NextLeaf = static_cast<int>(network::CourtLeaf::Next);

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The length is passed along, so a zero byte does not end the copy early.
QByteArray bytesOf(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CourtNetwork::CourtNetwork(match::MatchSession& session, MatchOnScreen& match, JournalKeeper& keeper,
                           SettingsStore& settings, QWidget& window, const WindowEnvironment& environment,
                           QObject* parent)
    : QObject(parent),
      session_(session),
      match_(match),
      keeper_(keeper),
      settings_(settings),
      window_(window),
      environment_(environment)
{
    networkAction_ = new QAction(ui::NetworkItem.toString(), this);
    connect(networkAction_, &QAction::triggered, this, &CourtNetwork::configure);
    statusLabel_ = new QLabel(&window);
    statusLabel_->setObjectName(QStringLiteral("networkStatus"));
    statusLabel_->setContentsMargins(6, 0, 6, 0);
    statusLabel_->hide();
    // While this timer runs, the court's retained messages are still awaited and publishNow()
    // sends nothing.
    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    connect(settleTimer_, &QTimer::timeout, this, &CourtNetwork::settled);
    connect(&client_, &network::MqttClient::statusChanged, this, &CourtNetwork::statusChanged);
    connect(&client_, &network::MqttClient::connected, this, &CourtNetwork::connected);
    connect(&client_, &network::MqttClient::messageReceived, this, &CourtNetwork::messageReceived);
    connect(&client_, &network::MqttClient::published, this, &CourtNetwork::published);
    connect(&client_, &network::MqttClient::publishRefused, this, &CourtNetwork::publishRefused);
    // Of the dropped messages only the court's journal is told, since a match that could be taken
    // over may be lost with it. droppedTold_ is never reset, so a reconnect does not repeat the
    // warning.
    connect(&client_, &network::MqttClient::messageDropped, this, [this](const QString& topic) {
        if (topic != this->topic(JournalLeaf) || droppedTold_)
            return;
        droppedTold_ = true;
        environment_.dialogs->Warn(ui::RetainedUnreadable.toString().arg(running_.court));
    });
}

// Defined here, where PasswordKeeper is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
CourtNetwork::~CourtNetwork() = default;

void CourtNetwork::setUp()
{
    // The handler is connected before start(), which may ask the keyring at once. The answer comes
    // back through finished, and the start goes on from there.
    passwords_ = std::make_unique<network::PasswordKeeper>(QStringLiteral("sukoran broker"));
    connect(passwords_.get(), &network::PasswordKeeper::finished, this,
            [this](network::PasswordKeeper::Operation operation, const QString& key,
                   network::PasswordKeeper::Result result, const QString& password, const QString&) {
                // The user or broker may have changed, or a password been typed, while the keyring
                // was being read. Such a late answer must not restart the client, so the key is
                // checked against running_ and a password already held wins.
                if (operation != network::PasswordKeeper::Operation::Read
                    || key != network::PasswordKeeper::keyFor(running_.user, running_.broker) || hasPassword_)
                    return;
                if (result == network::PasswordKeeper::Result::Found) {
                    password_ = password;
                    hasPassword_ = true;
                    startWithPassword(password_);
                    return;
                }
                // A keyring that holds nothing yet keeps what is typed; none keeps nothing.
                askPassword(result == network::PasswordKeeper::Result::NotFound);
            });
    start();
}

// Built from running_, not from the stored settings, so the topics stay those the client was
// started with until start() runs again.
QString CourtNetwork::topic(int leaf) const
{
    return fromUtf8(network::CourtTopic(running_.tournament.toStdString(), running_.court.toStdString(),
                                        static_cast<network::CourtLeaf>(leaf)));
}

// Starts afresh from the stored settings, both at start-up and after the network dialog. There are
// three ways on: no user connects without a password, a password in memory is used at once, and
// otherwise the keyring is read and its answer continues the start.
void CourtNetwork::start()
{
    client_.stop();
    settleTimer_->stop();
    running_ = settings_.network();
    // What the former broker sent or was sent says nothing about the next one. Kept, an old
    // journal could be offered for the wrong court. settledOnce_ stays as it is, so a court once
    // settled is not offered a take-over again.
    retainedJournal_.reset();
    retainedOnline_.clear();
    journalPublished_.reset();
    if (!running_.configured() || !namesUsable()) {
        showStatus();
        return;
    }
    if (running_.user.isEmpty()) {
        startWithPassword({});
        return;
    }
    if (hasPassword_) {
        startWithPassword(password_);
        return;
    }
    showStatus();
    passwords_->read(network::PasswordKeeper::keyFor(running_.user, running_.broker));
}

// Checks the tournament's name, then the court's, and stops at the first that is refused. The
// network then stays off; the warning comes once, though the check runs at each configured start.
bool CourtNetwork::namesUsable()
{
    for (const auto& [name, caption] : {std::pair{running_.tournament, ui::TournamentCaption},
                                        std::pair{running_.court, ui::CourtNameCaption}}) {
        const QString why = NetworkDialog::refusalOf(name, caption);
        if (why.isEmpty())
            continue;
        if (!namesTold_)
            environment_.dialogs->Warn(why);
        namesTold_ = true;
        return false;
    }
    return true;
}

// Asks for the password and starts the client whatever the answer. What is typed stays in memory
// for later starts, and goes to the keyring only if that was readable but held nothing for this
// user and broker.
void CourtNetwork::askPassword(bool storeInKeyring)
{
    if (!passwordDialog_)
        passwordDialog_ = new PasswordDialog(&window_);
    passwordDialog_->prepare(running_.user, running_.broker);
    if (environment_.dialogs->Exec(*passwordDialog_) == QDialog::Accepted) {
        password_ = passwordDialog_->password();
        hasPassword_ = true;
        if (storeInKeyring)
            passwords_->store(network::PasswordKeeper::keyFor(running_.user, running_.broker), password_);
    }
    // Without one the broker refuses, and the status says so.
    startWithPassword(password_);
}

void CourtNetwork::startWithPassword(const QString& password)
{
    network::BrokerSettings broker;
    broker.host = running_.broker;
    broker.port = static_cast<quint16>(running_.port);
    broker.user = running_.user;
    broker.password = password;
    broker.tls = running_.tls;
    broker.caFile = running_.caFile;
    broker.certFile = running_.certFile;
    broker.keyFile = running_.keyFile;
    // Apart from any other laptop set to this court: two clients of one id would drop each other.
    broker.clientId = QStringLiteral("sukoran-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // MQTT hands the will over in the connect itself, so it is set before start(). It is retained
    // on the same topic where settled() publishes "1": if the connection dies, the broker replaces
    // that with "0" for this program.
    client_.setWill({topic(OnlineLeaf), QByteArrayLiteral("0"), 1, true});
    client_.subscribe(topic(JournalLeaf), 1);
    client_.subscribe(topic(OnlineLeaf), 1);
    client_.subscribe(topic(NextLeaf), 1);
    client_.start(broker);
    showStatus();
}

// The timer goes first, so that settled() cannot fire afterwards and publish through a stopped
// client.
void CourtNetwork::stop()
{
    settleTimer_->stop();
    client_.stop();
}

// A loss counts once a journal has been published on this connection; from then on the tooltip
// mentions it whenever the client is disconnected.
void CourtNetwork::statusChanged(network::MqttClient::Status status)
{
    if (status == network::MqttClient::Status::Disconnected && journalPublished_.has_value())
        lostTold_ = true;
    showStatus();
}

// Forgets what was published before, so that settled() sends the journal and the result again:
// presses made while the connection was down have not reached the broker.
void CourtNetwork::connected()
{
    refusal_.clear();
    journalPublished_.reset();
    resultPublished_.clear();
    showStatus();
    // A program with its match on the screen has the court already; otherwise the court's
    // retained journal is awaited first, in case another laptop left a match on it.
    if (settledOnce_ || session_.step() != match::MatchStep::PlayerEntry) {
        settled();
        return;
    }
    // MQTT does not tell when the retained messages of a subscription have all come, so a fixed
    // time is allowed for them.
    settleTimer_->start(environment_.networkSettleMs);
}

// The order matters. The take-over is decided before "1" is published, because this program is
// subscribed to its own online topic and would take its own flag for another laptop's.
// publishNow() comes after it, so that a match just taken over is sent as this court's.
void CourtNetwork::settled()
{
    settleTimer_->stop();
    if (!settledOnce_) {
        // Set before the questions: a reconnect while one is open then finds the court settled and
        // does not ask a second time.
        settledOnce_ = true;
        offerTakeOver();
    }
    client_.publish(topic(OnlineLeaf), QByteArrayLiteral("1"), 1, true);
    publishNow();
    publishPendingResults();
}

// Keeps the latest online flag and journal for offerTakeOver() and passes the desk's next match on
// by signal. The journal is not parsed here.
void CourtNetwork::messageReceived(const QString& topic, const QByteArray& payload, bool)
{
    if (topic == this->topic(OnlineLeaf)) {
        retainedOnline_ = payload;
        return;
    }
    if (topic == this->topic(NextLeaf)) {
        const std::optional<tournament::NextMatch> next = tournament::ReadNextMatch(payload);
        // Only the desk writes it; one that does not read is no offer, told once.
        if (!next && !payload.isEmpty() && !nextTold_) {
            nextTold_ = true;
            environment_.dialogs->Warn(ui::NextUnreadable.toString());
        }
        // An empty payload, by which a retained message is removed, gives no match and so
        // withdraws the former offer.
        emit nextMatchOffered(next);
        return;
    }
    if (topic != this->topic(JournalLeaf))
        return;
    if (static_cast<std::size_t>(payload.size()) > JournalCap)
        return;
    retainedJournal_ = payload;
}

// The step is checked here too, since players may have been entered and a match begun during the
// wait; a take-over would replace it.
void CourtNetwork::offerTakeOver()
{
    if (!retainedJournal_ || retainedJournal_->isEmpty() || session_.step() != match::MatchStep::PlayerEntry)
        return;
    const std::string bytes = retainedJournal_->toStdString();
    // Replayed into a session of its own, so that a journal that cannot be read or is refused
    // leaves the match on the screen untouched.
    match::MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(bytes, replayed);
    if (replay.problem != journal::ReadProblem::None || replay.refusal != match::Refusal::None) {
        environment_.dialogs->Warn(ui::RetainedUnreadable.toString().arg(running_.court));
        return;
    }
    if (!replay.open || replay.entries.empty() || !keeper_.journal())
        return;
    // Bytes after the last whole entry are cut off. Of 500 bytes with wholeBytes 480, the first
    // 480 are compared with the local journal and taken over.
    const std::string whole = bytes.substr(0, static_cast<std::size_t>(replay.wholeBytes));
    const MatchJournal::Local local = keeper_.journal()->localStanding(whole, replay.entries.front().time);
    // Already this laptop's, as far as it went or further: the start-up offered it.
    if (local == MatchJournal::Local::Same || local == MatchJournal::Local::Ahead)
        return;
    if (!environment_.dialogs->Confirm(ui::TakeOverCourt.toString().arg(running_.court), toolkit::Button::Ok))
        return;
    // "1" means a program still claims this court. A second question is asked then, because two
    // laptops could otherwise both go on with the same match.
    if (retainedOnline_ == "1"
        && !environment_.dialogs->Confirm(ui::TakeOverOnline.toString().arg(running_.court), toolkit::Button::Cancel))
        return;
    takeOver(whole);
}

// Expects what offerTakeOver() has checked: a journal to write to and bytes that replay to at
// least one entry. The disk comes first; if the journal cannot be written, the screen keeps its
// state and nothing is resumed.
bool CourtNetwork::takeOver(const std::string& bytes)
{
    match::MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(bytes, replayed);
    MatchJournal& journal = *keeper_.journal();
    if (!journal.adopt(bytes, replay.entries.front().time)) {
        environment_.dialogs->Warn(ui::TakenOverNotWritten.toString().arg(journal.folder()));
        return false;
    }
    match_.resume(replayed, replay.entries);
    return true;
}

// Presses that follow each other before the event is handled share one publish, which sends the
// state as it is by then.
void CourtNetwork::pressRecorded()
{
    if (publishPosted_ || !running_.configured())
        return;
    publishPosted_ = true;
    // After the window has painted the press and the journal has reached the disk.
    QCoreApplication::postEvent(this, new QEvent(Publish), Qt::LowEventPriority - 3);
}

bool CourtNetwork::event(QEvent* event)
{
    if (event->type() == Publish) {
        // Cleared before publishing: publishNow() may set the match id, which returns as a press
        // and must be able to post the next event.
        publishPosted_ = false;
        publishNow();
        return true;
    }
    return QObject::event(event);
}

// Brings the broker level with the session: state, journal, result. It may be called at any time.
// It sends nothing while disconnected, as settled() calls it after a reconnect, nor during the
// wait, when this court's topics may still hold another laptop's match.
void CourtNetwork::publishNow()
{
    if (client_.status() != network::MqttClient::Status::Connected || settleTimer_->isActive())
        return;
    const match::MatchStep step = session_.step();
    if (step != match::MatchStep::PlayerEntry && session_.matchId().empty()) {
        // Comes back as a press of its own, published in turn.
        session_.setMatchId(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), environment_.localNow());
        return;
    }
    const MatchJournal* journal = keeper_.journal();
    tournament::CourtState state = tournament::CourtStateOf(session_, environment_.localNow());
    state.matchId = session_.matchId();
    state.journalBytes = journal ? static_cast<std::int64_t>(journal->bytes().size()) : 0;
    client_.publish(topic(StateLeaf), tournament::WriteCourtState(state), 1, true);

    // Back at player entry, an empty retained payload removes the journal from the broker, but
    // only if this program published one on this connection. Another laptop's journal whose
    // take-over was declined therefore stays.
    if (step != match::MatchStep::PlayerEntry && journal) {
        // The length stands for the journal's progress. After 1200 bytes were sent, a call with
        // 1200 sends nothing, and one with 1260 sends the whole journal again, not the 60 new
        // bytes.
        if (journalPublished_ != journal->bytes().size()) {
            client_.publish(topic(JournalLeaf), bytesOf(journal->bytes()), 1, true);
            journalPublished_ = journal->bytes().size();
        }
    } else if (journalPublished_) {
        // The match this program published is closed: the court has none to take over.
        client_.publish(topic(JournalLeaf), {}, 1, true);
        journalPublished_.reset();
    }

    const std::string& id = session_.matchId();
    // The match id keeps a finished match from being sent again at each call. A new match has
    // another id, so the former result stays on the broker.
    if (step == match::MatchStep::MatchOver && resultPublished_ != id) {
        if (const std::optional<std::string> file = matchjson::WriteMatchJson(keeper_.presses())) {
            const QString resultTopic = fromUtf8(network::ResultTopic(running_.tournament.toStdString(), id));
            const int sent = client_.publish(resultTopic, bytesOf(*file), 1, true);
            if (sent != network::MqttClient::NotPublished)
                resultsInFlight_[sent] = id;
            // Set even when the client could not publish: the pending entry written next has the
            // result sent again after a reconnect.
            resultPublished_ = id;
            std::map<std::string, std::string> pending = readPending();
            if (journal && !pending.contains(id)) {
                pending[id] = QFileInfo(journal->path()).fileName().toStdString();
                writePending(pending);
            }
        }
    } else if (step != match::MatchStep::MatchOver && !resultPublished_.empty() && resultPublished_ == id) {
        // The match's end was taken back: it has no result until it ends again.
        client_.publish(fromUtf8(network::ResultTopic(running_.tournament.toStdString(), id)), {}, 1, true);
        resultPublished_.clear();
        // The entry has to go as well, or the next connect would publish a result that no longer
        // holds.
        std::map<std::string, std::string> pending = readPending();
        if (pending.erase(id) > 0)
            writePending(pending);
    }
}

// Sends the results of earlier matches the broker has not acknowledged, each rebuilt from its
// journal on disk. The one publishNow() has just sent is skipped.
void CourtNetwork::publishPendingResults()
{
    const MatchJournal* journal = keeper_.journal();
    if (!journal)
        return;
    for (const auto& [id, name] : readPending()) {
        if (id == resultPublished_)
            continue;
        const toolkit::FileContents file = toolkit::ReadWholeFile(QDir(journal->folder()).filePath(fromUtf8(name)), JournalCap);
        match::MatchSession replayed;
        // A journal that cannot be read counts as one without entries. If no match file comes of
        // it, the line stays in the list and is tried again at the next connect.
        const std::vector<journal::Entry> entries =
            file.status == toolkit::ReadStatus::Ok ? match::ReplayJournal(file.bytes, replayed).entries
                                                    : std::vector<journal::Entry>{};
        const std::optional<std::string> result = matchjson::WriteMatchJson(entries);
        if (!result)
            continue;
        const int sent = client_.publish(fromUtf8(network::ResultTopic(running_.tournament.toStdString(), id)),
                                         bytesOf(*result), 1, true);
        if (sent != network::MqttClient::NotPublished)
            resultsInFlight_[sent] = id;
    }
}

// States and journals are acknowledged here too; their ids are not in resultsInFlight_ and are
// passed over. A result leaves the pending file only now, when the broker has it.
void CourtNetwork::published(int id)
{
    const auto result = resultsInFlight_.find(id);
    if (result == resultsInFlight_.end())
        return;
    std::map<std::string, std::string> pending = readPending();
    if (pending.erase(result->second) > 0)
        writePending(pending);
    resultsInFlight_.erase(result);
}

void CourtNetwork::publishRefused(int id, const QString& reason)
{
    // The pending file is left alone, so a refused result is tried again at the next connect.
    resultsInFlight_.erase(id);
    refusal_ = ui::NetworkRefusedWhy.toString().arg(running_.court, reason);
    showStatus();
}

// Beside the journals: the results the broker has not acknowledged yet, one line each,
// "<match id> <journal's file name>".
QString CourtNetwork::pendingPath() const
{
    return keeper_.journal() ? QDir(keeper_.journal()->folder()).filePath(QStringLiteral(".results-to-publish"))
                             : QString();
}

// A missing or unreadable file, or no journal folder at all, gives an empty list. A line without a
// blank, with an empty id or with text that does not unescape is skipped, and the others still
// count.
std::map<std::string, std::string> CourtNetwork::readPending() const
{
    std::map<std::string, std::string> pending;
    if (pendingPath().isEmpty())
        return pending;
    const toolkit::FileContents file = toolkit::ReadWholeFile(pendingPath(), std::size_t{1} << 20);
    if (file.status != toolkit::ReadStatus::Ok)
        return pending;
    std::string_view rest = file.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // In "ab12 m1.log" the blank is at 4: the id is "ab12", the name "m1.log".
        const std::size_t blank = line.find(' ');
        const auto id = journal::UnescapeText(line.substr(0, blank));
        const auto name = blank == std::string_view::npos ? std::nullopt : journal::UnescapeText(line.substr(blank + 1));
        if (id && name && !id->empty())
            pending[*id] = *name;
    }
    return pending;
}

// Replaces the whole file, so callers read the list, change it and pass all of it back. An empty
// list leaves an empty file, which reads back as no results.
void CourtNetwork::writePending(const std::map<std::string, std::string>& pending) const
{
    if (pendingPath().isEmpty())
        return;
    std::string bytes;
    for (const auto& [id, name] : pending)
        bytes += journal::EscapeText(id) + ' ' + journal::EscapeText(name) + '\n';
    static_cast<void>(toolkit::WriteWholeFile(pendingPath(), bytes));
}

void CourtNetwork::showStatus()
{
    // A name that cannot form a topic hides the label just as missing settings do: in both cases
    // start() has not started the client.
    if (!running_.configured() || topic(StateLeaf).isEmpty()) {
        statusLabel_->hide();
        return;
    }
    const network::MqttClient::Status status = client_.status();
    ShowConnectionStatus(*statusLabel_, status, !refusal_.isEmpty());
    QString tip;
    if (status == network::MqttClient::Status::Connected)
        tip = refusal_;
    else if (status == network::MqttClient::Status::Disconnected && lostTold_)
        tip = ui::NetworkLostOnce.toString();
    statusLabel_->setToolTip(tip);
}

// Lets the umpire edit the stored settings and restarts the connection with them. Cancelling
// leaves the settings and the running connection alone.
void CourtNetwork::configure()
{
    if (!networkDialog_)
        networkDialog_ = new NetworkDialog(*environment_.dialogs, &window_);
    const SettingsStore::Network& now = settings_.network();
    networkDialog_->prepare({now.broker, now.port, now.tls, now.caFile, now.certFile, now.keyFile, now.user,
                             hasPassword_ ? password_ : QString(), now.tournament, now.court});
    if (environment_.dialogs->Exec(*networkDialog_) != QDialog::Accepted)
        return;
    const NetworkDialog::Values v = networkDialog_->values();
    SettingsStore::Network network{v.broker, v.port, v.tournament, v.court, v.user, v.tls, v.caFile, v.certFile, v.keyFile};
    // Stored before start(), which reads them back from settings_, and written to disk at once
    // together with the session's intervals.
    settings_.setNetwork(network);
    settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
    password_ = v.password;
    // A user without a password counts as having none, so start() looks in the keyring and asks if
    // need be. A password without a user is not stored there.
    hasPassword_ = !v.user.isEmpty() && !v.password.isEmpty();
    if (hasPassword_)
        passwords_->store(network::PasswordKeeper::keyFor(v.user, v.broker), v.password);
    start();
}
