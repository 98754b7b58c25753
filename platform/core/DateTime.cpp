#include "core/DateTime.h"

#include "core/Exceptions.h"

#include <cmath>

namespace {

constexpr qint64 MSecsPerDay = 86400000;

// Day 0 of TDateTime (30 December 1899) counted from 1 January 1970.
constexpr qint64 UnixEpochOffset = 25569;

bool isGregorianLeapYear(qint64 year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(qint64 year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isGregorianLeapYear(year) ? 29 : lengths[month - 1];
}

// Days from 1 January 1970 to a proleptic Gregorian date, and back (era arithmetic on 400-year cycles).
qint64 daysFromCivil(qint64 year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(qint64 days, qint64 &year, int &month, int &day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Day numbers of 1 January 0001 and 31 December 9999.
const qint64 FirstDay = daysFromCivil(1, 1, 1) + UnixEpochOffset;
const qint64 LastDay = daysFromCivil(9999, 12, 31) + UnixEpochOffset;

// A moment split into its day number and its time of day, rounded to the nearest millisecond.
// The day is the integer part truncated toward zero and the time the fraction's magnitude, so a
// time of day that rounds up to a whole day moves the day one further away from zero.
struct Stamp {
    bool valid = false;
    qint64 day = 0;
    qint64 msecOfDay = 0;
};

Stamp toStamp(TDateTime value)
{
    Stamp stamp;
    // Far beyond year 9999 in either direction there is no calendar day to speak of.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return stamp;
    const double whole = std::trunc(value);
    const long double fraction = std::fabs(static_cast<long double>(value) - whole);
    stamp.valid = true;
    stamp.day = static_cast<qint64>(whole);
    stamp.msecOfDay = static_cast<qint64>(std::roundl(fraction * MSecsPerDay));
    if (stamp.msecOfDay >= MSecsPerDay) {
        stamp.msecOfDay -= MSecsPerDay;
        stamp.day += value < 0 ? -1 : 1;
    }
    return stamp;
}

} // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    result = static_cast<TDateTime>(daysFromCivil(year, month, day) + UnixEpochOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || millisecond < 0 || millisecond > 999)
        return false;
    const qint64 msecs = ((static_cast<qint64>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    result = static_cast<double>(msecs) / static_cast<double>(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

CivilDate decodedDate(TDateTime value)
{
    const Stamp stamp = toStamp(value);
    if (!stamp.valid || stamp.day < FirstDay || stamp.day > LastDay)
        return {};
    qint64 civilYear = 0;
    CivilDate date;
    civilFromDays(stamp.day - UnixEpochOffset, civilYear, date.month, date.day);
    date.year = static_cast<int>(civilYear);
    return date;
}

ClockTime decodedTime(TDateTime value)
{
    const qint64 msecs = toStamp(value).msecOfDay;
    return {static_cast<int>(msecs / 3600000), static_cast<int>(msecs / 60000 % 60),
            static_cast<int>(msecs / 1000 % 60), static_cast<int>(msecs % 1000)};
}

int DayOfWeek(TDateTime value)
{
    // Day 0 was a Saturday.
    const qint64 day = toStamp(value).day;
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}
