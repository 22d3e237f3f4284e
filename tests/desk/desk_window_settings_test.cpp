// The desk's own settings through its window: the broker set with the court program's network
// dialog without the court's row, [Network] written without a Court; the stale time kept only
// once changed; a folder that cannot be written told, its file left as it was.

#include "desk_harness.h"

#include "app/dialogs/network_dialog.h"
#include "desk/desk_files.h"
#include "desk/stale_dialog.h"
#include "tests/support/system_limits.h"
#include "text/cp932.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace desktest {
namespace {

// Queues the answer to the next dialog, so call it before the action that opens that dialog. The
// work has to close the dialog through its own button, because the result handed back is whatever
// the dialog then holds. A dialog of another type fails the test and the work is skipped.
template <typename D, typename Work>
void AnswerDialog(toolkit::testing::ScriptedDialogs& dialogs, Work work)
{
    dialogs.AnswerDialog([work](QDialog& dialog) {
        D* d = dynamic_cast<D*>(&dialog);
        EXPECT_NE(d, nullptr);
        if (d != nullptr)
            work(*d);
        return dialog.result();
    });
}

TEST_F(DeskTest, TheBrokerIsSetWithTheCourtsNetworkDialogWithoutACourtAndWrittenWithoutOne)
{
    const QString ini = folder.filePath(QStringLiteral("sukoran-desk.ini"));
    QFile::remove(ini);
    // The environment takes the program's path without an extension; the desk puts .ini after it
    // for its settings and .hlp for its help.
    desk = std::make_unique<TestDesk>(DeskWindow::Environment{folder.filePath(QStringLiteral("sukoran-desk")), &dialogs,
                                                              [] { return QDateTime::currentDateTime(); }, QString(), {}});
    desk->show();
    desk->start();
    // No broker: no network, and nothing written.
    EXPECT_FALSE(desk->network()->statusLabel()->isVisible());
    EXPECT_FALSE(QFile::exists(ini));
    QAction* item = desk->network()->networkAction();
    EXPECT_EQ(item->text(), Screen(u8"大会ネットワーク(&N)..."));
    // Visibility is checked while the dialog is open, since a closed dialog's widgets all count as
    // hidden. The visible tournament box shows that the court box is hidden on its own account.
    AnswerDialog<NetworkDialog>(dialogs, [this](NetworkDialog& d) {
        EXPECT_FALSE(d.courtBox()->isVisible());
        EXPECT_TRUE(d.tournamentBox()->isVisible());
        d.brokerBox()->setText(QStringLiteral("127.0.0.1"));
        d.portBox()->setValue(broker.port());
        d.tournamentBox()->setText(QStringLiteral("t"));
        d.okButton()->click();
    });
    item->trigger();
    EXPECT_EQ(ReadFile(ini), "[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port()) + "\r\nTournament=t\r\n");
    // Connecting goes on in the background after the dialog closes, so the label and title are
    // read only once the client reports Connected.
    ASSERT_TRUE(WaitUntil([&] { return desk->network()->client().status() == network::MqttClient::Status::Connected; }));
    EXPECT_EQ(desk->network()->statusLabel()->text(), Screen(u8"ネットワーク：接続中"));
    EXPECT_EQ(desk->windowTitle(), Screen(u8"スコラン　大会本部 － t"));
    // Followed at once: a court of tournament t shows.
    testsupport::SimulatedCourt court("t", "1", 1, LocalNow);
    ASSERT_TRUE(Publish(court.press()));
    EXPECT_TRUE(DeskHas("1", static_cast<std::int64_t>(court.journal().size())));
    // The court's own dialog still asks for its court.
    NetworkDialog courts(dialogs);
    courts.show();
    EXPECT_TRUE(courts.courtBox()->isVisible());
}

TEST_F(DeskTest, TheStaleTimeIsKeptOnlyOnceChangedAndMarksTheTilesByIt)
{
    Start();
    const QString ini = folder.filePath(QStringLiteral("sukoran-desk.ini"));
    const std::string before = ReadFile(ini);
    // OK with the default 5 left as it is must not add a [Desk] section.
    AnswerDialog<StaleDialog>(dialogs, [](StaleDialog& d) {
        EXPECT_EQ(d.minutesBox()->value(), 5);
        d.okButton()->click();
    });
    desk->staleAction()->trigger();
    EXPECT_EQ(ReadFile(ini), before);
    testsupport::SimulatedCourt court("t", "1", 1, LocalNow);
    for (int press = 0; press < 6; ++press)
        ASSERT_TRUE(Publish(court.press()));
    ASSERT_TRUE(DeskHas("1", static_cast<std::int64_t>(court.journal().size())));
    // The clock is moved instead of waiting. 6 min 5 s is past the default 5 minutes but short of
    // the 8 set below, so the same moment is stale first and not stale afterwards.
    deskClock = QDateTime::currentDateTime().addSecs(6 * 60 + 5);
    desk->refreshTimes();
    EXPECT_TRUE(desk->courts()->tile("1")->texts().stale);
    AnswerDialog<StaleDialog>(dialogs, [](StaleDialog& d) {
        d.minutesBox()->setValue(8);
        d.okButton()->click();
    });
    desk->staleAction()->trigger();
    EXPECT_EQ(ReadFile(ini), before + "[Desk]\r\nStaleMinutes=8\r\n");
    // No refreshTimes() in between: accepting the dialog has to judge the tiles again by itself.
    EXPECT_FALSE(desk->courts()->tile("1")->texts().stale);
}

TEST_F(DeskTest, AFolderThatCannotBeWrittenIsToldAndItsFileKeptAsItWas)
{
    Start();
    const QString ini = folder.filePath(QStringLiteral("sukoran-desk.ini"));
    const std::string before = ReadFile(ini);
    {
        // Root normally ignores permission bits, which would let the write succeed. This object
        // has to outlive the whole attempt, hence the block around it.
        testsupport::PermissionsHoldForRoot permissions;
        ASSERT_TRUE(permissions.Hold());
        // Without the owner's write bit no file can be created or renamed in the folder, while the
        // ini can still be read.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        AnswerDialog<StaleDialog>(dialogs, [](StaleDialog& d) {
            d.minutesBox()->setValue(9);
            d.okButton()->click();
        });
        // Answers are queued in the order the desk asks: first the stale dialog, then the message
        // box about the failed write.
        dialogs.AnswerBox(toolkit::Button::Ok);
        desk->staleAction()->trigger();
        // Write permission is given back before the checks, so that the temporary folder can be
        // removed at the end even if one of them fails.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, toolkit::CannotCreateText(ini));
    EXPECT_EQ(ReadFile(ini), before);
    // The one file is the ini itself. Hidden files are counted too, so a temporary file with a
    // leading dot would make it 2.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no file left beside it
}

}  // namespace
}  // namespace desktest

