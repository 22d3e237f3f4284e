#pragma once
// TForm3: after a match, asks whether the names typed instead of picked are to be saved, and
// where. The caller enables BitBtn1 only when the current roster file exists.

#include <QDialog>

class QLabel;
class QPushButton;

class TForm3 : public QDialog {
    Q_OBJECT

public:
    // The result codes of the dialog.
    enum Answer : int {
        Add = 1,     // BitBtn1: append to the current roster
        Closed = 2,  // the close box; taken as "no"
        New = 4,     // BitBtn2: write a new roster
        No = 7,      // BitBtn3, or Esc
    };

    static constexpr int ClientWidth = 402;
    static constexpr int ClientHeight = 136;

    // Centred over `parent` whenever it is shown.
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The close box answers Closed. Esc never gets here: it presses BitBtn3.
    void reject() override;

    QPushButton* BitBtn1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
