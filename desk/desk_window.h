#pragma once
// The referee desk's window: the courts at a glance, the results and the order of play on
// three pages, and the menus. It wires: the board (what the messages say) is the desk's only
// knowledge, and every page, the court's sheet and the hall board are drawn from it.

#include "desk/board/court_tile.h"
#include "desk/board/order_of_play.h"
#include "desk/board/tournament_board.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CourtSheetWindow;
class CourtsView;
class DeskFiles;
class DeskNetwork;
class HallBoardWindow;
class OrderPanel;
class ResultFiles;
class ResultsPanel;
class StaleDialog;
class QAction;
class QLabel;
class QScreen;
class QTabWidget;
class QTimer;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

class DeskWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Environment {
        QString exePath;  // the settings file and the help live beside it
        toolkit::Dialogs* dialogs = nullptr;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        QString configHome;  // where the files go when the program's folder cannot be written
        std::function<QList<QScreen*>()> screens = {};  // empty: the screens Qt reports
    };

    explicit DeskWindow(Environment environment);
    ~DeskWindow() override;

    // Once shown: the network starts, the order of play last imported is read again.
    void start();

protected:
    void closeEvent(QCloseEvent* event) override;

    // What the tests read and work.
    const desk::TournamentBoard& board() const { return *board_; }
    DeskNetwork* network() const { return network_.get(); }
    DeskFiles* files() const { return files_.get(); }
    CourtsView* courts() const { return courts_; }
    ResultsPanel* results() const { return results_; }
    OrderPanel* order() const { return order_; }
    QTabWidget* pages() const { return pages_; }
    CourtSheetWindow* sheetWindow() const { return sheetWindow_; }
    HallBoardWindow* hallBoard() const { return hallBoard_; }
    QAction* hallBoardAction() const { return hallBoardAction_; }
    QAction* importAction() const { return importAction_; }
    QAction* staleAction() const { return staleAction_; }
    QLabel* unreadableLabel() const { return unreadableLabel_; }
    const std::vector<desk::OrderLine>& orderLines() const { return orderLines_; }
    // A message as the network hands it over.
    void messageArrived(const QString& topic, const QByteArray& payload, bool retained);
    // Every tile, the hall board and the open sheet drawn again for the clock.
    void refreshTimes();
    void openCourtSheet(const std::string& court);
    void importOrder(const QString& path);

private:
    void buildMenus();
    void tournamentChanged();
    void courtChanged(const std::string& court);
    void resultsChanged();
    void refreshTables();
    void refreshStandings();
    void takeBackTakenOffers();
    void chooseOrderFile();
    void sendLine(int line, const std::string& court);
    void takeBackLine(int line);
    void showFreeCourts();
    void toggleHallBoard(bool shown);
    void askStaleMinutes();
    const desk::MatchResult* result(const std::string& id) const;
    desk::TileTexts textsOf(const desk::Court& court) const;

    Environment environment_;
    std::unique_ptr<DeskFiles> files_;
    std::unique_ptr<DeskNetwork> network_;
    std::unique_ptr<ResultFiles> resultFiles_;
    std::unique_ptr<desk::TournamentBoard> board_;
    std::vector<desk::OrderLine> orderLines_;
    std::set<std::string> withdrawing_;  // offers taken back and not yet gone from the broker
    QTabWidget* pages_ = nullptr;
    CourtsView* courts_ = nullptr;
    ResultsPanel* results_ = nullptr;
    OrderPanel* order_ = nullptr;
    CourtSheetWindow* sheetWindow_ = nullptr;  // made when first needed
    HallBoardWindow* hallBoard_ = nullptr;     // made when first needed
    StaleDialog* staleDialog_ = nullptr;       // made when first needed
    QAction* importAction_ = nullptr;
    QAction* csvShiftJisAction_ = nullptr;
    QAction* csvUtf8Action_ = nullptr;
    QAction* pdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* hallBoardAction_ = nullptr;
    QAction* staleAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QLabel* unreadableLabel_ = nullptr;
    QTimer* clock_ = nullptr;
    QTimer* linksWrite_ = nullptr;
    QTimer* tablesRefresh_ = nullptr;  // the results and the order of play, once per round of messages
    bool resultsDirty_ = false;  // the courts of the matches seen, written a little later
};
