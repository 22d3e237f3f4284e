/*
 * Takes the teams and players of a match, by list or by typing, and hands them out as names or
 * set-up slots. Slots 0 and 1 are the first pair, 2 and 3 the second; singles hides 1 and 3.
 * offerRoster supplies the lists, after which a picked team refills the player box beside it.
 * Player lists depend on the team texts, so team boxes are filled first throughout. openEntry and
 * closeEntry switch the boxes and the toss button together.
 */
#include "app/panels/player_entry_panel.h"

#include "app/toolkit/controls.h"
#include "app/panels/colours.h"
#include "app/pictures/button_glyphs.h"
#include "app/toolkit/fonts.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/vertical_label.h"
#include "roster/pickers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

toolkit::ComboBox* makeComboBox(QWidget* parent, const QRect& geometry, const char* name)
{
    auto* box = new toolkit::ComboBox(parent);
    box->setGeometry(geometry);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Places of the two pair panels. Each is 337 wide, so the left one ends at 32 + 337 = 369, short
// of the right one at 392; placePairs swaps them between these two places.
constexpr int PairTop = 32;
constexpr int LeftPairLeft = 32;
constexpr int RightPairLeft = 392;

}  // namespace

PlayerEntryPanel::PlayerEntryPanel(QWidget* parent) : toolkit::Panel(parent)
{
    setObjectName(QStringLiteral("playerEntry"));
    setGeometry(1, 1, 769, 176);

    promptLabel_ = toolkit::MakeLabel(this, 12, 8);
    promptLabel_->setObjectName(QStringLiteral("promptLabel"));
    promptLabel_->setFont(toolkit::UiFixedFont(16, true));

    oneGameMatchBox_ = new QCheckBox(ui::OneGameMatch.toString(), this);
    oneGameMatchBox_->setObjectName(QStringLiteral("oneGameMatchBox"));
    oneGameMatchBox_->setGeometry(640, 8, 105, 17);

    // The pairs come before showDiscipline below, which hides or shows boxes made here.
    createPair(0, LeftPairLeft, ui::Pair1);
    createPair(1, RightPairLeft, ui::Pair2);
    // The first player box of each pair in the window's font, as designed.
    playerBoxes_[0]->setFont(toolkit::UiFont(12));
    playerBoxes_[2]->setFont(toolkit::UiFont(12));

    endsLabel_ = toolkit::MakeLabel(this, 305, 136, ui::Ends);
    endsLabel_->setObjectName(QStringLiteral("endsLabel"));
    // Under the left pair, clear of the ends hint and the toss button.
    scoringLabel_ = toolkit::MakeLabel(this, 32, 142);
    scoringLabel_->setObjectName(QStringLiteral("scoringLabel"));
    scoringLabel_->setFont(toolkit::UiFont(12, true));
    disciplineLabel_ = toolkit::MakeLabel(this, 32, 142);
    disciplineLabel_->setObjectName(QStringLiteral("disciplineLabel"));
    disciplineLabel_->setFont(toolkit::UiFont(12, true));
    // Both labels must exist by now, because showScoring also moves the discipline label. No
    // roster has been offered yet, so showDiscipline stops before filling any lists.
    showScoring(engine::ScoringSystem::Points21);
    showDiscipline(engine::Discipline::Doubles);
    tossButton_ = toolkit::MakeButton(this, "tossButton", {576, 140, 169, 25}, ui::Toss, toolkit::UiFont(16, true),
                             pictures::OkGlyph());
    toolkit::SetTextColor(tossButton_, colours::Teal);
    tossButton_->setDefault(true);  // what Enter presses while the players are entered

    // `p` is captured by value, since the loop variable is gone when a box changes. The slot
    // number tells teamPicked which player box to refill.
    for (int p = 0; p < 4; ++p)
        connect(teamBoxes_[static_cast<std::size_t>(p)], &toolkit::ComboBox::changed, this,
                [this, p] { teamPicked(p); });
    connect(tossButton_, &QPushButton::clicked, this, &PlayerEntryPanel::tossClicked);
    connect(oneGameMatchBox_, &QCheckBox::toggled, this, &PlayerEntryPanel::oneGameMatchToggled);
}

