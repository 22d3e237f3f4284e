#include "app/toolkit/fixed_thumb_style.h"

#include <QString>
#include <QStyleOptionSlider>
#include <QWidget>

namespace toolkit {

namespace {

// The option as the base style must see it: a scroll bar's page made 0, anything else as given.
template <typename Call>
auto WithoutPage(QStyle::ComplexControl control, const QStyleOptionComplex* option, Call call)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != QStyle::CC_ScrollBar || slider == nullptr)
        return call(option);
    QStyleOptionSlider pageless = *slider;
    pageless.pageStep = 0;
    return call(&pageless);
}

}  // namespace

// A fresh copy of the style the bar had, so that the bar looks like the other controls.
FixedThumbStyle::FixedThumbStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void FixedThumbStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const
{
    WithoutPage(control, option, [&](const QStyleOptionComplex* o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    });
}

QRect FixedThumbStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const
{
    return WithoutPage(control, option, [&](const QStyleOptionComplex* o) {
        return QProxyStyle::subControlRect(control, o, subControl, widget);
    });
}

QStyle::SubControl FixedThumbStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                          const QPoint& point, const QWidget* widget) const
{
    return WithoutPage(control, option, [&](const QStyleOptionComplex* o) {
        return QProxyStyle::hitTestComplexControl(control, o, point, widget);
    });
}

void UseFixedThumb(QWidget* bar)
{
    auto* style = new FixedThumbStyle(bar->style()->name());
    style->setParent(bar);
    bar->setStyle(style);
}

}  // namespace toolkit
