// Courtside: the scoreboard window for players and spectators, the keys that score wherever
// the focus is (clickers, pedals, the keyboard), and the bounce guard on rally presses.

#include "app/main_window.h"

#include "app/dialogs/scoring_keys_dialog.h"
#include "app/panels/court_view.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/scoreboard_window.h"
#include "app/screen_texts.h"
#include "app/toolkit/beep.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "settings/settings_file.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

toolkit::ScoringKeys DefaultKeys()
{
    const settings::Settings defaults;
    return toolkit::ScoringKeys({defaults.leftWinsKeys, defaults.rightWinsKeys, defaults.undoKeys});
}

}  // namespace

void MainWindow::createCourtsideMenus()
{
    optionMenu_->addSeparator();
    scoringKeysAction_ = optionMenu_->addAction(ui::ScoringKeysItem.toString());
    // After "編集", as desktop programs place it.
    viewMenu_ = new QMenu(ui::ViewMenu.toString(), this);
    menuBar()->insertMenu(optionMenu_->menuAction(), viewMenu_);
    scoreboardAction_ = viewMenu_->addAction(ui::ScoreboardItem.toString());
    scoreboardAction_->setCheckable(true);
}

void MainWindow::setUpCourtside()
{
    scoringKeys_ = toolkit::ScoringKeys(settings_.courtside().keys);
    qApp->installEventFilter(this);

    connect(scoreboardAction_, &QAction::toggled, this, [this](bool open) {
        showScoreboard(open);
        SettingsStore::Courtside courtside = settings_.courtside();
        if (courtside.scoreboard != open) {
            courtside.scoreboard = open;
            settings_.setCourtside(courtside);
            writeSettingsNow();
        }
    });
    connect(scoringKeysAction_, &QAction::triggered, this, &MainWindow::setScoringKeys);
    for (toolkit::ComboBox* box : entry_->playerBoxes())
        connect(box, &toolkit::ComboBox::changed, this, &MainWindow::postBoardUpdate);
    // A screen plugged in or out: the board moves once the screens have settled.
    const auto replace = [this] {
        QMetaObject::invokeMethod(this, [this] {
            if (scoreboard_ && scoreboard_->isVisible())
                placeScoreboard();
        }, Qt::QueuedConnection);
    };
    connect(qApp, &QGuiApplication::screenAdded, this, replace);
    connect(qApp, &QGuiApplication::screenRemoved, this, replace);
    // Opened as it was left, once this window has its place on the screen.
    if (settings_.courtside().scoreboard) {
        QMetaObject::invokeMethod(this, [this] {
            const QSignalBlocker quiet(scoreboardAction_);
            scoreboardAction_->setChecked(true);
            showScoreboard(true);
        }, Qt::QueuedConnection);
    }
}

void MainWindow::showScoreboard(bool open)
{
    if (!open) {
        if (scoreboard_)
            scoreboard_->hide();
        return;
    }
    if (!scoreboard_) {
        scoreboard_ = std::make_unique<ScoreboardWindow>();
        scoreboard_->setWindowIcon(windowIcon());
        connect(scoreboard_.get(), &ScoreboardWindow::closedByUser, this,
                [this] { scoreboardAction_->setChecked(false); });
        connect(scoreboard_.get(), &ScoreboardWindow::activated, this, [this] {
            if (isVisible())
                activateWindow();
        });
    }
    placeScoreboard();
    refreshScoreboard();
}

void MainWindow::placeScoreboard()
{
    QScreen* mine = screen();
    QScreen* other = nullptr;
    const QList<QScreen*> screens = environment_.screens ? environment_.screens() : QGuiApplication::screens();
    for (QScreen* candidate : screens) {
        if (candidate != mine) {
            other = candidate;
            break;
        }
    }
    scoreboard_->openOn(other, mine, frameGeometry());
}

match::Scoreboard MainWindow::scoreboardNow() const
{
    if (session_.step() != MatchStep::PlayerEntry)
        return match::ScoreboardOf(session_);
    std::array<std::string, 4> names;
    for (std::size_t p = 0; p < 4; ++p)
        names[p] = entry_->playerBoxes()[p]->Text();
    return match::ScoreboardBeforeToss(names, state().Pair1OnLeft);
}

void MainWindow::refreshScoreboard()
{
    if (scoreboard_ && scoreboard_->isVisible())
        scoreboard_->showBoard(scoreboardNow());
}

void MainWindow::rallyPressed(engine::Side side)
{
    const std::int64_t pressed = environment_.monotonicMs();
    const int guard = settings_.courtside().bounceGuardMs;
    if (guard > 0 && lastRallyPressMs_ && pressed - *lastRallyPressMs_ < guard) {
        court()->flashIgnored();
        return;
    }
    lastRallyPressMs_ = pressed;
    rallyWon(side);
}

void MainWindow::scoringKeyPressed(toolkit::ScoringAction action)
{
    switch (action) {
    case toolkit::ScoringAction::LeftWins:
        rallyPressed(engine::Side::Left);
        return;
    case toolkit::ScoringAction::RightWins:
        rallyPressed(engine::Side::Right);
        return;
    case toolkit::ScoringAction::Undo:
        undoRally();
        return;
    }
}

// Seen for every event of the program, so it decides on the event's type first. A scoring key
// scores in rally play whatever control of this window or the board has the focus; anywhere
// else in a match's steps, in a question or a menu it only beeps, so it can never start a game
// or answer. Another window of the program (the help) keeps its keys, and the key dialog takes
// every key to assign it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto action = scoringKeys_.actionOf(key->keyCombination());
    if (!action)
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (qobject_cast<const ScoringKeysDialog*>(window))
        return false;
    const bool blocked = QApplication::activeModalWidget() || QApplication::activePopupWidget();
    if (!blocked && window != this && window != scoreboard_.get())
        return false;
    // A held key repeats: one press is one rally.
    if (key->isAutoRepeat())
        return true;
    if (blocked || session_.step() != MatchStep::RallyPlay) {
        toolkit::Beep();
        return true;
    }
    scoringKeyPressed(*action);
    return true;
}

void MainWindow::setScoringKeys()
{
    if (!scoringKeysDialog_)
        scoringKeysDialog_ = new ScoringKeysDialog(this);
    const settings::Settings defaults;
    scoringKeysDialog_->prepare(scoringKeys_, settings_.courtside().bounceGuardMs, DefaultKeys(),
                                defaults.bounceGuardMs);
    if (environment_.dialogs->Exec(*scoringKeysDialog_) != QDialog::Accepted)
        return;
    scoringKeys_ = scoringKeysDialog_->keys();
    SettingsStore::Courtside courtside = settings_.courtside();
    const toolkit::ScoringKeyNames names = scoringKeys_.names();
    // Names the file held that read as no key stay as they were unless their key was changed.
    if (toolkit::ScoringKeys(courtside.keys).names() != names)
        courtside.keys = names;
    courtside.bounceGuardMs = scoringKeysDialog_->bounceGuardMs();
    settings_.setCourtside(courtside);
    writeSettingsNow();
}
