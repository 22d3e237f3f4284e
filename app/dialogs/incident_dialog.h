#pragma once
// An incident of the official record in at most three actions: the dialog opened, the kind
// chosen, and a player's button clicked (or OK for the player preselected). The players are
// laid out as they stand on the court; Enter is Cancel, so that a hurried Enter records
// nothing. The dialog only offers the choice; the feature records it.

#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class IncidentDialog : public QDialog {
    Q_OBJECT

public:
    // The kinds offered, in order: W F D R I S C O, then キケン.
    static constexpr int KindCount = 9;
    static constexpr int RetirementKind = 8;

    explicit IncidentDialog(QWidget* parent = nullptr);
    ~IncidentDialog() override;

    // Before each showing: the name shown at each place of the court (left end far and near,
    // right end far and near), the player (0..3) standing there, and the player preselected. A
    // place without a player (-1: the empty court of a singles end) cannot be chosen.
    void prepare(const std::array<QString, 4>& names, const std::array<int, 4>& players, int preselected);

    // The kind chosen (0..KindCount-1) and the player (0..3) the incident concerns.
    int kind() const;
    int player() const { return chosenPlayer_; }

    QRadioButton* kindButton(int kind) const { return kindButtons_[static_cast<std::size_t>(kind)]; }
    // The button of court place 0..3, as prepare() names them.
    QPushButton* playerButton(int place) const { return playerButtons_[static_cast<std::size_t>(place)]; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    void choosePlace(int place);

    std::array<QRadioButton*, KindCount> kindButtons_{};
    QButtonGroup* kinds_ = nullptr;
    std::array<QPushButton*, 4> playerButtons_{};
    std::array<int, 4> players_{0, 1, 2, 3};
    int chosenPlayer_ = 0;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
