/*
 * Each modal call is forwarded to the wrapped dialogs, and its result is held while the callback
 * runs, then returned unchanged.
 */
#include "app/toolkit/answered_dialogs.h"

namespace toolkit {

void AnsweredDialogs::answered() const
{
    // No callback may be set, and calling an empty std::function throws std::bad_function_call.
    if (onAnswered_)
        onAnswered_();
}

std::optional<FileChoice> AnsweredDialogs::OpenFile(const FileDialogOptions& options)
{
    auto choice = inner_.OpenFile(options);
    // Runs for an empty choice too, so a dialog closed without a file still counts as answered.
    answered();
    return choice;
}

std::optional<FileChoice> AnsweredDialogs::SaveFile(const FileDialogOptions& options)
{
    auto choice = inner_.SaveFile(options);
    answered();
    return choice;
}

void AnsweredDialogs::PrintPreview(const QString& title, const PagePainter& paint)
{
    inner_.PrintPreview(title, paint);
    answered();
}

int AnsweredDialogs::Exec(QDialog& dialog)
{
    const int result = inner_.Exec(dialog);
    answered();
    return result;
}

Button AnsweredDialogs::Show(const Message& message)
{
    const Button button = inner_.Show(message);
    answered();
    return button;
}

}  // namespace toolkit
