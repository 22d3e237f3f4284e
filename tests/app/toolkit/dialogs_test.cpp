/*
 * Checks the dialogs the program asks its user with, from the recorded question to the real
 * window. Code that asks is first run against ScriptedDialogs, which records each question and
 * hands back the answers queued for it. The recorded Message is then passed to
 * ScreenDialogs::MakeMessageBox, so the real box is tested on the texts and buttons the asking
 * code chose. File dialogs, the help window and the print preview are built directly, worked with
 * simulated keys, and read back through Chosen or their own widgets. Windows that take keys must
 * be shown and active first, since focus decides where a key goes.
 */
#include "app/toolkit/dialogs.h"

#include "text/cp932.h"
#include "app/toolkit/file_io.h"
#include "app/toolkit/help_window.h"
#include "app/toolkit/screen_dialogs.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/system_limits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using toolkit::Button;
using toolkit::FileChoice;
using toolkit::FileDialogOptions;
using toolkit::Icon;
using toolkit::Message;
using toolkit::testing::Asked;
using toolkit::testing::ScriptedDialogs;

// Takes UTF-8 bytes whatever the compiler's narrow character set; the cast is needed because
// QString::fromUtf8 is called here with plain char.
QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

const QString QuitQuestion = u(u8"プログラムを終了して良いですか？");
const QString AbandonQuestion = u(u8"本当に試合を中止しますか？");

// Sorted because the order of a message box's buttons depends on the platform's style. "OK" comes
// before "キャンセル" by character code, and the expected lists below are written in that order.
QStringList ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts.append(button->text());
    texts.sort();
    return texts;
}

// The message box of a question, as the program's own code builds it.
Message AskedMessage(const std::function<void(toolkit::Dialogs&)>& ask)
{
    // The box is answered with OK whatever its default is; callers look only at what was asked,
    // not at the answer.
    ScriptedDialogs dialogs;
    dialogs.AnswerBox(Button::Ok);
    ask(dialogs);
    // front() below needs an entry, so a wrong count is reported and an empty Message returned.
    // ASSERT_EQ cannot be used here, as it returns without a value.
    if (dialogs.AskedSoFar().size() != 1) {
        ADD_FAILURE() << "expected one message box";
        return {};
    }
    // Returned by value, because the recording dies with the local dialogs.
    return dialogs.AskedSoFar().front().message;
}

// Shows the window and waits until it is active. Without that QApplication::focusWidget() may be
// null or belong to another window, and the keys sent next would miss. ASSERT_TRUE leaves only
// this function, so the calling test goes on after a failure.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The two confirmations differ in text and default button, and the answers differ too, so a
// swapped order would show in the return values as well as in the recording.
TEST(ScriptedDialogs, ConfirmationsAreRecordedAsShownAndAnsweredInOrder)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerBox(Button::Ok).AnswerBox(Button::Cancel);

    EXPECT_TRUE(dialogs.Confirm(QuitQuestion, Button::Ok));
    EXPECT_FALSE(dialogs.Confirm(AbandonQuestion, Button::Cancel));

    // Stops the test on a wrong count, since the lines below index the recording.
    ASSERT_EQ(dialogs.AskedSoFar().size(), 2u);
    // Icon, caption and button order come from Confirm itself; the caller gives only the text and
    // the default.
    for (const Asked& asked : dialogs.AskedSoFar()) {
        EXPECT_EQ(asked.kind, Asked::Kind::Message);
        EXPECT_EQ(asked.message.icon, Icon::Question);
        EXPECT_EQ(asked.message.caption, u(u8"確認"));
        EXPECT_EQ(asked.message.buttons, (std::vector<Button>{Button::Ok, Button::Cancel}));
    }
    EXPECT_EQ(dialogs.AskedSoFar()[0].message.text, QuitQuestion);
    EXPECT_EQ(dialogs.AskedSoFar()[0].message.defaultButton, Button::Ok);
    EXPECT_EQ(dialogs.AskedSoFar()[1].message.text, AbandonQuestion);
    EXPECT_EQ(dialogs.AskedSoFar()[1].message.defaultButton, Button::Cancel);
    EXPECT_TRUE(dialogs.AllAnswered());
}

