#pragma once
// The Dialogs of the running program: QMessageBox, Qt's own QFileDialog (not the platform's,
// so that it behaves the same everywhere), the help window.

#include "app/toolkit/dialogs.h"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace toolkit {

class HelpWindow;

class ScreenDialogs final : public Dialogs {
public:
    // Boxes and dialogs open over `owner`; the help window is its own window.
    explicit ScreenDialogs(QWidget* owner = nullptr);
    ~ScreenDialogs() override;

    void SetOwner(QWidget* owner);

    std::optional<FileChoice> OpenFile(const FileDialogOptions& options) override;
    std::optional<FileChoice> SaveFile(const FileDialogOptions& options) override;
    void PrintPreview(const QString& title, const PagePainter& paint) override;
    int Exec(QDialog& dialog) override;
    void ShowHelp(const QString& path) override;

    // The widgets as they will be shown, built apart from their modal loops so that their
    // settings and keys can be checked on a box that is merely shown.
    static std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent);
    // The button the user chose in a closed box.
    static Button Chosen(const QMessageBox& box);
    static std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogOptions& options,
                                                       QFileDialog::AcceptMode mode,
                                                       QWidget* parent);
    // The print preview of one A4 landscape page, apart from its modal loop; `printer` must
    // outlive it, and is set up for the page.
    static std::unique_ptr<QPrintPreviewDialog> MakePrintPreview(QPrinter& printer, const QString& title,
                                                                 PagePainter paint, QWidget* parent);
    // The file chosen in an accepted dialog.
    static std::optional<FileChoice> Chosen(const QFileDialog& dialog,
                                            const FileDialogOptions& options);

protected:
    Button Show(const Message& message) override;

private:
    std::optional<FileChoice> RunFileDialog(const FileDialogOptions& options,
                                            QFileDialog::AcceptMode mode);

    QPointer<QWidget> owner_;
    std::unique_ptr<HelpWindow> help_;
};

}  // namespace toolkit
