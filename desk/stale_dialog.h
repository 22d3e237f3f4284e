#pragma once
// "入力が止まったとみなす時間": how long a match may go without a press before its tile is
// marked, in minutes.

#include <QDialog>

class QPushButton;
class QSpinBox;

class StaleDialog : public QDialog {
    Q_OBJECT

public:
    explicit StaleDialog(QWidget* parent = nullptr);

    void prepare(int minutes);
    int minutes() const;

    QSpinBox* minutesBox() const { return minutesBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QSpinBox* minutesBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
