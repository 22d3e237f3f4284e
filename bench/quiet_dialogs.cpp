#include "bench/quiet_dialogs.h"

#include "app/dialogs/save_names_dialog.h"

#include <QDialog>

std::optional<toolkit::FileChoice> QuietDialogs::OpenFile(const toolkit::FileDialogOptions& options)
{
    asked_.append(QStringLiteral("open file in ") + options.folder);
    return std::nullopt;
}

std::optional<toolkit::FileChoice> QuietDialogs::SaveFile(const toolkit::FileDialogOptions& options)
{
    asked_.append(QStringLiteral("save file in ") + options.folder);
    return std::nullopt;
}

int QuietDialogs::Exec(QDialog& dialog)
{
    // The names typed for the measured match are offered for the roster once it is over, after
    // every rally was measured: declined, and no reason to throw the sample away.
    if (dynamic_cast<SaveNamesDialog*>(&dialog) != nullptr)
        return SaveNamesDialog::No;
    if (opened_ && dialog.windowTitle() == expectedTitle_) {
        opened_();
        return QDialog::Rejected;
    }
    asked_.append(QStringLiteral("dialog ") + dialog.windowTitle());
    return QDialog::Rejected;
}

void QuietDialogs::ShowHelp(const QString& path) { asked_.append(QStringLiteral("help ") + path); }

void QuietDialogs::PrintPreview(const QString& title, const PagePainter&) { asked_.append(QStringLiteral("preview ") + title); }

toolkit::Button QuietDialogs::Show(const toolkit::Message& message)
{
    asked_.append(QStringLiteral("message ") + message.text);
    return toolkit::Button::Cancel;
}
