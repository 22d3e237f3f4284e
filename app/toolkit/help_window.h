#pragma once
// The help: a window of its own showing a text file (UTF-8 or CP932), beside the program's
// windows, or a line naming the file when it cannot be read.

#include <QRect>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace toolkit {

// Where the help opens, frames included: a page of readable size (720 x 760, no larger than
// the screen's `available` area) beside the `owner` window, to its right or else its left,
// when the screen has room there; otherwise centred on the owner, kept on the screen. A null
// `owner` centres it on the screen.
QRect HelpWindowFrame(const QRect& owner, const QRect& available);

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the file anew, shows the window and brings it to the front. A window not shown
    // yet opens beside `owner` (HelpWindowFrame); one already open stays where the user put it.
    void ShowFile(const QString& path, const QWidget* owner = nullptr);

    QString ShownText() const;
    // "閉じる", at the foot of the page; Esc closes the window too.
    QPushButton* CloseButton() const { return closeButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* view_;
    QPushButton* closeButton_;
};

}  // namespace toolkit