// The boxes are children of the pair's own panel, so moving that panel takes them along.
void PlayerEntryPanel::createPair(int pair, int left, QStringView pairText)
{
    auto* panel = new toolkit::Panel(this, toolkit::Panel::Bevel::Lowered, toolkit::Panel::Bevel::Raised);
    panel->setObjectName(pair == 0 ? QStringLiteral("pair1Panel") : QStringLiteral("pair2Panel"));
    panel->setGeometry(left, PairTop, 337, 97);
    pairPanels_[static_cast<std::size_t>(pair)] = panel;

    // One character a line. The white copy, one pixel right of and below the dark one, gives
    // it a light edge.
    QLabel* shadow = new toolkit::VerticalLabel(pairText.toString(), panel);
    shadow->setGeometry(13, 9, 23, 63);
    // Made after the white copy, so it is stacked above it and only the edge of the copy shows.
    QLabel* label = new toolkit::VerticalLabel(pairText.toString(), panel);
    label->setGeometry(12, 8, 23, 63);
    for (QLabel* l : {shadow, label})
        l->setFont(toolkit::UiFixedFont(21, true));
    toolkit::SetTextColor(shadow, colours::White);

    // Pair 0 fills slots 0 and 1, pair 1 fills slots 2 and 3. The object names count from 1, so
    // slot 2 is "teamBox3".
    const std::size_t first = static_cast<std::size_t>(2 * pair);
    teamBoxes_[first] = makeComboBox(panel, {44, 16, 117, 20}, pair == 0 ? "teamBox1" : "teamBox3");
    playerBoxes_[first] = makeComboBox(panel, {168, 16, 153, 20}, pair == 0 ? "playerBox1" : "playerBox3");
    teamBoxes_[first + 1] = makeComboBox(panel, {44, 52, 117, 20}, pair == 0 ? "teamBox2" : "teamBox4");
    playerBoxes_[first + 1] = makeComboBox(panel, {168, 52, 153, 20}, pair == 0 ? "playerBox2" : "playerBox4");
    toolkit::MakeLabel(panel, 52, 76, ui::TeamNameCaption);
    toolkit::MakeLabel(panel, 182, 76, ui::PlayerNameCaption);
}

void PlayerEntryPanel::showPrompt(QStringView text)
{
    promptLabel_->setText(text.toString());
    promptLabel_->adjustSize();
}

void PlayerEntryPanel::showScoring(engine::ScoringSystem scoring)
{
    const bool fifteen = scoring == engine::ScoringSystem::Points15;
    scoringLabel_->setText((fifteen ? ui::Scoring15 : ui::Scoring21).toString());
    // The newer system in the colour of the calls, so that it is not taken for the old one.
    toolkit::SetTextColor(scoringLabel_, fifteen ? colours::Red : QColor(Qt::black));
    scoringLabel_->adjustSize();
    // The new text may have another width, and the discipline label stands right behind it.
    placeDisciplineLabel();
}

void PlayerEntryPanel::showDiscipline(engine::Discipline discipline)
{
    // Compared before the next line stores the new value, after which the two would be equal.
    const bool changed = discipline != discipline_;
    discipline_ = discipline;
    disciplineLabel_->setText((singles() ? ui::Singles : ui::Doubles).toString());
    // Singles in the colour of the calls, as the newer scoring system is: not to be missed.
    toolkit::SetTextColor(disciplineLabel_, singles() ? colours::Red : QColor(Qt::black));
    disciplineLabel_->adjustSize();
    placeDisciplineLabel();
    // Hidden boxes are skipped by Tab.
    for (const std::size_t p : {1U, 3U}) {
        teamBoxes_[p]->setVisible(!singles());
        playerBoxes_[p]->setVisible(!singles());
    }
    // Called again with the same discipline, the method only redraws, so names already entered in
    // the second boxes are kept. Without a roster there are no lists to fill.
    if (!changed || roster_ == nullptr)
        return;
    // Only slots 1 and 3 are refilled; the first player of each pair keeps team and name through
    // the change. For singles the two team boxes are emptied, with -1 for no item.
    const std::vector<std::string> teams = singles() ? std::vector<std::string>{} : roster::TeamList(*roster_);
    for (const std::size_t p : {1U, 3U}) {
        teamBoxes_[p]->SetItems(teams);
        teamBoxes_[p]->SetItemIndex(singles() ? -1 : 0);
    }
    // The team texts are read after the loop above has set them. The result covers all four slots,
    // but only 1 and 3 are used.
    const auto fills = roster::FillPlayerBoxes(
        *roster_, {teamBoxes_[0]->Text(), teamBoxes_[1]->Text(), teamBoxes_[2]->Text(), teamBoxes_[3]->Text()},
        !singles());
    for (const std::size_t p : {1U, 3U}) {
        playerBoxes_[p]->SetItems(fills[p].items);
        playerBoxes_[p]->SetItemIndex(fills[p].itemIndex);
    }
}

