#pragma once
// The entry of the four players and the toss: a team box and a player box for each player, the
// one-game-match box, the scoring system and the discipline of the match, the ends hint and the
// toss button. Players 0 and 1 are pair 1; in singles only players 0 and 2 are entered.

#include "app/toolkit/panel.h"
#include "engine/discipline.h"
#include "engine/scoring.h"
#include "roster/roster_file.h"
#include "roster/typed_names.h"

#include <QStringView>

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace toolkit {
class ComboBox;
}  // namespace toolkit

class PlayerEntryPanel : public toolkit::Panel {
    Q_OBJECT

public:
    explicit PlayerEntryPanel(QWidget* parent);

    toolkit::ComboBox* teamBox(int player) const { return teamBoxes_.at(static_cast<std::size_t>(player)); }
    toolkit::ComboBox* playerBox(int player) const { return playerBoxes_.at(static_cast<std::size_t>(player)); }
    const std::array<toolkit::ComboBox*, 4>& teamBoxes() const { return teamBoxes_; }
    const std::array<toolkit::ComboBox*, 4>& playerBoxes() const { return playerBoxes_; }
    QCheckBox* oneGameMatchBox() const { return oneGameMatchBox_; }
    QPushButton* tossButton() const { return tossButton_; }
    QLabel* endsLabel() const { return endsLabel_; }
    QLabel* promptLabel() const { return promptLabel_; }
    QLabel* scoringLabel() const { return scoringLabel_; }
    QLabel* disciplineLabel() const { return disciplineLabel_; }
    // The frame of pair 1 (0) or pair 2 (1), which moves to the end the pair plays at.
    toolkit::Panel* pairPanel(int pair) const { return pairPanels_.at(static_cast<std::size_t>(pair)); }

    void showPrompt(QStringView text);
    // The scoring system the match being entered will be played under.
    void showScoring(engine::ScoringSystem scoring);
    // The discipline beside it. Singles hides each pair's second boxes, emptied; doubles shows
    // them again, filled as a fresh match fills them.
    void showDiscipline(engine::Discipline discipline);
    engine::Discipline discipline() const { return discipline_; }
    void placePairs(bool pair1OnLeft);
    // Every box and the toss open for a new entry, the ends hint hidden.
    void openEntry();
    // The toss fixes the entry: boxes and the toss closed, the ends hint shown.
    void closeEntry();
    // The four names as typed or picked (CP932).
    std::array<std::string, 4> playerNames() const;
    // What each player's boxes hold: typed or picked, for offering typed names to the roster. In
    // singles the second players' slots play not.
    roster::SetupSlots setupSlots() const;

    // The pickers offer `roster` from now on: every team box on its first item, the player boxes
    // filled for those teams. `roster` must stay alive while it is offered.
    void offerRoster(const roster::Roster& roster);

signals:
    void tossClicked();
    void oneGameMatchToggled(bool checked);

private:
    void createPair(int pair, int left, QStringView pairText);
    void fillTeamBoxes();
    // Player `k` (1..4)'s box from its team; 0: all four, each team's players once.
    void fillPlayerBoxes(int k);
    // A picked player follows his team box to the first player of the new team; a typed name
    // stays.
    void teamPicked(int player);
    // Right of the scoring system's label, whose width follows its text.
    void placeDisciplineLabel();
    bool singles() const { return discipline_ == engine::Discipline::Singles; }

    const roster::Roster* roster_ = nullptr;

    QLabel* promptLabel_ = nullptr;
    QCheckBox* oneGameMatchBox_ = nullptr;
    std::array<toolkit::Panel*, 2> pairPanels_{};
    std::array<toolkit::ComboBox*, 4> teamBoxes_{};
    std::array<toolkit::ComboBox*, 4> playerBoxes_{};
    QLabel* endsLabel_ = nullptr;
    QLabel* scoringLabel_ = nullptr;
    QLabel* disciplineLabel_ = nullptr;
    engine::Discipline discipline_ = engine::Discipline::Doubles;
    QPushButton* tossButton_ = nullptr;
};
