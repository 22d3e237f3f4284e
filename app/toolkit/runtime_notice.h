#pragma once
// Outside a desktop session (a console, ssh, xvfb-run) XDG_RUNTIME_DIR is unset, and Qt says so
// at every start before it makes a folder of its own in /tmp: a notice about the session, not a
// fault of the program, that only teaches the umpire to overlook what the program prints.

namespace toolkit {

// Before the QApplication is made: that one notice is dropped, every other message goes where
// it went before.
void QuietRuntimeFolderNotice();

}  // namespace toolkit
