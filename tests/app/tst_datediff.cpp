/*
 * Checks how the span between two moments is split into years down to seconds, how whole totals
 * are counted, and how the breakdown is put into words. Qt Test fills a table from each slot
 * ending in _data, then calls the slot of the same name once per row. The span tests pass two day
 * values to computedatediff and compare the filled record through small helpers that turn its
 * fields into lists. The text tests go the other way, building a record from a list, while
 * breakdownTexts chains both steps. A row's values must follow the order and types of its columns,
 * because QFETCH looks them up by name and type.
 */
#include "app/main.h"

#include <QTest>

namespace {

// The value of a calendar moment: before 30 December 1899 the time of day counts away from zero.
TDateTime moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0)
{
    const TDateTime date = EncodeDate(year, month, day);
    const TDateTime time = EncodeTime(hour, minute, second, millisecond);
    // The sign decides the direction: 29 December 1899 06:00 is date -1 and time 0.25, giving
    // -1.25. Adding instead would give -0.75, which stands for another day and hour. Day 0 itself
    // takes the plus branch.
    return date < 0 ? date - time : date + time;
}

// The order must stay that of the "fields" columns and of record(), since the lists are compared
// position by position.
QList<int> breakdown(const TDateDiffRec &rec)
{
    return {rec.years, rec.months, rec.days, rec.hours, rec.minutes, rec.seconds};
}

// totalSeconds, totalMinutes, totalHours, weekends, totalDays
QList<double> totals(const TDateDiffRec &rec)
{
    return {rec.totalSeconds, rec.totalMinutes, rec.totalHours, rec.weekends, rec.totalDays};
}

// Needs six entries, as the indexes are not checked here. The totals and inFuture are not
// assigned, so a test that uses this record must not depend on them.
TDateDiffRec record(const QList<int> &fields)
{
    TDateDiffRec rec;
    rec.years = fields[0];
    rec.months = fields[1];
    rec.days = fields[2];
    rec.hours = fields[3];
    rec.minutes = fields[4];
    rec.seconds = fields[5];
    return rec;
}

} // namespace

