// The score sheet's page as a PDF: matches played through the session, rendered, and read
// back with pdftotext, pdfinfo and pdffonts, as a reader of the file would see it.

#include "app/printing/score_sheet_page.h"
#include "app/printing/sheet_page.h"
#include "engine/match_setup.h"
#include "match/match_session.h"
#include "text/cp932.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Names are written as UTF-8 literals here and turned into CP932 when the toss is made.
struct Player {
    const char8_t* team;
    const char8_t* name;
};

std::string Sjis(const char8_t* text)
{
    // The result is dereferenced unchecked, so the text must consist of characters that CP932 can
    // hold.
    return *cp932::encode(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

// A match played press by press, a minute apart unless the clock is set.
class Played {
public:
    Played(std::array<Player, 4> players, engine::ScoringSystem scoring = engine::ScoringSystem::Points21,
           bool oneGame = false, engine::Discipline discipline = engine::Discipline::Doubles)
    {
        journal::Toss toss;
        toss.scoring = scoring;
        toss.oneGame = oneGame;
        toss.discipline = discipline;
        for (std::size_t p = 0; p < 4; ++p)
            toss.players[p] = {Sjis(players[p].team), Sjis(players[p].name), -1, Sjis(players[p].team)};
        session.toss(toss, clock);
        session.chooseFirstServer(0, clock);
        session.chooseFirstReceiver(2, clock);
        session.loveAllPlay(clock);
    }

    // Adds 20 seconds before each rally, so 21 rallies take 7 minutes. The letters name the side
    // of the court, not the pair: after a change of ends the same letter scores for the other
    // pair. Any letter but 'L' counts as the right.
    Played& Play(std::string_view rallies)
    {
        for (const char c : rallies) {
            clock.second += 20;
            normalise();
            session.rally(c == 'L' ? engine::Side::Left : engine::Side::Right, clock);
        }
        return *this;
    }

    // Moves only the clock; no press is made.
    Played& Wait(int minutes)
    {
        clock.minute += minutes;
        normalise();
        return *this;
    }

    // Starts the next game with the server and receiver that the engine proposes. Call it once the
    // game before has ended. It adds no time itself, so a break between games needs Wait first.
    Played& NextGame()
    {
        const engine::GameProposal proposal = engine::ProposeNextGame(session.state());
        const auto item = [](int i) { return static_cast<std::size_t>(i); };
        session.loveAllPlay(clock, {{}, proposal.servers[item(proposal.serverItem)]},
                            {{}, proposal.receivers[item(proposal.receiverItem)]});
        return *this;
    }

    match::MatchSession session;
    // Set before the constructor's body runs, so the toss already carries this time.
    engine::LocalDateTime clock{2026, 12, 14, 9, 5, 0};

private:
    // Carries from the smallest unit up, so that each overflow reaches the next: 09:59:50 plus 20
    // seconds becomes 09:59:70, then 09:60:10, then 10:00:10. Hours do not carry into the day, so
    // a match must end before midnight.
    void normalise()
    {
        clock.minute += clock.second / 60;
        clock.second %= 60;
        clock.hour += clock.minute / 60;
        clock.minute %= 60;
    }
};

const std::array<Player, 4> ShortNames{{{u8"T1", u8"A"}, {u8"T1", u8"B"}, {u8"T2", u8"C"}, {u8"T2", u8"D"}}};
// Pair 2 comes from two different teams, and the circled digit is one of the characters CP932 adds
// to plain Shift_JIS.
const std::array<Player, 4> JapaneseNames{{{u8"北高", u8"山田太郎"},
                                           {u8"北高", u8"鈴木花子"},
                                           {u8"東クラブ", u8"佐藤①"},
                                           {u8"南高", u8"田中一郎"}}};
// Full-width letters and ideographic spaces make these names wide; the spaces are why the PDF's
// text is compared with blanks removed.
const std::array<Player, 4> LongNames{{{u8"全日本バドミントン愛好会北支部", u8"長谷川左衛門之助太郎丸"},
                                       {u8"全日本バドミントン愛好会北支部", u8"勅使河原ひかりＳｍｉｔｈ"},
                                       {u8"ＳＯＵＴＨ　ＳＨＵＴＴＬＥ　ＣＬＵＢ", u8"ＷＩＬＬＩＡＭＳ　ＪＯＮＡＴＨＡＮ"},
                                       {u8"ＳＯＵＴＨ　ＳＨＵＴＴＬＥ　ＣＬＵＢ", u8"小鳥遊五十嵐みのり"}}};

std::string Repeat(std::string_view rallies, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += rallies;
    return all;
}

struct Case {
    const char* name;
    // Called in each test's SetUp, so no test shares a session with another.
    std::function<Played()> play;
    std::vector<const char*> scores;  // each ended game's "pair 1 - pair 2"
    const char* scoring;
};

const Case Cases[] = {
    // The match of main_window/two_games_to_one.txt: ends change at 11-0 in the final.
    {"worked_example",
     [] {
         Played p(ShortNames);
         // Pair 2 stands at the left in game 2, so the same 21 letters give 21 - 0 and then 0 -
         // 21.
         p.Play(std::string(21, 'L')).Wait(2).NextGame().Play(std::string(21, 'L')).Wait(2).NextGame();
         p.Play(std::string(11, 'L') + std::string(10, 'R'));
         return p;
     },
     {"21 - 0", "0 - 21", "21 - 0"},
     "21点3ゲーム"},
    // Pair 2 wins 19-21, pair 1 21-17, and pair 2 the final 21-18 after the ends change with
    // pair 1 leading 11-8.
    {"two_to_one_change_of_ends",
     [] {
         Played p(JapaneseNames);
         p.Play(Repeat("LR", 19) + "RR").Wait(2).NextGame();
         p.Play(Repeat("LR", 17) + "RRRR").Wait(2).NextGame();  // pair 1 at the right
         // Pair 1 starts at the left again: 8-all, then 11-8 and the ends change. Now L scores for
         // pair 2: seven of each make it 18-15 for pair 1, and six more L give pair 2 its 21.
         p.Play(Repeat("LR", 8) + "LLL" + Repeat("LR", 7) + std::string(6, 'L'));
         return p;
     },
     {"19 - 21", "21 - 17", "18 - 21"},
     "21点3ゲーム"},
    // Every column: 29-all and then 30-29, whose totals lie in the sheet's last column.
    {"thirty_twenty_nine",
     [] {
         Played p(JapaneseNames);
         // From 20-all on, alternating rallies never give a lead of two, so the game runs to its
         // limit of 30: 59 rallies in all.
         p.Play(Repeat("LR", 29) + "L");
         return p;
     },
     {"30 - 29"},
     "21点3ゲーム"},
    {"long_names",
     [] {
         Played p(LongNames);
         p.Play(Repeat("RL", 12) + std::string(9, 'L')).Wait(2).NextGame();
         // Pair 1 is at the right here: 5-all, then 16 more points make 21 - 5.
         p.Play(Repeat("LR", 5) + std::string(16, 'R'));
         return p;
     },
     {"21 - 12", "21 - 5"},
     "21点3ゲーム"},
    {"one_game",
     [] {
         Played p(JapaneseNames, engine::ScoringSystem::Points21, true);
         // After the change R is pair 1's side, so the ten pairs of rallies take 11-0 to 21-10,
         // and the very last R ends the game.
         p.Play(std::string(11, 'L') + Repeat("LR", 10));  // ends change at 11-0
         return p;
     },
     {"21 - 10"},
     "21点・１ゲームマッチ"},
    {"fifteen_points",
     [] {
         Played p(ShortNames, engine::ScoringSystem::Points15);
         p.Play(Repeat("LR", 10) + std::string(5, 'L')).Wait(2).NextGame();
         p.Play(Repeat("RL", 13) + "RR");
         return p;
     },
     {"15 - 10", "15 - 13"},
     "15点3ゲーム"},
    // Singles: player 0 against player 2, the second players' rows and names empty.
    {"singles",
     [] {
         Played p(JapaneseNames, engine::ScoringSystem::Points21, false, engine::Discipline::Singles);
         p.Play(Repeat("LR", 9) + std::string(12, 'L')).Wait(2).NextGame();
         p.Play(Repeat("RL", 4) + std::string(17, 'R'));
         return p;
     },
     {"21 - 9", "21 - 4"},
     "21点3ゲーム"},
};

// Names the case in GoogleTest's messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Runs a command line tool to its end and returns what it printed. A timeout or a bad exit code
// fails the test but does not stop it, so the caller still gets whatever text came.
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext gives an ideographic space as a blank, and the layout adds blanks of its own.
QString WithoutSpaces(QString text) { return text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]"))); }

class PagePdf : public ::testing::TestWithParam<Case> {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on a complete
    // PDF at path.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        page = SheetPageOf(GetParam().play().session);
        const QByteArray pdf = ScoreSheetPdf(page);
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        path = folder.filePath(QString::fromLatin1(GetParam().name) + QStringLiteral(".pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(pdf), pdf.size());
        // Closing flushes QFile's buffer; the tools open the file from another process and must
        // find all of it.
        file.close();
        // Kept for looking at when asked for, e.g. to render them as pictures.
        const QString keep = qEnvironmentVariable("SUKORAN_KEEP_PAGES");
        if (!keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(QFileInfo(path).fileName()));
    }

    QTemporaryDir folder;
    SheetPage page;
    QString path;
};

TEST_P(PagePdf, IsOneA4LandscapePageWithItsFontsEmbedded)
{
    const QString info = Output(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4 is 841.89 x 595.28 points; the larger number first is what makes it landscape. Whole
    // numbers are accepted as well.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+(841\\.\\d+|842) x (595\\.\\d+|595) pts \\(A4\\)"))))
        << info.toStdString();

    const QStringList fonts = Output(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines are the column titles and a row of dashes.
    ASSERT_GT(fonts.size(), 2) << "no font at all";
    for (qsizetype line = 2; line < fonts.size(); ++line) {
        // name type encoding emb sub uni object ID: the "emb" column says yes.
        const QStringList columns = fonts[line].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << fonts[line].toStdString();
        // Counted from the end because a type such as "CID TrueType" itself contains a blank. The
        // object ID takes two columns, so emb is the fifth from the last.
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << fonts[line].toStdString();
    }
}

TEST_P(PagePdf, ShowsEveryPlayerTeamScoreAndTheSheetsRowsInOrder)
{
    // The layout option keeps cells of one row on one line, which the run check below needs; the
    // final dash sends the text to standard output.
    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const QString flat = WithoutSpaces(text);
    for (const QString& shown : {QStringLiteral("スコアシート"), QStringLiteral("主審署名"),
                                 QStringLiteral("サービスジャッジ"), QStringLiteral("2026年12月14日"),
                                 QStringLiteral("09:05"), QString::fromUtf8(GetParam().scoring)})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_TRUE(flat.contains(WithoutSpaces(page.names[p]))) << page.names[p].toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(flat.contains(WithoutSpaces(page.teams[p]))) << page.teams[p].toStdString();
    }
    for (const char* score : GetParam().scores) {
        EXPECT_TRUE(flat.contains(WithoutSpaces(QString::fromLatin1(score)))) << score << "\n" << text.toStdString();
    }
    // Each row of the sheet, marks and scores, column after column; a row drawn out of order,
    // cut at the page's edge or missing a column would break its run.
    for (std::size_t g = 0; g < 3; ++g) {
        for (std::size_t row = 0; row < 4; ++row) {
            QString run;
            for (std::size_t column = 1; column < sheet::ColumnCount; ++column)
                run += page.cells[g][row][column];
            // A row with no text gives an empty run, which any text contains, so games that were
            // not played pass.
            EXPECT_TRUE(flat.contains(run)) << "game " << g + 1 << " row " << row << ": " << run.toStdString()
                                            << "\n" << text.toStdString();
        }
    }
}

// The case names become part of the test names and also the PDF's file name, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Matches, PagePdf, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(SheetPage, TakesTheTimesOfTheMatchAndOfEachGameFromItsPresses)
{
    Played p(ShortNames);  // love all at 09:05:00
    p.Play(std::string(21, 'L'));  // the last rally at 09:12:00
    p.Wait(3).NextGame();           // 09:15:00
    p.Play(std::string(20, 'L'));
    // The wait falls inside game 2: 20 rallies end at 09:21:40, the wait leads to 09:25:40 and the
    // last rally comes at 09:26:00.
    p.Wait(4);
    p.Play("L");  // 09:26:00: game 2 took 11 minutes
    p.session.setMatchInfo({"3", *cp932::encode(u"主審 一"), ""}, {2026, 12, 14, 9, 26, 0});
    const SheetPage page = SheetPageOf(p.session);
    EXPECT_EQ(page.date, QStringLiteral("2026年12月14日"));
    EXPECT_EQ(page.start, QStringLiteral("09:05"));
    EXPECT_EQ(page.end, QStringLiteral("09:26"));
    // The whole match includes the break: 7 + 3 + 11 minutes.
    EXPECT_EQ(page.duration, QStringLiteral("21分"));
    EXPECT_EQ(page.games[0].duration, QStringLiteral("7分"));
    EXPECT_EQ(page.games[1].duration, QStringLiteral("11分"));
    // Game 3 was never started, so it has no duration.
    EXPECT_EQ(page.games[2].duration, QString());
    EXPECT_EQ(page.games[0].winner, 1);
    EXPECT_EQ(page.games[1].winner, 2);  // pair 2 at the left in game 2
    EXPECT_EQ(page.games[1].pair1Score, QStringLiteral("0"));
    EXPECT_EQ(page.games[1].pair2Score, QStringLiteral("21"));
    EXPECT_EQ(page.gamesWonPair1, QStringLiteral("1"));
    EXPECT_EQ(page.court, QStringLiteral("3"));
    EXPECT_EQ(page.umpire, QStringLiteral("主審 一"));
    EXPECT_TRUE(page.serviceJudge.isEmpty());
}

// The tops of the games' headings ("第1ゲーム", set as "第1" and "ゲーム") down the page's left
// edge, in the PDF's points, from pdftotext's word boxes.
std::vector<double> HeadingTops(const QString& path)
{
    const QString boxes = Output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression box(QStringLiteral("<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\"[^>]*>([^<]*)</word>"));
    std::vector<double> tops;
    for (auto it = box.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3) == QStringLiteral("ゲーム") && m.captured(1).toDouble() < 80)
            tops.push_back(m.captured(2).toDouble());
    }
    std::sort(tops.begin(), tops.end());
    return tops;
}

// Singles: the two players' rows of each game, so that the blocks are shorter by two rows, and
// the discipline beside the scoring system.
TEST(SheetPageSingles, HasTwoRowsAGameAndNamesTheDiscipline)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Drawn {
        SheetPage page;
        QString path;
        QString text;
    };
    const auto draw = [&](engine::Discipline discipline, const char* name) {
        Played p(ShortNames, engine::ScoringSystem::Points21, false, discipline);
        p.Play(std::string(21, 'L')).NextGame().Play("LR");
        Drawn d{SheetPageOf(p.session), folder.filePath(QString::fromLatin1(name)), {}};
        QFile file(d.path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ScoreSheetPdf(d.page));
        file.close();
        d.text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), d.path, QStringLiteral("-")});
        return d;
    };
    const Drawn singles = draw(engine::Discipline::Singles, "singles.pdf");
    const Drawn doubles = draw(engine::Discipline::Doubles, "doubles.pdf");
    EXPECT_EQ(singles.page.rows, (std::vector<int>{0, 2}));
    EXPECT_EQ(singles.page.discipline, QStringLiteral("シングルス"));
    EXPECT_TRUE(singles.text.contains(QStringLiteral("種目"))) << singles.text.toStdString();
    EXPECT_TRUE(singles.text.contains(QStringLiteral("シングルス"))) << singles.text.toStdString();
    EXPECT_TRUE(singles.text.contains(QStringLiteral("21点3ゲーム")));
    EXPECT_FALSE(doubles.text.contains(QStringLiteral("種目")));

    // From one game's heading to the next: a header, the rows and the gap (56 + 2 x 72 + 34
    // against 56 + 4 x 72 + 34 tenths of a millimetre).
    const std::vector<double> singlesTops = HeadingTops(singles.path);
    const std::vector<double> doublesTops = HeadingTops(doubles.path);
    ASSERT_EQ(singlesTops.size(), 3u);
    ASSERT_EQ(doublesTops.size(), 3u);
    for (std::size_t g = 1; g < 3; ++g)
        EXPECT_NEAR((singlesTops[g] - singlesTops[g - 1]) / (doublesTops[g] - doublesTops[g - 1]), 234.0 / 378.0, 0.01);
}

