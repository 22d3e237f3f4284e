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
    // The rally chosen (1-based) and whether it was won by the other pair (else it did not
    // happen).
    int rally() const;
    bool otherPairWon() const;

    QComboBox* rallyBox() const { return rallyBox_; }
    QRadioButton* otherPairButton() const { return otherPairButton_; }
    QRadioButton* notPlayedButton() const { return notPlayedButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QLabel* rallyLabel_ = nullptr;
    QComboBox* rallyBox_ = nullptr;
    QRadioButton* otherPairButton_ = nullptr;
    QRadioButton* notPlayedButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
