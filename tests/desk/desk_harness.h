#pragma once
// The desk's real window headless against a broker of the test's own: a temporary program
// folder with its settings file, questions answered by the scripted double, a desk clock the
// test may stop, and a court's messages published as a court publishes them.

#include "desk/court_sheet_window.h"
#include "desk/court_tile_widget.h"
#include "desk/courts_view.h"
#include "desk/desk_network.h"
#include "desk/desk_window.h"
#include "desk/order_panel.h"
#include "desk/results_panel.h"
#include "tests/support/mosquitto_broker.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/simulated_court.h"
#include "tests/support/test_mqtt_client.h"
#include "app/toolkit/fonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace desktest {

class TestDesk : public DeskWindow {
public:
    using DeskWindow::DeskWindow;
    using DeskWindow::board;
    using DeskWindow::courts;
    using DeskWindow::files;
    using DeskWindow::hallBoard;
    using DeskWindow::hallBoardAction;
    using DeskWindow::importAction;
    using DeskWindow::importOrder;
    using DeskWindow::messageArrived;
    using DeskWindow::network;
    using DeskWindow::openCourtSheet;
    using DeskWindow::order;
    using DeskWindow::orderLines;
    using DeskWindow::pages;
    using DeskWindow::refreshTimes;
    using DeskWindow::results;
    using DeskWindow::sheetWindow;
    using DeskWindow::staleAction;
    using DeskWindow::unreadableLabel;
};

// Processes events until `done` holds; false after `ms`.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 15000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
inline QString Screen(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// A clock for simulated courts: the desk's own time, as a court set right has it.
inline engine::LocalDateTime LocalNow()
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

class DeskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit::InstallFontSubstitutions();
        ASSERT_TRUE(broker.isRunning()) << broker.error();
        ASSERT_TRUE(folder.isValid());
        WriteSettings(folder, "t");
    }

    void TearDown() override
    {
        desk.reset();
        EXPECT_TRUE(dialogs.AllAnswered());
    }

    void WriteSettings(const QTemporaryDir& dir, const std::string& tournament) const
    {
        WriteFile(dir.filePath(QStringLiteral("sukoran-desk.ini")),
                  "[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port()) + "\r\nTournament=" + tournament
                      + "\r\n");
    }

    static void WriteFile(const QString& path, const std::string& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    static std::string ReadFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    // A desk in `dir`, started and connected.
    std::unique_ptr<TestDesk> StartDesk(const QTemporaryDir& dir)
    {
        auto made = std::make_unique<TestDesk>(DeskWindow::Environment{
            dir.filePath(QStringLiteral("sukoran-desk")), &dialogs, [this] { return deskClock ? *deskClock : QDateTime::currentDateTime(); },
            QString(), {}});
        made->show();
        made->start();
        const bool connected = WaitUntil([&] {
            return made->network()->client().status() == network::MqttClient::Status::Connected;
        });
        EXPECT_TRUE(connected);
        return made;
    }

    void Start() { desk = StartDesk(folder); }

    // Publishes as a court does, retained and at QoS 1; true when the broker took all.
    bool Publish(const std::vector<testsupport::CourtMessage>& messages)
    {
        for (const testsupport::CourtMessage& m : messages) {
            if (!Taken(courtClient.publish(m.topic, m.payload.toStdString(), true)))
                return false;
            // The desk reads as it goes, as it does beside real courts: a broker queues only
            // so many messages for a client that does not read.
            QCoreApplication::processEvents();
        }
        return true;
    }
    static bool Taken(std::optional<int> reason) { return reason == 0 || reason == 0x10; }

    std::optional<std::string> Retained(const std::string& topic) const
    {
        return testsupport::ReadRetained(broker.port(), topic);
    }

    // The tile's texts once the desk's board holds `bytes` of the court's journal.
    bool DeskHas(const std::string& court, std::int64_t journalBytes, TestDesk* which = nullptr)
    {
        TestDesk* d = which ? which : desk.get();
        return WaitUntil([&] {
            const desk::Court* c = d->board().court(court);
            return c && c->state && c->state->journalBytes == journalBytes
                && static_cast<std::int64_t>(c->journal.size()) == journalBytes;
        });
    }

    testsupport::MosquittoBroker broker;
    QTemporaryDir folder;
    toolkit::testing::ScriptedDialogs dialogs;
    std::optional<QDateTime> deskClock;  // the desk's clock; empty: the wall clock
    std::unique_ptr<TestDesk> desk;
    testsupport::TestMqttClient courtClient{broker.port()};
};

}  // namespace desktest
