#pragma once
// What the umpire sees of the main window, as text: every shown label, box and score, which
// buttons and menu items can be pressed, every cell of the score sheet. Two windows that show
// the same give the same text, so a resumed window can be compared with the one before a kill.

#include <string>

class MainWindow;

namespace windowview {

std::string ViewOf(const MainWindow& window);

}  // namespace windowview
