/*
 * Checks the conversions between calendar dates, clock times and a TDateTime, whose whole part
 * counts days from 30 December 1899 and whose fraction is the time of day. Table-driven checks
 * come in pairs: a function ending in _data fills the rows, QTest runs its namesake once for each
 * row, and QFETCH must ask for a column by the same name and type. Decoding is checked against
 * fixed numbers as well as against encoding, so a mistake made alike in both directions still
 * shows.
 */
#include "core/DateTime.h"
#include "core/Exceptions.h"

#include <QTest>

class tst_DateTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodeDate_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("value");

        QTest::newRow("day 0 is 30 December 1899") << 1899 << 12 << 30 << 0.0;
        QTest::newRow("the day before is -1") << 1899 << 12 << 29 << -1.0;
        QTest::newRow("31 December 1899") << 1899 << 12 << 31 << 1.0;
        QTest::newRow("1 January 1900") << 1900 << 1 << 1 << 2.0;
        // January and February 1900 add 31 + 28 days to 2, which makes 61; a 29 February 1900
        // would have made it 62.
        QTest::newRow("1 March 1900 after a common February") << 1900 << 3 << 1 << 61.0;
        QTest::newRow("15 March 2024") << 2024 << 3 << 15 << 45366.0;
        QTest::newRow("29 February 2000") << 2000 << 2 << 29 << 36585.0;
        // This row and the next are the two ends of the accepted range; invalidDates_data() holds
        // the refused years 0 and 10000 just beyond them.
        QTest::newRow("first day of year 1") << 1 << 1 << 1 << -693593.0;
        QTest::newRow("last day of year 9999") << 9999 << 12 << 31 << 2958465.0;
    }

    void encodeDate()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, value);

        QCOMPARE(EncodeDate(year, month, day), value);

        const CivilDate date = decodedDate(value);
        QCOMPARE(date.year, year);
        QCOMPARE(date.month, month);
        QCOMPARE(date.day, day);
    }

    // Tries the day numbers 1 to 31 in each month and leaves it to TryEncodeDate() to refuse those
    // a month lacks. The expected value grows only for accepted dates, so a real day that is
    // refused throws off the next comparison: were 29 February 2000 refused, 1 March would encode
    // to 36586 against an expected 36585.
    void everyDayRoundTrips()
    {
        // Walks a few centuries across 1899 and the leap-year rules of 1900, 2000 and 2100.
        TDateTime expected = EncodeDate(1800, 1, 1);
        for (int year = 1800; year <= 2200; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 31; ++day) {
                    TDateTime value = 0;
                    if (!TryEncodeDate(year, month, day, value))
                        continue;
                    QCOMPARE(value, expected);
                    const CivilDate date = decodedDate(value);
                    QVERIFY(date.year == year && date.month == month && date.day == day);
                    expected += 1;
                }
            }
        }
    }

    void invalidDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");

        QTest::newRow("year 0") << 0 << 1 << 1;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
        QTest::newRow("month 0") << 2024 << 0 << 1;
        QTest::newRow("month 13") << 2024 << 13 << 1;
        QTest::newRow("day 0") << 2024 << 1 << 0;
        QTest::newRow("31 April") << 2024 << 4 << 31;
        QTest::newRow("29 February 1900") << 1900 << 2 << 29;
        QTest::newRow("29 February 2023") << 2023 << 2 << 29;
    }

    void invalidDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);

        // A marker that a refused date may not touch: TryEncodeDate() must leave its output alone
        // when it returns false.
        TDateTime value = 123;
        QVERIFY(!TryEncodeDate(year, month, day, value));
        QCOMPARE(value, 123.0);
        QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeDate(year, month, day));
    }

    // The difference is 1 only if 29 February is a real day directly before 1 March. Were the year
    // taken as common, EncodeDate() would throw EConvertError instead.
    void leapDayOfYear4000Exists()
    {
        QCOMPARE(EncodeDate(4000, 3, 1) - EncodeDate(4000, 2, 29), 1.0);
    }

    void encodeTime_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("millisecond");
        QTest::addColumn<double>("value");

        QTest::newRow("midnight") << 0 << 0 << 0 << 0 << 0.0;
        QTest::newRow("six o'clock") << 6 << 0 << 0 << 0 << 0.25;
        QTest::newRow("noon") << 12 << 0 << 0 << 0 << 0.5;
        QTest::newRow("one millisecond") << 0 << 0 << 0 << 1 << 1.0 / 86400000;
        QTest::newRow("last millisecond") << 23 << 59 << 59 << 999 << 86399999.0 / 86400000;
    }

    void encodeTime()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(int, millisecond);
        QFETCH(double, value);

        QCOMPARE(EncodeTime(hour, minute, second, millisecond), value);

        // Near 45366 a double moves in steps of 2^-37 day, about 0.0006 milliseconds, so adding
        // the date disturbs the fraction slightly. decodedTime() has to round to the nearest
        // millisecond; cutting off could give 998 for 999.
        const ClockTime time = decodedTime(EncodeDate(2024, 3, 15) + value);
        QVERIFY(time.hour == hour && time.minute == minute && time.second == second
                && time.millisecond == millisecond);
    }

    void invalidTimes_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("millisecond");

        QTest::newRow("hour 24") << 24 << 0 << 0 << 0;
        QTest::newRow("minute 60") << 10 << 60 << 0 << 0;
        QTest::newRow("second 60") << 10 << 0 << 60 << 0;
        QTest::newRow("millisecond 1000") << 10 << 0 << 0 << 1000;
        QTest::newRow("negative hour") << -1 << 0 << 0 << 0;
    }

    void invalidTimes()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(int, millisecond);

        TDateTime value = 0;
        QVERIFY(!TryEncodeTime(hour, minute, second, millisecond, value));
        QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeTime(hour, minute, second, millisecond));
    }

    void decodeRoundsToMilliseconds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QList<int>>("fields"); // year, month, day, hour, minute, second, millisecond

        // The carry has to reach the date: 86399999.6 milliseconds round to 86400000, a whole day,
        // so decodedDate() must give the 31st while decodedTime() gives midnight.
        QTest::newRow("23:59:59.9996 rounds into the next day")
            << 86399999.6 / 86400000 << QList<int>{1899, 12, 31, 0, 0, 0, 0};
        QTest::newRow("23:59:59.9994 stays on its day")
            << 86399999.4 / 86400000 << QList<int>{1899, 12, 30, 23, 59, 59, 999};
        QTest::newRow("a hair before midnight of 16 March 2024")
            << EncodeDate(2024, 3, 16) - 1e-10 << QList<int>{2024, 3, 16, 0, 0, 0, 0};
        // 1/2048 of a day is exactly 42187.5 milliseconds.
        QTest::newRow("an exact half millisecond rounds up")
            << EncodeDate(2024, 3, 15) + 1.0 / 2048 << QList<int>{2024, 3, 15, 0, 0, 42, 188};
        // The day is -1 and the size of the fraction is the time, so 42187.5 milliseconds become
        // 42188 here as well, although the value itself thereby moves away from zero.
        QTest::newRow("an exact half millisecond before 1899 rounds up too")
            << -1 - 1.0 / 2048 << QList<int>{1899, 12, 29, 0, 0, 42, 188};
    }

    void decodeRoundsToMilliseconds()
    {
        QFETCH(double, value);
        QFETCH(QList<int>, fields);

        QCOMPARE(decoded(value), fields);
    }

    void negativeValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<int>("dayOfWeek");

        // Below zero the fraction still counts forward from midnight: -1.25 is day -1 plus 0.25 of
        // a day, not a quarter day before day -1. Hence -0.75 means the same moment as 0.75.
        QTest::newRow("-1.25 is 29 December 1899 06:00") << -1.25 << QList<int>{1899, 12, 29, 6, 0, 0, 0} << 6;
        QTest::newRow("-0.75 is 30 December 1899 18:00") << -0.75 << QList<int>{1899, 12, 30, 18, 0, 0, 0} << 7;
        QTest::newRow("-2 is 28 December 1899") << -2.0 << QList<int>{1899, 12, 28, 0, 0, 0, 0} << 5;
        QTest::newRow("a time rounding to a whole day moves away from zero")
            << -1 - 86399999.7 / 86400000 << QList<int>{1899, 12, 28, 0, 0, 0, 0} << 5;
        QTest::newRow("1 January of year 1, noon") << -693593.5 << QList<int>{1, 1, 1, 12, 0, 0, 0} << 2;
        // Only the date and time fields turn to zeros; DayOfWeek() goes on counting and gives
        // Sunday, the day before Monday 1 January of year 1.
        QTest::newRow("before year 1 decodes to zeros") << -693594.0 << QList<int>{0, 0, 0, 0, 0, 0, 0} << 1;
    }

    void negativeValues()
    {
        QFETCH(double, value);
        QFETCH(QList<int>, fields);
        QFETCH(int, dayOfWeek);

        QCOMPARE(decoded(value), fields);
        QCOMPARE(DayOfWeek(value), dayOfWeek);
    }

    void dayOfWeek_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("dayOfWeek");

        // Weekdays run from 1 for Sunday to 7 for Saturday.
        QTest::newRow("30 December 1899 was a Saturday") << 0.0 << 7;
        QTest::newRow("31 December 1899 was a Sunday") << 1.0 << 1;
        QTest::newRow("15 March 2024 is a Friday") << EncodeDate(2024, 3, 15) + 0.99 << 6;
        QTest::newRow("the last millisecond of Friday rounds into Saturday")
            << EncodeDate(2024, 3, 15) + 86399999.6 / 86400000 << 7;
        QTest::newRow("1 January of year 1 was a Monday") << EncodeDate(1, 1, 1) << 2;
        QTest::newRow("31 December 9999 is a Friday") << EncodeDate(9999, 12, 31) << 6;
    }

    void dayOfWeek()
    {
        QFETCH(double, value);
        QFETCH(int, dayOfWeek);

        QCOMPARE(DayOfWeek(value), dayOfWeek);
    }

private:
    // Decodes date and time from the same value in two separate calls, so a comparison fails when
    // only one of them carries a time that rounds up to midnight.
    static QList<int> decoded(TDateTime value)
    {
        const CivilDate date = decodedDate(value);
        const ClockTime time = decodedTime(value);
        return {date.year, date.month, date.day, time.hour, time.minute, time.second, time.millisecond};
    }
};

QTEST_GUILESS_MAIN(tst_DateTime)
#include "tst_DateTime.moc"
