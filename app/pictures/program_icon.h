#pragma once
// The program icon: a dark-red badminton racket with a shuttlecock beside it.

#include <QIcon>
#include <QImage>

namespace pictures {

// The sizes the icon comes in: 32 is the designed size; 16, 48, 64 and 128 serve the desktop.
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128};

// The icon drawn at size × size pixels. Below 32 pixels the drawing is simplified to stay
// legible.
QImage ProgramIconImage(int size);

// All of those sizes in one icon, for the windows.
QIcon ProgramIcon();

}  // namespace pictures
