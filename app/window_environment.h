#pragma once
// What the main window and its features need from outside: where the program file is (its
// settings, help and sample roster live beside it), who answers the questions, the clocks and
// the screens. The program passes the real ones; tests pass their own.

#include "engine/match_state.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

class QScreen;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

struct WindowEnvironment {
    QString exePath;
    toolkit::Dialogs* dialogs = nullptr;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Where the settings and the sample roster go when the program's own folder cannot be
    // written (an installed program): the user's configuration folder.
    QString configHome;
    // A clock that only goes forward, in milliseconds: rally presses too close together are
    // ignored by it.
    std::function<std::int64_t()> monotonicMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // The screens the scoreboard may go to; empty: the screens Qt reports.
    std::function<QList<QScreen*>()> screens = {};
    // How long after connecting to the tournament's broker the court's retained messages are
    // awaited before this program takes the court (another laptop may have left a match on it).
    int networkSettleMs = 1500;
    // The user's documents folder, where score sheets go unless the settings name a folder for
    // them; empty when none is known.
    QString documentsFolder = {};

    // The wall clock as the journal stamps a press.
    engine::LocalDateTime localNow() const;
};

