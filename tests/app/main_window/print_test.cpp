// "スコアシートをPDFで保存" and "スコアシートを印刷": their places in the file menu and when they
// open, the PDF written whole or not at all, printing without a printer, and the same two
// from the past matches.

#include "main_window_harness.h"
#include "app/dialogs/past_matches_dialog.h"

#include "app/toolkit/screen_dialogs.h"
#include "tests/support/system_limits.h"

#include <QDir>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

namespace mainwindowtest {
namespace {

// Drives the main window's PDF and print actions as a user would. A test brings a match to the
// state it needs, queues on `dialogs` the answers to the questions to come, and only then triggers
// the action. The actions ask while they run, so a queued answer has to be there first and in the
// order of the asking. Afterwards the tests look at what was asked and at the files left in the
// test's folder, reading a PDF's words back through an outside tool.
class PrintSheet : public MainWindowTest {
protected:
    // What the save's two siblings show, beside the save itself.
    void ExpectOpenAsTheSave(const char* when) const
    {
        // The save's own state is the yardstick, so this passes also when all three are closed.
        // The callers add a plain check of one item where the state itself matters.
        const bool save = form->saveScoreSheetAction()->isEnabled();
        EXPECT_EQ(form->saveSheetPdfAction()->isEnabled(), save) << when;
        EXPECT_EQ(form->printSheetAction()->isEnabled(), save) << when;
    }

