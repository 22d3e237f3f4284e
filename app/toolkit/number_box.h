#pragma once
// A box for a whole number of 0 to 999 with small up and down buttons. QSpinBox does not fit:
// it refuses "-" and ".", restores an emptied text on focus-out and keeps returning the last
// valid value. This box keeps the text as typed and reads it when asked:
//
// - Typing takes only digits, "+", "-" and the decimal separator, at most 3 characters; any
//   other key that would enter text is refused with a beep.
// - Up, Down and the two buttons add or subtract 1, within 0..999.
// - On focus-out a whole number outside 0..999 becomes the nearest bound; any other text stays.
// - Value() is the whole number the text shows, or 0 when the text is not a whole number.

#include <QLineEdit>

class QToolButton;

namespace toolkit {

class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int Minimum = 0;
    static constexpr int Maximum = 999;

    explicit NumberBox(QWidget* parent = nullptr);

    int Value() const;
    // Shows the value brought into 0..999.
    void SetValue(int value);
    // What the buttons and the arrow keys do: the value plus `steps`, within 0..999.
    void StepBy(int steps);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace toolkit
