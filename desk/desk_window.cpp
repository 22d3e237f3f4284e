/*
 * Turns messages from the network into what the referee desk shows, and the desk's own choices
 * into offers and withdrawals sent back out. Each message goes to the board first, and the screen
 * is then drawn from the board: tiles, hall board and open sheet at once, the tables when a
 * zero-length timer fires. The imported order-of-play lines are kept beside the board and compared
 * with it to give each line its standing. A change of tournament replaces the board but keeps
 * those lines. start() must follow construction, and on closing the network stops before the last
 * court links are written.
 */
#include "desk/desk_window.h"

#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"
#include "desk/board/court_tile.h"
#include "desk/board/order_standing.h"
#include "desk/board/results_table.h"
#include "desk/court_sheet_window.h"
#include "desk/court_tile_widget.h"
#include "desk/courts_view.h"
#include "desk/desk_files.h"
#include "desk/desk_network.h"
#include "desk/desk_texts.h"
#include "desk/hall_board_window.h"
#include "desk/order_panel.h"
#include "desk/result_files.h"
#include "desk/results_panel.h"
#include "desk/stale_dialog.h"
#include "text/cp932.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// What a bad line of the order of play is told as.
QString ProblemText(desk::LineProblem problem)
{
    // There is no default label, so a compiler that checks enum switches can point out a problem
    // added later; a value outside the list gives empty text.
    switch (problem) {
    case desk::LineProblem::NoNumber:
        return desk::ui::NoNumber.toString();
    case desk::LineProblem::SameNumber:
        return desk::ui::SameNumber.toString();
    case desk::LineProblem::UnknownDiscipline:
        return desk::ui::UnknownDiscipline.toString();
    case desk::LineProblem::MissingPlayer:
        return desk::ui::MissingPlayer.toString();
    case desk::LineProblem::ExtraPlayer:
        return desk::ui::ExtraPlayer.toString();
    case desk::LineProblem::TooManyFields:
        return desk::ui::TooManyFields.toString();
    case desk::LineProblem::UnclosedQuote:
        return desk::ui::UnclosedQuote.toString();
    }
    return {};
}

// Bad lines quoted in full before the rest become a count: of 8 bad lines, 5 are quoted and the
// closing line of the warning says 3.
constexpr int ToldBadLines = 5;

}  // namespace

// The initialisers read environment_, as the parameter has been moved from by then; this relies on
// environment_ being declared before files_. environment.dialogs must be set, since it is
// dereferenced here and is null by default. The board starts with an empty tournament name, so
// board_ can be used before the network names one.
DeskWindow::DeskWindow(Environment environment)
    : environment_(std::move(environment)),
      files_(std::make_unique<DeskFiles>(*environment_.dialogs, environment_.exePath, environment_.configHome)),
      board_(std::make_unique<desk::TournamentBoard>(std::string()))
{
    setObjectName(QStringLiteral("deskWindow"));
    setWindowTitle(desk::ui::WindowCaption.toString());
    setFont(toolkit::UiFont(14));
    resize(1280, 800);
    // The settings are loaded before the objects given these files are made; filesDir() is asked
    // for ResultFiles just once, on the next line.
    files_->load();
    resultFiles_ = std::make_unique<ResultFiles>(*environment_.dialogs, files_->filesDir());
    network_ = std::make_unique<DeskNetwork>(*files_, *environment_.dialogs, *this, nullptr);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setFont(toolkit::UiFont(15, true));
    // The pages are made without a parent because addTab() hands them to the tab widget, which
    // then owns and deletes them.
    courts_ = new CourtsView;
    results_ = new ResultsPanel;
    order_ = new OrderPanel;
    pages_->addTab(courts_, desk::ui::CourtsTab.toString());
    pages_->addTab(results_, desk::ui::ResultsTab.toString());
    pages_->addTab(order_, desk::ui::OrderTab.toString());
    setCentralWidget(pages_);
    unreadableLabel_ = new QLabel(this);
    unreadableLabel_->setObjectName(QStringLiteral("unreadableMessages"));
    statusBar()->addWidget(unreadableLabel_);
    // Needs results_ and network_ to exist already: the menu items click the results page's
    // buttons, and the network supplies an action and the corner label.
    buildMenus();

    connect(network_.get(), &DeskNetwork::messageReceived, this, &DeskWindow::messageArrived);
    connect(network_.get(), &DeskNetwork::tournamentChanged, this, &DeskWindow::tournamentChanged);
    // A withdraw the broker had not acknowledged when the connection went is lost: the offers it
    // still retains come again, and are withdrawn again.
    connect(network_.get(), &DeskNetwork::connected, this, [this] { withdrawing_.clear(); });
    connect(courts_, &CourtsView::courtClicked, this, &DeskWindow::openCourtSheet);
    connect(results_, &ResultsPanel::saveCsvAsked, this,
            [this](desk::CsvEncoding encoding) { resultFiles_->saveCsv(results_->shownRows(), encoding); });
    // The page passes only an id and the board is searched when the signal arrives, as results may
    // have changed since the row was drawn. An id no longer there is passed over without a word.
    connect(results_, &ResultsPanel::savePdfAsked, this, [this](const std::string& id) {
        if (const desk::MatchResult* chosen = result(id))
            resultFiles_->savePdf(*chosen);
    });
    connect(results_, &ResultsPanel::printAsked, this, [this](const std::string& id) {
        if (const desk::MatchResult* chosen = result(id))
            resultFiles_->print(*chosen);
    });
    connect(order_, &OrderPanel::importAsked, this, &DeskWindow::chooseOrderFile);
    connect(order_, &OrderPanel::freeCourtsWanted, this, &DeskWindow::showFreeCourts);
    connect(order_, &OrderPanel::sendAsked, this, &DeskWindow::sendLine);
    connect(order_, &OrderPanel::takeBackAsked, this, &DeskWindow::takeBackLine);

    // Made here but left stopped; start() sets it going.
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &DeskWindow::refreshTimes);
    // Many courts toss within seconds of each other: one write (and its sync) for them all, never
    // one in the path of every message.
    linksWrite_ = new QTimer(this);
    linksWrite_->setSingleShot(true);
    linksWrite_->setInterval(5000);
    connect(linksWrite_, &QTimer::timeout, this, [this] { files_->writeLinks(board_->courtsOfMatches()); });
    // A desk started late gets hundreds of results at once: the tables are made again once for
    // them all. The tiles never wait.
    tablesRefresh_ = new QTimer(this);
    tablesRefresh_->setSingleShot(true);
    // A zero interval fires once the window system's waiting events are dealt with, so a burst of
    // messages handled together ends in one rebuild.
    tablesRefresh_->setInterval(0);
    connect(tablesRefresh_, &QTimer::timeout, this, &DeskWindow::refreshTables);
}

