#include "app/toolkit/help_window.h"

#include "text/cp932.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"

#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace toolkit {

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
// A help text is some pages; a larger file is not shown rather than read into memory.
constexpr std::size_t HelpFileCap = std::size_t{1} << 20;

QString Decoded(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QString shown = utf8.hasError() ? cp932::toScreen(bytes) : text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString HelpText(const QString& path)
{
    const FileContents file = ReadWholeFile(path, HelpFileCap);
    switch (file.status) {
    case ReadStatus::Ok:
        return Decoded(file.bytes);
    case ReadStatus::Missing:
        return QStringLiteral("ヘルプファイル %1 が見つかりません").arg(path);
    case ReadStatus::Directory:
    case ReadStatus::Unreadable:
        break;
    }
    return CannotOpenText(path);
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , view_(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("ヘルプ"));
    // Closing the main window ends the program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    view_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(Width, Height);
}

void HelpWindow::ShowFile(const QString& path)
{
    view_->setPlainText(HelpText(path));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::ShownText() const { return view_->toPlainText(); }

}  // namespace toolkit
