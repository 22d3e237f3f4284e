#pragma once
// The program's dialogs, telling each answer to a modal one as it comes: the Enter that closes a
// question and an Enter pressed on its heels come as one, and the second must not score a rally.

#include "app/toolkit/dialogs.h"

#include <functional>

namespace toolkit {

class AnsweredDialogs final : public Dialogs {
public:
    // Asks through `inner`, which outlives this.
    explicit AnsweredDialogs(Dialogs& inner) : inner_(inner) {}

    // Called once a modal window has been answered, before its answer is acted on.
    void setOnAnswered(std::function<void()> onAnswered) { onAnswered_ = std::move(onAnswered); }

    std::optional<FileChoice> OpenFile(const FileDialogOptions& options) override;
    std::optional<FileChoice> SaveFile(const FileDialogOptions& options) override;
    void PrintPreview(const QString& title, const PagePainter& paint) override;
    int Exec(QDialog& dialog) override;
    // Not modal: the program goes on while the help is open.
    void ShowHelp(const QString& path) override { inner_.ShowHelp(path); }

protected:
    Button Show(const Message& message) override;

private:
    void answered() const;

    Dialogs& inner_;
    std::function<void()> onAnswered_;
};

}  // namespace toolkit
