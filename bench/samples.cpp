#include "bench/samples.h"

#include "app/application.h"
#include "app/match_journal.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/scoreboard_window.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/fonts.h"
#include "bench/quiet_dialogs.h"
#include "bench/sample_line.h"
#include "app/court_network.h"
#include "bench/state_listener.h"
#include "network/mqtt_client.h"
#include "bench/tournament_broker.h"
#include "tests/support/test_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The program in a temporary folder of its own, its settings and sample roster written there.
TestWindow::Environment BenchEnvironment(const QTemporaryDir& folder, toolkit::Dialogs& dialogs)
{
    // Each rally press a second after the one before: none is taken for a bounce.
    return {folder.filePath(QStringLiteral("sukoran")), &dialogs,
            [] { return QDateTime::currentDateTime(); }, folder.path(),
            [] {
                static std::int64_t monotonic = 0;
                return monotonic += 1000;
            }};
}

constexpr qint64 TimeoutMs = 10000;

// Processes events, waiting for them, until `done` holds or the time is up. A timer wakes the
// loop, so the limit holds even when nothing else happens.
bool ProcessUntil(const std::function<bool()>& done)
{
    QTimer wake;
    wake.start(10);
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > TimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The clock a repaint is timed by.
qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the paint events of the widgets of one window: a window's repaint is one pass over
// its dirty widgets, so once a count has risen the pass is over and on its way to the screen.
// A repaint asked for by update() comes as one UpdateRequest to the window, which paints and
// flushes its dirty widgets: it is carried out here so that the moment it ends is known, apart
// from whatever the same round of events does after it (the journal's sync).
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int Count() const { return count_; }
    // When the latest repaint was on its way to the screen.
    qint64 PaintedAtNs() const { return paintedAtNs_; }

    // Waits for the window's first paint (it comes from the platform, perhaps the X server).
    bool WaitFirst() const
    {
        return ProcessUntil([this] { return count_ > 0; });
    }

    // Processes the events already there, without waiting for more (a click's repaint is
    // posted by the click itself), until a paint of the window has come after `before`.
    bool ProcessPast(int before) const
    {
        QElapsedTimer waited;
        waited.start();
        while (count_ == before) {
            if (waited.elapsed() > TimeoutMs)
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint comes with the platform's expose of the window, the later ones as
        // update requests.
        const bool first = event->type() == QEvent::Expose && watched == window_->windowHandle();
        if ((first || (event->type() == QEvent::UpdateRequest && watched == window_)) && !delivering_) {
            delivering_ = true;
            const int before = count_;
            QCoreApplication::sendEvent(watched, event);
            delivering_ = false;
            if (count_ != before)
                paintedAtNs_ = NowNs();
            return true;
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_)
            ++count_;
        return false;
    }

private:
    QWidget* window_;
    int count_ = 0;
    qint64 paintedAtNs_ = 0;
    bool delivering_ = false;
};

qint64 PeakResidentKb()
{
    // Read whole: /proc files have no size, so QFile::atEnd() is true from the start.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "sample failed: %s\n", what);
    return 1;
}

int Print(const SampleLine& fields)
{
    SampleLine line = fields;
    line.insert(QStringLiteral("platform"), QGuiApplication::platformName());
    std::printf("%s\n", qPrintable(FormatSampleLine(line)));
    return 0;
}

int Ended(const QuietDialogs& dialogs, const SampleLine& fields)
{
    if (!dialogs.Asked().isEmpty()) {
        std::fprintf(stderr, "the window asked: %s\n", qPrintable(dialogs.Asked().join(QStringLiteral("; "))));
        return Fail("a question came up");
    }
    return Print(fields);
}

// The baseline windows: the main window's client area, empty or with one button that shows
// how often it was clicked.
class EmptyWindow : public QMainWindow {
public:
    EmptyWindow()
    {
        setCentralWidget(new QWidget(this));
        centralWidget()->setFixedSize(TestWindow::ClientWidth, TestWindow::ClientHeight);
    }

    QPushButton* AddButton()
    {
        auto* button = new QPushButton(QStringLiteral("0"), centralWidget());
        button->setGeometry(304, 184, 89, 41);
        connect(button, &QPushButton::clicked, button,
                [button, n = 0]() mutable { button->setText(QString::number(++n)); });
        return button;
    }

    void AddLabel()
    {
        auto* label = new QLabel(QString::fromUtf8(reinterpret_cast<const char*>(u8"左の勝ち")), centralWidget());
        label->setFont(toolkit::UiFont(16, true));
        label->setGeometry(304, 184, 89, 41);
    }
};

QString Screen(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// Typed key by key, as the umpire types.
void Type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

// Picks an item from the box's list with the mouse.
bool PickItem(toolkit::ComboBox* box, int row)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    if (!ProcessUntil([list] {
            const QWindow* popup = list->window()->windowHandle();
            return popup && popup->isExposed();
        }))
        return false;
    const QPointF at = list->visualRect(list->model()->index(row, 0)).center();
    QWidget* viewport = list->viewport();
    const QPointF global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    return box->ItemIndex() == row;
}

// Left wins three rallies in five: each side wins one of the first two games at the left,
// and the deciding game, with its change of ends at 11, goes to the twenties.
bool LeftWinsRally(int rally)
{
    constexpr std::string_view pattern = "LLRLRLRRLL";
    return pattern[static_cast<std::size_t>(rally) % pattern.size()] == 'L';
}

qint64 Median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Painted {
    qint64 window = 0;  // from the click to the window painted
    qint64 also = 0;    // to the second window painted, when there is one
    qint64 clickedAtNs = 0;
};

// `alsoPaints`: a second window the click repaints too, such as the scoreboard.
std::optional<Painted> ClickAndPaint(QPushButton* button, const PaintCounter& paints,
                                     const PaintCounter* alsoPaints = nullptr)
{
    const qint64 start = NowNs();
    const int before = paints.Count();
    const int alsoBefore = alsoPaints ? alsoPaints->Count() : 0;
    button->click();
    if (!paints.ProcessPast(before) || (alsoPaints && !alsoPaints->ProcessPast(alsoBefore)))
        return std::nullopt;
    const auto since = [start](qint64 at) { return at > start ? at - start : 0; };
    return Painted{since(paints.PaintedAtNs()), alsoPaints ? since(alsoPaints->PaintedAtNs()) : 0, start};
}

// Plays a whole three-game match by the rally buttons, shown as the program shows it, in
// doubles or in singles. `rallyPainted` gets each rally's time from click to painted and
// returns whether to go on. Returns what went wrong, or nullptr.
const char* PlayMatch(TestWindow& form, const std::function<bool(const Painted&)>& rallyPainted, bool withBoard = false,
                      bool singles = false)
{
    Application::place(form);
    const PaintCounter paints(&form);
    form.show();
    form.activateWindow();
    if (!paints.WaitFirst())
        return "the window was never painted";
    std::optional<PaintCounter> boardPaints;
    if (withBoard) {
        form.scoreboardAction()->trigger();
        boardPaints.emplace(form.scoreboard());
        if (!boardPaints->WaitFirst())
            return "the scoreboard was never painted";
    }

    const QString names[] = {Screen(u8"山田一郎"), Screen(u8"鈴木次郎"), Screen(u8"佐藤三郎"),
                             Screen(u8"高橋四郎")};
    toolkit::ComboBox* const boxes[] = {form.playerEntry()->playerBox(0), form.playerEntry()->playerBox(1), form.playerEntry()->playerBox(2),
                                        form.playerEntry()->playerBox(3)};
    if (singles)
        form.singlesAction()->trigger();
    for (std::size_t p = 0; p < 4; p += singles ? 2 : 1) {
        boxes[p]->setFocus();
        boxes[p]->lineEdit()->selectAll();
        Type(boxes[p]->lineEdit(), names[p]);
    }
    form.playerEntry()->tossButton()->click();
    // In singles the server's opponent receives without a pick.
    if (!PickItem(form.gameSetup()->serverBox(), 0) || (!singles && !PickItem(form.gameSetup()->receiverBox(), 0)))
        return "the toss could not be made";

    int rally = 0;
    int games = 0;
    while (!form.court()->nextMatchButton()->isVisible()) {
        if (!form.gameSetup()->loveAllPlayButton()->isVisible() || !form.gameSetup()->loveAllPlayButton()->isEnabled())
            return "a game could not be started";
        form.gameSetup()->loveAllPlayButton()->click();
        ++games;
        while (form.court()->leftWinsButton()->isEnabled()) {
            QPushButton* button = LeftWinsRally(rally++) ? form.court()->leftWinsButton() : form.court()->rightWinsButton();
            const std::optional<Painted> t = ClickAndPaint(button, paints, boardPaints ? &*boardPaints : nullptr);
            if (!t)
                return "a rally was never painted";
            if (!rallyPainted(*t))
                return nullptr;
        }
    }
    return games == 3 ? nullptr : "the match did not go to three games";
}

}  // namespace

