// A team typed for a typed player is his team on the printed sheet, in the match file and on
// the scoreboard, for the match on the screen, resumed or past alike; the score-sheet text
// file keeps its roster lookup.

#include "main_window_harness.h"
#include "app/dialogs/past_matches_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/panels/scoreboard_window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableWidget>

namespace mainwindowtest {
namespace {

class TypedTeam : public MainWindowTest {
protected:
    // 山田太郎 typed with his team 東京クラブ typed too; 鈴木 typed under "すべて"; C and D
    // picked from the roster (team T2).
    void EnterTypedPlayers()
    {
        TypeInto(form->playerEntry()->teamBox(0), Screen(u8"東京クラブ"));
        TypeInto(form->playerEntry()->playerBox(0), Screen(u8"山田太郎"));
        TypeInto(form->playerEntry()->playerBox(1), Screen(u8"鈴木"));
        ASSERT_EQ(form->playerEntry()->teamBox(1)->Text(), Sjis(u8"すべて"));
        ASSERT_EQ(form->playerEntry()->playerBox(2)->ItemIndex(), 2);
    }

    void TypeInto(toolkit::ComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        Type(box->lineEdit(), text);
    }

    static QString PdfText(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QStringList MatchFileTeams(const char* name) const
    {
        const QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(name))).object();
        QStringList teams;
        for (const QJsonValue& player : file.value(QStringLiteral("players")).toArray())
            teams << player.toObject().value(QStringLiteral("team")).toString();
        return teams;
    }

    ScoreboardWindow::Texts Board()
    {
        QCoreApplication::sendPostedEvents();
        EXPECT_NE(form->scoreboard(), nullptr);
        return form->scoreboard() ? form->scoreboard()->texts() : ScoreboardWindow::Texts{};
    }

    // Pair 1 at the left: its first player (served to from the far court) heads the left end.
    void ExpectBoardTeams()
    {
        const ScoreboardWindow::Texts board = Board();
        for (std::size_t e = 0; e < 2; ++e) {
            for (std::size_t k = 0; k < 2; ++k) {
                const QString& name = board.names[e][k];
                const QString& team = board.teams[e][k];
                if (name == Screen(u8"山田太郎"))
                    EXPECT_EQ(team, Screen(u8"東京クラブ"));
                else if (name == Screen(u8"鈴木"))
                    EXPECT_EQ(team, QString());
                else
                    EXPECT_EQ(team, QStringLiteral("T2")) << name.toStdString();
            }
        }
    }
};

TEST_F(TypedTeam, IsTheTeamOfThePdfTheMatchFileAndTheBoardButNotOfTheTextFile)
{
    EnterTypedPlayers();
    form->scoreboardAction()->setChecked(true);
    Toss(0, 0);
    ExpectBoardTeams();
    form->gameSetup()->loveAllPlayButton()->click();
    ExpectBoardTeams();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    dialogs.AnswerDialog([](QDialog& question) { return question.result(); });  // typed names: not saved
    Play(std::string(21, 'R'));  // pair 1, now at the right
    ASSERT_EQ(form->step(), MatchStep::MatchOver);

    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.pdf"), 0});
    form->saveSheetPdfAction()->trigger();
    const QString pdf = PdfText(PathInFolder("match.pdf"));
    EXPECT_TRUE(pdf.contains(Screen(u8"東京クラブ"))) << pdf.toStdString();

    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.json"), 0});
    form->exportMatchAction()->trigger();
    EXPECT_EQ(MatchFileTeams("match.json"),
              (QStringList{Screen(u8"東京クラブ"), QString(), QStringLiteral("T2"), QStringLiteral("T2")}));

    // The text file's team is the roster's for the name: none for a name the roster lacks.
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    const std::string text = ReadFile("match.txt");
    EXPECT_EQ(text.find(Sjis(u8"東京クラブ")), std::string::npos);
    EXPECT_NE(text.find("\t" + Sjis(u8"山田太郎")), std::string::npos);
}

// The team is taken from the toss the journal recorded, so a match resumed after a kill, and
// the same match from the list of past matches, show what the match showed before.
TEST_F(TypedTeam, ComesBackWithTheResumedMatchAndWithThePastMatch)
{
    EnterTypedPlayers();
    form->scoreboardAction()->setChecked(true);
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play("LLR");
    dialogs.AnswerBox(toolkit::Button::Ok);  // resumed
    Start();
    ASSERT_EQ(form->step(), MatchStep::RallyPlay);
    ExpectBoardTeams();

    Play(std::string(19, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    dialogs.AnswerDialog([](QDialog& question) { return question.result(); });
    Play(std::string(21, 'R'));
    form->court()->nextMatchButton()->click();
    dialogs.AnswerDialog([this](QDialog& dialog) {
        auto* list = dynamic_cast<PastMatchesDialog*>(&dialog);
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return dialog.result();
        list->matchList()->selectRow(0);
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.pdf"), 0});
        list->pdfButton()->click();
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.json"), 0});
        list->exportButton()->click();
        list->closeButton()->click();
        return list->result();
    });
    form->pastMatchesAction()->trigger();
    EXPECT_TRUE(PdfText(PathInFolder("past.pdf")).contains(Screen(u8"東京クラブ")));
    EXPECT_EQ(MatchFileTeams("past.json"),
              (QStringList{Screen(u8"東京クラブ"), QString(), QStringLiteral("T2"), QStringLiteral("T2")}));
}

}  // namespace
}  // namespace mainwindowtest
