#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

// The user's regional settings, in the pattern language of FormatDateTime:
//   d dd ddd dddd   day, two-digit day, abbreviated and full day name
//   M MM            month, two-digit month
//   yy yyyy         two-digit and four-digit year
//   h hh            hour on the 12-hour clock (pattern holds "tt") or else on the 24-hour clock
//   H HH            hour on the 24-hour clock
//   m mm  s ss      minute, second
//   tt              the AM or PM designator
//   '...'           literal text; every other character stands for itself
// A 24-hour locale has empty designators.
struct LocaleSettings {
    QString shortDateFormat;   // e.g. "M/d/yy", "dd.MM.yy"
    QChar dateSeparator;       // the separator of the short date format
    QChar timeSeparator;
    QString longTimeFormat;    // e.g. "h:mm:ss tt", "HH:mm:ss"
    QString shortTimeFormat;   // e.g. "h:mm tt", "HH:mm"
    QString timeAMString;      // empty on a 24-hour locale
    QString timePMString;
    QStringList shortDayNames; // seven names, Sunday first
    QStringList longDayNames;
    QChar thousandSeparator;

    // Translates a Qt locale; a locale whose short date pattern is not numeric gets a numeric one.
    static LocaleSettings fromLocale(const QLocale &locale);

    // The settings of the running process: filled from QLocale::system() on first use.
    static LocaleSettings &current();
    static void setCurrent(const LocaleSettings &settings);
};