int RunStartSample(BenchWindow window, std::chrono::steady_clock::time_point ready)
{
    QTemporaryDir folder;
    QuietDialogs dialogs;
    if (!folder.isValid())
        return Fail("no temporary folder");

    std::optional<TestWindow> program;
    std::optional<EmptyWindow> empty;
    QWidget* shown = nullptr;
    if (window == BenchWindow::Main) {
        shown = &program.emplace(BenchEnvironment(folder, dialogs));
    } else {
        shown = &empty.emplace();
        if (window == BenchWindow::Button)
            empty->AddButton();
        if (window == BenchWindow::Label)
            empty->AddLabel();
    }
    Application::place(*shown);
    const PaintCounter paints(shown);
    shown->show();
    if (!paints.WaitFirst())
        return Fail("the window was never painted");
    if (paints.PaintedAtNs() == 0)
        return Fail("the first paint came by an unknown way");
    // To the end of the paint, not of the round of events it came in: work the window defers
    // until after its first paint comes in that round.
    const qint64 elapsed =
        paints.PaintedAtNs() - std::chrono::duration_cast<std::chrono::nanoseconds>(ready.time_since_epoch()).count();
    return Ended(dialogs, {{QStringLiteral("start_ns"), QString::number(elapsed)},
                           {QStringLiteral("peak_kb"), QString::number(PeakResidentKb())}});
}