// The hall board and the sheet are made without being given a parent, so they are deleted here;
// either may still be null, which delete accepts. The network is stopped before the things its
// signals lead to go away.
DeskWindow::~DeskWindow()
{
    network_->stop();
    delete hallBoard_;
    delete sheetWindow_;
}

void DeskWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(desk::ui::FileMenu.toString());
    importAction_ = file->addAction(desk::ui::ImportOrder.toString(), this, &DeskWindow::chooseOrderFile);
    file->addSeparator();
    // The export items click the page's own buttons, so both ways share one path, and a disabled
    // button makes its menu item do nothing as well.
    csvShiftJisAction_ = file->addAction(desk::ui::ExportCsvShiftJis.toString(), results_->csvShiftJisButton(),
                                         &QPushButton::click);
    csvUtf8Action_ = file->addAction(desk::ui::ExportCsvUtf8.toString(), results_->csvUtf8Button(), &QPushButton::click);
    pdfAction_ = file->addAction(desk::ui::ResultPdf.toString(), results_->pdfButton(), &QPushButton::click);
    printAction_ = file->addAction(desk::ui::ResultPrint.toString(), results_->printButton(), &QPushButton::click);
    file->addSeparator();
    // Goes through close(), and so through closeEvent(), where court links still waiting are
    // written.
    file->addAction(desk::ui::Exit.toString(), this, &QWidget::close);
    QMenu* view = menuBar()->addMenu(desk::ui::ViewMenu.toString());
    hallBoardAction_ = view->addAction(desk::ui::HallBoardItem.toString());
    hallBoardAction_->setCheckable(true);
    // Uses toggled, not triggered, so that setChecked() from code runs the same path as a click.
    // That is how closing the board's own window also reaches toggleHallBoard().
    connect(hallBoardAction_, &QAction::toggled, this, &DeskWindow::toggleHallBoard);
    QMenu* options = menuBar()->addMenu(desk::ui::OptionMenu.toString());
    options->addAction(network_->networkAction());
    staleAction_ = options->addAction(desk::ui::StaleItem.toString(), this, &DeskWindow::askStaleMinutes);
    QMenu* help = menuBar()->addMenu(desk::ui::HelpMenu.toString());
    helpAction_ = help->addAction(desk::ui::Contents.toString(),
                                  this, [this] { environment_.dialogs->ShowHelp(files_->helpPath()); });
    menuBar()->setCornerWidget(network_->statusLabel(), Qt::TopRightCorner);
}

