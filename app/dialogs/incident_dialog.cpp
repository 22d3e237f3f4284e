/*
 * Asks for the kind of an incident and the player it concerns, and keeps both for the caller to
 * read. The constructor lays out the buttons once; prepare() puts the current names on them before
 * each showing. A click on a player chooses and accepts in one go, while OK accepts the player
 * already chosen. Buttons stand for places on the court, and players_ turns a place into a player
 * number.
 */
#include "app/dialogs/incident_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The position here is the number kind() returns, so the order must hold: retirement is last, at
// index 8, which is RetirementKind.
constexpr std::array<QStringView, IncidentDialog::KindCount> KindTexts{
    ui::IncidentKindWarning,    ui::IncidentKindFault,        ui::IncidentKindDisqualification,
    ui::IncidentKindReferee,    ui::IncidentKindInjury,       ui::IncidentKindSuspension,
    ui::IncidentKindServiceCourt, ui::IncidentKindOverruled,  ui::IncidentKindRetirement,
};

}  // namespace

IncidentDialog::IncidentDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("incidentDialog"));
    setWindowTitle(ui::IncidentCaption.toString());
    setFont(toolkit::UiFont(14));
    setFixedSize(520, 330);
    setSizeGripEnabled(false);

    toolkit::MakeLabel(this, 16, 12, ui::IncidentKindCaption);
    // The group also keeps the kinds apart from the player buttons: Qt's auto-exclusion passes
    // over buttons that belong to a group, so choosing a player does not clear the kind.
    kinds_ = new QButtonGroup(this);
    for (int k = 0; k < KindCount; ++k) {
        auto* button = new QRadioButton(KindTexts[static_cast<std::size_t>(k)].toString(), this);
        button->setObjectName(QStringLiteral("kind%1").arg(k));
        // Two columns: the cards and calls at the left, the rest at the right.
        button->setGeometry(k < 5 ? 16 : 270, 36 + (k % 5) * 26, 240, 24);
        kinds_->addButton(button, k);
        kindButtons_[static_cast<std::size_t>(k)] = button;
    }

    toolkit::MakeLabel(this, 16, 174, ui::IncidentPlayerCaption);
    // Left end far and near, right end far and near, as the umpire sees the court.
    const std::array<QRect, 4> places{QRect(16, 198, 236, 32), QRect(16, 236, 236, 32), QRect(268, 198, 236, 32),
                                      QRect(268, 236, 236, 32)};
    for (int place = 0; place < 4; ++place) {
        auto* button = toolkit::MakeButton(this, "", places[static_cast<std::size_t>(place)], QString(),
                                           toolkit::UiFont(14, true));
        button->setObjectName(QStringLiteral("player%1").arg(place));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would take Enter from Cancel.
        button->setAutoDefault(false);
        // The player is stored before accept(), so player() is right as soon as the dialog
        // returns.
        connect(button, &QPushButton::clicked, this, [this, place] {
            choosePlace(place);
            accept();
        });
        playerButtons_[static_cast<std::size_t>(place)] = button;
    }

    okButton_ = MakeOkButton(this, {300, 284, 96, 30});
    cancelButton_ = MakeCancelButton(this, {404, 284, 100, 30});
    okButton_->setAutoDefault(false);
    cancelButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

IncidentDialog::~IncidentDialog() = default;

void IncidentDialog::prepare(const std::array<QString, 4>& names, const std::array<int, 4>& players,
                             int preselected)
{
    // Stored first, since choosePlace reads it. With players {2, -1, 1, -1} and player 1
    // preselected, place 2 is checked and places 1 and 3 are disabled.
    players_ = players;
    kindButtons_[0]->setChecked(true);
    for (int place = 0; place < 4; ++place) {
        QPushButton* button = playerButtons_[static_cast<std::size_t>(place)];
        button->setText(names[static_cast<std::size_t>(place)]);
        button->setEnabled(players_[static_cast<std::size_t>(place)] >= 0);
        if (players_[static_cast<std::size_t>(place)] == preselected)
            choosePlace(place);
    }
    cancelButton_->setFocus();
}

void IncidentDialog::choosePlace(int place)
{
    // Checking one button unchecks the other three, as they are auto-exclusive.
    playerButtons_[static_cast<std::size_t>(place)]->setChecked(true);
    chosenPlayer_ = players_[static_cast<std::size_t>(place)];
}

// checkedId() is -1 when no button is checked; that reads as kind 0.
int IncidentDialog::kind() const { return kinds_->checkedId() < 0 ? 0 : kinds_->checkedId(); }
