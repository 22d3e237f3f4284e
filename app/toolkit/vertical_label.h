#pragma once
// A label that stands its text upright, one character a line, each line as high as the
// font's pixel size (a plain word-wrapped label spaces the lines wider than the designed
// 23 x 63 box allows for three 21-pixel characters).

#include <QLabel>

namespace toolkit {

class VerticalLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace toolkit