// The order of play is read before the network is set up, so its lines are in place when the first
// messages are compared with them. An empty remembered path imports nothing.
void DeskWindow::start()
{
    if (!files_->settings().orderOfPlay.empty())
        importOrder(cp932::toScreen(files_->settings().orderOfPlay));
    network_->setUp();
    clock_->start();
}

void DeskWindow::closeEvent(QCloseEvent* event)
{
    // Comes before the flush below, so that no message arriving afterwards starts linksWrite_
    // again.
    network_->stop();
    // A running timer means courts have been learnt that are not on disk yet, and it may not get
    // to fire before the program ends.
    if (linksWrite_->isActive()) {
        linksWrite_->stop();
        files_->writeLinks(board_->courtsOfMatches());
    }
    // By default Qt quits when the last window without a parent closes, so one of these left open
    // would keep the program running with no desk. Closing the hall board also unticks its menu
    // item, through closedByUser.
    if (hallBoard_)
        hallBoard_->close();
    if (sheetWindow_)
        sheetWindow_->close();
    event->accept();
}

void DeskWindow::tournamentChanged()
{
    // Links still waiting belong to the board about to be replaced. They must be written before
    // the swap, both to keep them and so that readLinks() below finds them.
    if (linksWrite_->isActive()) {
        linksWrite_->stop();
        files_->writeLinks(board_->courtsOfMatches());
    }
    board_ = std::make_unique<desk::TournamentBoard>(network_->tournament());
    // The courts of matches seen before this start, which the courts' states no longer name.
    for (const auto& [id, court] : files_->readLinks())
        board_->rememberCourtOfMatch(id, court);
    // A court name left over from the old tournament would stop a needed withdraw on a court of
    // the same name in the new one.
    withdrawing_.clear();
    courts_->clear();
    if (hallBoard_)
        hallBoard_->clear();
    setWindowTitle(network_->tournament().empty()
                       ? desk::ui::WindowCaption.toString()
                       : desk::ui::WindowCaptionOf.toString().arg(QString::fromStdString(network_->tournament())));
    // Called directly, not through the timer, so the old tournament's results leave the table at
    // once and the kept order lines get standings from the new board.
    resultsChanged();
}

void DeskWindow::messageArrived(const QString& topic, const QByteArray& payload, bool retained)
{
    // The board is changed before anything is drawn, and what it returns decides how much to
    // redraw: nothing for an ignored message, one label for an unreadable one.
    const desk::Taken taken = board_->take(topic.toStdString(), payload, retained, environment_.now());
    switch (taken.kind) {
    case desk::Taken::Kind::Ignored:
        return;
    case desk::Taken::Kind::Unreadable:
        unreadableLabel_->setText(desk::ui::UnreadableMessages.toString().arg(board_->unreadable()));
        unreadableLabel_->setToolTip(QString::fromStdString(board_->lastUnreadableTopic()));
        return;
    case desk::Taken::Kind::Court:
        // The flag only marks the result rows as out of date; courtChanged() below starts the
        // timer that acts on it.
        if (taken.newCourtOfMatch) {
            // A result that came before its court's state gets its court.
            resultsDirty_ = true;
            // Started only when idle, so the write comes about five seconds after the first new
            // court. Restarting it for each one would let a steady stream of tosses put the write
            // off again and again.
            if (!linksWrite_->isActive())
                linksWrite_->start();
        }
        courtChanged(taken.name);
        return;
    case desk::Taken::Kind::Result:
        resultsDirty_ = true;
        tablesRefresh_->start();
        return;
    }
}

// The tiles, the hall board and the sheet's heading all get their words here, so they share one
// clock and one setting of stale minutes.
desk::TileTexts DeskWindow::textsOf(const desk::Court& court) const
{
    return desk::TileTextsOf(court, environment_.now(), files_->settings().staleMinutes);
}

void DeskWindow::courtChanged(const std::string& name)
{
    const desk::Court* court = board_->court(name);
    if (!court)
        return;
    // Worked out once and shared, so the tile, the hall board and the sheet can't disagree about
    // the same message.
    const desk::TileTexts texts = textsOf(*court);
    courts_->showCourt(name, texts);
    if (hallBoard_)
        hallBoard_->showCourt(name, texts);
    // A hidden sheet, or one showing another court, is left alone; openCourtSheet() fills it
    // afresh when it is next opened.
    if (sheetWindow_ && sheetWindow_->isVisible() && sheetWindow_->court() == name)
        sheetWindow_->showCourt(name, court->journal, texts.court + QStringLiteral("　") + texts.step);
    // With no next match on the court, the withdraw has taken effect. Forgetting the court lets a
    // later offer to it be withdrawn in its turn, and this has to happen before the call below
    // looks at the set.
    if (!court->next)
        withdrawing_.erase(name);
    takeBackTakenOffers();
    if (!tablesRefresh_->isActive())
        tablesRefresh_->start();
}

