#pragma once
// A scroll bar thumb of the style's own minimum length, as for a range without pages: Qt sizes
// the thumb by the page step, and the score sheet's page step (the whole range, one click on
// the track jumps end to end) would make it fill half the track. The steps stay as set; only
// drawing, hit testing and dragging see a page of 0.

#include <QProxyStyle>

class QString;

namespace toolkit {

class FixedThumbStyle : public QProxyStyle {
public:
    explicit FixedThumbStyle(const QString& baseKey);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override;
};

// Gives `bar` the fixed thumb; the style belongs to the bar.
void UseFixedThumb(QWidget* bar);

}  // namespace toolkit