// Reads the scoring label's width, so that label has to be sized first. If it is 96 wide, this one
// goes to 32 + 96 + 12 = 140.
void PlayerEntryPanel::placeDisciplineLabel()
{
    // One full-width blank after the scoring system: clear of the ends hint at 305.
    disciplineLabel_->move(scoringLabel_->x() + scoringLabel_->width() + 12, scoringLabel_->y());
}

// Only the panels change places. Slots 0 and 1 still mean the first pair when it stands on the
// right, so playerNames and setupSlots do not depend on the ends.
void PlayerEntryPanel::placePairs(bool pair1OnLeft)
{
    pairPanels_[0]->move(pair1OnLeft ? LeftPairLeft : RightPairLeft, pairPanels_[0]->y());
    pairPanels_[1]->move(pair1OnLeft ? RightPairLeft : LeftPairLeft, pairPanels_[1]->y());
}

// Enables all four slots even for singles, where slots 1 and 3 stay hidden by showDiscipline.
void PlayerEntryPanel::openEntry()
{
    for (std::size_t p = 0; p < 4; ++p) {
        teamBoxes_[p]->setEnabled(true);
        playerBoxes_[p]->setEnabled(true);
    }
    tossButton_->setEnabled(true);
    endsLabel_->hide();
}

// The texts stay in the closed boxes and can still be read by playerNames and setupSlots.
void PlayerEntryPanel::closeEntry()
{
    for (std::size_t p = 0; p < 4; ++p) {
        teamBoxes_[p]->setEnabled(false);
        playerBoxes_[p]->setEnabled(false);
    }
    tossButton_->setEnabled(false);
    endsLabel_->show();
}

// The texts as they stand in the boxes, in slot order, whether picked or typed.
std::array<std::string, 4> PlayerEntryPanel::playerNames() const
{
    return {playerBoxes_[0]->Text(), playerBoxes_[1]->Text(), playerBoxes_[2]->Text(),
            playerBoxes_[3]->Text()};
}

// Besides the texts, each slot carries the index of its list item and whether that player takes
// part in the current discipline.
roster::SetupSlots PlayerEntryPanel::setupSlots() const
{
    roster::SetupSlots setup;
    for (std::size_t p = 0; p < 4; ++p)
        setup[p] = {teamBoxes_[p]->Text(), playerBoxes_[p]->Text(), playerBoxes_[p]->ItemIndex(),
                    engine::Plays(discipline_, static_cast<int>(p))};
    return setup;
}

// Only the address is kept, so the roster has to outlive its use here. Both fills replace what the
// boxes held, and the teams go first because the player lists are chosen by them.
void PlayerEntryPanel::offerRoster(const roster::Roster& roster)
{
    roster_ = &roster;
    fillTeamBoxes();
    fillPlayerBoxes(0);
}

// Slots that do not play get an empty list and the index -1; the others start on the first team.
void PlayerEntryPanel::fillTeamBoxes()
{
    const std::vector<std::string> teams = roster::TeamList(*roster_);
    for (std::size_t p = 0; p < teamBoxes_.size(); ++p) {
        const bool plays = engine::Plays(discipline_, static_cast<int>(p));
        teamBoxes_[p]->SetItems(plays ? teams : std::vector<std::string>{});
        teamBoxes_[p]->SetItemIndex(plays ? 0 : -1);
    }
}

// `k` counts players from 1: 3 refills slot 2 alone from its team and picks the first name. Any
// other value, such as the 0 from offerRoster, refills all four, with the picks worked out from
// the four teams together.
void PlayerEntryPanel::fillPlayerBoxes(int k)
{
    if (k >= 1 && k <= 4) {
        const auto p = static_cast<std::size_t>(k - 1);
        playerBoxes_[p]->SetItems(roster::PlayerList(*roster_, teamBoxes_[p]->Text()));
        playerBoxes_[p]->SetItemIndex(0);
        return;
    }
    const auto fills = roster::FillPlayerBoxes(
        *roster_, {teamBoxes_[0]->Text(), teamBoxes_[1]->Text(), teamBoxes_[2]->Text(),
                   teamBoxes_[3]->Text()}, !singles());
    for (std::size_t p = 0; p < 4; ++p) {
        playerBoxes_[p]->SetItems(fills[p].items);
        playerBoxes_[p]->SetItemIndex(fills[p].itemIndex);
    }
}

// The box is refilled only while it stands on an item of its list; with an index below 0 its text
// is left alone. The null check covers a change before any roster is offered. Slots count from 0
// and fillPlayerBoxes from 1, hence the + 1.
void PlayerEntryPanel::teamPicked(int player)
{
    if (roster_ != nullptr && playerBoxes_[static_cast<std::size_t>(player)]->ItemIndex() >= 0)
        fillPlayerBoxes(player + 1);
}
