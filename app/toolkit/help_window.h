#pragma once
// The help: a window of its own showing a text file (UTF-8 or CP932), beside the program's
// windows, or a line naming the file when it cannot be read.

#include <QWidget>

class QPlainTextEdit;

namespace toolkit {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the file anew, shows the window and brings it to the front.
    void ShowFile(const QString& path);

    QString ShownText() const;

private:
    QPlainTextEdit* view_;
};

}  // namespace toolkit
