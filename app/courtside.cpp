/*
 * Turns presses of the scoring keys, caught across the program's windows, into rallies and undos
 * of the match, and keeps the players' scoreboard window in step with it. setUp must run before
 * either works: it reads the keys from the settings, installs the application-wide filter and
 * connects the actions. A key goes through eventFilter to scoringKeyPressed and on to match_; a
 * changed match reaches the board through an event that postBoardUpdate queues and event()
 * handles. Choices made in the menu or the key dialog go back to the settings store.
 */
#include "app/courtside.h"

#include "app/dialogs/scoring_keys_dialog.h"
#include "app/match_on_screen.h"
#include "app/match_panels.h"
#include "app/match_step.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/scoreboard_window.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/beep.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/window_environment.h"
#include "match/match_session.h"
#include "settings/settings_file.h"
#include "text/cp932.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// Compared in event() to tell the board's redraw from Qt's own events; values from QEvent::User up
// are left to the application.
const QEvent::Type UpdateBoard = static_cast<QEvent::Type>(QEvent::User + 2);

toolkit::ScoringKeys DefaultKeys()
{
    const settings::Settings defaults;
    return toolkit::ScoringKeys({defaults.leftWinsKeys, defaults.rightWinsKeys, defaults.undoKeys});
}

}  // namespace

Courtside::Courtside(const match::MatchSession& session, MatchOnScreen& match, MatchPanels& panels,
                     SettingsStore& settings, QWidget& window, const WindowEnvironment& environment, QObject* parent)
    : QObject(parent),
      session_(session),
      match_(match),
      panels_(panels),
      settings_(settings),
      window_(window),
      environment_(environment)
{
    scoringKeysAction_ = new QAction(ui::ScoringKeysItem.toString(), this);
    scoreboardAction_ = new QAction(ui::ScoreboardItem.toString(), this);
    scoreboardAction_->setCheckable(true);
}

// Defined here because the header only forward-declares ScoreboardWindow, and unique_ptr needs the
// whole type to delete it.
Courtside::~Courtside() = default;

void Courtside::setUp()
{
    std::vector<toolkit::RefusedKey> refused;
    scoringKeys_ = toolkit::ScoringKeys::read(settings_.courtside().keys, DefaultKeys().names(), refused);
    if (!refused.empty())
        tellRefusedKeys(refused);
    // On the application object the filter sees an event before the widget it is meant for, so it
    // goes in after the keys have been read.
    qApp->installEventFilter(this);

    // toggled also fires when setChecked changes the tick in code, so a board closed by its user
    // comes through here too. The comparison avoids a write when the setting already agrees.
    connect(scoreboardAction_, &QAction::toggled, this, [this](bool open) {
        showScoreboard(open);
        SettingsStore::Courtside courtside = settings_.courtside();
        if (courtside.scoreboard != open) {
            courtside.scoreboard = open;
            settings_.setCourtside(courtside);
            settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
        }
    });
    connect(scoringKeysAction_, &QAction::triggered, this, &Courtside::setScoringKeys);
    for (toolkit::ComboBox* box : panels_.entry()->playerBoxes())
        connect(box, &toolkit::ComboBox::changed, this, &Courtside::postBoardUpdate);
    // A screen plugged in or out: the board moves once the screens have settled.
    const auto replace = [this] {
        QMetaObject::invokeMethod(this, [this] {
            if (scoreboard_ && scoreboard_->isVisible())
                placeScoreboard();
        }, Qt::QueuedConnection);
    };
    connect(qApp, &QGuiApplication::screenAdded, this, replace);
    connect(qApp, &QGuiApplication::screenRemoved, this, replace);
    // Opened as it was left, once the umpire's window has its place on the screen.
    if (settings_.courtside().scoreboard) {
        QMetaObject::invokeMethod(this, [this] {
            // Blocked signals keep the toggled handler from running, so the board is opened once,
            // by the direct call below.
            const QSignalBlocker quiet(scoreboardAction_);
            scoreboardAction_->setChecked(true);
            showScoreboard(true);
        }, Qt::QueuedConnection);
    }
}

