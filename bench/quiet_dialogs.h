#pragma once
// The Dialogs of the benchmark: a match played as measured asks nothing, so every question
// is answered "Cancel" and remembered, and the sample that caused it is thrown away. Only the
// offer to keep the typed names, made once the match is over, is declined without a word.

#include "app/toolkit/dialogs.h"

#include <QStringList>

#include <functional>

class QuietDialogs final : public toolkit::Dialogs {
public:
    // What was asked, one line each; empty when the run asked nothing.
    const QStringList& Asked() const { return asked_; }
    // The dialog titled `title` is no question: each time it opens `opened` is called and it
    // closes at once.
    void Expect(const QString& title, std::function<void()> opened)
    {
        expectedTitle_ = title;
        opened_ = std::move(opened);
    }

    std::optional<toolkit::FileChoice> OpenFile(const toolkit::FileDialogOptions& options) override;
    std::optional<toolkit::FileChoice> SaveFile(const toolkit::FileDialogOptions& options) override;
    int Exec(QDialog& dialog) override;
    void ShowHelp(const QString& path) override;
    void PrintPreview(const QString& title, const PagePainter& paint) override;

protected:
    toolkit::Button Show(const toolkit::Message& message) override;

private:
    QStringList asked_;
    QString expectedTitle_;
    std::function<void()> opened_;
};
