#pragma once
// The court and the officials of a match, for its printed sheet: three optional texts, never
// required. The dialog only shows and edits them; the main window keeps and journals them.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class MatchInfoDialog : public QDialog {
    Q_OBJECT

public:
    struct Texts {
        std::string court;  // CP932
        std::string umpire;
        std::string serviceJudge;
    };

    explicit MatchInfoDialog(QWidget* parent = nullptr);
    ~MatchInfoDialog() override;

    // Before each showing: the boxes hold these, the focus is in the court box.
    void prepare(const Texts& texts);
    Texts texts() const;

    QLineEdit* courtBox() const { return courtBox_; }
    QLineEdit* umpireBox() const { return umpireBox_; }
    QLineEdit* serviceJudgeBox() const { return serviceJudgeBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QLineEdit* courtBox_ = nullptr;
    QLineEdit* umpireBox_ = nullptr;
    QLineEdit* serviceJudgeBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
