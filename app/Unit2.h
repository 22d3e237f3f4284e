#pragma once
// TForm2: the lengths of the three intervals, in seconds. The dialog only shows and edits the
// numbers; the main window hands them in and stores them when the dialog closes with OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace toolkit {
class NumberBox;
}  // namespace toolkit

class TForm2 : public QDialog {
    Q_OBJECT

public:
    struct Intervals {
        int elevenPoint = 0;
        int interGame = 0;
        int beforeFinal = 0;

        friend bool operator==(const Intervals&, const Intervals&) = default;
    };

    static constexpr int ClientWidth = 350;
    static constexpr int ClientHeight = 122;

    // Centred over `parent` whenever it is shown.
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Before each showing: the boxes show the values brought into 0..999, and the focus is on
    // BitBtnCancel, so that an Enter at once changes nothing.
    void Prepare(int elevenPoint, int interGame, int beforeFinal);
    // What the boxes read now; each 0 when its text is not a whole number.
    Intervals Values() const;

    // Sets the boxes to the standard lengths; the dialog stays open.
    void BitBtnStandardClick();

    QLabel* Label1 = nullptr;
    toolkit::NumberBox* SpinEdit1 = nullptr;
    QLabel* Label2 = nullptr;
    toolkit::NumberBox* SpinEdit2 = nullptr;
    QLabel* Label3 = nullptr;
    toolkit::NumberBox* SpinEdit3 = nullptr;
    QPushButton* BitBtnStandard = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnCancel = nullptr;
};
