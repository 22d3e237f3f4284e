#pragma once
// Runs Qt's event loop until a condition holds, for at most a bound (never a timing check).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <chrono>

namespace networktest {

constexpr std::chrono::milliseconds DefaultWait{10000};

// True when `done()` held before `limit` passed.
template <typename Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit = DefaultWait)
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Lets the event loop run for `span`: for checks that something did NOT happen meanwhile.
inline void RunEventsFor(std::chrono::milliseconds span)
{
    WaitUntil([] { return false; }, span);
}

}  // namespace networktest
