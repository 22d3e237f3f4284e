#pragma once
// Controls placed as designed: position and size in pixels within the parent.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QStringView>

#include <functional>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace toolkit {

// `role`: the button's objectName.
QPushButton* MakeButton(QWidget* parent, const char* role, const QRect& geometry, QStringView text, const QFont& font,
                        const QIcon& glyph = {});

// A label sized to its text.
QLabel* MakeLabel(QWidget* parent, int left, int top, QStringView text = {});

// A label showing a picture at its own size.
QLabel* MakePicture(QWidget* parent, int left, int top, const QPixmap& picture);

// The focus frame drawn whenever the program moves the focus to `widget` (to show what Enter
// presses), not only after a Tab: Qt hides focus frames from the first mouse click on.
void ShowFocusFrameOnProgramFocus(QWidget* widget);

// Calls `then` once `window` has been painted for the first time, after that paint has ended
// (posted behind it): for work the first screen does not need.
void AfterFirstPaint(QWidget* window, std::function<void()> then);

// The colour of a label's or a button's text while it is enabled.
void SetTextColor(QWidget* widget, const QColor& color);

}  // namespace toolkit
