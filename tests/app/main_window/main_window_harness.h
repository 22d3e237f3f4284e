#pragma once
// Runs the real main window headless: a temporary program folder, questions answered by the
// scripted double, a fixed clock, and helpers that work the controls as the umpire does.

#include "tests/support/test_window.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/toolkit/panel.h"
#include "app/toolkit/fonts.h"
#include "text/cp932.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/number_box.h"
#include "app/panels/score_sheet_grid.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/typing.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace mainwindowtest {

using testsupport::Screen;
using testsupport::Sjis;
using testsupport::Type;

// Picks a list item with the mouse.
inline void PickItem(toolkit::ComboBox* box, int row)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

class MainWindowTest : public ::testing::Test {
protected:
    // Unless a test starts otherwise, the current roster lists players A, B, C and D, which a
    // fresh match pre-sets as picked names.
    void SetUp() override
    {
        toolkit::InstallFontSubstitutions();
        ASSERT_TRUE(folder.isValid());
        WriteFile("players.csv", "Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
        WriteFile("sukoran.ini", "[Option]\r\nPlayersList="
                                     + QFile::encodeName(PathInFolder("players.csv")).toStdString() + "\r\n");
        Start();
    }

    // The very first start: no settings file and no roster beside the program.
    void StartAsFirstTime()
    {
        form.reset();
        QFile::remove(PathInFolder("sukoran.ini"));
        QFile::remove(PathInFolder("players.csv"));
        Start();
    }

    // Starts the program (again) from the files in its folder; `shown`: and shows its window.
    void Start(bool shown = true)
    {
        form.reset();
        form = std::make_unique<TestWindow>(TestWindow::Environment{
            folder.filePath(programName), &dialogs, [this] { return clock; },
            configFolder.isEmpty() ? QString() : folder.filePath(configFolder),
            [this] { return monotonicRuns ? monotonic += 1000 : monotonic; }, screens, networkSettleMs,
            documentsFolder});
        if (!shown)
            return;
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString PathInFolder(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    void WriteFile(const char* name, std::string_view bytes) const
    {
        QFile file(PathInFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string ReadFile(const char* name) const
    {
        QFile file(PathInFolder(name));
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    void TearDown() override
    {
        form.reset();
        EXPECT_TRUE(dialogs.AllAnswered());
    }

    engine::MatchState& State() { return form->state(); }

    // The roster's pre-set A, B, C and D; or names typed into the four player boxes.
    void EnterPlayers()
    {
        ASSERT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
        ASSERT_EQ(form->playerEntry()->playerBox(3)->Text(), "D");
    }

    void EnterPlayers(const std::array<QString, 4>& names)
    {
        toolkit::ComboBox* const boxes[] = {form->playerEntry()->playerBox(0), form->playerEntry()->playerBox(1), form->playerEntry()->playerBox(2),
                                            form->playerEntry()->playerBox(3)};
        for (std::size_t p = 0; p < 4; ++p) {
            boxes[p]->setFocus();
            boxes[p]->lineEdit()->selectAll();
            Type(boxes[p]->lineEdit(), names[p]);
        }
    }

    // The toss: players entered, ends as they are, then the first server (0..3) and the
    // receiver's position in the list of his opponents.
    void Toss(int server, int receiverItem)
    {
        form->playerEntry()->tossButton()->click();
        PickItem(form->gameSetup()->serverBox(), server);
        PickItem(form->gameSetup()->receiverBox(), receiverItem);
    }

    void StartMatch(int server = 0, int receiverItem = 0)
    {
        EnterPlayers();
        Toss(server, receiverItem);
        form->gameSetup()->loveAllPlayButton()->click();
    }

    // The match of the fixture main_window/two_games_to_one.txt, from its love all to its end
    // (the last game at 10:02:40).
    void FinishTwoGamesToOne()
    {
        Play(std::string(21, 'L'));
        form->gameSetup()->loveAllPlayButton()->click();
        Play(std::string(21, 'L'));
        form->gameSetup()->loveAllPlayButton()->click();
        clock = {QDate(2026, 12, 14), QTime(10, 2, 40)};
        Play(std::string(11, 'L') + std::string(10, 'R'));
        ASSERT_EQ(form->step(), MatchStep::MatchOver);
    }

    // The same match from the toss, left at its end.
    void PlayTwoGamesToOne()
    {
        StartMatch(0, 0);
        FinishTwoGamesToOne();
    }

    // Rallies by the ends that win them: 'L' left, 'R' right, 'U' undo ("レット").
    void Play(std::string_view rallies)
    {
        for (const char c : rallies) {
            QPushButton* button = c == 'L' ? form->court()->leftWinsButton() : c == 'R' ? form->court()->rightWinsButton() : form->court()->undoButton();
            ASSERT_TRUE(button->isEnabled()) << "rally " << c;
            button->click();
        }
    }

    // The next program dialog of type D is answered by `work` on its real controls.
    template <typename D, typename Work>
    void AnswerDialog(Work work)
    {
        dialogs.AnswerDialog([work](QDialog& dialog) {
            D* d = dynamic_cast<D*>(&dialog);
            EXPECT_NE(d, nullptr);
            if (d != nullptr)
                work(*d);
            return dialog.result();
        });
    }

    // The pickers as without a roster: every team box offers "すべて" alone, every player box
    // is empty. `path` is the roster path kept (empty: none).
    void ExpectEmptyPickers(const std::string& path)
    {
        EXPECT_EQ(form->rosterPath(), path);
        EXPECT_EQ(form->roster().count, 0);
        EXPECT_FALSE(form->editRosterAction()->isEnabled());
        for (toolkit::ComboBox* box : {form->playerEntry()->teamBox(0), form->playerEntry()->teamBox(1), form->playerEntry()->teamBox(2), form->playerEntry()->teamBox(3)})
            EXPECT_EQ(box->Items(), std::vector<std::string>{Sjis(u8"すべて")});
        for (toolkit::ComboBox* box : {form->playerEntry()->playerBox(0), form->playerEntry()->playerBox(1), form->playerEntry()->playerBox(2), form->playerEntry()->playerBox(3)}) {
            EXPECT_TRUE(box->Items().empty());
            EXPECT_EQ(box->Text(), "");
            EXPECT_EQ(box->ItemIndex(), -1);
        }
    }

    void ExpectNoRoster() { ExpectEmptyPickers(""); }

    std::string Cell(int column, int row) const { return form->sheet().Cell(column, row); }

    QTemporaryDir folder;
    QString programName = QStringLiteral("sukoran");  // the program file, inside the folder
    // The user's configuration folder, inside the folder; empty: none is known (no HOME).
    QString configFolder = QStringLiteral("config");
    toolkit::testing::ScriptedDialogs dialogs;
    QDateTime clock{QDate(2026, 12, 14), QTime(9, 5)};
    // The clock of the bounce guard: a second on at every reading unless a test stops it.
    std::int64_t monotonic = 0;
    bool monotonicRuns = true;
    // The screens the window sees; empty: Qt's.
    std::function<QList<QScreen*>()> screens;
    // How long a court's retained messages are awaited after connecting to a broker.
    int networkSettleMs = 200;
    // The user's documents folder (absolute); empty: none is known.
    QString documentsFolder;
    std::unique_ptr<TestWindow> form;
};

}  // namespace mainwindowtest
