#pragma once
// What the umpire sees of the main window, as text: every shown label, box and score, which
// buttons and menu items can be pressed, every cell of the score sheet. Two windows that show
// the same give the same text, so a resumed window can be compared with the one before a kill.

#include <initializer_list>
#include <string>

class TestWindow;
class QObject;

namespace windowview {

// `leaveOut`: widgets and menu items whose state the comparison must not include.
std::string ViewOf(const TestWindow& window, std::initializer_list<const QObject*> leaveOut = {});

}  // namespace windowview
