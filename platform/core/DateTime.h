#pragma once

#include <QtGlobal>

// A moment as days since 30 December 1899: the integer part is the day, the fraction the time of day.
// Moments before that day are negative, with the fraction's magnitude as the time of day
// (29 December 1899 06:00 is -1.25). Calendar: proleptic Gregorian, years 1 to 9999.
using TDateTime = double;

// The value of a calendar date at midnight; raises EConvertError for a date outside years 1 to 9999
// or a day that the month does not have.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime &result);

// The fraction of a day for a time of day; raises EConvertError outside 00:00:00.000 to 23:59:59.999.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result);

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Both decode the moment rounded to the nearest millisecond (23:59:59.9996 is midnight of the next
// day). A moment before 1 January of year 1 or after 31 December 9999 gives year, month and day 0.
CivilDate decodedDate(TDateTime value);
ClockTime decodedTime(TDateTime value);

// 1 = Sunday ... 7 = Saturday, of the rounded moment's day.
int DayOfWeek(TDateTime value);