QImage Rendered(const SheetPage& page)
{
    QImage image(1188, 840, QImage::Format_RGB32);  // A4 landscape at 4 pixels a millimetre
    // A new QImage holds undefined pixels; without the fill, neither comparing two renderings nor
    // looking for ink would mean anything.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawScoreSheetPage(painter, QRectF(image.rect()), page);
    return image;
}

// A 30-29 game's totals lie in the sheet's last column: drawn, and nothing past the margin.
TEST(SheetPageDrawing, TheLastColumnIsDrawnInsideThePage)
{
    Played p(JapaneseNames);
    p.Play(Repeat("LR", 29) + "L");
    const SheetPage page = SheetPageOf(p.session);
    // Makes sure the total really is in the last column, or the comparison below would blank cells
    // that were empty anyway.
    ASSERT_EQ(page.cells[0][1][sheet::ColumnCount - 1], QStringLiteral("30"));
    const QImage image = Rendered(page);
    SheetPage withoutTotals = page;
    withoutTotals.cells[0][1][sheet::ColumnCount - 1].clear();
    withoutTotals.cells[0][3][sheet::ColumnCount - 1].clear();
    // The two pages differ only in the blanked totals, so equal pictures would mean the last
    // column was not drawn.
    EXPECT_NE(Rendered(withoutTotals), image);

    const int right = image.width() - 40;  // the 10 mm margin
    for (int y = 0; y < image.height(); ++y) {
        // The margin starts at x = 1148; the first 4 pixels, 1 mm, are left out to allow for the
        // width of a border line. Grey above 200 still counts as paper.
        for (int x = right + 4; x < image.width(); ++x)
            ASSERT_GT(qGray(image.pixel(x, y)), 200) << "ink in the right margin at " << x << "," << y;
    }
}

}  // namespace
