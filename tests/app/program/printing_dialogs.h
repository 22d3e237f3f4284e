#pragma once
// The questions of a program that nobody watches: every message box is answered OK (Cancel when
// SUKORAN_DRIVEN_ANSWER is "cancel") and its text printed, so that the test driving the program can read what was asked; a save dialog names
// the file given on the command line.

#include "app/toolkit/dialogs.h"

#include <QString>

class PrintingDialogs final : public toolkit::Dialogs {
public:
    explicit PrintingDialogs(QString savePath);

    std::optional<toolkit::FileChoice> OpenFile(const toolkit::FileDialogOptions& options) override;
    std::optional<toolkit::FileChoice> SaveFile(const toolkit::FileDialogOptions& options) override;
    // None of the program's own dialogs belongs to a match played from the roster: one that
    // opens is printed and cancelled, but for the incident dialog answered as told before.
    int Exec(QDialog& dialog) override;
    // The next incident dialog records kind `kind` (0..8) for the player at court place `place`.
    void answerIncident(int kind, int place) { incident_ = {kind, place}; }
    void ShowHelp(const QString& path) override;
    void PrintPreview(const QString& title, const PagePainter& paint) override;

protected:
    toolkit::Button Show(const toolkit::Message& message) override;

private:
    QString savePath_;
    struct IncidentAnswer {
        int kind = -1;
        int place = -1;
    };
    IncidentAnswer incident_;
};

// One line on standard output, flushed at once: the reader may kill the program next.
void PrintLine(const QString& line);
