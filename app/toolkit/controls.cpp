/*
 * Builds labels and buttons at fixed pixel positions and adds small behaviours to existing
 * widgets. The two event filters only observe: they return false, so the event goes on to its
 * receiver. Each is a QObject child of the widget it serves, which deletes it at the latest with
 * itself, so callers keep no handle.
 */
#include "app/toolkit/controls.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

#include <utility>

namespace toolkit {

QPushButton* MakeButton(QWidget* parent, const char* role, const QRect& geometry, QStringView text, const QFont& font,
                        const QIcon& glyph)
{
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(QLatin1String(role));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setIcon(glyph);
    return button;
}

QLabel* MakeLabel(QWidget* parent, int left, int top, QStringView text)
{
    auto* label = new QLabel(text.toString(), parent);
    label->move(left, top);
    // Sized once, for this text: a caller that sets another text later has to adjust the size
    // again.
    label->adjustSize();
    return label;
}

QLabel* MakePicture(QWidget* parent, int left, int top, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setGeometry(left, top, picture.width(), picture.height());
    return label;
}

namespace {

class ProgramFocusFrame final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // setFocus() without a reason is the program's; a click or a Tab gives its own reason.
        if (event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            static_cast<QWidget*>(watched)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

}  // namespace

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then))
    {
        // Installed on the application, not the window, because a child's paint counts too.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter sees events for objects of every kind, so the widget check has to
        // come before the cast.
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            // Removed at once, since deleteLater() leaves this object alive for a while and a
            // second paint would post the already moved-from then_. With window_ as its context,
            // the queued call is dropped if the window dies first.
            qApp->removeEventFilter(this);
            // Queued: the paint in progress ends and goes to the screen first.
            QMetaObject::invokeMethod(
                window_, [then = std::move(then_)] { then(); }, Qt::QueuedConnection);
            // A plain delete would destroy the object whose eventFilter is still running.
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then)
{
    new FirstPaintWatch(window, std::move(then));
}

void ShowFocusFrameOnProgramFocus(QWidget* widget)
{
    widget->installEventFilter(new ProgramFocusFrame(widget));
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    // Active and inactive only: a disabled control keeps the style's grey text, or it looks enabled.
    QPalette palette = widget->palette();
    // Push buttons draw their text with ButtonText, labels with WindowText; setting the wrong role
    // would change nothing visible.
    const QPalette::ColorRole role = qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

}  // namespace toolkit