// One message for all of them, at the start: the umpire learns why a pedal does not score.
void Courtside::tellRefusedKeys(const std::vector<toolkit::RefusedKey>& refused) const
{
    // Indexed by the value of ScoringAction, so the order here must follow that enumeration.
    const std::array<QStringView, toolkit::ScoringActions> actions{ui::LeftWins, ui::RightWins, ui::Let};
    const auto actionName = [&](toolkit::ScoringAction action) {
        return actions[static_cast<std::size_t>(action)].toString();
    };
    QString text = ui::KeysRefused.toString();
    for (const toolkit::RefusedKey& key : refused) {
        QString why;
        // A clash comes first because it can name the other action; key.why is looked at only
        // without one.
        if (key.clash)
            why = ui::KeyRefusedClash.toString().arg(actionName(*key.clash));
        else if (key.why == toolkit::KeyRefusal::TypesText)
            why = ui::KeyRefusedTypesText.toString();
        else if (key.why == toolkit::KeyRefusal::ProgramKey)
            why = ui::KeyRefusedProgramKey.toString();
        else
            why = ui::KeyNotAKey.toString();
        // Slots count from 0 and are shown from 1, so slot 0 reads as 1. The four values go in by
        // one arg call, so a percent sign in a key's name is not taken for a placeholder; the name
        // is cut to 40 characters.
        text += QLatin1Char('\n')
            + ui::KeyRefusedLine.toString().arg(actionName(key.action), QString::number(key.slot + 1),
                                                cp932::toScreen(key.name).left(40), why);
    }
    environment_.dialogs->Warn(text);
}

void Courtside::showScoreboard(bool open)
{
    if (!open) {
        // Hidden, not destroyed: the window and its connections serve the next opening.
        if (scoreboard_)
            scoreboard_->hide();
        return;
    }
    if (!scoreboard_) {
        scoreboard_ = std::make_unique<ScoreboardWindow>();
        scoreboard_->setWindowIcon(window_.windowIcon());
        // Unticking the action runs the toggled handler, which hides the board and saves it as
        // closed. hideBoard leaves the tick alone, so the setting outlives the program's end.
        connect(scoreboard_.get(), &ScoreboardWindow::closedByUser, this,
                [this] { scoreboardAction_->setChecked(false); });
        connect(scoreboard_.get(), &ScoreboardWindow::activated, this, [this] {
            if (window_.isVisible())
                window_.activateWindow();
        });
    }
    // refreshScoreboard skips a board that is not visible, so it comes after the placing.
    placeScoreboard();
    refreshScoreboard();
}

void Courtside::hideBoard()
{
    if (scoreboard_)
        scoreboard_->hide();
}

// The callers have made or checked scoreboard_, which is used here without a test. The first
// screen that is not the umpire's is taken: with the umpire on A of A, B and C, that is B; with
// one screen, `other` stays null.
void Courtside::placeScoreboard()
{
    QScreen* mine = window_.screen();
    QScreen* other = nullptr;
    const QList<QScreen*> screens = environment_.screens ? environment_.screens() : QGuiApplication::screens();
    for (QScreen* candidate : screens) {
        if (candidate != mine) {
            other = candidate;
            break;
        }
    }
    scoreboard_->openOn(other, mine, window_, panels_.courtOnScreen());
}

match::Scoreboard Courtside::scoreboardNow() const
{
    // During player entry the names come from the entry boxes, so the board follows what is typed;
    // after it the session supplies the whole board.
    if (session_.step() != MatchStep::PlayerEntry) {
        match::Scoreboard board = match::ScoreboardOf(session_);
        board.twentySeconds = settings_.twentySeconds() && match::TwentySecondsDue(session_);
        return board;
    }
    return match::ScoreboardBeforeToss(panels_.entry()->playerNames(), session_.state().Pair1OnLeft);
}