    static QString PdfText(const QString& path)
    {
        QProcess process;
        // `-layout` keeps a label and its value on one line as on the page, and the last `-` sends
        // the text to standard output. Where the tool cannot be started the wait returns false,
        // which fails the test, and the text comes back empty.
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QByteArray FileStart(const char* name) const
    {
        QFile file(PathInFolder(name));
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        // Five bytes are just the length of the `%PDF-` mark. A missing file gives "(missing)"
        // instead, which can never equal it.
        return file.read(5);
    }
};

TEST_F(PrintSheet, ThePdfAndPrintItemsFollowSaveSheetInTheFileMenu)
{
    // The menu is found through the save action: the first object it belongs to must be a QMenu,
    // or the cast gives null and the assert below stops the test.
    auto* menu = qobject_cast<QMenu*>(form->saveScoreSheetAction()->associatedObjects().front());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // A lower bound, so items further down may come and go; it must be an assert because the first
    // four are indexed next.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0], form->saveScoreSheetAction());
    EXPECT_EQ(items[1], form->saveSheetPdfAction());
    EXPECT_EQ(items[1]->text(), Screen(u8"スコアシートをPDFで保存(&D)..."));
    EXPECT_EQ(items[2], form->printSheetAction());
    EXPECT_EQ(items[2]->text(), Screen(u8"スコアシートを印刷(&P)..."));
    EXPECT_EQ(items[3], form->pastMatchesAction());
}

TEST_F(PrintSheet, ThePdfAndPrintItemsAreOpenExactlyWhenTheSaveIs)
{
    ExpectOpenAsTheSave("at start");
    EXPECT_FALSE(form->saveSheetPdfAction()->isEnabled());
    StartMatch(0, 0);
    Play(std::string(21, 'L'));
    ExpectOpenAsTheSave("between games");
    form->gameSetup()->loveAllPlayButton()->click();
    // The pairs have changed ends, so the winners of game 1 now score with R: 21 more rallies make
    // it 2-0 and end the match.
    Play(std::string(21, 'R'));
    ExpectOpenAsTheSave("at the match's end");
    EXPECT_TRUE(form->printSheetAction()->isEnabled());
    // Takes back the 21st point only, leaving 20-0, so the single R below ends the match again.
    form->undoLastRallyAction()->trigger();  // the game's end taken back
    ExpectOpenAsTheSave("after the end was taken back");
    EXPECT_FALSE(form->printSheetAction()->isEnabled());
    Play("R");
    ExpectOpenAsTheSave("at the end again");
    EXPECT_TRUE(form->saveSheetPdfAction()->isEnabled());
    form->court()->nextMatchButton()->click();
    ExpectOpenAsTheSave("at the next match");
    EXPECT_FALSE(form->saveSheetPdfAction()->isEnabled());
}

TEST_F(PrintSheet, ThePdfIsWrittenUnderTheSheetsProposedNameWithThePdfExtension)
{
    PlayTwoGamesToOne();
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.pdf"), 0});
    form->saveSheetPdfAction()->trigger();

    const toolkit::FileDialogOptions& asked = dialogs.AskedSoFar().back().file;
    // The name carries the match's start, 09:05, not its end at 10:02, which is looked for in the
    // page's text below.
    EXPECT_EQ(asked.fileName, QStringLiteral("20261214_0905.pdf"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("pdf"));
    EXPECT_TRUE(asked.confirmOverwrite);
    EXPECT_EQ(QDir(asked.folder), QDir(folder.path()));
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.PDF"));
    EXPECT_EQ(FileStart("match.pdf"), QByteArray("%PDF-"));
    const QString text = PdfText(PathInFolder("match.pdf"));
    EXPECT_TRUE(text.contains(Screen(u8"2026年12月14日"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10:02"))) << text.toStdString();  // the end
    // Nothing else is left in the folder: no temporary file beside it.
    const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden);
    // The star after `.pdf` also catches a name with something added behind the extension, and the
    // Hidden filter one that begins with a dot.
    EXPECT_EQ(pdfs, QStringList{QStringLiteral("match.pdf")});
    EXPECT_FALSE(form->session().sheetSaved());  // a PDF is not the sheet's save
}

TEST_F(PrintSheet, APdfThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    PlayTwoGamesToOne();
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Without the write bit the folder can still be entered and listed, but no file can be created
    // in it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString target = QDir(locked).filePath(QStringLiteral("match.pdf"));
    dialogs.AnswerSave(toolkit::FileChoice{target, 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    {
        // Root is not bound by permission bits, so the refusal has to be made to hold for it too.
        // The block limits this to the save itself.
        testsupport::PermissionsHoldForRoot hold;
        ASSERT_TRUE(hold.Hold());
        form->saveSheetPdfAction()->trigger();
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(dialogs.AskedSoFar().back().kind, toolkit::testing::Asked::Kind::Message);
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, toolkit::CannotCreateText(target));
    EXPECT_EQ(dialogs.AskedSoFar().back().message.icon, toolkit::Icon::Error);
    // Hidden entries count as well, so a half-written temporary file would fail this.
    EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PrintSheet, PrintingWithoutAPrinterSaysSoAndStillShowsThePreview)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PlayTwoGamesToOne();
    // The order matters: the first answer closes the message about the printer, the second the
    // preview that follows it.
    dialogs.AnswerBox(toolkit::Button::Ok).AnswerPreview();
    form->printSheetAction()->trigger();

    const auto& asked = dialogs.AskedSoFar();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].message.text.startsWith(Screen(u8"プリンターが見つかりません。"))) << toolkit::testing::Describe(asked[0]);
    ASSERT_EQ(asked[1].kind, toolkit::testing::Asked::Kind::Preview);
    EXPECT_EQ(asked[1].dialogTitle, Screen(u8"スコアシート"));
    // The page was drawn into the preview: a good share of its pixels carry ink.
    const QImage& page = asked[1].page;
    // Every second pixel in both directions is looked at, about a quarter of the page, so 2000
    // dark samples stand for some 8000 pixels. A blank or null page gives 0.
    int ink = 0;
    for (int y = 0; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2)
            ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 2000);
}

// Japanese wraps between any two characters: the message broke "プリンター" in two. It breaks
// at its sentences' ends, and each sentence fits the box's line.
TEST_F(PrintSheet, TheNoPrinterMessageBreaksOnlyBetweenItsSentences)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PlayTwoGamesToOne();
    dialogs.AnswerBox(toolkit::Button::Ok).AnswerPreview();
    form->printSheetAction()->trigger();
    // The first thing asked is the message; the last would be the preview.
    const toolkit::Message message = dialogs.AskedSoFar().front().message;
    const QStringList lines = message.text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{Screen(u8"プリンターが見つかりません。"), Screen(u8"印刷プレビューは表示します。"),
                                  Screen(u8"PDFで保存することもできます。")}));