// Each case runs one notice through AskedMessage and compares the whole recorded box. The two file
// errors take the application's display name as caption, while the warning has a caption of its
// own.
TEST(ScriptedDialogs, WarningAndFileErrorBoxesHaveOneOkAndTheirTexts)
{
    struct Case {
        std::function<void(toolkit::Dialogs&)> show;
        Icon icon;
        QString caption;
        QString text;
    };
    // Declared before the cases, whose lambdas hold it by reference and run later in the loop.
    const QString path = u(u8"/home/主審/選手.csv");
    const Case cases[] = {
        {[](toolkit::Dialogs& d) { d.Warn(u(u8"選手名を入力して下さい")); }, Icon::Warning,
         u(u8"警告"), u(u8"選手名を入力して下さい")},
        {[&path](toolkit::Dialogs& d) { d.CannotOpen(path); }, Icon::Error,
         QGuiApplication::applicationDisplayName(), u(u8"ファイル /home/主審/選手.csv は開けません")},
        {[&path](toolkit::Dialogs& d) { d.CannotCreate(path); }, Icon::Error,
         QGuiApplication::applicationDisplayName(),
         u(u8"ファイル /home/主審/選手.csv を作成できません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Message message = AskedMessage(c.show);
        EXPECT_EQ(message.icon, c.icon);
        EXPECT_EQ(message.caption, c.caption);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.buttons, std::vector<Button>{Button::Ok});
    }
}

// With nothing queued, each kind of question must raise a test failure and still return as if the
// user had cancelled, so that the code under test can run on. EXPECT_NONFATAL_FAILURE catches the
// expected failure and checks that its text contains the given words.
TEST(ScriptedDialogs, UnscriptedQuestionFailsTheTestAndIsAnsweredAsCancelled)
{
    ScriptedDialogs dialogs;
    // Starts as the opposite of the expected answer, so the check below proves that Confirm really
    // returned false.
    bool ok = true;
    EXPECT_NONFATAL_FAILURE(ok = dialogs.Confirm(QuitQuestion, Button::Ok),
                            "Unscripted: a message box");
    EXPECT_FALSE(ok);

    // Starts with a choice in it, for the same reason: only an assigned nullopt makes has_value()
    // false.
    std::optional<FileChoice> file{FileChoice{}};
    EXPECT_NONFATAL_FAILURE(file = dialogs.SaveFile({}), "Unscripted: a file-save dialog");
    EXPECT_FALSE(file.has_value());

    // The window title is what the failure names the dialog by, so it must be set before Exec.
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Intervals"));
    int result = QDialog::Accepted;
    EXPECT_NONFATAL_FAILURE(result = dialogs.Exec(dialog), "Unscripted: a dialog \"Intervals\"");
    EXPECT_EQ(result, QDialog::Rejected);
    // An unscripted dialog must not stay on the screen, where it could take the focus from later
    // tests.
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_NONFATAL_FAILURE(dialogs.CannotOpen(QStringLiteral("/x")), "Unscripted");
    // Confirm, SaveFile, Exec and CannotOpen make four: a question is recorded even when no answer
    // was ready for it.
    EXPECT_EQ(dialogs.AskedSoFar().size(), 4u);
}

// A mismatched question gets the cancelled answer but does not use up the queued one.
TEST(ScriptedDialogs, AnswerForAnotherKindOfQuestionFailsTheTest)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerOpen(FileChoice{QStringLiteral("/r/a.csv"), 0});
    std::optional<FileChoice> saved;
    EXPECT_NONFATAL_FAILURE(saved = dialogs.SaveFile({}),
                            "The script answers a file-open dialog next");
    EXPECT_FALSE(saved.has_value());
    // The open answer is still first in the queue after the failed save. Taking it here also
    // leaves nothing unasked when dialogs is destroyed, which would be a failure of its own.
    EXPECT_EQ(dialogs.OpenFile({})->path, QStringLiteral("/r/a.csv"));
}

// The check for left-over answers runs when ScriptedDialogs is destroyed, so the object lives in a
// block inside the macro; its destructor then fires while the failure is being caught.
TEST(ScriptedDialogs, AnswerNeverAskedForFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerBox(Button::Ok);
        },
        "Scripted answer for a message box was never asked for");
}

