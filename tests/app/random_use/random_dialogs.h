#pragma once
// The Dialogs of the random run: every question, file dialog and program dialog is answered
// at random, as an umpire in a hurry might, and each answer is written to the journal.

#include "app/toolkit/dialogs.h"
#include "dice.h"

#include <QString>

#include <optional>
#include <vector>

namespace randomuse {

// The program's folder: the rosters a user may choose, files saved since, and the names of
// files and folders the dialogs hand back.
class Folder {
public:
    explicit Folder(QString path);

    // Rosters of several kinds: Latin, Japanese with a name twice, long enough to scroll the
    // lists, empty, CR-only with bytes that are not CP932; and a subfolder.
    void WriteRosters() const;

    QString Path(const QString& name) const;
    // Any file now in the folder or its subfolder: rosters, score sheets, the settings file.
    QString ExistingFile(Dice& dice) const;
    QString MissingFile(Dice& dice) const;
    QString Subfolder(Dice& dice) const;
    // A file name not used before, with the extension `suffix`.
    QString NewFile(Dice& dice, const QString& suffix);

private:
    QString path_;
    int made_ = 0;
};

class RandomDialogs final : public toolkit::Dialogs {
public:
    struct Answered {
        QString text;
        toolkit::Button button;
    };

    RandomDialogs(Dice& dice, Journal& journal, Folder& folder);

    // The message boxes answered since ForgetAnswers, in order.
    const std::vector<Answered>& Answers() const { return answers_; }
    void ForgetAnswers() { answers_.clear(); }
    int DialogsRun() const { return dialogsRun_; }
    // The next question whose text begins with `text` gets `answer` instead of a random one.
    void AnswerNext(QString text, toolkit::Button answer) { forced_ = {std::move(text), answer}; }

    std::optional<toolkit::FileChoice> OpenFile(const toolkit::FileDialogOptions& options) override;
    std::optional<toolkit::FileChoice> SaveFile(const toolkit::FileDialogOptions& options) override;
    int Exec(QDialog& dialog) override;
    void ShowHelp(const QString& path) override;
    void PrintPreview(const QString& title, const PagePainter& paint) override;

protected:
    toolkit::Button Show(const toolkit::Message& message) override;

private:
    std::optional<toolkit::FileChoice> chosen(const toolkit::FileDialogOptions& options,
                                              std::optional<QString> path, const char* dialog);

    Dice& dice_;
    Journal& journal_;
    Folder& folder_;
    std::vector<Answered> answers_;
    std::optional<Answered> forced_;
    int dialogsRun_ = 0;
};

}  // namespace randomuse
