// The real main window under tens of thousands of random user actions: clicks, menu items,
// picks, typing, keys and timer ticks, with every question and dialog answered at random.
// After each action the rally log, the score sheet and the controls of the step shown must
// still obey their rules, and no Qt warning may appear.
//
// SUKORAN_RANDOM_SEED replays a run from its seed (one seed unless SUKORAN_RANDOM_SEEDS says
// how many); SUKORAN_RANDOM_ACTIONS sets the actions of each seed. SUKORAN_RANDOM_RECORD names
// a folder where each seed's outcome is written, to compare a change that must not alter it.

#include "dialog_work.h"
#include "replayable.h"
#include "dice.h"
#include "random_dialogs.h"
#include "window_rules.h"

#include "tests/support/test_window.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/toolkit/path_text.h"
#include "app/toolkit/fonts.h"
#include "app/screen_texts.h"
#include "app/toolkit/beep.h"
#include "app/toolkit/combo_box.h"

#include <QAbstractItemView>
#include "window_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace randomuse {
namespace {

long long EnvNumber(const char* name, long long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end != nullptr && *end == '\0' ? value : fallback;
}

struct Action {
    int weight;
    std::string name;
    std::function<void()> run;
};

struct Named {
    const QWidget* widget;
    const char* name;
    int weight;
};

std::string Utf8(const QString& text) { return text.toStdString(); }

int FailuresSoFar()
{
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

class RandomUse {
public:
    explicit RandomUse(std::uint64_t seed)
        : seed_(seed), dice_(seed), folder_(dir_.path()), dialogs_(dice_, journal_, folder_)
    {
    }

    ~RandomUse() { form_.reset(); }

    // Runs `actions` actions, or fewer when a rule breaks or Qt warns: the run ends there.
    void Run(long long actions)
    {
        ASSERT_TRUE(dir_.isValid());
        folder_.WriteRosters();
        // Every other run starts as the very first start, without settings.
        if (dice_.Percent(50)) {
            QFile ini(folder_.Path(QStringLiteral("sukoran.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[Option]\r\nPlayersList="
                      + QFile::encodeName(folder_.Path(QStringLiteral("players.csv"))) + "\r\n");
        }
        const std::vector<int> leans{1, 4};
        mood_ = {dice_.Percent(50), dice_.Pick(leans), dice_.Pick(leans), dice_.Pick(leans)};
        Open();
        Step shown = StepOf(*form_);
        for (long long i = 0; i < actions; ++i) {
            const std::vector<Action> possible = PossibleActions();
            const Action& action = Choose(possible);
            journal_.StartAction(i, action.name + " (" + StepName(shown) + ")");
            const int failures = FailuresSoFar();
            const Before before{form_->state(), form_->sheet(), shown};
            const std::size_t incidentsBefore = form_->session().incidents().size();
            dialogs_.ForgetAnswers();
            reopened_ = false;
            action.run();
            ++done_;
            Settle();
            clock_ = clock_.addSecs(7);

            std::vector<std::string> broken = BrokenRules(*form_);
            CheckAnswers(before, broken);
            const Step now = StepOf(*form_);
            if (now != shown || reopened_) {
                ++counts_[std::string("reached ") + StepName(now)];
                if (now == Step::MatchOver && form_->state().Scoring == engine::ScoringSystem::Points15)
                    ++counts_["matches over at 15 points"];
                if (now == Step::MatchOver && form_->state().Discipline == engine::Discipline::Singles)
                    ++counts_["singles matches over"];
            }
            if (action.name == "menu correctRally" && !(form_->state() == before.state))
                ++counts_["rallies corrected"];
            CountRecord(action.name, incidentsBefore);
            if (action.name == "menu undoLastRally" && before.step != Step::RallyPlay && now == Step::RallyPlay)
                ++counts_["game ends taken back"];
            shown = now;
            long long& longest = counts_["longest game"];
            longest = std::max<long long>(longest, form_->state().CurrentRally);
            if (!broken.empty() || FailuresSoFar() != failures) {
                std::string rules;
                for (const std::string& rule : broken)
                    rules += "  " + rule + "\n";
                ADD_FAILURE() << "Seed " << seed_ << ", action " << i << " (" << action.name
                              << "), now in " << StepName(now) << ":\n"
                              << rules << "The last actions:\n"
                              << journal_.Tail() << "Replay with SUKORAN_RANDOM_SEED=" << seed_
                              << " SUKORAN_RANDOM_ACTIONS=" << i + 1;
                return;
            }
        }
    }

    long long Done() const { return done_; }

    // What the official record's actions did: incidents made, matches ended by them, walkovers.
    void CountRecord(const std::string& action, std::size_t incidentsBefore)
    {
        const match::MatchSession& s = form_->session();
        if (action == "menu recordIncident" && s.incidents().size() > incidentsBefore)
            ++counts_["incidents recorded"];
        if (action != "menu recordIncident" && action != "menu walkover")
            return;
        switch (s.ending()) {
        case match::Ending::Retired:
        case match::Ending::Disqualified: ++counts_["matches ended by D or retirement"]; break;
        case match::Ending::Walkover: ++counts_["walkovers"]; break;
        default: break;
        }
    }

    // What the run ended in: the step, the match, the sheet, and every file in the folder (the
    // folder's own path spelled "<folder>"), for comparing two builds seed by seed.
    std::string Outcome() const
    {
        std::string out = std::string("step ") + StepName(StepOf(*form_)) + "\n";
        const engine::MatchState& s = form_->state();
        const engine::RallyRecord& r =
            s.RallyLog[static_cast<std::size_t>(std::clamp(s.CurrentRally, 0, 59))];
        out += "game " + std::to_string(s.GameNo) + " rally " + std::to_string(s.CurrentRally)
               + " score " + std::to_string(r.LeftScore) + "-" + std::to_string(r.RightScore)
               + " games " + std::to_string(s.GamesWonPair1) + "-"
               + std::to_string(s.GamesWonPair2) + "\n";
        for (int row = 0; row < sheet::RowCount; ++row) {
            std::string line;
            for (int column = 0; column < sheet::ColumnCount; ++column)
                line += form_->sheet().Cell(column, row) + "\t";
            out += "sheet " + QByteArray::fromStdString(line).toHex().toStdString() + "\n";
        }
        const QString root = dir_.path();
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        std::vector<QString> names;
        while (files.hasNext())
            names.push_back(files.next());
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            QFile file(name);
            QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
            bytes.replace(QFile::encodeName(root), "<folder>");
            out += "file " + Utf8(name.mid(root.size())) + " "
                   + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString()
                   + "\n";
        }
        return out;
    }
    // How often each step was entered, the program ended, matches were abandoned; the most
    // rallies of a game.
    const std::map<std::string, long long>& Counts() const { return counts_; }
    int DialogsRun() const { return dialogs_.DialogsRun(); }

private:
    // How the umpire of a run leans, so that the seeds between them reach the rare corners:
    // deuces up to 29-29, long chains of undo, many dialogs, much typing.
    struct Mood {
        bool closeGames = false;  // the side behind tends to win the rally
        int undo = 1;
        int menus = 1;
        int typing = 1;
    };

    struct Before {
        engine::MatchState state;
        sheet::ScoreSheet sheet;
        Step step;
    };

    // What the program keeps in its settings file across a close and a new start.
    struct Kept {
        std::string roster;
        std::string scoreFolder;
        int elevenPoint, interGame, beforeFinal;
    };

    void Open()
    {
        toolkit::InstallFontSubstitutions();
        form_ = std::make_unique<TestWindow>(TestWindow::Environment{
            folder_.Path(QStringLiteral("sukoran")), &dialogs_, [this] { return clock_; },
            folder_.Path(QStringLiteral("config")), [this] { return monotonic_ += 1000; }});
        form_->countdownTimer()->installEventFilter(&swallower_);
        form_->show();
        form_->activateWindow();
        Settle();
        TestWindow& f = *form_;
        named_ = {
            {f.court()->leftWinsButton(), "leftWinsButton", 60},       {f.court()->rightWinsButton(), "rightWinsButton", 60},
            {f.court()->undoButton(), "undoButton", 12},         {f.gameSetup()->loveAllPlayButton(), "loveAllPlayButton", 20},
            {f.playerEntry()->tossButton(), "tossButton", 6},       {f.gameSetup()->swapEndsButton(), "swapEndsButton", 4},
            {f.court()->nextMatchButton(), "nextMatchButton", 10}, {f.gameSetup()->abandonButton(), "the set-up's abandonButton", 1},
            {f.court()->abandonButton(), "the court's abandonButton", 1},
            {f.playerEntry()->teamBox(0), "teamBox1", 2},    {f.playerEntry()->playerBox(0), "playerBox1", 2},
            {f.playerEntry()->teamBox(1), "teamBox2", 2},    {f.playerEntry()->playerBox(1), "playerBox2", 2},
            {f.playerEntry()->teamBox(2), "teamBox3", 2},    {f.playerEntry()->playerBox(2), "playerBox3", 2},
            {f.playerEntry()->teamBox(3), "teamBox4", 2},    {f.playerEntry()->playerBox(3), "playerBox4", 2},
            {f.gameSetup()->serverBox(), "serverBox", 12}, {f.gameSetup()->receiverBox(), "receiverBox", 12},
        };
    }

    const Named* Find(const QWidget* widget) const
    {
        for (const Named& n : named_) {
            if (n.widget == widget)
                return &n;
        }
        return nullptr;
    }

    const Action& Choose(const std::vector<Action>& possible)
    {
        int total = 0;
        for (const Action& a : possible)
            total += a.weight;
        int roll = dice_.Below(total);
        for (const Action& a : possible) {
            if (roll < a.weight)
                return a;
            roll -= a.weight;
        }
        return possible.back();
    }

    std::vector<Action> PossibleActions()
    {
        std::vector<Action> actions;
        const auto add = [&](int weight, std::string name, std::function<void()> run) {
            actions.push_back({weight, std::move(name), std::move(run)});
        };
        TestWindow* f = form_.get();

        for (QPushButton* button : InPlaceOrder(f, f->findChildren<QPushButton*>())) {
            if (button->window() != f || !button->isVisible() || !button->isEnabled()
                || !Reachable(f, button))
                continue;
            const Named* n = Find(button);
            add(ButtonWeight(button, n != nullptr ? n->weight : 2),
                std::string("click ") + (n != nullptr ? n->name : Utf8(button->text())),
                [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }

        const std::pair<QAction*, const char*> menus[] = {
            {f->saveScoreSheetAction(), "saveScoreSheet"}, {f->chooseRosterAction(), "chooseRoster"}, {f->editRosterAction(), "editRoster"},
            {f->setIntervalsAction(), "setIntervals"}, {f->helpContentsAction(), "helpContents"},
            {f->scoring21Action(), "scoring21"}, {f->scoring15Action(), "scoring15"},
            {f->doublesAction(), "doubles"}, {f->singlesAction(), "singles"},
            {f->undoLastRallyAction(), "undoLastRally"}, {f->correctRallyAction(), "correctRally"},
            {f->editMatchInfoAction(), "editMatchInfo"}, {f->scoreboardAction(), "scoreboard"}};
        for (const auto& [menu, name] : menus) {
            if (menu->isEnabled())
                add((menu == f->saveScoreSheetAction() ? 6 : 1) * mood_.menus, std::string("menu ") + name,
                    [menu] { menu->trigger(); });
        }
        // The official record: an incident now and then, a walkover seldom.
        const std::tuple<QAction*, const char*, int> record[] = {
            {f->recordIncidentAction(), "recordIncident", 2}, {f->changeShuttleAction(), "changeShuttle", 1},
            {f->walkoverAction(), "walkover", 1}, {f->tossChoiceAction(), "tossChoice", 1},
            {f->twentySecondsAction(), "twentySeconds", 1}};
        for (const auto& [menu, name, weight] : record) {
            if (menu->isEnabled())
                add(weight, std::string("menu ") + name, [menu = menu] { menu->trigger(); });
        }
        // Play stays suspended until it resumes: the umpire soon resumes it.
        if (f->resumePlayAction()->isEnabled())
            add(20, "menu resumePlay", [f] { f->resumePlayAction()->trigger(); });
        if (f->suspensionTimer()->isActive())
            add(2, "suspension ticks", [f] { f->suspensionTick(); });
        add(1, "exit", [this] { Exit(); });
        add(1, "kill", [this] { Kill(); });

        for (toolkit::ComboBox* box : InPlaceOrder(f, f->findChildren<toolkit::ComboBox*>())) {
            if (box->window() != f || !box->isVisible() || !box->isEnabled())
                continue;
            const Named* n = Find(box);
            const std::string name = n != nullptr ? n->name : "a box";
            const int weight = n != nullptr ? n->weight : 2;
            add(weight, "arrow key on " + name, [this, box] {
                box->setFocus();
                Key(box, dice_.Percent(50) ? Qt::Key_Down : Qt::Key_Up);
            });
            const int items = static_cast<int>(box->Items().size());
            if (items > 0) {
                add(weight, "list pick on " + name,
                    [this, box, items] { PickFromList(box, dice_.Below(items)); });
                add(1, "list dismissed on " + name, [this, box] { PickFromList(box, -1); });
            }
            if (!box->IsPickOnly())
                add(2 * mood_.typing, "typing into " + name, [this, box] { TypeInto(box); });
        }

        if (f->playerEntry()->oneGameMatchBox()->isVisible() && f->playerEntry()->oneGameMatchBox()->isEnabled())
            add(3, "click oneGameMatchBox", [f] {
                // On the tick box itself: the widget is wider than its text.
                const QPoint box(6, f->playerEntry()->oneGameMatchBox()->height() / 2);
                QTest::mouseClick(f->playerEntry()->oneGameMatchBox(), Qt::LeftButton, {}, box);
            });
        if (f->countdownTimer()->isActive())
            add(20, "timer ticks", [this] { Ticks(); });
        if (f->scoreSheet()->scrollBar()->isVisible())
            add(2, "click scrollBar", [this, f] {
                const QPoint at(dice_.Below(f->scoreSheet()->scrollBar()->width()), f->scoreSheet()->scrollBar()->height() / 2);
                QTest::mouseClick(f->scoreSheet()->scrollBar(), Qt::LeftButton, {}, at);
            });
        add(4, "Enter", [f] { Key(KeyTarget(f), Qt::Key_Return); });
        // The clicker's keys, wherever the focus is: they score in rally play and only beep
        // elsewhere.
        for (const auto& [key, name] : {std::pair{Qt::Key_PageUp, "PageUp"}, std::pair{Qt::Key_PageDown, "PageDown"},
                                        std::pair{Qt::Key_MediaNext, "MediaNext"}, std::pair{Qt::Key_F9, "F9"}})
            add(key == Qt::Key_F9 ? 1 : 4, std::string("key ") + name, [f, key = key] { Key(KeyTarget(f), key); });
        add(1, "Esc", [f] { Key(KeyTarget(f), Qt::Key_Escape); });
        add(1, "Tab", [f] { Key(KeyTarget(f), Qt::Key_Tab); });
        return actions;
    }

    int ButtonWeight(const QPushButton* button, int weight) const
    {
        const TestWindow& f = *form_;
        if (button == f.court()->undoButton())
            return weight * mood_.undo;
        if (!mood_.closeGames || (button != f.court()->leftWinsButton() && button != f.court()->rightWinsButton()))
            return weight;
        const engine::MatchState& s = f.state();
        const engine::RallyRecord& now =
            s.RallyLog[static_cast<std::size_t>(std::clamp(s.CurrentRally, 0, 59))];
        const int lead = now.LeftScore - now.RightScore;
        const int behind = button == f.court()->leftWinsButton() ? -lead : lead;
        return behind > 0 ? 4 * weight : weight;
    }

    // A pick from the open list, or the list closed again with Esc (row -1).
    void PickFromList(toolkit::ComboBox* box, int row)
    {
        box->showPopup();
        QAbstractItemView* list = box->view();
        if (!QTest::qWaitForWindowExposed(list->window())) {
            ADD_FAILURE() << "The list of a box did not open";
            box->hidePopup();
            return;
        }
        if (row < 0) {
            Key(list, Qt::Key_Escape);
        } else {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            journal_.Add("  row " + std::to_string(row));
            const QPoint item = list->visualRect(index).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        }
        if (list->window()->isVisible())
            box->hidePopup();
    }

    void TypeInto(toolkit::ComboBox* box)
    {
        box->setFocus();
        QLineEdit* field = box->lineEdit();
        if (dice_.Percent(50))
            field->selectAll();
        for (int n = dice_.Percent(20) ? 1 + dice_.Below(3) : 0; n > 0; --n)
            Key(field, Qt::Key_Backspace);
        const QString text = dice_.Text();
        journal_.Add("  \"" + Utf8(text) + "\"");
        Type(field, text);
    }

    // A few ticks, or the rest of the countdown.
    void Ticks()
    {
        const int ticks = dice_.Percent(70) ? 1 + dice_.Below(5) : 1000;
        int n = 0;
        for (; n < ticks && form_->countdownTimer()->isActive(); ++n)
            form_->countdownTick();
        // Each tick is a second of the clock a resumed countdown is counted by.
        clock_ = clock_.addSecs(n);
        journal_.Add("  " + std::to_string(n) + " ticks");
    }

    // The menu item or the close box; a confirmed close ends the program, which starts again
    // from the same folder.
    void Exit()
    {
        const engine::MatchState& s = form_->state();
        // A roster that is gone is replaced by the sample roster at the next start.
        const bool rosterKept =
            !form_->rosterPath().empty() && QFileInfo(toolkit::toPath(form_->rosterPath())).isFile();
        const Kept expected{
            rosterKept ? form_->rosterPath() : toolkit::fromPath(folder_.Path(QStringLiteral("sample.csv"))),
            form_->scoreFolder(), s.IntervalMidGame, s.IntervalInterGame,
            s.IntervalBeforeFinal};
        if (dice_.Percent(50))
            form_->exitAction()->trigger();
        else
            form_->close();
        if (form_->isVisible())
            return;
        ++counts_["program ended"];
        form_.reset();
        Open();
        reopened_ = true;
        const engine::MatchState& again = form_->state();
        const Kept read{form_->rosterPath(), form_->scoreFolder(), again.IntervalMidGame,
                        again.IntervalInterGame, again.IntervalBeforeFinal};
        EXPECT_EQ(read.roster, expected.roster) << "the roster after a new start";
        EXPECT_EQ(read.scoreFolder, expected.scoreFolder) << "the score folder after a new start";
        // A match left unfinished and taken up again at the start brings its own intervals.
        if (StepOf(*form_) != Step::PlayerEntry)
            return;
        EXPECT_EQ(read.elevenPoint, expected.elevenPoint);
        EXPECT_EQ(read.interGame, expected.interGame);
        EXPECT_EQ(read.beforeFinal, expected.beforeFinal);
    }

    // The program is killed (no close) and started again from its folder; an unfinished match
    // is offered and resumed, and the window must show what it showed. While an interval is
    // counted down the resumed one follows the clock, which here runs apart from the ticks:
    // those kills only check that the program starts again.
    void Kill()
    {
        // Whether the roster can be edited follows the roster file, which a new start replaces
        // when it has gone. Between games a set-up box holding typed text shows the latest pick
        // again (or the proposal): typing is not a press until "ラブオールプレイ".
        const bool betweenGames = StepOf(*form_) == Step::BetweenGames;
        const auto typed = [betweenGames](const toolkit::ComboBox* box) -> const QObject* {
            return betweenGames && box->ItemIndex() < 0 ? box : nullptr;
        };
        const bool serverTyped = typed(form_->gameSetup()->serverBox()) != nullptr;
        const bool receiverTyped = typed(form_->gameSetup()->receiverBox()) != nullptr;
        const auto view = [this, serverTyped, receiverTyped] {
            const QObject* serverBox = form_->gameSetup()->serverBox();
            const QObject* receiverBox = form_->gameSetup()->receiverBox();
            return windowview::ViewOf(*form_, {form_->editRosterAction(), serverTyped ? serverBox : nullptr,
                                               receiverTyped ? receiverBox : nullptr});
        };
        const std::string before = view();
        const journal::MatchInfo infoBefore = form_->session().matchInfo();
        const Step step = StepOf(*form_);
        const bool open = step != Step::PlayerEntry && step != Step::MatchOver;
        // A suspension's time is drawn by the clock at each of its ticks, which a kill does not
        // wait for: such a kill too only checks that the program starts again.
        const bool comparable = open && !form_->countdownTimer()->isActive() && !form_->session().suspended();
        const bool withIncidents = !form_->session().incidents().empty();
        dialogs_.AnswerNext(ui::ResumeMatch.toString(), toolkit::Button::Ok);
        form_.reset();
        Open();
        reopened_ = true;
        ++counts_["program killed"];
        if (open && withIncidents && !form_->session().incidents().empty())
            ++counts_["matches with incidents resumed"];
        if (comparable) {
            ++counts_["matches resumed"];
            EXPECT_EQ(view(), before) << "the window resumed after a kill";
            EXPECT_TRUE(form_->session().matchInfo() == infoBefore) << "the match information resumed after a kill";
        }
    }

    // Closing and abandoning ask first: Cancel changes nothing, OK does what was asked.
    void CheckAnswers(const Before& before, std::vector<std::string>& broken)
    {
        const auto& answers = dialogs_.Answers();
        if (answers.empty())
            return;
        const RandomDialogs::Answered& first = answers.front();
        const bool abandon = first.text == ui::ReallyAbandon.toString();
        const bool exit = first.text == ui::ReallyExit.toString();
        if (!abandon && !exit)
            return;
        if (first.button == toolkit::Button::Cancel) {
            if (!(form_->state() == before.state) || !(form_->sheet() == before.sheet)
                || StepOf(*form_) != before.step)
                broken.push_back("a question answered with Cancel changed the match");
            return;
        }
        if (abandon) {
            ++counts_["matches abandoned"];
            if (StepOf(*form_) != Step::PlayerEntry)
                broken.push_back("an abandoned match did not return to the player entry");
        }
        if (exit && !reopened_)
            broken.push_back("the program did not end after closing was confirmed");
    }

    std::uint64_t seed_;
    QTemporaryDir dir_;
    Dice dice_;
    Journal journal_;
    Folder folder_;
    RandomDialogs dialogs_;
    QDateTime clock_{QDate(2026, 12, 14), QTime(9, 0)};
    std::int64_t monotonic_ = 0;
    TimerEventSwallower swallower_;
    std::unique_ptr<TestWindow> form_;
    std::vector<Named> named_;
    Mood mood_;
    bool reopened_ = false;
    long long done_ = 0;
    std::map<std::string, long long> counts_;
};

TEST(RandomUse, EveryRuleOfTheWindowHoldsAfterEachOfManyRandomActions)
{
    const long long firstSeed = EnvNumber("SUKORAN_RANDOM_SEED", 1);
    const bool oneSeed = std::getenv("SUKORAN_RANDOM_SEED") != nullptr;
    const long long seeds = EnvNumber("SUKORAN_RANDOM_SEEDS", oneSeed ? 1 : 4);
    const long long actions = EnvNumber("SUKORAN_RANDOM_ACTIONS", 5000);
    BeepCounter beeps;  // the refused characters; the platform's beep would only make noise
    const NoDoubleClickTime noDoubleClickTime;
    std::map<std::string, long long> total;
    bool allLong = true;
    for (long long seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomUse run(static_cast<std::uint64_t>(seed));
        const long long beepsBefore = beeps.count;
        run.Run(actions);
        std::cout << "seed " << seed << ": " << run.Done() << " actions, " << run.DialogsRun()
                  << " dialogs, " << beeps.count - beepsBefore << " refused characters";
        for (const auto& [what, count] : run.Counts())
            std::cout << ", " << what << " " << count;
        std::cout << std::endl;
        if (const char* record = std::getenv("SUKORAN_RANDOM_RECORD"); record != nullptr) {
            QFile out(QString::fromLocal8Bit(record) + QStringLiteral("/seed-%1.txt").arg(seed));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(run.Outcome()));
        }
        for (const auto& [what, count] : run.Counts())
            total[what] += count;
        allLong = allLong && run.Done() >= 5000;
        // A run this long that never gets to every step would be testing too little.
        if (run.Done() >= 5000) {
            for (const Step step : {Step::PlayerEntry, Step::Toss, Step::RallyPlay,
                                    Step::BetweenGames, Step::MatchOver})
                EXPECT_TRUE(run.Counts().contains(std::string("reached ") + StepName(step)))
                    << "never reached " << StepName(step);
            EXPECT_TRUE(run.Counts().contains("matches over at 15 points")) << "no match played to 15 points";
            EXPECT_TRUE(run.Counts().contains("matches resumed")) << "no match resumed after a kill";
        }
    }
    // The official record and singles, over all the seeds of a full run.
    if (allLong && seeds >= 4) {
        for (const char* what : {"incidents recorded", "matches ended by D or retirement", "walkovers",
                                 "matches with incidents resumed", "singles matches over"})
            EXPECT_GT(total[what], 0) << "never: " << what;
    }
}

}  // namespace
}  // namespace randomuse