TEST(ScriptedDialogs, FileDialogsRecordTheirOptionsAndGiveTheScriptedChoice)
{
    ScriptedDialogs dialogs;
    // The open dialog is scripted with the second filter (index 1), the save dialog with nullopt,
    // which stands for a cancelled dialog.
    dialogs.AnswerOpen(FileChoice{QStringLiteral("/r/b.txt"), 1}).AnswerSave(std::nullopt);
    FileDialogOptions options;
    options.folder = QStringLiteral("/r/");
    options.filters = {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("*.CSV")},
                       {QStringLiteral("Text files (*.txt)"), QStringLiteral("*.TXT")}};
    options.defaultSuffix = QStringLiteral("txt");

    const auto opened = dialogs.OpenFile(options);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->path, QStringLiteral("/r/b.txt"));
    EXPECT_EQ(opened->filter, 1);
    EXPECT_FALSE(dialogs.SaveFile(options).has_value());

    ASSERT_EQ(dialogs.AskedSoFar().size(), 2u);
    EXPECT_EQ(dialogs.AskedSoFar()[0].kind, Asked::Kind::OpenFile);
    EXPECT_EQ(dialogs.AskedSoFar()[1].kind, Asked::Kind::SaveFile);
    // Read from the second question, the cancelled one: its options are recorded all the same.
    const FileDialogOptions& recorded = dialogs.AskedSoFar()[1].file;
    EXPECT_EQ(recorded.folder, options.folder);
    ASSERT_EQ(recorded.filters.size(), 2u);
    EXPECT_EQ(recorded.filters[1].pattern, QStringLiteral("*.TXT"));
    EXPECT_EQ(recorded.defaultSuffix, QStringLiteral("txt"));
}

// A small dialog of the program's own kind: a text box, OK and Cancel.
class NameDialog : public QDialog {
public:
    // Every widget is created with this dialog as its parent, so Qt deletes them with it and tests
    // can keep the dialog on the stack.
    NameDialog()
    {
        setWindowTitle(u(u8"確認"));
        auto* layout = new QVBoxLayout(this);
        name = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        auto* cancel = new QPushButton(u(u8"キャンセル"), this);
        layout->addWidget(name);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        // Return typed in the text box clicks the default button, which is how the scripted test
        // below accepts the dialog.
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    // Borrowed pointers into the dialog's children, valid as long as the dialog lives.
    QLineEdit* name;
    QPushButton* ok;
};

// The script runs while the dialog is on the screen, so it can press real keys; what it returns
// becomes the result of Exec.
TEST(ScriptedDialogs, DialogScriptWorksTheShownDialogsRealControls)
{
    ScriptedDialogs dialogs;
    NameDialog dialog;
    // Noted inside the script, because by the time Exec returns the dialog is hidden again.
    bool wasVisible = false;
    dialogs.AnswerDialog([&](QDialog& shown) {
        wasVisible = shown.isVisible();
        dialog.name->setFocus();
        // These characters have no key code of their own, so each is sent as the text of an
        // unknown key.
        for (const QChar ch : u(u8"選手"))
            QTest::sendKeyEvent(QTest::Click, dialog.name, Qt::Key_unknown, QString(ch), {});
        // The text box passes Return on to the dialog, whose default button is clicked; accept()
        // then sets the result read on the next line.
        QTest::keyClick(dialog.name, Qt::Key_Return);  // the default button
        return shown.result();
    });

    EXPECT_EQ(dialogs.Exec(dialog), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.name->text(), u(u8"選手"));
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(dialogs.AskedSoFar()[0].kind, Asked::Kind::Dialog);
    EXPECT_EQ(dialogs.AskedSoFar()[0].dialogTitle, u(u8"確認"));
}

// The script returns without closing the dialog. The result 2 is neither Rejected (0) nor Accepted
// (1), so it can only have come from the script.
TEST(ScriptedDialogs, DialogLeftOpenByItsScriptIsClosedWithTheScriptsResult)
{
    ScriptedDialogs dialogs;
    NameDialog dialog;
    int finished = -1;
    // Code that listens to finished must hear the same number that Exec returns, even when the
    // script did not close the dialog itself.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished](int r) { finished = r; });
    dialogs.AnswerDialog([](QDialog&) { return 2; });
    EXPECT_EQ(dialogs.Exec(dialog), 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(finished, 2);
}

// Runs both defaults against both keys. With OK as default, Return gives OK and Esc gives Cancel;
// with Cancel as default, both give Cancel.
TEST(ScreenDialogs, ConfirmationBoxHasJapaneseButtonsTheCallersDefaultAndEscForCancel)
{
    for (const Button defaultButton : {Button::Ok, Button::Cancel}) {
        SCOPED_TRACE(toolkit::ButtonText(defaultButton).toStdString());
        const Message message = AskedMessage(
            [defaultButton](toolkit::Dialogs& d) { d.Confirm(QuitQuestion, defaultButton); });

        // A key closes the box, so each key gets a new one built from the same message.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            const auto box = toolkit::ScreenDialogs::MakeMessageBox(message, nullptr);
            EXPECT_EQ(box->windowTitle(), u(u8"確認"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->text(), QuitQuestion);
            EXPECT_EQ(ButtonTexts(*box), (QStringList{QStringLiteral("OK"), u(u8"キャンセル")}));
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), toolkit::ButtonText(defaultButton));

            ShowActive(*box);
            // Sent to the widget that has the focus, as a real key press would be, so the box's
            // own key handling is tested.
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(toolkit::ScreenDialogs::Chosen(*box),
                      key == Qt::Key_Return ? defaultButton : Button::Cancel);
        }
    }
}