namespace desktest {
namespace {

TEST_F(DeskTest, TheHelpIsTheDesksOwnInShiftJisBesideTheProgram)
{
    Start();
    QAction* contents = nullptr;
    // The menu item is found by its text, including the & that marks its shortcut key, so a new
    // caption has to be changed here as well.
    for (QAction* action : desk->findChildren<QAction*>()) {
        if (action->text() == Screen(u8"目次(&C)"))
            contents = action;
    }
    ASSERT_NE(contents, nullptr);
    contents->trigger();
    ASSERT_FALSE(dialogs.AskedSoFar().empty());
    EXPECT_EQ(dialogs.AskedSoFar().back().kind, toolkit::testing::Asked::Kind::Help);
    // Only the path handed to the help viewer is checked here; the text below is read from the
    // build's own file.
    EXPECT_EQ(dialogs.AskedSoFar().back().path, folder.filePath(QStringLiteral("sukoran-desk.hlp")));
    // The file the build writes: Shift-JIS, with the order of play's columns.
    const std::string help = ReadFile(QStringLiteral(SUKORAN_DESK_HELP));
    const std::optional<QString> text = cp932::decode(help);
    // Decoding yields no value for bytes that are not valid Shift-JIS, so this has to hold before
    // the text is used.
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith(Screen(u8"スコラン　大会本部　ヘルプ")));
    EXPECT_TRUE(text->contains(Screen(u8"試合番号,種目,形式,選手1,所属1,選手2,所属2,選手3,所属3,選手4,所属4")));
}

}  // namespace
}  // namespace desktest