// A court's change alone can alter standings without touching the result rows, so the rows are
// made again only when flagged. Both branches end in refreshStandings().
void DeskWindow::refreshTables()
{
    if (resultsDirty_)
        resultsChanged();
    else
        refreshStandings();
}

// Clears the flag itself, so a direct call, as after an import, also settles a refresh still
// waiting; the timer then only renews the standings. The rows are built from the order lines as
// well as the board, so new lines need this call too.
void DeskWindow::resultsChanged()
{
    resultsDirty_ = false;
    results_->showRows(desk::ResultRowsOf(*board_, orderLines_));
    refreshStandings();
}

// The model ignores a list whose length differs from its own lines, so it must have been given the
// present orderLines_ first.
void DeskWindow::refreshStandings()
{
    order_->model()->setStandings(desk::StandingsOf(orderLines_, *board_));
}

// A court that has begun the match offered to it has taken it: the offer goes, so that no
// court is ever offered it again.
void DeskWindow::takeBackTakenOffers()
{
    // This runs on each court change, and the same offer may be named again until the board sees
    // it gone, so withdrawing_ remembers what has been asked.
    for (const std::string& court : desk::OffersTaken(*board_)) {
        // insert().second is true only for a court not yet in the set: court 3 named on three
        // messages in a row leads to one withdraw. If sending fails, the name is taken out again
        // so that the next court change retries.
        if (withdrawing_.insert(court).second && !network_->withdraw(court))
            withdrawing_.erase(court);
    }
}

// Tile texts depend on the present time, so they can change with no message arriving. A hidden
// hall board is skipped because toggleHallBoard() fills it again before showing it.
void DeskWindow::refreshTimes()
{
    for (const auto& [name, court] : board_->courts()) {
        const desk::TileTexts texts = textsOf(court);
        courts_->showCourt(name, texts);
        if (hallBoard_ && hallBoard_->isVisible())
            hallBoard_->showCourt(name, texts);
    }
}

void DeskWindow::openCourtSheet(const std::string& name)
{
    const desk::Court* court = board_->court(name);
    if (!court)
        return;
    // One sheet is made and then reused for whichever court is clicked; raise() brings it forward
    // when it is already open behind the desk.
    if (!sheetWindow_)
        sheetWindow_ = new CourtSheetWindow;
    const desk::TileTexts texts = textsOf(*court);
    sheetWindow_->showCourt(name, court->journal, texts.court + QStringLiteral("　") + texts.step);
    sheetWindow_->show();
    sheetWindow_->raise();
}

// Gives null for an unknown id. The pointer leads into the board's own results, so it is not to be
// stored: it dies with the board when the tournament changes.
const desk::MatchResult* DeskWindow::result(const std::string& id) const
{
    const auto found = board_->results().find(id);
    return found == board_->results().end() ? nullptr : &found->second;
}

void DeskWindow::chooseOrderFile()
{
    toolkit::FileDialogOptions options;
    const QString last = cp932::toScreen(files_->settings().orderOfPlay);
    // Opens where the last import came from: after D:/cup/order.csv the dialog starts in D:/cup,
    // and with nothing remembered in the desk's own folder.
    options.folder = last.isEmpty() ? files_->filesDir() : QFileInfo(last).absolutePath();
    options.filters = {{::ui::CsvFiles.toString(), QStringLiteral("*.CSV")}, {::ui::TextFiles.toString(), QStringLiteral("*.TXT")}};
    options.acceptMissingFile = false;
    if (const std::optional<toolkit::FileChoice> choice = environment_.dialogs->OpenFile(options))
        importOrder(choice->path);
}

