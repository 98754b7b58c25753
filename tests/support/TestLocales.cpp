/*
 * Fills in two sets of regional settings that differ in field order, separators, clock and day
 * names. 15 March 2024, 13:05 is 3/15/2024 and 1:05 PM in one, 15.03.2024 and 13:05 in the other.
 */
#include "support/TestLocales.h"

namespace TestLocales {

LocaleSettings enUS()
{
    LocaleSettings s;
    s.shortDateFormat = QStringLiteral("M/d/yyyy");
    s.dateSeparator = QLatin1Char('/');
    s.timeSeparator = QLatin1Char(':');
    s.longTimeFormat = QStringLiteral("h:mm:ss tt");
    s.shortTimeFormat = QStringLiteral("h:mm tt");
    s.timeAMString = QStringLiteral("AM");
    s.timePMString = QStringLiteral("PM");
    // Day names start with Sunday at index 0, in both sets.
    s.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    s.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    s.thousandSeparator = QLatin1Char(',');
    return s;
}

LocaleSettings deDE()
{
    LocaleSettings s;
    s.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    s.dateSeparator = QLatin1Char('.');
    s.timeSeparator = QLatin1Char(':');
    s.longTimeFormat = QStringLiteral("HH:mm:ss");
    s.shortTimeFormat = QStringLiteral("HH:mm");
    // The AM and PM texts are not assigned, as neither time format has a place for them.
    s.shortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    s.longDayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    s.thousandSeparator = QLatin1Char('.');
    return s;
}

} // namespace TestLocales
