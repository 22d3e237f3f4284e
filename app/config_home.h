#pragma once
// Where the user's configuration folder is, from the environment.

#include <QString>

// XDG_CONFIG_HOME when it is an absolute path that is not something other than a folder
// (empty or relative values are ignored, as the XDG base directory rules say), otherwise
// `home`/.config; empty when HOME is unset or not absolute: Qt's home path would then be "/",
// and the program must not make a folder at the root of the file system.
QString ConfigHome(const QString& xdgConfigHome, const QString& home);

// The user's documents folder as the desktop names it (XDG_DOCUMENTS_DIR in user-dirs.dirs,
// else `home`/Documents); empty when HOME is unset or not absolute, for the same reason.
QString DocumentsFolder(const QString& home);
