/*
 * Splits one clock reading, so date and time agree even at midnight.
 */
#include "app/window_environment.h"

engine::LocalDateTime WindowEnvironment::localNow() const
{
    const QDateTime t = now();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}