// Takes a file whole or not at all: each early return comes before orderLines_ is assigned, so the
// previous lines, table and remembered path stay as they were.
void DeskWindow::importOrder(const QString& path)
{
    const std::optional<std::string> bytes = files_->readOrderOfPlay(path);
    if (!bytes)
        return;
    const desk::OrderRead read = desk::ReadOrderOfPlay(*bytes);
    if (!read.ok()) {
        // Nothing of a file with a bad line is taken: a match left out would never be called.
        QStringList told{desk::ui::OrderRefused.toString().arg(path)};
        for (std::size_t i = 0; i < read.bad.size() && i < ToldBadLines; ++i) {
            const desk::BadLine& bad = read.bad[i];
            QString shown = cp932::toScreen(bad.text);
            // Keeps one long line from stretching the warning: 75 characters are shown as the
            // first 60 and an ellipsis.
            if (shown.size() > 60)
                shown = shown.left(60) + QStringLiteral("…");
            // The problem and the line's text go in through a single arg() call, so a "%1" inside
            // the file's text is not taken for a placeholder.
            told.append(desk::ui::OrderBadLine.toString().arg(bad.lineNumber).arg(ProblemText(bad.problem), shown));
        }
        if (read.bad.size() > ToldBadLines)
            told.append(desk::ui::OrderMoreBadLines.toString().arg(read.bad.size() - ToldBadLines));
        environment_.dialogs->Warn(told.join(QLatin1Char('\n')));
        return;
    }
    orderLines_ = read.lines;
    // The model puts each line back to a default standing here; resultsChanged() at the end works
    // out the real ones from the board.
    order_->model()->setLines(orderLines_);
    order_->showFile(read.utf8 ? path + QStringLiteral("（UTF-8）") : path);
    // The settings file spells paths in Shift-JIS: one it cannot is read now, not at the next start.
    if (const auto spelt = cp932::encode(path))
        files_->setOrderOfPlay(*spelt);
    else
        environment_.dialogs->Warn(::ui::PathNotRemembered.toString().arg(path));
    resultsChanged();
}

// Runs as the send menu is about to open, so the courts offered are those free on the board at
// that moment.
void DeskWindow::showFreeCourts()
{
    std::vector<std::string> free;
    for (const auto& [name, court] : board_->courts()) {
        if (desk::IsFreeForNext(court))
            free.push_back(name);
    }
    order_->setFreeCourts(free);
}

// The line is a row of the order table, which matches orderLines_ because importOrder() sets both
// together. Nothing is marked as offered here: the standing changes when the board does.
void DeskWindow::sendLine(int line, const std::string& court)
{
    if (line < 0 || static_cast<std::size_t>(line) >= orderLines_.size())
        return;
    if (!network_->offer(court, orderLines_[static_cast<std::size_t>(line)].match))
        environment_.dialogs->Warn(desk::ui::NotPublished.toString());
}

void DeskWindow::takeBackLine(int line)
{
    if (line < 0 || static_cast<std::size_t>(line) >= orderLines_.size())
        return;
    // Asked of the board again, since the table is refreshed by a timer and may lag behind: a
    // match that has begun by now is no longer Offered and is left alone.
    const desk::Standing standing = desk::StandingOf(orderLines_[static_cast<std::size_t>(line)], *board_);
    if (standing.standing != desk::LineStanding::Offered)
        return;
    if (!network_->withdraw(standing.court))
        environment_.dialogs->Warn(desk::ui::NotPublished.toString());
}

void DeskWindow::toggleHallBoard(bool shown)
{
    // Only hides the window, which is kept for the next time with the courts it holds.
    if (!shown) {
        if (hallBoard_)
            hallBoard_->hide();
        return;
    }
    if (!hallBoard_) {
        hallBoard_ = new HallBoardWindow;
        // Unticking the item leads back into this method with false.
        connect(hallBoard_, &HallBoardWindow::closedByUser, this, [this] { hallBoardAction_->setChecked(false); });
    }
    // Filled before it is shown, since the clock passes over a hidden board and its texts may be
    // out of date.
    for (const auto& [name, court] : board_->courts())
        hallBoard_->showCourt(name, textsOf(court));
    QScreen* mine = screen();
    QScreen* other = nullptr;
    const QList<QScreen*> screens = environment_.screens ? environment_.screens() : QGuiApplication::screens();
    // Takes the first screen that is not the desk's: with the desk on the second of three, the
    // board goes to the first. With a single screen, other stays null and openOn() makes a normal
    // window.
    for (QScreen* candidate : screens) {
        if (candidate != mine) {
            other = candidate;
            break;
        }
    }
    hallBoard_->openOn(other, mine);
}

void DeskWindow::askStaleMinutes()
{
    if (!staleDialog_)
        staleDialog_ = new StaleDialog(this);
    // The dialog is kept between uses, so it is set to the saved value each time; otherwise an
    // edit that was cancelled could show again.
    staleDialog_->prepare(files_->settings().staleMinutes);
    if (environment_.dialogs->Exec(*staleDialog_) != QDialog::Accepted)
        return;
    files_->setStaleMinutes(staleDialog_->minutes());
    // Draws the tiles by the new limit now instead of at the next tick of the clock.
    refreshTimes();
}
