// With a second screen the scoreboard opens full screen there, leaves it when it is unplugged
// and goes back when it returns; the umpire's window keeps the keyboard throughout.

#include "main_window_harness.h"

#include "app/application.h"
#include "app/panels/scoreboard_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace mainwindowtest {
namespace {

class TwoScreens : public MainWindowTest {
protected:
    void SetUp() override
    {
        all = QGuiApplication::screens();
        plugged = all;
        screens = [this] { return plugged; };
        MainWindowTest::SetUp();
    }

    ScoreboardWindow::Texts Board()
    {
        QCoreApplication::sendPostedEvents();
        return form->scoreboard()->texts();
    }

    QList<QScreen*> all;
    QList<QScreen*> plugged;
};

TEST_F(TwoScreens, TheBoardIsFullScreenOnTheSecondScreenAndFollowsItsComingAndGoing)
{
    ASSERT_EQ(all.size(), 2);
    ASSERT_EQ(form->screen(), all[0]);
    form->scoreboardAction()->trigger();
    QTest::qWait(50);
    ScoreboardWindow* board = form->scoreboard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isFullScreen());
    EXPECT_EQ(board->screen(), all[1]);
    EXPECT_EQ(board->geometry(), all[1]->geometry());
    EXPECT_EQ(QApplication::activeWindow(), form.get());

    StartMatch();
    Play(std::string(11, 'L'));
    EXPECT_EQ(Board().countdown, QStringLiteral("60"));
    Play(std::string(9, 'L'));
    EXPECT_EQ(Board().status, QStringLiteral("ゲームポイント"));

    // Unplugged: a window of its own on the umpire's screen, still following the match.
    plugged = {all[0]};
    emit qApp->screenRemoved(all[1]);
    QTest::qWait(50);
    EXPECT_FALSE(board->isFullScreen());
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->screen(), all[0]);
    EXPECT_TRUE(all[0]->geometry().contains(board->geometry()));
    Play("R");
    EXPECT_EQ(Board().scores[1], QStringLiteral("1"));

    // Plugged in again: back to full screen there.
    plugged = all;
    emit qApp->screenAdded(all[1]);
    QTest::qWait(50);
    EXPECT_TRUE(board->isFullScreen());
    EXPECT_EQ(board->screen(), all[1]);
    EXPECT_EQ(QApplication::activeWindow(), form.get());

    // Closed by the program's close: hidden, and opened again at the next start, full screen.
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->close();
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(form->scoreboardAction()->isChecked());
}

TEST_F(TwoScreens, WithOneScreenTheBoardOpensBesideTheWindowPlacedAsTheProgramPlacesIt)
{
    plugged = {all[0]};
    Application::place(*form);
    QTest::qWait(20);
    form->scoreboardAction()->trigger();
    QTest::qWait(50);
    ScoreboardWindow* board = form->scoreboard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->isFullScreen());
    // The 1280 x 1024 desk screen has no room at the window's sides, but below it.
    EXPECT_FALSE(board->frameGeometry().intersects(form->frameGeometry()));
    EXPECT_TRUE(all[0]->availableGeometry().contains(board->frameGeometry()));
    EXPECT_GE(board->width(), 320);
    EXPECT_EQ(QApplication::activeWindow(), form.get());
}

TEST_F(TwoScreens, WithoutTheBoardOpenScreensComingAndGoingChangeNothing)
{
    plugged = {all[0]};
    emit qApp->screenRemoved(all[1]);
    QTest::qWait(20);
    EXPECT_EQ(form->scoreboard(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), form.get());
}

}  // namespace
}  // namespace mainwindowtest
