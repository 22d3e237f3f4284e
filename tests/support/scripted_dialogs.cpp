/*
 * Stands in for the user in tests of code that opens dialogs. The Answer methods queue replies in
 * script_, and each overridden dialog call fills an Asked and passes it to Next, which records it
 * and takes the front reply if its kind fits. When none fits the test fails but the call still
 * returns a harmless result, so the program under test goes on. Help is only recorded, and the
 * destructor reports replies left over.
 */
#include "tests/support/scripted_dialogs.h"

#include <QDialog>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace toolkit::testing {

namespace {

std::string KindName(Asked::Kind kind)
{
    // There is no default, so a compiler can warn when a new kind is not handled; Help leaves the
    // switch so that every path returns.
    switch (kind) {
    case Asked::Kind::Message:
        return "a message box";
    case Asked::Kind::OpenFile:
        return "a file-open dialog";
    case Asked::Kind::SaveFile:
        return "a file-save dialog";
    case Asked::Kind::Dialog:
        return "a dialog";
    case Asked::Kind::Preview:
        return "a print preview";
    case Asked::Kind::Help:
        break;
    }
    return "the help";
}

}  // namespace

std::string Describe(const Asked& asked)
{
    // Builds texts for failure messages, such as: a message box "Save": Overwrite? (detail), with
    // the brackets only when there is a detail.
    std::string text = KindName(asked.kind);
    switch (asked.kind) {
    case Asked::Kind::Message:
        text += " \"" + asked.message.caption.toStdString() + "\": "
            + asked.message.text.toStdString();
        if (!asked.message.detail.isEmpty())
            text += " (" + asked.message.detail.toStdString() + ")";
        break;
    case Asked::Kind::OpenFile:
    case Asked::Kind::SaveFile:
        text += " in " + asked.file.folder.toStdString();
        break;
    case Asked::Kind::Dialog:
    case Asked::Kind::Preview:
        text += " \"" + asked.dialogTitle.toStdString() + "\"";
        break;
    case Asked::Kind::Help:
        text += " " + asked.path.toStdString();
        break;
    }
    return text;
}

// One failure for each unused answer. The object must go away within its test for the failure to
// count there.
ScriptedDialogs::~ScriptedDialogs()
{
    for (const Answer& answer : script_)
        ADD_FAILURE() << "Scripted answer for " << KindName(answer.kind) << " was never asked for";
}

ScriptedDialogs& ScriptedDialogs::AnswerBox(Button button)
{
    script_.push_back({Asked::Kind::Message, button, std::nullopt, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerOpen(std::optional<FileChoice> choice)
{
    // The button is only a filler for this kind. An empty choice means the user cancelled.
    script_.push_back({Asked::Kind::OpenFile, Button::Cancel, std::move(choice), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerSave(std::optional<FileChoice> choice)
{
    script_.push_back({Asked::Kind::SaveFile, Button::Cancel, std::move(choice), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerDialog(DialogScript script)
{
    script_.push_back({Asked::Kind::Dialog, Button::Cancel, std::nullopt, std::move(script)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerPreview()
{
    script_.push_back({Asked::Kind::Preview, Button::Cancel, std::nullopt, {}});
    return *this;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::Next(const Asked& asked)
{
    // Recorded before any check, so AskedSoFar also shows questions that had no fitting answer.
    asked_.push_back(asked);
    if (script_.empty()) {
        ADD_FAILURE() << "Unscripted: " << Describe(asked);
        return std::nullopt;
    }
    if (script_.front().kind != asked.kind) {
        ADD_FAILURE() << "The script answers " << KindName(script_.front().kind)
                      << " next, but the program asked " << Describe(asked);
        // The answer that did not fit stays at the front: a later question of its kind can still
        // take it, or the destructor reports it.
        return std::nullopt;
    }
    Answer answer = std::move(script_.front());
    script_.pop_front();
    return answer;
}

Button ScriptedDialogs::Show(const Message& message)
{
    Asked asked;
    asked.kind = Asked::Kind::Message;
    asked.message = message;
    const auto answer = Next(asked);
    // Without an answer a box with several buttons counts as cancelled, and one with a single
    // button or none as acknowledged.
    if (!answer)
        return message.buttons.size() > 1 ? Button::Cancel : Button::Ok;
    return answer->button;
}

std::optional<FileChoice> ScriptedDialogs::OpenFile(const FileDialogOptions& options)
{
    Asked asked;
    asked.kind = Asked::Kind::OpenFile;
    asked.file = options;
    const auto answer = Next(asked);
    // Nothing comes back both for a scripted cancel and for a missing answer; only the latter
    // fails the test.
    return answer ? answer->file : std::nullopt;
}

std::optional<FileChoice> ScriptedDialogs::SaveFile(const FileDialogOptions& options)
{
    Asked asked;
    asked.kind = Asked::Kind::SaveFile;
    asked.file = options;
    const auto answer = Next(asked);
    return answer ? answer->file : std::nullopt;
}

void ScriptedDialogs::PrintPreview(const QString& title, const PagePainter& paint)
{
    Asked asked;
    asked.kind = Asked::Kind::Preview;
    asked.dialogTitle = title;
    // A4 landscape at 4 pixels a millimetre, as the preview would show it.
    asked.page = QImage(1188, 840, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Its size comes from 297 x 4 = 1188 and 210 x 4 = 840.
    asked.page.fill(Qt::white);
    {
        // The inner block ends the painter before Next copies the picture into the record.
        QPainter painter(&asked.page);
        paint(painter, QRectF(asked.page.rect()));
    }
    Next(asked);
}

int ScriptedDialogs::Exec(QDialog& dialog)
{
    Asked asked;
    asked.kind = Asked::Kind::Dialog;
    asked.dialogTitle = dialog.windowTitle();
    // Taken before the dialog is shown, so an unscripted dialog never appears.
    const auto answer = Next(asked);
    if (!answer)
        return QDialog::Rejected;

    // Shown but not modal: the script types and clicks, and no loop waits for a user.
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus needs an active window, so the script must not start typing earlier.
    if (!QTest::qWaitForWindowActive(&dialog))
        ADD_FAILURE() << "The dialog \"" << asked.dialogTitle.toStdString()
                      << "\" did not become active";
    // The script must be callable; an empty std::function would throw here. Its return value is
    // what the caller gets, even if a button closed the dialog with another code.
    const int result = answer->dialog(dialog);
    if (dialog.isVisible())
        dialog.done(result);  // the script did not close it with one of its buttons
    return result;
}

void ScriptedDialogs::ShowHelp(const QString& path)
{
    Asked asked;
    asked.kind = Asked::Kind::Help;
    asked.path = path;
    // Bypasses Next, so help uses up no answer and may come at any point of the script.
    asked_.push_back(asked);
}

}  // namespace toolkit::testing
