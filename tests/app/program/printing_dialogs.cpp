/*
 * Stands in for the umpire at dialogs: each request is written as one line of output and answered
 * at once, without waiting for input. The one answer prepared beforehand is for the incident
 * dialog, stored by answerIncident and used up by Exec.
 */
#include "printing_dialogs.h"

#include "app/dialogs/incident_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include <QDialog>

#include <cstdio>

void PrintLine(const QString& line)
{
    // A text of two lines must stay one line for the reader, so its line break is written as a
    // backslash and an n.
    QString oneLine = line;
    oneLine.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QByteArray bytes = oneLine.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

PrintingDialogs::PrintingDialogs(QString savePath) : savePath_(std::move(savePath)) {}

std::optional<toolkit::FileChoice> PrintingDialogs::OpenFile(const toolkit::FileDialogOptions&)
{
    PrintLine(QStringLiteral("open dialog"));
    return std::nullopt;
}

std::optional<toolkit::FileChoice> PrintingDialogs::SaveFile(const toolkit::FileDialogOptions&)
{
    PrintLine(QStringLiteral("save dialog"));
    return toolkit::FileChoice{savePath_, 0};
}

int PrintingDialogs::Exec(QDialog& dialog)
{
    PrintLine(QStringLiteral("dialog ") + dialog.objectName());
    auto* incident = qobject_cast<IncidentDialog*>(&dialog);
    // A kind of -1 means no answer is stored, and the incident dialog is then cancelled like the
    // others.
    if (incident == nullptr || incident_.kind < 0)
        return QDialog::Rejected;
    incident->kindButton(incident_.kind)->click();
    incident->playerButton(incident_.place)->click();
    // Cleared so that one stored answer serves one dialog.
    incident_ = {};
    return incident->result();
}

void PrintingDialogs::ShowHelp(const QString&) { PrintLine(QStringLiteral("help")); }

void PrintingDialogs::PrintPreview(const QString& title, const PagePainter&) { PrintLine(QStringLiteral("preview ") + title); }

toolkit::Button PrintingDialogs::Show(const toolkit::Message& message)
{
    PrintLine(QStringLiteral("box ") + message.text);
    // A question is answered Cancel when the test says so; a warning has only OK.
    if (message.buttons.size() > 1 && qEnvironmentVariable("SUKORAN_DRIVEN_ANSWER") == QLatin1String("cancel"))
        return toolkit::Button::Cancel;
    return toolkit::Button::Ok;
}