    const auto box = toolkit::ScreenDialogs::MakeMessageBox(message, form.get());
    box->show();
    // The label has its real width only after the box has been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    // This is the object name Qt itself gives the text label of a QMessageBox.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    for (const QString& line : lines)
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
    box->close();
}

TEST_F(PrintSheet, ThePastMatchesPrintAndSaveAsPdfTheMatchChosen)
{
    PlayTwoGamesToOne();
    form->court()->nextMatchButton()->click();
    StartMatch(0, 0);  // the match being played now heads the list
    dialogs.AnswerDialog([this](QDialog& dialog) {
        auto* d = dynamic_cast<PastMatchesDialog*>(&dialog);
        // An EXPECT with a return, because a gtest ASSERT cannot be used in a lambda that returns
        // a value.
        EXPECT_NE(d, nullptr);
        if (d == nullptr)
            return dialog.result();
        EXPECT_EQ(d->rowCount(), 2);
        d->matchList()->selectRow(0);
        EXPECT_FALSE(d->saveButton()->isEnabled());
        EXPECT_FALSE(d->pdfButton()->isEnabled());
        EXPECT_FALSE(d->printButton()->isEnabled());
        d->matchList()->selectRow(1);
        EXPECT_TRUE(d->pdfButton()->isEnabled());
        EXPECT_TRUE(d->printButton()->isEnabled());
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.pdf"), 0});
        d->pdfButton()->click();
        // The message comes only without a printer, so its answer is queued only then, ahead of
        // the preview's.
        if (QPrinterInfo::availablePrinters().isEmpty())
            dialogs.AnswerBox(toolkit::Button::Ok);
        dialogs.AnswerPreview();
        d->printButton()->click();
        d->closeButton()->click();
        return d->result();
    });
    form->pastMatchesAction()->trigger();

    EXPECT_EQ(FileStart("past.pdf"), QByteArray("%PDF-"));
    const QString text = PdfText(PathInFolder("past.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("10:02"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("T2"))) << text.toStdString();
    EXPECT_EQ(dialogs.AskedSoFar().back().kind, toolkit::testing::Asked::Kind::Preview);
}

// An abandoned match's page says 中止, shows the game it was abandoned in with its score as it
// stood, and ends at the abandon: before, a match abandoned at 3-1 in game 2 showed no game 2,
// game 1's end as its end and a length of 0 minutes.
TEST_F(PrintSheet, AnAbandonedMatchsPdfEndsAtTheAbandonWithTheGameInProgress)
{
    StartMatch(0, 0);
    Play(std::string(21, 'L'));  // game 1 at 09:05
    form->gameSetup()->loveAllPlayButton()->click();
    // The clock is moved by hand: 09:05 and 13 minutes give 09:18, and 2 more give the abandon at
    // 09:20, hence the 15 minutes expected below.
    clock = clock.addSecs(13 * 60);
    Play("RRRL");  // 3-1 for pair 1, at the right end in game 2
    clock = clock.addSecs(2 * 60);
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->court()->abandonButton()->click();  // at 09:20
    ASSERT_EQ(form->step(), MatchStep::PlayerEntry);
    dialogs.AnswerDialog([this](QDialog& dialog) {
        // A cast to a reference throws on any other dialog, so no null check is needed here.
        auto& d = dynamic_cast<PastMatchesDialog&>(dialog);
        EXPECT_EQ(d.rowCount(), 1);
        d.matchList()->selectRow(0);
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("abandoned.pdf"), 0});
        d.pdfButton()->click();
        d.closeButton()->click();
        return d.result();
    });
    form->pastMatchesAction()->trigger();
    const QString text = PdfText(PathInFolder("abandoned.pdf"));
    EXPECT_TRUE(text.contains(Screen(u8"中止"))) << text.toStdString();
    // In these patterns ` +` means one or more spaces, since the layout pads its columns by a
    // varying number. The last pattern thus finds "3 - 1" however far apart its parts stand.
    EXPECT_TRUE(text.contains(QRegularExpression(Screen(u8"終了 +09:20")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(Screen(u8"試合時間 +15分")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(Screen(u8"第2ゲーム +3 +- +1")))) << text.toStdString();
}

}  // namespace
}  // namespace mainwindowtest
