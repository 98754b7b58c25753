/*
 * Tests the conversion of dates, times and large numbers to text and back, mostly in US and German
 * settings. The table-driven tests come in pairs: the function ending in _data fills named
 * columns, and its partner fetches them by the same names once per row. They share the current
 * LocaleSettings and the sandbox clock, so a test must set the locale before it converts. Those
 * that set none at first rely on US settings being current after init().
 */
#include "core/DateFormat.h"
#include "core/Exceptions.h"
#include "core/LocaleSettings.h"
#include "support/TestLocales.h"
#include "support/TestSandbox.h"

#include <QTest>

namespace {

// Any name but "de" gives the US settings, so a misspelt name in a row would go unnoticed here.
LocaleSettings localeNamed(const QString &name)
{
    return name == QLatin1String("de") ? TestLocales::deDE() : TestLocales::enUS();
}

// Adds the time to the day as a fraction. This holds from 30 December 1899, day 0, onwards; for
// earlier, negative days the fraction counts by its size, so adding it would give another moment.
TDateTime moment(int year, int month, int day, int hour, int minute, int second)
{
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

} // namespace

class tst_DateFormat : public QObject {
    Q_OBJECT

    TestSandbox *sandbox = nullptr;

private Q_SLOTS:
    // Runs before each test and each data row. The fixed date matters to the tests of two-digit
    // years, whose meaning depends on the current year.
    void init() { sandbox = new TestSandbox(moment(2024, 3, 15, 12, 0, 0)); }
    void cleanup()
    {
        delete sandbox;
        sandbox = nullptr;
    }

    void formatDateTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        const TDateTime evening = moment(2024, 3, 15, 21, 5, 7);
        QTest::newRow("long day name") << "en" << "dddd" << evening << "Friday";
        QTest::newRow("abbreviated day name") << "en" << "ddd" << evening << "Fri";
        // Both lengths of the day name must come from the locale, not from the language of the
        // system.
        QTest::newRow("German day names") << "de" << "ddd dddd" << evening << "Fr Freitag";
        QTest::newRow("US short date") << "en" << "M/d/yyyy" << evening << "3/15/2024";
        QTest::newRow("two-digit fields") << "en" << "dd.MM.yy" << moment(2005, 1, 2, 0, 0, 0) << "02.01.05";
        QTest::newRow("12-hour long time") << "en" << "h:mm:ss tt" << evening << "9:05:07 PM";
        QTest::newRow("12-hour short time") << "en" << "hh:mm tt" << evening << "09:05 PM";
        // Hour 0 has to appear as 12 on the 12-hour clock, and noon below must stay 12 rather than
        // become 0.
        QTest::newRow("midnight on the 12-hour clock") << "en" << "h:mm tt" << moment(2024, 3, 15, 0, 30, 0) << "12:30 AM";
        QTest::newRow("noon on the 12-hour clock") << "en" << "h:mm tt" << moment(2024, 3, 15, 12, 0, 0) << "12:00 PM";
        // Whether h means the 12-hour or the 24-hour clock depends on a tt elsewhere in the
        // pattern: the same evening is 9 with it and 21 without.
        QTest::newRow("h without designator is the 24-hour clock") << "en" << "h:mm" << evening << "21:05";
        QTest::newRow("H with designator stays on the 24-hour clock") << "en" << "HH:mm tt" << evening << "21:05 PM";
        QTest::newRow("24-hour long time") << "de" << "HH:mm:ss" << moment(2024, 3, 15, 7, 5, 0) << "07:05:00";
        // The doubled apostrophe inside the quotes stands for a single one, and the letters of the
        // quoted words must not be taken for fields. The closing h has no tt with it and so gives
        // 21.
        QTest::newRow("quoted literal text") << "en" << "'day' d 'o''clock' h" << evening << "day 15 o'clock 21";
        QTest::newRow("four-digit year before 1000") << "en" << "yyyy" << EncodeDate(987, 6, 5) << "0987";
        // The whole part, -1, is the day before 30 December 1899. The fraction counts forwards
        // from that day's midnight by its size, so .25 is 06:00 and not 18:00.
        QTest::newRow("date before 1899") << "de" << "dd.MM.yyyy HH:mm" << -1.25 << "29.12.1899 06:00";
    }