class tst_datediff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The two expected lists follow different rules. The breakdown subtracts clock and calendar
    // fields with borrowing, while seconds, minutes and hours are the numeric difference cut to
    // whole units. The day total counts dates: from 31 January 2024 22:00 to 1 March 06:00 are 704
    // hours, or 29 days and 8 hours, yet it is 30.
    void computedatediff_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("inFuture");
        QTest::addColumn<QList<int>>("fields");    // years, months, days, hours, minutes, seconds
        QTest::addColumn<QList<double>>("totals"); // seconds, minutes, hours, weekends, days

        const TDateTime noon = moment(2024, 3, 15, 12);
        QTest::newRow("equal moments") << noon << noon << false << QList<int>{0, 0, 0, 0, 0, 0}
                                       << QList<double>{0, 0, 0, 0, 0};
        QTest::newRow("event one second ahead")
            << noon << moment(2024, 3, 15, 12, 0, 1) << true << QList<int>{0, 0, 0, 0, 0, 1}
            << QList<double>{1, 0, 0, 0, 0};
        // The earlier moment is subtracted from the later one whatever the argument order. Seconds
        // 0 - 59 borrow to give 1, minutes 0 - 1 - 59 borrow to give 0, and hours 12 - 1 - 11
        // leave 0.
        QTest::newRow("event one second behind borrows minutes and hours")
            << noon << moment(2024, 3, 15, 11, 59, 59) << false << QList<int>{0, 0, 0, 0, 0, 1}
            << QList<double>{1, 0, 0, 0, 0};
        // A day borrow adds the length of the earlier moment's month, not of the month before the
        // later one: 1 - 31 + 31 (January) = 1. That is why the common year below has the same
        // breakdown although its totals are a day shorter.
        QTest::newRow("31 January to 1 March in a leap year")
            << moment(2024, 1, 31) << moment(2024, 3, 1) << true << QList<int>{0, 1, 1, 0, 0, 0}
            << QList<double>{2592000, 43200, 720, 4, 30};
        QTest::newRow("31 January to 1 March in a common year")
            << moment(2023, 1, 31) << moment(2023, 3, 1) << true << QList<int>{0, 1, 1, 0, 0, 0}
            << QList<double>{2505600, 41760, 696, 4, 29};
        // The days are 28 - 31 + 31 = 28, and the borrow takes the only month away, so the end of
        // February does not count as a full month after 31 January.
        QTest::newRow("earlier day beyond the later month's length")
            << moment(2023, 1, 31) << moment(2023, 2, 28) << true << QList<int>{0, 0, 28, 0, 0, 0}
            << QList<double>{2419200, 40320, 672, 4, 28};
        QTest::newRow("30 January to 1 March 2023")
            << moment(2023, 1, 30) << moment(2023, 3, 1) << true << QList<int>{0, 1, 2, 0, 0, 0}
            << QList<double>{2592000, 43200, 720, 4, 30};
        // Hours 6 - 22 + 24 = 8 take one from the later day, 1 to 0. The day step then gives 0 -
        // 31 + 31 = 0, which still borrows a month: 2 - 1 = 1. Borrowing in the other order would
        // start from day 1.
        QTest::newRow("hour borrow lowers the later day before the day borrow")
            << moment(2024, 1, 31, 22) << moment(2024, 3, 1, 6) << true << QList<int>{0, 1, 0, 8, 0, 0}
            << QList<double>{2534400, 42240, 704, 4, 30};
        // February supplies the borrow here, so its length shows in the result: 1 - 15 + 28 = 14,
        // against 15 in 2000, when it has 29 days.
        QTest::newRow("15 February to 1 March 1900, a century without leap day")
            << moment(1900, 2, 15) << moment(1900, 3, 1) << true << QList<int>{0, 0, 14, 0, 0, 0}
            << QList<double>{1209600, 20160, 336, 2, 14};
        QTest::newRow("15 February to 1 March 2000, a leap century")
            << moment(2000, 2, 15) << moment(2000, 3, 1) << true << QList<int>{0, 0, 15, 0, 0, 0}
            << QList<double>{1296000, 21600, 360, 2, 15};
        QTest::newRow("15 February to 1 March 2100")
            << moment(2100, 2, 15) << moment(2100, 3, 1) << true << QList<int>{0, 0, 14, 0, 0, 0}
            << QList<double>{1209600, 20160, 336, 2, 14};
        // The totals come from the day values, which do include 29 February 4000, hence 15 days.
        // The breakdown borrows 28 for that month and gets 1 - 15 + 28 = 14.
        QTest::newRow("year 4000 has no 29 February in the month table")
            << moment(4000, 2, 15) << moment(4000, 3, 1) << true << QList<int>{0, 0, 14, 0, 0, 0}
            << QList<double>{1296000, 21600, 360, 2, 15};
        QTest::newRow("29 February 4000 to 1 March 4000 is no day in the breakdown")
            << moment(4000, 2, 29) << moment(4000, 3, 1) << true << QList<int>{0, 0, 0, 0, 0, 0}
            << QList<double>{86400, 1440, 24, 0, 1};
        // The hour borrow lowers the later day to 0, and 0 - 29 + 28 = -1. The negative field is
        // an expected result, which ymdhms has to cope with.
        QTest::newRow("29 February 4000 22:00 to 1 March 06:00 leaves days at -1")
            << moment(4000, 2, 29, 22) << moment(4000, 3, 1, 6) << true << QList<int>{0, 0, -1, 8, 0, 0}
            << QList<double>{28800, 480, 8, 0, 1};
        QTest::newRow("Friday evening to Monday morning passes a weekend")
            << moment(2024, 3, 15, 18) << moment(2024, 3, 18, 9) << true << QList<int>{0, 0, 2, 15, 0, 0}
            << QList<double>{226800, 3780, 63, 1, 3};
        QTest::newRow("Friday evening to Sunday night passes none")
            << moment(2024, 3, 15, 18) << moment(2024, 3, 17, 23) << true << QList<int>{0, 0, 2, 5, 0, 0}
            << QList<double>{190800, 3180, 53, 0, 2};
        // A short span that begins on a Saturday adds no weekend, even though these 48 hours cover
        // both days from midnight to midnight.
        QTest::newRow("Saturday to Monday passes none")
            << moment(2024, 3, 16) << moment(2024, 3, 18) << true << QList<int>{0, 0, 2, 0, 0, 0}
            << QList<double>{172800, 2880, 48, 0, 2};
        QTest::newRow("Friday to the Monday after next passes two")
            << moment(2024, 3, 15, 18) << moment(2024, 3, 25, 9) << true << QList<int>{0, 0, 9, 15, 0, 0}
            << QList<double>{831600, 13860, 231, 2, 10};
        // The dates are 14 days apart, but 335 hours hold only one full week of 168 hours. The
        // weekend count follows the elapsed time here, not the dates.
        QTest::newRow("Monday to Monday an hour short of two weeks passes one")
            << moment(2024, 3, 11, 9) << moment(2024, 3, 25, 8) << true << QList<int>{0, 0, 13, 23, 0, 0}
            << QList<double>{1206000, 20100, 335, 1, 14};
        // The breakdown drops the milliseconds and sees 9:59:59 to 10:00:00, one second. The real
        // span of 0.2 seconds is cut to 0 in the totals.
        QTest::newRow("milliseconds count in the totals only")
            << moment(2024, 3, 15, 9, 59, 59, 900) << moment(2024, 3, 15, 10, 0, 0, 100) << true
            << QList<int>{0, 0, 0, 0, 0, 1} << QList<double>{0, 0, 0, 0, 0};
        // The value for 10:00 lies just below the exact moment; the whole hour still counts.
        QTest::newRow("a whole number of hours counts in full")
            << moment(2024, 3, 16, 9) << moment(2024, 3, 23, 10) << true << QList<int>{0, 0, 7, 1, 0, 0}
            << QList<double>{608400, 10140, 169, 1, 7};
        // Together with the row above this bounds any allowance for float error: it must lift a
        // value just below 169 hours, yet leave one that is a millisecond short at 168.
        QTest::newRow("a span a millisecond short of the hour keeps the lower totals")
            << moment(2024, 3, 16, 9) << moment(2024, 3, 23, 9, 59, 59, 999) << true
            << QList<int>{0, 0, 7, 0, 59, 59} << QList<double>{608399, 10139, 168, 1, 7};
        // The two values fall on either side of a change of the float's exponent, so their plain
        // difference lies just below 14 days.
        QTest::newRow("two whole weeks count as two")
            << moment(1989, 9, 11, 10) << moment(1989, 9, 25, 10) << true << QList<int>{0, 0, 14, 0, 0, 0}
            << QList<double>{1209600, 20160, 336, 2, 14};
        // The value -1.25 is 29 December 1899 06:00, so the clock fields give 18 hours to
        // midnight. The totals use the plain difference of 1.25 days, which is 30 hours. The zero
        // is written 0.0 because an int would not match the double column.
        QTest::newRow("before 30 December 1899 the span is not the time between")
            << 0.0 << -1.25 << false << QList<int>{0, 0, 0, 18, 0, 0} << QList<double>{108000, 1800, 30, 0, 1};
        // Minutes 15 - 30 + 60 = 45, hours 7 - 10 + 24 = 21, days 4 - 20 + 30 (November) = 14,
        // months 2 - 11 + 12 = 3, years 2023 - 2020 = 3. Each borrow has already lowered the next
        // field.
        QTest::newRow("years and months borrow")
            << moment(2020, 11, 20, 10, 30) << moment(2024, 3, 5, 8, 15) << true
            << QList<int>{3, 3, 14, 21, 45, 0} << QList<double>{103758300, 1729305, 28821, 172, 1201};
    }

    void computedatediff()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(bool, inFuture);
        QFETCH(QList<int>, fields);
        QFETCH(QList<double>, totals);

        TDateDiffRec rec;
        TfrmMain::computedatediff(rec, first, second);
        QCOMPARE(rec.inFuture, inFuture);
        QCOMPARE(breakdown(rec), fields);
        // The local variable from QFETCH hides the helper of the same name, so the call needs the
        // leading colons.
        QCOMPARE(::totals(rec), totals);

        // Swapping the moments changes the direction only.
        TDateDiffRec swapped;
        TfrmMain::computedatediff(swapped, second, first);
        // Equal moments are not in the future in either order, so !inFuture alone would wrongly
        // expect true for them.
        QCOMPARE(swapped.inFuture, first != second && !inFuture);
        QCOMPARE(breakdown(swapped), fields);
        QCOMPARE(::totals(swapped), totals);
    }

    void everyFieldIsSet()
    {
        TDateDiffRec rec;
        // The expected results are all zero or false, so the record starts with other values. A
        // field that computedatediff left untouched, for instance on an early return for equal
        // moments, would still show 99.
        rec.years = rec.months = rec.days = rec.hours = rec.minutes = rec.seconds = 99;
        rec.totalSeconds = rec.totalMinutes = rec.totalHours = rec.weekends = rec.totalDays = 99;
        rec.inFuture = true;
        TfrmMain::computedatediff(rec, moment(2024, 3, 15, 12), moment(2024, 3, 15, 12));
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        QCOMPARE(breakdown(rec), (QList<int>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(totals(rec), (QList<double>{0, 0, 0, 0, 0}));
        QVERIFY(!rec.inFuture);
    }

    void momentsBeforeYearOneStayInTheMonthTable()
    {
        // Both decode as year, month and day 0, so the breakdown means nothing; but the hour borrow
        // asks for the length of month 0, which must not read outside the table (the sanitizer
        // watches).
        const TDateTime earlier = moment(1, 1, 1) - 10.5; // 12:00
        const TDateTime later = moment(1, 1, 1) - 10.25;  // 06:00, a greater value
        TDateDiffRec rec;
        TfrmMain::computedatediff(rec, earlier, later);
        QVERIFY(rec.inFuture);
        // The clock fields give 6 - 12 + 24 = 18 hours, while the values differ by 0.25 days, the
        // 6 hours expected below.
        QCOMPARE(rec.hours, 18);
        QCOMPARE(rec.totalHours, 6.0);
    }

    // Each part above zero is written with its unit and a trailing blank, except the seconds,
    // which end the text. The separate seconds number and word are expected in every row, and the
    // word stays unabbreviated.
    void ymdhms_data()
    {
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("abbreviated");
        QTest::addColumn<bool>("secondsLeftOut");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("secondsNumber");
        QTest::addColumn<QString>("secondsWord");

        const QList<int> counting{1, 2, 3, 4, 5, 6};
        const QList<int> ones{1, 1, 1, 1, 1, 1};
        const QList<int> nothing{0, 0, 0, 0, 0, 0};
        QTest::newRow("full with seconds")
            << counting << false << false << "1 year 2 months 3 days 4 hours 5 minutes 6 seconds" << "6" << "seconds";
        QTest::newRow("full without seconds ends in a blank")
            << counting << false << true << "1 year 2 months 3 days 4 hours 5 minutes " << "6" << "seconds";
        QTest::newRow("abbreviated with seconds")
            << counting << true << false << "1 yr 2 mos 3 dys 4 hrs 5 mins 6 secs" << "6" << "seconds";
        QTest::newRow("abbreviated without seconds")
            << counting << true << true << "1 yr 2 mos 3 dys 4 hrs 5 mins " << "6" << "seconds";
        QTest::newRow("full singulars") << ones << false << false << "1 year 1 month 1 day 1 hour 1 minute 1 second"
                                        << "1" << "second";
        QTest::newRow("abbreviated singulars") << ones << true << false << "1 yr 1 mo 1 dy 1 hr 1 min 1 sec" << "1"
                                               << "second";
        QTest::newRow("only days, abbreviated, no seconds part follows")
            << QList<int>{0, 0, 2, 0, 0, 0} << true << false << "2 dys " << "0" << "seconds";
        // No "0 seconds" is written even when seconds are wanted, so a caller gets an empty text
        // for equal moments. Only the separate number and word report the zero.
        QTest::newRow("nothing gives the empty text") << nothing << false << false << "" << "0" << "seconds";
        QTest::newRow("nothing abbreviated") << nothing << true << true << "" << "0" << "seconds";
        QTest::newRow("a field below 1 is left out")
            << QList<int>{0, 0, -1, 8, 0, 0} << false << false << "8 hours " << "0" << "seconds";
        QTest::newRow("only seconds, left out") << QList<int>{0, 0, 0, 0, 0, 1} << false << true << "" << "1"
                                                << "second";
    }

    void ymdhms()
    {
        QFETCH(QList<int>, fields);
        QFETCH(bool, abbreviated);
        QFETCH(bool, secondsLeftOut);
        QFETCH(QString, text);
        QFETCH(QString, secondsNumber);
        QFETCH(QString, secondsWord);

        // Both outputs start with a value no row expects, so they must be overwritten even when
        // the text leaves the seconds out or is empty.
        QString number = QStringLiteral("stale");
        QString word = QStringLiteral("stale");
        QCOMPARE(TfrmMain::ymdhms(record(fields), abbreviated, number, word, secondsLeftOut), text);
        QCOMPARE(number, secondsNumber);
        QCOMPARE(word, secondsWord);
    }

    void breakdownTexts_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("abbreviated");

        QTest::newRow("one second") << moment(2024, 3, 15, 12) << moment(2024, 3, 15, 12, 0, 1) << "1 second"
                                    << "1 sec";
        QTest::newRow("a month and a day") << moment(2024, 1, 31) << moment(2024, 3, 1) << "1 month 1 day "
                                           << "1 mo 1 dy ";
        QTest::newRow("28 days") << moment(2023, 1, 31) << moment(2023, 2, 28) << "28 days " << "28 dys ";
        QTest::newRow("a month and eight hours") << moment(2024, 1, 31, 22) << moment(2024, 3, 1, 6)
                                                 << "1 month 8 hours " << "1 mo 8 hrs ";
        // The -1 in the day field disappears from the text, leaving the 8 hours that really lie
        // between the two moments.
        QTest::newRow("year 4000, days below zero") << moment(4000, 2, 29, 22) << moment(4000, 3, 1, 6)
                                                    << "8 hours " << "8 hrs ";
        QTest::newRow("before 1899") << 0.0 << -1.25 << "18 hours " << "18 hrs ";
    }

    void breakdownTexts()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QString, full);
        QFETCH(QString, abbreviated);

        TDateDiffRec rec;
        TfrmMain::computedatediff(rec, first, second);
        QString number;
        QString word;
        QCOMPARE(TfrmMain::ymdhms(rec, false, number, word, false), full);
        QCOMPARE(TfrmMain::ymdhms(rec, true, number, word, false), abbreviated);
    }

    void iplural_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("suffix");

        QTest::newRow("one") << 1 << "";
        QTest::newRow("zero") << 0 << "s";
        QTest::newRow("two") << 2 << "s";
        // The suffix is dropped for exactly 1, so the sign matters: -1 takes the plural.
        QTest::newRow("minus one") << -1 << "s";
    }

    void iplural()
    {
        QFETCH(int, value);
        QFETCH(QString, suffix);
        QCOMPARE(TfrmMain::iplural(value), suffix);
    }

    void dplural_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("suffix");

        QTest::newRow("one") << 1.0 << "";
        // Values from 1 up to but not including 2 count as singular, so the fraction is cut off,
        // not rounded. Rounding would turn 1.5 and 1.9999 into 2 and add the "s".
        QTest::newRow("one and a half") << 1.5 << "";
        QTest::newRow("just below two") << 1.9999 << "";
        QTest::newRow("two thirds") << 0.67 << "s";
        QTest::newRow("two") << 2.0 << "s";
        QTest::newRow("minus one and a half") << -1.5 << "s";
        QTest::newRow("zero") << 0.0 << "s";
    }

    void dplural()
    {
        QFETCH(double, value);
        QFETCH(QString, suffix);
        QCOMPARE(TfrmMain::dplural(value), suffix);
    }

    void isLeapYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");

        QTest::newRow("1900, a century") << 1900 << false;
        QTest::newRow("2000, divisible by 400") << 2000 << true;
        QTest::newRow("2023") << 2023 << false;
        QTest::newRow("2024") << 2024 << true;
        QTest::newRow("2100, a century") << 2100 << false;
        // This extra exception to the 400-year rule is what gives February 4000 its 28 days in the
        // breakdown. EncodeDate still accepts 29 February of that year.
        QTest::newRow("4000, divisible by 4000") << 4000 << false;
        QTest::newRow("8000, divisible by 4000") << 8000 << false;
        QTest::newRow("4400, divisible by 400") << 4400 << true;
    }

    void isLeapYear()
    {
        QFETCH(int, year);
        QFETCH(bool, leap);
        // Inside the class the plain name means this test slot, so the colons are needed to reach
        // the free function.
        QCOMPARE(::isLeapYear(year), leap);
    }
};

// No QApplication is created, which is enough while the tests call static functions only. A test
// that constructs a TfrmMain window would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_datediff)
#include "tst_datediff.moc"
