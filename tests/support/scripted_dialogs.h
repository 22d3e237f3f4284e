#pragma once
// The Dialogs of tests: records everything the program asks and answers from a script, in
// order. A question the script does not answer fails the test instead of waiting for a user;
// so does an answer left unused when the double goes away.

#include "app/toolkit/dialogs.h"

#include <QImage>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit::testing {

struct Asked {
    enum class Kind { Message, OpenFile, SaveFile, Dialog, Help, Preview };
    Kind kind = Kind::Message;
    Message message;           // Kind::Message
    FileDialogOptions file;    // Kind::OpenFile, Kind::SaveFile
    QString dialogTitle;       // Kind::Dialog: the window title when it was run; Kind::Preview
    QImage page;               // Kind::Preview: the page drawn on an A4 landscape picture
    QString path;              // Kind::Help
};

std::string Describe(const Asked& asked);

class ScriptedDialogs final : public Dialogs {
public:
    // Works the dialog's real controls (the dialog is shown, not modal) and returns its result.
    using DialogScript = std::function<int(QDialog&)>;

    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override;

    // The next message box is closed with this button.
    ScriptedDialogs& AnswerBox(Button button);
    // The next file-open or file-save dialog ends with this file, or is cancelled (nothing).
    ScriptedDialogs& AnswerOpen(std::optional<FileChoice> choice);
    ScriptedDialogs& AnswerSave(std::optional<FileChoice> choice);
    // The next Exec runs `script` on the dialog.
    ScriptedDialogs& AnswerDialog(DialogScript script);
    // The next print preview is drawn on a picture and closed.
    ScriptedDialogs& AnswerPreview();

    // Everything asked so far, in order (help included, which needs no answer).
    const std::vector<Asked>& AskedSoFar() const { return asked_; }
    bool AllAnswered() const { return script_.empty(); }

    std::optional<FileChoice> OpenFile(const FileDialogOptions& options) override;
    std::optional<FileChoice> SaveFile(const FileDialogOptions& options) override;
    void PrintPreview(const QString& title, const PagePainter& paint) override;
    int Exec(QDialog& dialog) override;
    void ShowHelp(const QString& path) override;

protected:
    Button Show(const Message& message) override;

private:
    struct Answer {
        Asked::Kind kind;
        Button button = Button::Cancel;
        std::optional<FileChoice> file;
        DialogScript dialog;
    };

    // The scripted answer for `asked`, or nothing (and a failure) when there is none.
    std::optional<Answer> Next(const Asked& asked);

    std::vector<Asked> asked_;
    std::deque<Answer> script_;
};

}  // namespace toolkit::testing
