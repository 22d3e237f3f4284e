#pragma once
// Which rally of the game to put right, and how: won by the other pair, or it did not happen.
// The dialog only offers the choice; the main window lists the rallies and makes the correction.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CorrectRallyDialog : public QDialog {
    Q_OBJECT

public:
    explicit CorrectRallyDialog(QWidget* parent = nullptr);
    ~CorrectRallyDialog() override;

    // Before each showing: one line per rally of the game, rally 1 first, `rally` (1-based)
    // selected, "won by the other pair" chosen, and the focus on the cancel button, so that an
    // Enter at once changes nothing.
    void prepare(const QStringList& rallies, int rally);
    // The same with the game's incidents listed after its rallies: an incident chosen can only
    // not have happened.
    void prepare(const QStringList& rallies, const QStringList& incidents, int rally);
    // The rally chosen (1-based) and whether it was won by the other pair (else it did not
    // happen); 0 when an incident is chosen.
    int rally() const;
    bool otherPairWon() const;
    // The incident chosen (1-based among the game's), or 0 when a rally is.
    int incident() const;

    QComboBox* rallyBox() const { return rallyBox_; }
    QRadioButton* otherPairButton() const { return otherPairButton_; }
    QRadioButton* notPlayedButton() const { return notPlayedButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    void chosen(int index);

    int rallyCount_ = 0;
    QLabel* rallyLabel_ = nullptr;
    QComboBox* rallyBox_ = nullptr;
    QRadioButton* otherPairButton_ = nullptr;
    QRadioButton* notPlayedButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