// The detail is longer than the question: wrapped to the question's width it broke inside
// names; each of its lines shows whole.
TEST(ScreenDialogs, AQuestionsDetailIsShownUnderItLineByLineAndNothingWithoutOne)
{
    const QString detail = u(u8"試合中です：山田太郎・プレーヤーＢ　対　プレーヤーＣ・プレーヤーＤ\n第1ゲーム 25-25\n"
                             u8"終了しても、次に起動したときに再開できます。");
    const Message withDetail =
        AskedMessage([&detail](toolkit::Dialogs& d) { d.Confirm(QuitQuestion, Button::Ok, detail); });
    EXPECT_EQ(withDetail.text, QuitQuestion);
    const auto box = toolkit::ScreenDialogs::MakeMessageBox(withDetail, nullptr);
    EXPECT_EQ(box->informativeText(), detail);
    box->show();
    // The label has its final width only once the box has been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    // The name Qt gives its own label for the informative text. It is an internal name, so the
    // null check below reports a Qt that uses another one.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(label, nullptr);
    // A line is shown whole when its drawn width fits the label's inner width; a wider one would
    // be wrapped.
    for (const QString& line : detail.split(QLatin1Char('\n')))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
    box->close();
    const Message without = AskedMessage([](toolkit::Dialogs& d) { d.Confirm(QuitQuestion, Button::Ok); });
    EXPECT_EQ(toolkit::ScreenDialogs::MakeMessageBox(without, nullptr)->informativeText(), QString());
}

// There is no Cancel to map Esc to, so Esc must close the box and count as OK.
TEST(ScreenDialogs, WarningAndErrorBoxesShowOneOkThatEscAlsoChooses)
{
    struct Case {
        std::function<void(toolkit::Dialogs&)> show;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {[](toolkit::Dialogs& d) { d.Warn(u(u8"選手名を入力して下さい")); },
         QMessageBox::Warning},
        {[](toolkit::Dialogs& d) { d.CannotCreate(QStringLiteral("/r/x.csv")); },
         QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        // Built by the same Warn and CannotCreate that the program calls, so caption and text are
        // compared with the recorded message instead of being written out again.
        const Message message = AskedMessage(c.show);
        SCOPED_TRACE(message.text.toStdString());
        const auto box = toolkit::ScreenDialogs::MakeMessageBox(message, nullptr);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), message.caption);
        EXPECT_EQ(box->text(), message.text);
        EXPECT_EQ(ButtonTexts(*box), QStringList{QStringLiteral("OK")});
        ShowActive(*box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(toolkit::ScreenDialogs::Chosen(*box), Button::Ok);
    }
}

