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
    QPalette palette = widget->palette();
    palette.setColor(qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText,
                     color);
    widget->setPalette(palette);
}

}  // namespace toolkit