void Courtside::postBoardUpdate()
{
    // Several calls before the event arrives give one redraw. A hidden board needs none, as
    // showScoreboard draws it afresh when it opens.
    if (boardUpdatePosted_ || !scoreboard_ || !scoreboard_->isVisible())
        return;
    boardUpdatePosted_ = true;
    // After the umpire's window has painted the press.
    QCoreApplication::postEvent(this, new QEvent(UpdateBoard), Qt::LowEventPriority - 1);
}

bool Courtside::event(QEvent* event)
{
    if (event->type() == UpdateBoard) {
        // Cleared before drawing, so a change reported while the board is being drawn posts
        // another update instead of being lost.
        boardUpdatePosted_ = false;
        refreshScoreboard();
        return true;
    }
    return QObject::event(event);
}

void Courtside::refreshScoreboard()
{
    if (scoreboard_ && scoreboard_->isVisible())
        scoreboard_->showBoard(scoreboardNow());
}

void Courtside::scoringKeyPressed(toolkit::ScoringAction action)
{
    switch (action) {
    case toolkit::ScoringAction::LeftWins:
        match_.rallyPressed(engine::Side::Left);
        return;
    case toolkit::ScoringAction::RightWins:
        match_.rallyPressed(engine::Side::Right);
        return;
    case toolkit::ScoringAction::Undo:
        match_.undoRally();
        return;
    }
}

// Seen for every event of the program, so it decides on the event's type first. A scoring key
// scores in rally play whatever control of the umpire's window or the board has the focus;
// anywhere else in a match's steps, in a question or a menu it only beeps, so it can never
// start a game or answer. Another window of the program (the help) keeps its keys, and the key
// dialog takes every key to assign it.
bool Courtside::eventFilter(QObject* watched, QEvent* event)
{
    // Qt hands a key press to the QWindow before the widget, so taking widgets only keeps one
    // press from counting twice.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto action = scoringKeys_.actionOf(key->keyCombination());
    if (!action)
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // Tested ahead of `blocked`: shown modally, the key dialog would otherwise lose the very keys
    // it is to assign.
    if (qobject_cast<const ScoringKeysDialog*>(window))
        return false;
    // Because `blocked` skips the window test, a scoring key pressed in a question or menu is
    // swallowed although its window is neither the umpire's nor the board.
    const bool blocked = QApplication::activeModalWidget() || QApplication::activePopupWidget();
    if (!blocked && window != &window_ && window != scoreboard_.get())
        return false;
    // A held key repeats: one press is one rally.
    if (key->isAutoRepeat())
        return true;
    // Repeats were dropped above, so a key held here beeps once. Undo is bound by the same test as
    // the two winning keys.
    if (blocked || session_.step() != MatchStep::RallyPlay || session_.suspended()) {
        toolkit::Beep();
        return true;
    }
    scoringKeyPressed(*action);
    return true;
}

void Courtside::setScoringKeys()
{
    // Made once and kept; window_ is its parent and deletes it.
    if (!scoringKeysDialog_)
        scoringKeysDialog_ = new ScoringKeysDialog(&window_);
    const settings::Settings defaults;
    scoringKeysDialog_->prepare(scoringKeys_, settings_.courtside().bounceGuardMs, DefaultKeys(),
                                defaults.bounceGuardMs);
    if (environment_.dialogs->Exec(*scoringKeysDialog_) != QDialog::Accepted)
        return;
    scoringKeys_ = scoringKeysDialog_->keys();
    SettingsStore::Courtside courtside = settings_.courtside();
    const toolkit::ScoringKeyNames names = scoringKeys_.names();
    // Names the file held that read as no key stay as they were unless their key was changed.
    std::vector<toolkit::RefusedKey> refused;
    // The stored names are read again to see which keys they stand for. If only the bounce guard
    // was changed, both lists are equal and courtside.keys keeps its stored text; what is refused
    // here is not told again.
    if (toolkit::ScoringKeys::read(courtside.keys, DefaultKeys().names(), refused).names() != names)
        courtside.keys = names;
    courtside.bounceGuardMs = scoringKeysDialog_->bounceGuardMs();
    settings_.setCourtside(courtside);
    settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
}
