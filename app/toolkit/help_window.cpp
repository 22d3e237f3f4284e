/*
 * Shows a text file in a window that can be closed and opened again. ShowFile() reads and decodes
 * the file, or takes a message in its place when reading fails, and then shows the window. Only a
 * window that was hidden is sized and placed: HelpWindowFrame() works out the outer frame from the
 * owner and the screen, and ShowFile() takes the borders off to get the inner size.
 */
#include "app/toolkit/help_window.h"

#include "text/cp932.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <algorithm>

namespace toolkit {

namespace {

constexpr int Width = 720;
constexpr int Height = 760;
// A help text is some pages; a larger file is not shown rather than read into memory.
constexpr std::size_t HelpFileCap = std::size_t{1} << 20;

QString Decoded(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The decoder converts when its result becomes a QString, so hasError() is meaningful only
    // after the line above. One invalid sequence sends the whole file through CP932.
    QString shown = utf8.hasError() ? cp932::toScreen(bytes) : text;
    // Pairs go first; otherwise each CR LF would end up as two line breaks.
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

// `low`..`high` for a window's edge, `low` when the window does not fit at all.
int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

QRect HelpWindowFrame(const QRect& owner, const QRect& available)
{
    const QSize size(std::min(Width, available.width()), std::min(Height, available.height()));
    // QRect's bottom() and right() are the last pixel inside, hence the + 1: an area 1040 high
    // from 0 has bottom() 1039, and a 760 high window may start at 280 at most.
    const int lowestTop = available.bottom() + 1 - size.height();
    const int furthestLeft = available.right() + 1 - size.width();
    if (owner.isValid()) {
        const int top = Clamped(owner.top(), available.top(), lowestTop);
        // On a screen 1920 wide, an owner covering x 100 to 899 leaves room: 900 + 720 is 1620, so
        // the help starts at 900.
        if (owner.right() + 1 + size.width() <= available.right() + 1)
            return {QPoint(owner.right() + 1, top), size};
        if (owner.left() - size.width() >= available.left())
            return {QPoint(owner.left() - size.width(), top), size};
    }
    const QPoint centre = owner.isValid() ? owner.center() : available.center();
    const QPoint topLeft(Clamped(centre.x() - size.width() / 2, available.left(), furthestLeft),
                         Clamped(centre.y() - size.height() / 2, available.top(), lowestTop));
    return {topLeft, size};
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , view_(new QPlainTextEdit(this))
    , closeButton_(new QPushButton(QStringLiteral("閉じる"), this))
{
    setWindowTitle(QStringLiteral("ヘルプ"));
    // Closing the main window ends the program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    view_->setReadOnly(true);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(view_);
    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(8, 0, 8, 0);
    foot->addStretch();
    foot->addWidget(closeButton_);
    layout->addLayout(foot);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    resize(Width, Height);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::ShowFile(const QString& path, const QWidget* owner)
{
    view_->setPlainText(HelpText(path));
    // Asked before show(), after which it would be true every time. Closing only hides the window,
    // so the next call places it afresh.
    const bool opening = !isVisible();
    show();
    if (opening) {
        const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
        const QRect frame = HelpWindowFrame(owner != nullptr ? owner->frameGeometry() : QRect(),
                                            screen->availableGeometry());
        // Placed once shown, when the frame's edges are known: move() places the frame,
        // resize() sizes what is inside it.
        const QRect inner = geometry();
        const QRect outer = frameGeometry();
        const QMargins edges(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        // With a 30 px title bar and 1 px borders, a 720 x 760 frame leaves 718 x 729 inside.
        resize(frame.size().shrunkBy(edges));
        move(frame.topLeft());
    }
    raise();
    activateWindow();
}

QString HelpWindow::ShownText() const { return view_->toPlainText(); }

}  // namespace toolkit
