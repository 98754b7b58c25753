#include "app/main.h"

#include <cmath>

namespace {

// The month table of the day borrow, with this unit's own leap-year rule. A moment outside years
// 1 to 9999 decodes to month 0, which has no days rather than a read outside the table.
qint32 monthLength(int year, int month)
{
    static constexpr qint32 lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

} // namespace

bool isLeapYear(int year)
{
    return year % 4 == 0 && year % 4000 != 0 && (year % 100 != 0 || year % 400 == 0);
}

void TfrmMain::computedatediff(TDateDiffRec &rec, TDateTime first, TDateTime second)
{
    rec.inFuture = second > first;
    const TDateTime later = rec.inFuture ? second : first;
    const TDateTime earlier = rec.inFuture ? first : second;

    const CivilDate laterDate = decodedDate(later);
    const CivilDate earlierDate = decodedDate(earlier);
    const ClockTime laterTime = decodedTime(later);
    const ClockTime earlierTime = decodedTime(earlier);

    rec.years = laterDate.year - earlierDate.year;
    rec.months = laterDate.month - earlierDate.month;
    rec.days = laterDate.day - earlierDate.day;
    rec.hours = laterTime.hour - earlierTime.hour;
    rec.minutes = laterTime.minute - earlierTime.minute;
    rec.seconds = laterTime.second - earlierTime.second;

    qint32 laterDayOfMonth = laterDate.day;
    if (rec.seconds < 0) {
        rec.seconds += 60;
        --rec.minutes;
    }
    if (rec.minutes < 0) {
        rec.minutes += 60;
        --rec.hours;
    }
    if (rec.hours < 0) {
        rec.hours += 24;
        --rec.days;
        --laterDayOfMonth;
    }
    if (rec.days < 0) {
        rec.days = monthLength(earlierDate.year, earlierDate.month) - earlierDate.day + laterDayOfMonth;
        --rec.months;
    }
    if (rec.months < 0) {
        rec.months += 12;
        --rec.years;
    }

    // The span in whole milliseconds, the resolution of the clock and of the store: a moment's value
    // lies a hair beside the exact moment, so cutting the plain span would count a whole hour, minute
    // or second one short. Cut toward zero from there: a span truly short keeps the lower number.
    constexpr qint64 msPerSecond = 1000;
    constexpr qint64 msPerMinute = 60 * msPerSecond;
    constexpr qint64 msPerHour = 60 * msPerMinute;
    constexpr qint64 msPerDay = 24 * msPerHour;
    const long double span = static_cast<long double>(later) - static_cast<long double>(earlier);
    const qint64 spanMs = std::llround(span * msPerDay);
    rec.totalHours = static_cast<double>(spanMs / msPerHour);
    rec.totalMinutes = static_cast<double>(spanMs / msPerMinute);
    rec.totalSeconds = static_cast<double>(spanMs / msPerSecond);

    // Whole weeks, and one weekend more when going forward from the earlier weekday to the later
    // one passes a whole Saturday and Sunday.
    const qint64 wholeWeeks = spanMs / msPerDay / 7;
    const int laterWeekday = DayOfWeek(later);
    const int earlierWeekday = DayOfWeek(earlier);
    const bool passesWeekend = laterWeekday > 1 && earlierWeekday < 7 && laterWeekday < earlierWeekday;
    rec.weekends = static_cast<double>(wholeWeeks + (passesWeekend ? 1 : 0));

    rec.totalDays = static_cast<double>(static_cast<qint64>(later) - static_cast<qint64>(earlier));
}

QString TfrmMain::ymdhms(const TDateDiffRec &rec, bool abbreviated, QString &secondsNumber,
                         QString &secondsWord, bool secondsLeftOut)
{
    struct Part {
        qint32 value;
        const char *full;
        const char *abbreviation;
    };
    const Part parts[] = {
        {rec.years, "%1 year%2 ", "%1 yr%2 "},
        {rec.months, "%1 month%2 ", "%1 mo%2 "},
        {rec.days, "%1 day%2 ", "%1 dy%2 "},
        {rec.hours, "%1 hour%2 ", "%1 hr%2 "},
        {rec.minutes, "%1 minute%2 ", "%1 min%2 "},
        {rec.seconds, "%1 second%2", "%1 sec%2"},
    };

    QString result;
    for (const Part &part : parts) {
        const bool isSeconds = &part == &parts[5];
        if (part.value > 0 && !(isSeconds && secondsLeftOut)) {
            result += QString::fromLatin1(abbreviated ? part.abbreviation : part.full)
                          .arg(QString::number(part.value), iplural(part.value));
        }
    }
    secondsNumber = QString::number(rec.seconds);
    secondsWord = QStringLiteral("second") + iplural(rec.seconds);
    return result;
}

QString TfrmMain::iplural(qint32 value)
{
    return value == 1 ? QString() : QStringLiteral("s");
}

QString TfrmMain::dplural(double value)
{
    return std::trunc(value) == 1.0 ? QString() : QStringLiteral("s");
}
