/*
 * Builds message boxes, file dialogs and the print preview as widgets not yet shown, then runs
 * them modally over the current owner and turns what the user did into the program's own types.
 * Show and RunFileDialog follow the same path: a Make function, exec, then Chosen on the closed
 * widget, which must still exist at that point. The help window differs: it is made at the first
 * request and kept for later ones.
 */
#include "app/toolkit/screen_dialogs.h"

#include "app/toolkit/file_list_in_locale.h"
#include "app/toolkit/help_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>

namespace toolkit {

namespace {

// Carries the Button value on each push button from MakeMessageBox to Chosen, so the answer
// depends neither on the button's text nor on its role.
constexpr const char* ButtonProperty = "toolkitButton";

// Error leaves the switch to share the last return, so that every path gives an icon.
QMessageBox::Icon BoxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        break;
    }
    return QMessageBox::Critical;
}

// The name followed by the patterns in parentheses, as QFileDialog reads a filter; with
// HideNameFilterDetails the list shows the name alone.
QString QtFilter(const FileFilter& filter)
{
    // A filter named "Scores" with the pattern "*.a; *.b;" becomes "Scores (*.a *.b)": the empty
    // part after the last semicolon is skipped and the blank before "*.b" trimmed.
    QStringList patterns = filter.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
        pattern = pattern.trimmed();
    return filter.name + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
        + QLatin1Char(')');
}

}  // namespace

ScreenDialogs::ScreenDialogs(QWidget* owner)
    : owner_(owner)
{
}

// Defined here because the header only declares HelpWindow, and the unique_ptr needs the whole
// type to delete it.
ScreenDialogs::~ScreenDialogs() = default;

// Counts for dialogs opened from now on. The QPointer turns null when the owner is destroyed, and
// later dialogs then open without a parent.
void ScreenDialogs::SetOwner(QWidget* owner) { owner_ = owner; }

std::unique_ptr<QMessageBox> ScreenDialogs::MakeMessageBox(const Message& message,
                                                           QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(BoxIcon(message.icon), message.caption,
                                             message.text, QMessageBox::NoButton, parent);
    // Must come before the label is looked up: Qt makes that label only once there is informative
    // text. Without a detail the search finds nothing and the wrapping step is skipped.
    box->setInformativeText(message.detail);
    // Qt wraps it to the question's width, and Japanese wraps inside words: it breaks only where
    // its lines end, and the box is as wide as they need.
    if (auto* detail = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        detail->setWordWrap(false);
    for (const Button button : message.buttons) {
        QPushButton* shown = box->addButton(
            ButtonText(button),
            button == Button::Ok ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        shown->setProperty(ButtonProperty, static_cast<int>(button));
        if (button == message.defaultButton)
            box->setDefaultButton(shown);
        // Esc and the close box: Cancel when there is one, else the only button.
        if (button == Button::Cancel || message.buttons.size() == 1)
            box->setEscapeButton(shown);
    }
    return box;
}

Button ScreenDialogs::Chosen(const QMessageBox& box)
{
    // No clicked button means the box was not answered through one; that counts as Cancel even if
    // the box had no such button.
    if (const QAbstractButton* clicked = box.clickedButton())
        return static_cast<Button>(clicked->property(ButtonProperty).toInt());
    return Button::Cancel;
}

std::unique_ptr<QFileDialog> ScreenDialogs::MakeFileDialog(const FileDialogOptions& options,
                                                           QFileDialog::AcceptMode mode,
                                                           QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    // Qt's own dialog is chosen before the proxy model is set, since a platform dialog would not
    // use that model.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new FileListInLocale(dialog.get()));
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog->setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative one, hence the inversion: confirmOverwrite true leaves Qt's
        // question on.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    } else {
        dialog->setFileMode(options.acceptMissingFile ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    }
    QStringList filters;
    for (const FileFilter& filter : options.filters)
        filters.append(QtFilter(filter));
    dialog->setNameFilters(filters);
    // An index outside the list, such as -1, leaves the dialog's own first choice. The list has
    // the order of options.filters, so one index serves both.
    if (options.filter >= 0 && options.filter < filters.size())
        dialog->selectNameFilter(filters[options.filter]);

    // The folder is set before the file name, because a name without a path is looked up in the
    // dialog's current directory.
    dialog->setDirectory(options.folder);
    dialog->setDefaultSuffix(options.defaultSuffix);
    if (!options.fileName.isEmpty())
        dialog->selectFile(options.fileName);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

std::optional<FileChoice> ScreenDialogs::Chosen(const QFileDialog& dialog,
                                                const FileDialogOptions& options)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    // The file modes used here allow a single file, so the first is the whole answer. The filter
    // starts as the one asked for and stays so if no text matches below.
    FileChoice choice{QDir::cleanPath(QDir(dialog.directory()).absoluteFilePath(files.first())),
                      options.filter};
    const QString selected = dialog.selectedNameFilter();
    for (std::size_t i = 0; i < options.filters.size(); ++i) {
        // The texts are rebuilt and compared whole, so `options` must be those the dialog was made
        // from.
        if (QtFilter(options.filters[i]) == selected)
            choice.filter = static_cast<int>(i);
    }
    return choice;
}

std::optional<FileChoice> ScreenDialogs::OpenFile(const FileDialogOptions& options)
{
    return RunFileDialog(options, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> ScreenDialogs::SaveFile(const FileDialogOptions& options)
{
    return RunFileDialog(options, QFileDialog::AcceptSave);
}

std::optional<FileChoice> ScreenDialogs::RunFileDialog(const FileDialogOptions& options,
                                                       QFileDialog::AcceptMode mode)
{
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(options, mode, owner_);
    // Closing or cancelling gives no choice; only an accepted dialog is read.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return Chosen(*dialog, options);
}

std::unique_ptr<QPrintPreviewDialog> ScreenDialogs::MakePrintPreview(QPrinter& printer, const QString& title,
                                                                     PagePainter paint, QWidget* parent)
{
    // Zero margins together with the full-page setting put the painter's origin at the corner of
    // the sheet, which the paper rectangle passed to `paint` relies on.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(title);
    auto preview = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    preview->setWindowTitle(title);
    // The preview asks for the page again whenever it has to be redrawn, and once more to print
    // it, so `paint` is kept in the connection and must give the same page each time.
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [paint = std::move(paint)](QPrinter* target) {
                         QPainter painter(target);
                         // The whole sheet of paper: the page keeps its own margins, which any
                         // printer can print.
                         paint(painter, target->paperRect(QPrinter::DevicePixel));
                     });
    return preview;
}

void ScreenDialogs::PrintPreview(const QString& title, const PagePainter& paint)
{
    // Declared before the preview, which lives only until the end of the next statement: the
    // printer thus outlives it.
    QPrinter printer(QPrinter::HighResolution);
    MakePrintPreview(printer, title, paint, owner_)->exec();
}

int ScreenDialogs::Exec(QDialog& dialog) { return dialog.exec(); }

void ScreenDialogs::ShowHelp(const QString& path)
{
    // The window is made without an owner; the current one is passed at each showing, so a later
    // SetOwner takes effect here too.
    if (!help_)
        help_ = std::make_unique<HelpWindow>();
    help_->ShowFile(path, owner_);
}

Button ScreenDialogs::Show(const Message& message)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(message, owner_);
    box->exec();
    return Chosen(*box);
}

}  // namespace toolkit
