/*
 * Turns lines of standard input into clicks and menu triggers on the program's window, and reports
 * on standard output how each one went. A socket notifier wakes the reader, the bytes collect in
 * one buffer, and whole lines are cut from it and handled in order. An empty string handed up from
 * a helper means the press was made; other text is the reason printed after "refused". drive() has
 * to come before a line is handled, since the presses go through the window pointer it stores.
 */
#include "press_reader.h"

#include "printing_dialogs.h"

#include "tests/support/test_window.h"
#include "app/match_panels.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/next_match_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/combo_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>

#include <unistd.h>

namespace {

const QDateTime MatchDay{QDate(2026, 12, 14), QTime(9, 0)};

QString click(QPushButton* button)
{
    // A click on a hidden or disabled button has no effect, so without this check the press would
    // be reported as done.
    if (!button->isVisible() || !button->isEnabled())
        return QStringLiteral("button not offered: ") + button->objectName();
    QTest::mouseClick(button, Qt::LeftButton);
    return {};
}

// Opens the list and clicks the item, as the umpire picks.
QString pick(toolkit::ComboBox* box, int item)
{
    if (!box->isVisible() || !box->isEnabled())
        return QStringLiteral("box not offered: ") + box->objectName();
    // A line that names no item arrives here as -1 and is refused before the cast could turn it
    // into a huge index.
    if (item < 0 || static_cast<std::size_t>(item) >= box->Items().size())
        return QStringLiteral("no item %1 in ").arg(item) + box->objectName();
    box->showPopup();
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return QStringLiteral("the list did not open: ") + box->objectName();
    const QModelIndex index = list->model()->index(item, 0);
    // visualRect is in viewport coordinates, so an item further down the list has to be scrolled
    // into sight before its centre can be clicked.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    if (list->window()->isVisible())
        return QStringLiteral("the list stayed open: ") + box->objectName();
    return {};
}

}  // namespace

PressReader::PressReader(int pressesMade, PrintingDialogs& dialogs) : pressesMade_(pressesMade), dialogs_(dialogs) {}

// Counted from the fixed MatchDay and not from the system clock: with 12 presses made it is 09:12
// of that day.
QDateTime PressReader::now() const { return MatchDay.addSecs(60LL * pressesMade_); }

void PressReader::drive(TestWindow& window)
{
    window_ = &window;
    notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PressReader::readInput);
}

void PressReader::readInput()
{
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // End of the input, or a read error. The notifier goes off first because an ended input stays
    // readable and would keep calling back.
    if (n <= 0) {
        notifier_->setEnabled(false);
        window_->closeWithoutQuestion();
        QCoreApplication::exit(0);
        return;
    }
    pending_.append(buffer, static_cast<qsizetype>(n));
    // A press may wait on the window (a list opening); input meanwhile waits its turn.
    notifier_->setEnabled(false);
    // One read can bring several lines or part of one: "3 L\n4 R" makes press 3 and leaves "4 R"
    // until its newline comes. Decoding whole lines keeps a character split between two reads
    // intact.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QString line = QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
        handleLine(line);
    }
    notifier_->setEnabled(true);
}

void PressReader::handleLine(const QString& line)
{
    // "7! server 0" gives last = true, number 7, press "server" and item 0; the place, not given,
    // is -1.
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool last = !words.isEmpty() && words[0].endsWith(QLatin1Char('!'));
    if (last)
        words[0].chop(1);
    bool numbered = false;
    const int number = words.isEmpty() ? 0 : words[0].toInt(&numbered);
    if (!numbered || words.size() < 2) {
        PrintLine(QStringLiteral("refused ? not a press: ") + line);
        return;
    }
    // Set before the press is made, so that now() already counts it while the window handles it.
    pressesMade_ = number;
    const QString why = press(words[1], words.size() > 2 ? words[2].toInt() : -1, words.size() > 3 ? words[3].toInt() : -1);
    if (!why.isEmpty()) {
        PrintLine(QStringLiteral("refused %1 ").arg(number) + why);
        return;
    }
    if (last) {
        // Painted now, and nothing queued after the press may run before the kill: a line
        // written any later than the window shows the press would be missing.
        window_->repaint();
        PrintLine(QStringLiteral("done %1").arg(number));
        // Should the kill never come, the end of the input (the test gone) ends it as a kill would.
        char ignored[256];
        // This blocking read runs no event loop, so queued events stay undelivered while the kill
        // is awaited.
        while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
        }
        ::_exit(1);
    }
    // Shown: the window has painted the press, and the journal's sync after it has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    PrintLine(QStringLiteral("done %1").arg(number));
}

QString PressReader::press(const QString& what, int item, int place)
{
    TestWindow& w = *window_;
    // The official record: "incident <kind 0..8> <court place 0..3>", "resume", "shuttle".
    const auto trigger = [](QAction* action) {
        if (!action->isEnabled())
            return QStringLiteral("not offered: ") + action->text();
        action->trigger();
        return QString();
    };
    if (what == QLatin1String("incident")) {
        // Stored before the action is triggered, because Exec looks the answer up when the dialog
        // opens.
        dialogs_.answerIncident(item, place);
        return trigger(w.recordIncidentAction());
    }
    if (what == QLatin1String("resume"))
        return trigger(w.resumePlayAction());
    if (what == QLatin1String("shuttle"))
        return trigger(w.changeShuttleAction());
    if (what == QLatin1String("take")) {
        // The desk's next match comes over the network: waited for, as the umpire waits to see
        // it below the entry.
        QElapsedTimer waited;
        waited.start();
        const auto shown = [&w] { return w.panels()->nextMatch() && w.panels()->nextMatch()->takeButton()->isVisible(); };
        while (!shown() && waited.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Asks for the button again instead of the time, so a match that appeared in the last pass
        // still counts.
        if (!shown())
            return QStringLiteral("no next match from the desk");
        return click(w.panels()->nextMatch()->takeButton());
    }
    if (what == QLatin1String("toss"))
        return click(w.playerEntry()->tossButton());
    if (what == QLatin1String("swap"))
        return click(w.gameSetup()->swapEndsButton());
    if (what == QLatin1String("server"))
        return pick(w.gameSetup()->serverBox(), item);
    if (what == QLatin1String("receiver"))
        return pick(w.gameSetup()->receiverBox(), item);
    if (what == QLatin1String("love"))
        return click(w.gameSetup()->loveAllPlayButton());
    if (what == QLatin1String("L"))
        return click(w.court()->leftWinsButton());
    if (what == QLatin1String("R"))
        return click(w.court()->rightWinsButton());
    if (what == QLatin1String("U"))
        return click(w.court()->undoButton());
    if (what == QLatin1String("save")) {
        if (!w.saveScoreSheetAction()->isEnabled())
            return QStringLiteral("saving not offered");
        w.saveScoreSheetAction()->trigger();
        return {};
    }
    return QStringLiteral("unknown press: ") + what;
}
