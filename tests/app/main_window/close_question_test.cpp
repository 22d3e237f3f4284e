// The close question names the match in progress, its players and where it stands, under the
// designed question; with no match in progress the designed question stands alone.

#include "main_window_harness.h"

#include "app/close_question.h"

namespace mainwindowtest {
namespace {

class CloseQuestion : public MainWindowTest {
protected:
    // The question a close asks now, cancelled.
    toolkit::Message Asked()
    {
        const std::size_t before = dialogs.AskedSoFar().size();
        dialogs.AnswerBox(toolkit::Button::Cancel);
        EXPECT_FALSE(form->close());
        EXPECT_EQ(dialogs.AskedSoFar().size(), before + 1);
        return dialogs.AskedSoFar().back().message;
    }

    const QString resumes = Screen(u8"\n終了しても、次に起動したときに再開できます。");
};

TEST_F(CloseQuestion, NamesTheMatchInProgressAtEachStepAndNothingElseBeforeOrAfterIt)
{
    const QString designed = Screen(u8"プログラムを終了して良いですか？");
    const QString pairs = Screen(u8"試合中です：A・B　対　C・D\n");
    struct Step {
        const char* when;
        std::function<void()> reach;
        QString detail;
    };
    const Step steps[] = {
        {"players being entered", [] {}, QString()},
        {"the toss", [this] { Toss(0, 0); }, pairs + Screen(u8"第1ゲームの前") + resumes},
        {"game 1", [this] {
             form->gameSetup()->loveAllPlayButton()->click();
             Play("LLR");
         },
         pairs + Screen(u8"第1ゲーム 2-1") + resumes},
        {"between games", [this] { Play(std::string(19, 'L')); },
         pairs + Screen(u8"ゲーム 1-0（21-1）、第2ゲームの前") + resumes},
        // Pair 1 at the right now: its points still come first.
        {"game 2", [this] {
             form->gameSetup()->loveAllPlayButton()->click();
             Play("LLLR");
         },
         pairs + Screen(u8"ゲーム 1-0（21-1）、第2ゲーム 1-3") + resumes},
        {"after the match's end", [this] { Play(std::string(20, 'R')); }, QString()},
    };
    for (const Step& step : steps) {
        step.reach();
        const toolkit::Message asked = Asked();
        EXPECT_EQ(asked.text, designed) << step.when;
        EXPECT_EQ(asked.detail, step.detail) << step.when;
        EXPECT_EQ(asked.defaultButton, toolkit::Button::Ok) << step.when;
    }
    EXPECT_EQ(form->step(), MatchStep::MatchOver);
}

TEST_F(CloseQuestion, PromisesNoResumeWhenNoJournalIsKept)
{
    StartMatch();
    Play("L");
    EXPECT_EQ(MatchInProgressText(form->session(), false), Screen(u8"試合中です：A・B　対　C・D\n第1ゲーム 1-0"));
    EXPECT_EQ(MatchInProgressText(form->session(), true),
              Screen(u8"試合中です：A・B　対　C・D\n第1ゲーム 1-0") + resumes);
}

}  // namespace
}  // namespace mainwindowtest