// Gives each test a temporary folder of its own and options with two filters: index 0 is CSV,
// index 1 is text. Tests change the options before they build a dialog, since MakeFileDialog reads
// them then. The fixture types into Qt's own widgets, found by their internal names, which works
// only while the dialog is not the platform's native one.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test's body, so no test runs without its
        // folder.
        ASSERT_TRUE(folder.isValid());
        options.folder = folder.path();
        options.filters = {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("*.CSV")},
                           {QStringLiteral("Text files (*.txt)"), QStringLiteral("*.TXT")}};
        options.defaultSuffix = QStringLiteral("txt");
    }

    // Types a name into the dialog's own name field and confirms it with Enter.
    static void TypeNameAndConfirm(QFileDialog& dialog, const QString& name)
    {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // Selects the name already in the field, so that the typed one replaces it instead of
        // being added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : name)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), {});
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The texts of the file type list in their order; empty when the dialog has no such list.
    static QStringList ShownFilters(const QFileDialog& dialog)
    {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QStringList shown;
        for (int i = 0; list && i < list->count(); ++i)
            shown.append(list->itemText(i));
        return shown;
    }

    // Deletes itself and the files the test put in it when the fixture is destroyed.
    QTemporaryDir folder;
    FileDialogOptions options;
};

// A name without an extension gets the default suffix: "第1試合" becomes "第1試合.txt".
TEST_F(FileDialogTest, SaveDialogAddsTheDefaultExtensionAndReturnsTheChosenFilter)
{
    options.filter = 1;
    const auto dialog = toolkit::ScreenDialogs::MakeFileDialog(options, QFileDialog::AcceptSave,
                                                               nullptr);
    // The native dialog has none of the widgets this test looks up, and the file name field is
    // found only in Qt's own dialog.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    // The option is a negative: false means the user is still asked before a file is overwritten.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(ShownFilters(*dialog),
              (QStringList{QStringLiteral("CSV files (*.csv)"), QStringLiteral("Text files (*.txt)")}));
    // Compared in canonical form, because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    ShowActive(*dialog);
    TypeNameAndConfirm(*dialog, u(u8"第1試合"));
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const auto chosen = toolkit::ScreenDialogs::Chosen(*dialog, options);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(chosen->path).dir().canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(chosen->path).fileName(), u(u8"第1試合.txt"));
    EXPECT_TRUE(QFileInfo(chosen->path).isAbsolute());
    EXPECT_EQ(chosen->filter, 1);
}

// The default suffix is "txt", so adding it regardless would give "roster.csv.txt".
TEST_F(FileDialogTest, NameWithItsOwnExtensionKeepsIt)
{
    const auto dialog = toolkit::ScreenDialogs::MakeFileDialog(options, QFileDialog::AcceptSave,
                                                               nullptr);
    ShowActive(*dialog);
    TypeNameAndConfirm(*dialog, QStringLiteral("roster.csv"));
    const auto chosen = toolkit::ScreenDialogs::Chosen(*dialog, options);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(chosen->path).fileName(), QStringLiteral("roster.csv"));
    EXPECT_EQ(chosen->filter, 0);
}

// The open dialog must accept a name with no file behind it; one that insisted on an existing file
// would stay open, and its result would not be Accepted.
TEST_F(FileDialogTest, OpenDialogTakesTheNameOfAFileThatDoesNotExistYet)
{
    options.fileName = QStringLiteral("old.csv");
    const auto dialog = toolkit::ScreenDialogs::MakeFileDialog(options, QFileDialog::AcceptOpen,
                                                               nullptr);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    // The name from the options stands in the field at the start, before the typed one replaces
    // it.
    EXPECT_EQ(field->text(), QStringLiteral("old.csv"));

    ShowActive(*dialog);
    TypeNameAndConfirm(*dialog, QStringLiteral("new.csv"));
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const auto chosen = toolkit::ScreenDialogs::Chosen(*dialog, options);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(chosen->path).fileName(), QStringLiteral("new.csv"));
    EXPECT_FALSE(QFileInfo::exists(chosen->path));
}

