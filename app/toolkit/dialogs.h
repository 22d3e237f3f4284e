#pragma once
// Everything modal goes through this one interface: ScreenDialogs shows it, and tests answer
// it with a scripted double, so that no test waits on a modal loop.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QPainter;
class QRectF;

namespace toolkit {

enum class Button { Ok, Cancel };
enum class Icon { Question, Warning, Error };

// A message box as the user sees it.
struct Message {
    Icon icon = Icon::Question;
    QString caption;
    QString text;
    std::vector<Button> buttons;
    Button defaultButton = Button::Ok;  // chosen by Enter
    QString detail = {};                // shown under the text when not empty
};

struct FileFilter {
    QString name;     // what the list shows, e.g. "CSV files (*.csv)"
    QString pattern;  // what it matches, ignoring case, e.g. "*.CSV"; several joined by ';'
};

struct FileDialogOptions {
    QString folder;
    std::vector<FileFilter> filters;
    int filter = 0;                 // the filter selected when the dialog opens
    QString fileName;               // the name field's text when the dialog opens
    QString defaultSuffix;          // added to a name typed without an extension, e.g. "txt"
    bool confirmOverwrite = true;   // save dialog: ask before replacing an existing file
    bool acceptMissingFile = true;  // open dialog: the name of a file that does not exist is taken
};

struct FileChoice {
    QString path;    // absolute
    int filter = 0;  // the filter selected when the user confirmed
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A "確認" question with "OK" and "キャンセル"; Esc and the close box answer Cancel.
    // `detail`, when not empty, says more under the question. Returns whether the user chose OK.
    bool Confirm(const QString& text, Button defaultButton, const QString& detail = {});
    // A "警告" box with one "OK".
    void Warn(const QString& text);
    // The platform's error boxes, the path in place of %s: "ファイル %s は開けません" and
    // "ファイル %s を作成できません".
    void CannotOpen(const QString& path);
    void CannotCreate(const QString& path);

    // The chosen file, or nothing when the user cancels.
    virtual std::optional<FileChoice> OpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<FileChoice> SaveFile(const FileDialogOptions& options) = 0;

    // Draws one page into a page's rectangle, in the painter's device coordinates.
    using PagePainter = std::function<void(QPainter&, const QRectF&)>;
    // The print preview of one A4 landscape page titled `title`; its print button opens the
    // print dialog, where the page can also go to a PDF file.
    virtual void PrintPreview(const QString& title, const PagePainter& paint) = 0;

    // Runs one of the program's own dialogs modally; returns its result code.
    virtual int Exec(QDialog& dialog) = 0;

    // Shows the help text file at `path`, or a message naming the file when it cannot be read.
    // The program goes on meanwhile.
    virtual void ShowHelp(const QString& path) = 0;

protected:
    // Shows the box and returns the button the user chose.
    virtual Button Show(const Message& message) = 0;

    // Passes every box on to the dialogs it wraps.
    friend class AnsweredDialogs;
};

QString CannotOpenText(const QString& path);
QString CannotCreateText(const QString& path);
QString ButtonText(Button button);

}  // namespace toolkit