int RunClickSample(BenchWindow window, int clicks)
{
    QTemporaryDir folder;
    QuietDialogs dialogs;
    if (!folder.isValid())
        return Fail("no temporary folder");
    std::vector<qint64> times;
    std::vector<qint64> syncs{0};
    std::vector<qint64> boardTimes{0};

    if (window != BenchWindow::Main && window != BenchWindow::Board && window != BenchWindow::Singles) {
        EmptyWindow empty;
        QPushButton* button = empty.AddButton();
        Application::place(empty);
        const PaintCounter paints(&empty);
        empty.show();
        if (!paints.WaitFirst())
            return Fail("the window was never painted");
        for (int i = 0; i < clicks; ++i) {
            const std::optional<Painted> t = ClickAndPaint(button, paints);
            if (!t)
                return Fail("a click was never painted");
            times.push_back(t->window);
        }
    } else {
        TestWindow program(BenchEnvironment(folder, dialogs));
        syncs.clear();
        boardTimes.clear();
        if (const char* error = PlayMatch(program, [&](const Painted& t) {
                times.push_back(t.window);
                boardTimes.push_back(t.also);
                // The journal's line reaches the disk once the rally is painted.
                QCoreApplication::processEvents();
                if (const MatchJournal* journal = program.journal())
                    syncs.push_back(journal->lastSyncNanoseconds());
                return true;
            }, window == BenchWindow::Board, window == BenchWindow::Singles))
            return Fail(error);
        if (syncs.empty())
            return Fail("no journal was written");
    }
    if (times.empty())
        return Fail("nothing was clicked");
    QCoreApplication::processEvents();
    return Ended(dialogs, {{QStringLiteral("click_ns"), QString::number(Median(times))},
                           {QStringLiteral("board_ns"), QString::number(Median(boardTimes))},
                           {QStringLiteral("sync_ns"), QString::number(Median(syncs))},
                           {QStringLiteral("clicks"), QString::number(times.size())},
                           {QStringLiteral("peak_kb"), QString::number(PeakResidentKb())}});
}