TEST_F(FileDialogTest, PatternsMatchFileNamesIgnoringCase)
{
    // The roster filter is written "*.CSV"; a file named "a.csv" must still be offered.
    ASSERT_TRUE(toolkit::WriteWholeFile(folder.filePath(QStringLiteral("a.csv")), "x"));
    // The counterpart: it does not match the CSV filter and must not be offered, which shows that
    // the filter is at work at all.
    ASSERT_TRUE(toolkit::WriteWholeFile(folder.filePath(QStringLiteral("b.txt")), "x"));
    const auto dialog = toolkit::ScreenDialogs::MakeFileDialog(options, QFileDialog::AcceptOpen,
                                                               nullptr);
    ShowActive(*dialog);
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    // Lists the names the user can pick now. Qt's file model may keep files that do not match as
    // disabled rows, so the flag is checked and not just the row's presence.
    const auto offered = [list] {
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            const QModelIndex index = list->model()->index(row, 0, root);
            if (list->model()->flags(index) & Qt::ItemIsEnabled)
                names.append(index.data().toString());
        }
        return names;
    };
    // The file model reads the folder in the background, so the list can be empty just after the
    // dialog is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !offered().isEmpty(); }));
    EXPECT_EQ(offered(), QStringList{QStringLiteral("a.csv")});
}

// Qt's file model writes sizes and dates in the system's locale, whatever the program's:
// "14 Dec 2026" in a Japanese program under an English or C system locale.
TEST_F(FileDialogTest, TheDetailListWritesDatesAndSizesInTheProgramsLocale)
{
    // A default-constructed QLocale is the current default; it is kept so that it can be put back
    // at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const QString path = folder.filePath(QStringLiteral("sheet.txt"));
    // 1280 bytes are 1.25 KiB, a size whose text has a decimal part.
    ASSERT_TRUE(toolkit::WriteWholeFile(path, std::string(1280, 'x')));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The time can only be set on an open file. The block closes the file before the dialog
        // reads the folder.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5)), QFileDevice::FileModificationTime));
    }
    options.filter = 1;  // text files
    const auto dialog = toolkit::ScreenDialogs::MakeFileDialog(options, QFileDialog::AcceptSave, nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    ShowActive(*dialog);
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    // Searches afresh on each call, because rows arrive while the folder is being read. An invalid
    // index means the file is not listed yet.
    const auto row = [details, &path]() -> QModelIndex {
        const QAbstractItemModel* model = details->model();
        const QModelIndex root = details->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            if (model->index(r, 0, root).data().toString() == QFileInfo(path).fileName())
                return model->index(r, 0, root);
        }
        return {};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return row().isValid(); }));
    const QModelIndex name = row();
    // Column 3 holds the date. The hour has no leading zero but the minutes do: 9:05, not 09:05 or
    // 9:5.
    EXPECT_EQ(name.siblingAtColumn(3).data().toString(), QStringLiteral("2026/12/14 9:05"));
    // QLocale() is the Japanese default set above, so this is the text the program itself would
    // write.
    EXPECT_EQ(name.siblingAtColumn(1).data().toString(), QLocale().formattedDataSize(1280));
    // The header keeps Qt's own text in the language of the loaded translation; only the cells are
    // rewritten.
    EXPECT_EQ(details->model()->headerData(3, Qt::Horizontal).toString(),
              QCoreApplication::translate("QFileSystemModel", "Date Modified"));
    // The default locale belongs to the whole process, so later tests would otherwise run in the
    // Japanese one.
    QLocale::setDefault(before);
}

// Gives each test a temporary folder and a way to write a help file into it.
class HelpTest : public ::testing::Test {
protected:
    // Writes the bytes as they are and returns the full path. Tests call it again with the same
    // name to replace a file's content.
    QString Put(const QString& name, const std::string& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(toolkit::WriteWholeFile(path, bytes));
        return path;
    }

    QTemporaryDir folder;
};

// The same text in three byte forms must be shown as the same string, so the encoding is found
// from the bytes and CR LF is read as a single line break. One window shows all three, so each
// file must also replace the text before it.
TEST_F(HelpTest, HelpShowsTheTextOfAUtf8OrACp932File)
{
    const QString text = u(u8"スコラン　ヘルプ\n１ゲームマッチ");
    struct Case {
        const char* encoding;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8", text.toStdString()},
        {"CP932", cp932::encode(text).value()},
        {"CP932 with CR LF", cp932::encode(u(u8"スコラン　ヘルプ\r\n１ゲームマッチ")).value()},
    };
    toolkit::HelpWindow help;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        help.ShowFile(Put(QStringLiteral("sukoran.hlp"), c.bytes));
        EXPECT_EQ(help.ShownText(), text);
        EXPECT_TRUE(help.isVisible());
    }
}

