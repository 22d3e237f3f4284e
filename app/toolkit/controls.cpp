#include "app/toolkit/controls.h"

#include <QLabel>
#include <QPushButton>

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

void SetTextColor(QWidget* widget, const QColor& color)
{
    // Active and inactive only: a disabled control keeps the style's grey text, or it looks enabled.
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

}  // namespace toolkit
