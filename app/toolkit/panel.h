#pragma once
// A panel of a window: a filled rectangle framed by up to two bevels (outer, then inner),
// each drawn 1 px or more wide in the light and dark edge colours.

#include <QColor>
#include <QString>
#include <QWidget>

namespace toolkit {

class Panel : public QWidget {
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent, Bevel outer = Bevel::Raised, Bevel inner = Bevel::None,
                   int bevelWidth = 1);

    void setColor(const QColor& color);

    // Text centred in the panel, in the panel's font.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
    int bevelWidth_;
    QString caption_;
};

}  // namespace toolkit