    void formatDateTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, text);

        LocaleSettings::setCurrent(localeNamed(locale));
        QCOMPARE(FormatDateTime(pattern, value), text);
    }

    void dateAndTimeToText()
    {
        // The 5th of the 3rd month shows the padding: none in the US text, two digits in the
        // German one.
        const TDateTime evening = moment(2024, 3, 5, 21, 5, 7);
        QCOMPARE(DateToStr(evening), QStringLiteral("3/5/2024"));
        QCOMPARE(TimeToStr(evening), QStringLiteral("9:05:07 PM"));
        LocaleSettings::setCurrent(TestLocales::deDE());
        QCOMPARE(DateToStr(evening), QStringLiteral("05.03.2024"));
        QCOMPARE(TimeToStr(evening), QStringLiteral("21:05:07"));
    }

    void strToDate_data()
    {
        QTest::addColumn<QString>("locale");
        // Replaces the locale's own date pattern, so that the order of the fields can vary while
        // the other settings stay.
        QTest::addColumn<QString>("shortDateFormat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        QTest::newRow("US order") << "en" << "M/d/yyyy" << "3/15/2024" << EncodeDate(2024, 3, 15);
        QTest::newRow("leading zeros") << "en" << "M/d/yyyy" << "03/05/2024" << EncodeDate(2024, 3, 5);
        QTest::newRow("blanks around the fields") << "en" << "M/d/yyyy" << "  3 / 15 /2024 " << EncodeDate(2024, 3, 15);
        QTest::newRow("German order") << "de" << "dd.MM.yyyy" << "15.03.2024" << EncodeDate(2024, 3, 15);
        QTest::newRow("year first") << "en" << "yyyy/MM/dd" << "2024/03/15" << EncodeDate(2024, 3, 15);
        // Day 0 is 30 December 1899, so the day before it is -1.
        QTest::newRow("before 1899") << "de" << "dd.MM.yyyy" << "29.12.1899" << -1.0;
        // This row and the next are the ends of the accepted range; invalidDates_data() has the
        // years just outside it, 0 and 10000.
        QTest::newRow("first day of year 1") << "de" << "dd.MM.yyyy" << "01.01.0001" << -693593.0;
        QTest::newRow("last day of year 9999") << "de" << "dd.MM.yyyy" << "31.12.9999" << 2958465.0;
        // Four digits are taken as they stand. Only shorter years go through the window, where 24
        // would have become 2024.
        QTest::newRow("four digits keep a small year") << "en" << "M/d/yyyy" << "1/1/0024" << EncodeDate(24, 1, 1);
        // In 2024 the window of two-digit years runs from 1974 to 2073.
        QTest::newRow("two-digit year at the start of the window") << "en" << "M/d/yy" << "1/1/74" << EncodeDate(1974, 1, 1);
        // 1973 would lie before the window's first year, 1974, so 73 moves on to 2073.
        QTest::newRow("two-digit year at the end of the window") << "en" << "M/d/yy" << "12/31/73" << EncodeDate(2073, 12, 31);
        // 29 February also proves the century: 2000 is a leap year while 1900 is not, so a wrong
        // guess would be rejected.
        QTest::newRow("two-digit year 00") << "de" << "dd.MM.yy" << "29.02.00" << EncodeDate(2000, 2, 29);
        QTest::newRow("one-digit year") << "en" << "M/d/yyyy" << "3/15/5" << EncodeDate(2005, 3, 15);
        // Between month and year the pattern has a blank where the locale's separator is a slash.
        // This row uses the pattern's text and the next one the separator; both must be accepted.
        QTest::newRow("the format's own text between each two fields") << "en" << "dd/MM yyyy" << "05/03 2024" << EncodeDate(2024, 3, 5);
        QTest::newRow("the date separator in place of the format's text") << "en" << "dd/MM yyyy" << "05/03/2024" << EncodeDate(2024, 3, 5);
        QTest::newRow("literal text before the fields") << "en" << "'le' d/M/yyyy" << "le 5/3/2024" << EncodeDate(2024, 3, 5);
    }

    void strToDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shortDateFormat);
        QFETCH(QString, text);
        QFETCH(double, value);

        // A copy, changed before it is installed, so that the pattern is in force when StrToDate()
        // runs.
        LocaleSettings settings = localeNamed(locale);
        settings.shortDateFormat = shortDateFormat;
        LocaleSettings::setCurrent(settings);
        QCOMPARE(StrToDate(text), value);
    }

    void windowFollowsTheClock()
    {
        // The window begins 50 years before the current year. In 2024 the text 09 would mean 2009;
        // here it must mean 2109, which shows that the year is read from the clock and not fixed.
        sandbox->setNow(moment(2060, 6, 1, 0, 0, 0)); // window 2010 to 2109
        QCOMPARE(StrToDate(QStringLiteral("1/1/10")), EncodeDate(2010, 1, 1));
        QCOMPARE(StrToDate(QStringLiteral("1/1/09")), EncodeDate(2109, 1, 1));
    }

    void invalidDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << "en" << "";
        QTest::newRow("blanks only") << "en" << "   ";
        QTest::newRow("words") << "en" << "tomorrow";
        // 2024 is a leap year, so its February ends on the 29th and the 30th must be refused, not
        // carried over into March.
        QTest::newRow("day that the month does not have") << "en" << "2/30/2024";
        QTest::newRow("29 February of a common year") << "de" << "29.02.2023";
        QTest::newRow("month 13") << "de" << "01.13.2024";
        QTest::newRow("missing year") << "en" << "3/15";
        // The US separator in a German date; the pattern and the locale both ask for a dot.
        QTest::newRow("wrong separator") << "de" << "15/03/2024";
        // The text must be used up completely: a valid date followed by anything more than blanks
        // is an error.
        QTest::newRow("trailing text") << "en" << "3/15/2024 x";
        QTest::newRow("trailing separator") << "en" << "3/15/2024/";
        QTest::newRow("year 0") << "de" << "01.01.0000";
        QTest::newRow("five-digit year") << "de" << "01.01.10000";
        QTest::newRow("sign") << "en" << "-3/15/2024";
    }

    void invalidDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);

        LocaleSettings::setCurrent(localeNamed(locale));
        // StrToDate() must throw. If it returns, QFAIL records the failure and leaves the
        // function; an exception of another type is not caught here and fails the test as well.
        try {
            StrToDate(text);
            QFAIL("no conversion error");
        } catch (const EConvertError &error) {
            // The message quotes the text exactly as given, blanks included: three blanks appear
            // as three blanks between the quotes.
            QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid date").arg(text));
        }
    }

    void dateTextsRoundTrip()
    {
        for (const LocaleSettings &settings : {TestLocales::enUS(), TestLocales::deDE()}) {
            LocaleSettings::setCurrent(settings);
            // The two ends of the range, a day before day 0 and a leap day. Year 1 survives only
            // if it is written as 0001, since a lone 1 would be read back as 2001.
            for (const TDateTime day : {EncodeDate(1, 1, 1), -1.0, EncodeDate(2024, 2, 29), EncodeDate(9999, 12, 31)})
                QCOMPARE(StrToDate(DateToStr(day)), day);
        }
    }

    void textsOfQtLocalesReadBack_data()
    {
        QTest::addColumn<QString>("name");

        // The locale's name serves as the row's name too, so a failure tells which locale broke.
        for (const char *name : {"en_US", "de_DE", "C", "ko_KR", "bg_BG", "ar_EG", "hu_HU", "fi_FI", "kkj_CM", "sq_AL"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void textsOfQtLocalesReadBack()
    {
        // Separators with blanks, invisible direction marks, trailing text, leading designators,
        // two different separators ("dd/MM y") and designators that begin alike ("e paradites").
        QFETCH(QString, name);

        LocaleSettings::setCurrent(LocaleSettings::fromLocale(QLocale(name)));
        // Day and month are both below 13 and differ, so a text read back in the wrong order gives
        // another valid date and fails the comparison.
        const TDateTime day = EncodeDate(2024, 3, 5);
        QCOMPARE(StrToDate(DateToStr(day)), day);
        // Taken from the settings just installed. 21:05 would come back as 9:05 if the designator
        // were lost or misread, and 0:05 as 12:05 if midnight were mishandled.
        const QString shortTime = LocaleSettings::current().shortTimeFormat;
        QCOMPARE(StrToTime(FormatDateTime(shortTime, moment(2024, 3, 5, 21, 5, 0))), EncodeTime(21, 5, 0, 0));
        QCOMPARE(StrToTime(FormatDateTime(shortTime, moment(2024, 3, 5, 0, 5, 0))), EncodeTime(0, 5, 0, 0));
    }

    void strToTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // The expected time in whole seconds since midnight: 21:05 is (21 * 60 + 5) * 60 = 75900.
        QTest::addColumn<int>("seconds");

        QTest::newRow("time field text, PM") << "en" << "09:05 PM" << (21 * 60 + 5) * 60;
        QTest::newRow("time field text, AM") << "en" << "09:05 AM" << (9 * 60 + 5) * 60;
        // Hour 12 is the exception of the 12-hour clock: with AM it counts as 0, and with PM it
        // stays 12 instead of becoming 24.
        QTest::newRow("12:00 AM is midnight") << "en" << "12:00 AM" << 0;
        QTest::newRow("12:00 PM is noon") << "en" << "12:00 PM" << 12 * 3600;
        QTest::newRow("designator in any case") << "en" << "9:05 pm" << (21 * 60 + 5) * 60;
        QTest::newRow("with seconds") << "en" << "9:05:07 PM" << (21 * 60 + 5) * 60 + 7;
        // A time field can hand over blanks where the designator would stand; they must be
        // ignored.
        QTest::newRow("24-hour text with blank designator places") << "de" << "21:05   " << (21 * 60 + 5) * 60;
        // Without a designator the hour is read on the 24-hour clock, even in US settings.
        QTest::newRow("24-hour text in a 12-hour locale") << "en" << "21:05" << (21 * 60 + 5) * 60;
        QTest::newRow("24-hour long time") << "de" << "23:59:59" << 86399;
        QTest::newRow("blanks around the fields") << "de" << " 7 : 05 " << (7 * 60 + 5) * 60;
        QTest::newRow("midnight") << "de" << "00:00" << 0;
    }

    void strToTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, seconds);

        LocaleSettings::setCurrent(localeNamed(locale));
        // Splits the seconds up again: 75900 gives hour 21, minute 1265 % 60 = 5 and second 0.
        QCOMPARE(StrToTime(text), EncodeTime(seconds / 3600, seconds / 60 % 60, seconds % 60, 0));
    }

    void designatorsThatBeginAlike()
    {
        LocaleSettings::setCurrent(LocaleSettings::fromLocale(QLocale(QStringLiteral("sq_AL"))));
        // Both designators begin with "e pa" and part at the next letter, so the parser has to
        // compare beyond the common beginning to tell evening from morning.
        QCOMPARE(StrToTime(QString::fromUtf8("9:05 e pasdites")), EncodeTime(21, 5, 0, 0));
        QCOMPARE(StrToTime(QString::fromUtf8("9:05 e paradites")), EncodeTime(9, 5, 0, 0));
        // Stored by the time field before it kept such locales on the 24-hour clock.
        QCOMPARE(StrToTime(QString::fromUtf8("09:05 e ")), EncodeTime(9, 5, 0, 0));
    }

    void invalidTimes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << "en" << "";
        // What a time field holds when nothing has been typed: the separator alone, without
        // digits.
        QTest::newRow("blank time field") << "en" << "  :     ";
        // Hours end at 23; 24:00 is not accepted as the end of the day.
        QTest::newRow("hour 24") << "de" << "24:00";
        QTest::newRow("minute 60") << "de" << "10:60";
        QTest::newRow("second 60") << "de" << "10:00:60";
        // With a designator the hour must fit the 12-hour clock, although 13:00 alone would be
        // valid.
        QTest::newRow("hour 13 with designator") << "en" << "13:00 PM";
        // Minutes are required, whereas seconds may be left out, as the valid rows above show.
        QTest::newRow("hour only") << "de" << "10";
        QTest::newRow("unknown designator") << "en" << "09:05 XM";
        QTest::newRow("wrong separator") << "de" << "10.30";
        QTest::newRow("three-digit minute") << "de" << "10:030";
    }

    void invalidTimes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);

        LocaleSettings::setCurrent(localeNamed(locale));
        // Works like invalidDates(): a return without an exception is the failure, and the message
        // must repeat the text unchanged.
        try {
            StrToTime(text);
            QFAIL("no conversion error");
        } catch (const EConvertError &error) {
            QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid time").arg(text));
        }
    }

    void formatThousands_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << "en" << 0.0 << "0";
        QTest::newRow("below a thousand") << "en" << 999.0 << "999";
        QTest::newRow("a thousand") << "en" << 1000.0 << "1,000";
        QTest::newRow("millions") << "en" << 1234567.0 << "1,234,567";
        QTest::newRow("German separator") << "de" << 1234567.0 << "1.234.567";
        // Halves go away from zero; rounding to the nearest even number would give 2.
        QTest::newRow("half rounds away from zero") << "en" << 2.5 << "3";
        QTest::newRow("below half rounds down") << "en" << 1234.49 << "1,234";
        QTest::newRow("two thirds of an hour") << "en" << 2.0 / 3 << "1";
        // Away from zero also holds below it: -1234567.5 becomes -1,234,568. The sign takes no
        // part in the grouping.
        QTest::newRow("negative") << "en" << -1234567.5 << "-1,234,568";
        // The result must be a plain 0, without the minus sign of the value it came from.
        QTest::newRow("small negative rounds to zero") << "en" << -0.4 << "0";
        // Far beyond a 32-bit integer, so the conversion must not pass through one.
        QTest::newRow("seconds of ten thousand years") << "en" << 315537897600.0 << "315,537,897,600";
    }

    void formatThousands()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);

        LocaleSettings::setCurrent(localeNamed(locale));
        QCOMPARE(FormatThousands(value), text);
    }

    // A double has 53 bits and would round the value back to 2^63, ending in 808 instead of 809.
    // FormatThousands() therefore has to keep long double throughout, and the test needs a
    // platform where that type is wider than double.
    void formatThousandsKeepsExtendedPrecision()
    {
        // 2^63 + 1 needs the 64-bit significand of long double.
        const long double value = 9223372036854775808.0L + 1;
        QCOMPARE(FormatThousands(value), QStringLiteral("9,223,372,036,854,775,809"));
    }
};

// Needs no windows, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(tst_DateFormat)
#include "tst_DateFormat.moc"
