/*
 * Both functions share one function-local static, empty at first use, so Beep() falls back to the
 * platform until ReplaceBeep fills it.
 */
#include "app/toolkit/beep.h"

#include <QApplication>

#include <utility>

namespace toolkit {

namespace {

BeepSound& CurrentSound()
{
    static BeepSound sound;
    return sound;
}

}  // namespace

void Beep()
{
    if (const BeepSound& sound = CurrentSound())
        sound();
    else
        QApplication::beep();
}

BeepSound ReplaceBeep(BeepSound sound)
{
    return std::exchange(CurrentSound(), std::move(sound));
}

}  // namespace toolkit