// A missing file has a message of its own, different from the one for a file that cannot be
// opened.
TEST_F(HelpTest, HelpNamesAFileThatIsMissing)
{
    toolkit::HelpWindow help;
    const QString path = folder.filePath(QStringLiteral("sukoran.hlp"));
    help.ShowFile(path);
    EXPECT_EQ(help.ShownText(), u(u8"ヘルプファイル %1 が見つかりません").arg(path));
}

// A FIFO would be waited on, /dev/zero read for ever, a huge file read into memory: each is
// named as a file that cannot be opened. A help text of up to a megabyte is shown.
TEST_F(HelpTest, HelpNamesAFileItWillNotReadAndShowsOneUpToAMegabyte)
{
    const QString fifo = folder.filePath(QStringLiteral("fifo.hlp"));
    // Nobody writes to this FIFO, so a plain open for reading would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.filePath(QStringLiteral("zero.hlp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    std::string megabyte;
    // Each line is 63 letters and a line break, 64 bytes; 16384 of them make exactly 1048576
    // bytes.
    while (megabyte.size() < (std::size_t{1} << 20))
        megabyte += std::string(63, 'h') + "\n";
    // One byte over the megabyte, so the limit is tested on both sides together with the last
    // check below.
    const QString large = Put(QStringLiteral("large.hlp"), megabyte + "h");
    toolkit::HelpWindow help;
    for (const QString& path : {fifo, zero, large}) {
        SCOPED_TRACE(path.toStdString());
        // Made anew for each path, so a read that never ends is cut off in the case that caused
        // it.
        const testsupport::HangGuard guard(20);
        help.ShowFile(path);
        EXPECT_EQ(help.ShownText(), toolkit::CannotOpenText(path));
    }
    help.ShowFile(Put(QStringLiteral("sukoran.hlp"), megabyte));
    // The text is plain ASCII, one byte to a character, so equal sizes mean that nothing was cut
    // off.
    EXPECT_EQ(help.ShownText().size(), megabyte.size());
}

// Asking for help a second time must reuse the open window and read the file again, and the window
// must not block the program.
TEST_F(HelpTest, ScreenDialogsShowTheHelpBesideTheProgramInOneWindow)
{
    const QString path = Put(QStringLiteral("sukoran.hlp"), "first");
    // Looks through the application's top-level windows, because ScreenDialogs is not asked for
    // its window here.
    const auto helpWindows = [] {
        std::vector<toolkit::HelpWindow*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* help = qobject_cast<toolkit::HelpWindow*>(widget); help && help->isVisible())
                found.push_back(help);
        }
        return found;
    };
    {
        toolkit::ScreenDialogs dialogs;
        dialogs.ShowHelp(path);
        // Same path, new content: the text checked below shows that the file was read again rather
        // than remembered.
        Put(QStringLiteral("sukoran.hlp"), "second");
        dialogs.ShowHelp(path);
        const auto shown = helpWindows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front()->ShownText(), QStringLiteral("second"));
        EXPECT_FALSE(shown.front()->isModal());
    }
    // The block has ended and destroyed the dialogs object, and the help window must be gone with
    // it.
    EXPECT_TRUE(helpWindows().empty());
}

// The help had only the window's own close box: Esc and a "閉じる" button close it now.
TEST_F(HelpTest, TheHelpClosesWithEscFromItsTextOrWithItsCloseButton)
{
    const QString path = Put(QStringLiteral("sukoran.hlp"), "help");
    toolkit::HelpWindow help;
    EXPECT_EQ(help.CloseButton()->text(), u(u8"閉じる"));
    help.ShowFile(path);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    // The key goes to whatever inside the help has the focus, so Esc must work from there and not
    // only when sent to the window itself.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->window(), &help);
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());

    // The same window must open again after Esc has closed it, this time to be closed with the
    // button.
    help.ShowFile(path);
    ASSERT_TRUE(help.isVisible());
    EXPECT_TRUE(help.CloseButton()->isVisible());
    help.CloseButton()->click();
    EXPECT_FALSE(help.isVisible());
}

