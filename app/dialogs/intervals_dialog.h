#pragma once
// The lengths of the three intervals, in seconds. The dialog only shows and edits the numbers;
// the main window hands them in and stores them when the dialog closes with OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace toolkit {
class NumberBox;
}  // namespace toolkit

class IntervalsDialog : public QDialog {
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
    explicit IntervalsDialog(QWidget* parent = nullptr);
    ~IntervalsDialog() override;

    // Before each showing: the boxes show the values brought into 0..999, and the focus is on
    // the cancel button, so that an Enter at once changes nothing.
    void prepare(int elevenPoint, int interGame, int beforeFinal);
    // What the boxes read now; each 0 when its text is not a whole number.
    Intervals values() const;

    QLabel* elevenPointLabel() const { return elevenPointLabel_; }
    // Under it: the same length is the interval at 8 points of a 15-point game.
    QLabel* eightPointNote() const { return eightPointNote_; }
    toolkit::NumberBox* elevenPointBox() const { return elevenPointBox_; }
    QLabel* interGameLabel() const { return interGameLabel_; }
    toolkit::NumberBox* interGameBox() const { return interGameBox_; }
    QLabel* beforeFinalLabel() const { return beforeFinalLabel_; }
    toolkit::NumberBox* beforeFinalBox() const { return beforeFinalBox_; }
    QPushButton* defaultsButton() const { return defaultsButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    // Sets the boxes to the standard lengths; the dialog stays open.
    void restoreDefaults();

    QLabel* elevenPointLabel_ = nullptr;
    QLabel* eightPointNote_ = nullptr;
    toolkit::NumberBox* elevenPointBox_ = nullptr;
    QLabel* interGameLabel_ = nullptr;
    toolkit::NumberBox* interGameBox_ = nullptr;
    QLabel* beforeFinalLabel_ = nullptr;
    toolkit::NumberBox* beforeFinalBox_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