int RunNetworkSample()
{
    testsupport::MosquittoBroker broker(TournamentBrokerConfig(), 1);
    if (!broker.isRunning())
        return Fail("the broker did not start");
    QTemporaryDir folder;
    QuietDialogs dialogs;
    if (!folder.isValid())
        return Fail("no temporary folder");
    QFile ini(folder.filePath(QStringLiteral("sukoran.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return Fail("no settings file");
    ini.write("[Network]\r\nBroker=127.0.0.1\r\nPort=" + QByteArray::number(broker.port())
              + "\r\nTournament=bench\r\nCourt=1\r\n");
    ini.close();
    StateListener listener(broker.port(), "sukoran/1/bench/courts/1/state");
    TestWindow::Environment environment = BenchEnvironment(folder, dialogs);
    environment.networkSettleMs = 100;
    TestWindow form(environment);
    const bool connected = ProcessUntil([&] {
        return listener.ready() && form.network()->client().status() == network::MqttClient::Status::Connected
            && listener.count() > 0;
    });
    if (!connected)
        return Fail("the court never published");
    std::vector<qint64> painted;
    std::vector<qint64> arrived;
    if (const char* error = PlayMatch(form, [&](const Painted& t) {
            painted.push_back(t.window);
            // Each rally publishes the state once it is painted, and nothing else is published
            // until the next click: the first message after the click is the rally's.
            if (!ProcessUntil([&] { return listener.arrivedAfterNs(t.clickedAtNs) != 0; }))
                return false;
            arrived.push_back(listener.arrivedAfterNs(t.clickedAtNs) - t.clickedAtNs);
            return true;
        }))
        return Fail(error);
    if (arrived.size() != painted.size() || arrived.empty())
        return Fail("a rally's state never arrived");
    std::vector<qint64> sorted = arrived;
    std::sort(sorted.begin(), sorted.end());
    const qint64 p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    return Ended(dialogs, {{QStringLiteral("click_ns"), QString::number(Median(painted))},
                           {QStringLiteral("state_ns"), QString::number(Median(arrived))},
                           {QStringLiteral("state_p99_ns"), QString::number(p99)},
                           {QStringLiteral("rallies"), QString::number(arrived.size())}});
}

int RunPaintCheck()
{
    QTemporaryDir folder;
    QuietDialogs dialogs;
    if (!folder.isValid())
        return Fail("no temporary folder");
    TestWindow form(BenchEnvironment(folder, dialogs));
    const auto image = [](const QPixmap& pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    };
    int rallies = 0;
    int firstDifference = -1;
    const auto compare = [&](TestWindow& played) {
        return [&](const Painted&) {
            const QImage shown = image(played.screen()->grabWindow(played.winId()));
            if (shown != image(played.grab()))
                firstDifference = rallies;
            ++rallies;
            return firstDifference < 0;
        };
    };
    if (const char* error = PlayMatch(form, compare(form)))
        return Fail(error);
    if (firstDifference < 0) {
        QTemporaryDir singlesFolder;
        if (!singlesFolder.isValid())
            return Fail("no temporary folder");
        TestWindow singles(BenchEnvironment(singlesFolder, dialogs));
        if (const char* error = PlayMatch(singles, compare(singles), false, true))
            return Fail(error);
    }
    return Ended(dialogs, {{QStringLiteral("rallies"), QString::number(rallies)},
                           {QStringLiteral("first_difference"), QString::number(firstDifference)}});
}
