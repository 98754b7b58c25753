/*
 * Gives the present moment from a replaceable source, or from the system's local time while none
 * is set.
 */
#include "core/Clock.h"

#include <QDateTime>

namespace {

Clock::Source &source()
{
    static Clock::Source current;
    return current;
}

TDateTime wallClock()
{
    // Read once, so that date and time cannot come from different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return EncodeDate(date.year(), date.month(), date.day())
        + EncodeTime(time.hour(), time.minute(), time.second(), time.msec());
}

} // namespace

TDateTime Now()
{
    return source() ? source()() : wallClock();
}

void Clock::setSource(Source newSource)
{
    source() = std::move(newSource);
}
