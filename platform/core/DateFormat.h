#pragma once

#include "core/DateTime.h"

#include <QString>

#include <optional>

// Formatting and parsing under LocaleSettings::current().

// The moment in the pattern language described in LocaleSettings.h.
QString FormatDateTime(const QString &pattern, TDateTime value);

// The date in the short date format; the time of day in the long time format.
QString DateToStr(TDateTime value);
QString TimeToStr(TDateTime value);

// Day, month and year in the order of the short date format, separated by the format's own text
// between them or by the date separator; blanks around the fields and the literal text before and
// after them are accepted.
// A year of one or two digits is placed in the hundred years that begin fifty years before the
// current year (by Now()). Raises EConvertError "'%s' is not a valid date".
TDateTime StrToDate(const QString &text);

// The same reading without raising, with one- and two-digit years placed in the hundred years
// that begin with the given year.
std::optional<TDateTime> ReadDate(const QString &text, int firstYearOfTwoDigitYears);
// The first year of the hundred in which StrToDate places a one- or two-digit year at `now`.
int twoDigitYearsFrom(TDateTime now);

// Hour and minute, optional seconds, optional AM/PM designator before or after them (the locale's
// or "AM"/"PM", in any case; 12:00 AM is midnight, 12:00 PM noon); reads the 8-character
// "hh:mm tt" texts of the time field, blanks in the designator places included.
// Raises EConvertError "'%s' is not a valid time".
TDateTime StrToTime(const QString &text);
// The same reading without raising.
std::optional<TDateTime> ReadTime(const QString &text);

// An AM or PM designator as the time field's two places show it: cut or padded to two characters.
QString designatorInTwoPlaces(const QString &designator);

// "%.0n": rounded to the nearest whole number (halves away from zero), no decimals, thousands
// separated by the locale's thousands separator (1,234,567; -1,234,568 for -1234567.5).
QString FormatThousands(long double value);

// Blanks and invisible formatting marks (zero-width spaces and joiners, byte-order marks, the
// right-to-left mark of Arabic dates): nothing a reader could see. The parsers skip them around
// fields, so they never serve as a separator.
bool isBlankOrInvisible(QChar c);
