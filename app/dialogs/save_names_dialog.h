#pragma once
// After a match, asks whether the names typed instead of picked are to be saved, and where.
// The caller offers adding to the current roster only when that roster file exists.

#include <QDialog>

class QLabel;
class QPushButton;

class SaveNamesDialog : public QDialog {
    Q_OBJECT

public:
    // The result codes of the dialog.
    enum Answer : int {
        Add = 1,     // append to the current roster
        Closed = 2,  // the close box; taken as "no"
        New = 4,     // write a new roster
        No = 7,      // the "no" button, or Esc
    };

    static constexpr int ClientWidth = 402;
    static constexpr int ClientHeight = 136;

    // Centred over `parent` whenever it is shown.
    explicit SaveNamesDialog(QWidget* parent = nullptr);
    ~SaveNamesDialog() override;

    // Whether the next question offers appending to the current roster.
    void setCanAddToCurrent(bool can);

    // The close box answers Closed. Esc never gets here: it presses the "no" button.
    void reject() override;

    QPushButton* addToCurrentButton() const { return addToCurrentButton_; }
    QLabel* questionLabel() const { return questionLabel_; }
    QPushButton* newRosterButton() const { return newRosterButton_; }
    QPushButton* noButton() const { return noButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addToCurrentButton_ = nullptr;
    QLabel* questionLabel_ = nullptr;
    QPushButton* newRosterButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
};