// Checks the placing as plain arithmetic on rectangles, with no window shown. The page is 720 by
// 760 where the screen allows. Right of the program comes first: 780 + 720 = 1500 fits in 1920.
// Otherwise the left side is taken: 1140 - 720 = 420.
TEST(HelpWindowFrame, OpensBesideTheProgramWhenTheScreenHasRoomElseCentredOnIt)
{
    // Opened at the screen's corner, the help covered the program's menu.
    struct Case {
        const char* why;
        QRect owner;
        QRect available;
        QRect expected;
    };
    // Lifting: a top at 500 would end at 1260, so it moves up to 1080 - 760 = 320. Centring uses
    // whole-number centres: a program from 250 to 1029 has its centre at 639, and 639 - 360 = 279.
    // On a screen of 640 by 480 the page shrinks to the screen in both directions.
    const Case cases[] = {
        {"room at the right", {0, 0, 780, 540}, {0, 0, 1920, 1080}, {780, 0, 720, 760}},
        {"room only at the left", {1140, 100, 780, 540}, {0, 0, 1920, 1080}, {420, 100, 720, 760}},
        {"beside, but lifted to stay on the screen", {0, 500, 780, 540}, {0, 0, 1920, 1080}, {780, 320, 720, 760}},
        {"a panel above the available area", {0, 0, 780, 540}, {0, 28, 1920, 1052}, {780, 28, 720, 760}},
        {"no room either side: centred on the program", {250, 242, 780, 540}, {0, 0, 1280, 1024}, {279, 131, 720, 760}},
        {"a small screen: as high as it, centred and on it", {10, 30, 780, 540}, {0, 0, 800, 600}, {39, 0, 720, 600}},
        {"a screen narrower than the page", {0, 0, 600, 400}, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"no program window: centred on the screen", {}, {0, 0, 1280, 1024}, {279, 131, 720, 760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QRect frame = toolkit::HelpWindowFrame(c.owner, c.available);
        EXPECT_EQ(frame, c.expected);
        // Holds for every case whatever the expected numbers say: no part of the help may lie off
        // the available area.
        EXPECT_TRUE(c.available.contains(frame));
    }
}

// The frame is worked out when the window first opens; a later ShowFile on the open window must
// leave it where it is.
TEST_F(HelpTest, TheHelpOpensWhereItsFrameIsPlacedAndStaysWhereTheUserMovedIt)
{
    QWidget owner;
    owner.setGeometry(0, 0, 40, 40);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QString path = Put(QStringLiteral("sukoran.hlp"), "text");
    toolkit::HelpWindow help;
    help.ShowFile(path, &owner);
    // Compares the outer frames, title bars included, so the two windows do not overlap by the
    // height of a title bar.
    EXPECT_EQ(help.frameGeometry(), toolkit::HelpWindowFrame(owner.frameGeometry(), owner.screen()->availableGeometry()));
    help.move(5, 5);
    help.ShowFile(path, &owner);
    EXPECT_EQ(help.pos(), QPoint(5, 5));
}

// The preview's page is the whole A4 landscape sheet, drawn by the caller's painter when shown.
TEST(ScreenDialogs, PrintPreviewDrawsTheCallersPageOnAnA4LandscapeSheet)
{
    // Declared before the preview, as is the list of drawn pages, so that both outlive the preview
    // that uses them.
    QPrinter printer(QPrinter::HighResolution);
    std::vector<QRectF> drawn;
    const auto preview = toolkit::ScreenDialogs::MakePrintPreview(
        printer, QStringLiteral("sheet"),
        [&drawn](QPainter& painter, const QRectF& page) {
            EXPECT_TRUE(painter.isActive());
            drawn.push_back(page);
        },
        nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("sheet"));
    // The sheet is set on the caller's printer when the preview is made, before anything is drawn.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    // Lets pending events run, as the page may be drawn shortly after the window is exposed.
    QTest::qWait(50);
    ASSERT_FALSE(drawn.empty());
    const QRectF& page = drawn.front();
    // 297 / 210 is about 1.414. A page less a 10 mm margin all round would give 277 / 190, about
    // 1.458, and fail, so the painter must get the whole sheet.
    EXPECT_NEAR(page.width() / page.height(), 297.0 / 210.0, 0.01);
    EXPECT_EQ(page.topLeft(), QPointF(0, 0));
    preview->close();
}

}  // namespace
