// The desk's results through its window on a real broker: the table sorted as asked and saved
// as CSV in Shift-JIS and UTF-8, and a result's official sheet as PDF, page text for page text
// the one the court's own program makes of the same match.

#include "desk_harness.h"

#include "app/court_network.h"
#include "main_window_harness.h"
#include "text/cp932.h"

#include <QHeaderView>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <deque>

namespace desktest {
namespace {

using testsupport::SimulatedCourt;

QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Courts whose clocks say 2026-12-14 from `hour` o'clock, ten seconds a press.
SimulatedCourt::Clock CourtClock(int hour)
{
    auto ticks = std::make_shared<int>(0);
    return [ticks, hour] {
        const QDateTime t = QDateTime(QDate(2026, 12, 14), QTime(hour, 0)).addSecs(10 * (*ticks)++);
        return engine::LocalDateTime{2026, 12, 14, t.time().hour(), t.time().minute(), t.time().second()};
    };
}

TEST_F(DeskTest, TheResultsAreSortedAsAskedAndSavedAsCsvInShiftJisAndUtf8)
{
    Start();
    std::deque<SimulatedCourt> courts;
    // Court 10 plays at 9 (pair 1 wins 2-0), then court 9 at 10 (pair 2 wins 2-0), then court 2
    // at 8: as they came, latest first and by court, three orders that differ.
    for (const auto& [name, hour, first] :
         {std::tuple{"10", 9, 'L'}, std::tuple{"9", 10, 'R'}, std::tuple{"2", 8, 'L'}}) {
        courts.emplace_back("t", name, 1, CourtClock(hour));
        courts.back().setRallies(std::string(1, first));
        for (int press = 0; press < 25; ++press)
            ASSERT_TRUE(Publish(courts.back().press()));
        courts.back().setRallies(first == 'L' ? "R" : "L");
        ASSERT_TRUE(Publish(courts.back().playToTheEnd()));
    }
    ASSERT_TRUE(WaitUntil([&] { return desk->results()->model()->rowCount() == 3; }));
    const std::string heading = Utf8(u8"終了時刻,コート,試合番号,種目,ペア1,ペア1所属,ペア2,ペア2所属,ゲーム,スコア,勝者,終わり方\r\n");
    const std::string ten = Utf8(u8"2026-12-14 09:07,10,,,10-1A・10-1B,T1,10-1C・10-1D,T2,2-0,21-0 21-0,10-1A・10-1B,試合終了\r\n");
    const std::string nine = Utf8(u8"2026-12-14 10:07,9,,,9-1A・9-1B,T1,9-1C・9-1D,T2,0-2,0-21 0-21,9-1C・9-1D,試合終了\r\n");
    const std::string two = Utf8(u8"2026-12-14 08:07,2,,,2-1A・2-1B,T1,2-1C・2-1D,T2,2-0,21-0 21-0,2-1A・2-1B,試合終了\r\n");
    const QString path = folder.filePath(QStringLiteral("results.csv"));
    // Latest first, as the table opens.
    dialogs.AnswerSave(toolkit::FileChoice{path, 0});
    desk->results()->csvShiftJisButton()->click();
    EXPECT_EQ(ReadFile(path), cp932::fromUtf8(heading + nine + ten + two));
    EXPECT_EQ(dialogs.AskedSoFar().back().file.fileName, Screen(u8"結果.csv"));
    // By court, as the header's click sorts it: 2, 9, then 10.
    QHeaderView* header = desk->results()->table()->horizontalHeader();
    const auto clickHeader = [header](desk::ResultColumn column) {
        const int section = static_cast<int>(column);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    };
    clickHeader(desk::ResultColumn::Court);
    ASSERT_EQ(desk->results()->sorted()->sortColumn(), static_cast<int>(desk::ResultColumn::Court));
    if (desk->results()->sorted()->sortOrder() == Qt::DescendingOrder)
        clickHeader(desk::ResultColumn::Court);
    dialogs.AnswerSave(toolkit::FileChoice{path, 0});
    desk->results()->csvUtf8Button()->click();
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF" + heading + two + nine + ten);
    // Cancelled: the file is left as it was.
    dialogs.AnswerSave(std::nullopt);
    desk->results()->csvShiftJisButton()->click();
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF" + heading + two + nine + ten);
}

// The court's own program on the same broker, played by its buttons.
class DeskAndCourtTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(broker.isRunning()) << broker.error();
        WriteFile("sukoran.ini", "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("players.csv")).toStdString()
                                     + "\r\n[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port())
                                     + "\r\nTournament=t\r\nCourt=1\r\n");
        Start();
        ASSERT_TRUE(deskFolder.isValid());
        QFile ini(deskFolder.filePath(QStringLiteral("sukoran-desk.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(broker.port()) + "\r\nTournament=t\r\n").c_str());
        ini.close();
        desk = std::make_unique<TestDesk>(DeskWindow::Environment{deskFolder.filePath(QStringLiteral("sukoran-desk")),
                                                                  &deskDialogs, [] { return QDateTime::currentDateTime(); },
                                                                  QString(), {}});
        desk->show();
        desk->start();
    }

    void TearDown() override
    {
        desk.reset();
        EXPECT_TRUE(deskDialogs.AllAnswered());
        MainWindowTest::TearDown();
    }

    testsupport::MosquittoBroker broker;
    QTemporaryDir deskFolder;
    toolkit::testing::ScriptedDialogs deskDialogs;
    std::unique_ptr<TestDesk> desk;
};

TEST_F(DeskAndCourtTest, AResultsSheetAsPdfFromTheDeskIsTheOneTheCourtsProgramMakes)
{
    PlayTwoGamesToOne();
    ASSERT_TRUE(WaitUntil([&] { return desk->results()->model()->rowCount() == 1; }));
    const QString courtPdf = PathInFolder("court.pdf");
    dialogs.AnswerSave(toolkit::FileChoice{courtPdf, 0});
    form->saveSheetPdfAction()->trigger();
    const QString deskPdf = deskFolder.filePath(QStringLiteral("desk.pdf"));
    desk->results()->table()->selectRow(0);
    ASSERT_TRUE(desk->results()->pdfButton()->isEnabled());
    deskDialogs.AnswerSave(toolkit::FileChoice{deskPdf, 0});
    desk->results()->pdfButton()->click();
    EXPECT_EQ(deskDialogs.AskedSoFar().back().file.fileName, QStringLiteral("20261214_1002.pdf"));
    const QString courtText = PdfText(courtPdf);
    ASSERT_TRUE(courtText.contains(QStringLiteral("2026")));
    EXPECT_EQ(PdfText(deskPdf), courtText);
    // The desk's row is the court's match: its court from the court's state.
    EXPECT_EQ(desk->results()->model()->rows()[0].cell(desk::ResultColumn::Court), "1");
    EXPECT_EQ(desk->results()->model()->rows()[0].cell(desk::ResultColumn::GamesWon), "2-1");
    // Printed: the preview of the same page.
    if (QPrinterInfo::availablePrinters().isEmpty())
        deskDialogs.AnswerBox(toolkit::Button::Ok);
    deskDialogs.AnswerPreview();
    desk->results()->printButton()->click();
    EXPECT_EQ(deskDialogs.AskedSoFar().back().kind, toolkit::testing::Asked::Kind::Preview);
}

}  // namespace
}  // namespace desktest
