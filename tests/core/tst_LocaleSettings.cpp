/*
 * Checks how LocaleSettings turns a QLocale into date and time formats, separators, designators
 * and day names, and how one shared set of settings is replaced. A data table drives the
 * per-locale checks; the other tests build settings directly or go through setCurrent() and
 * current(). Only the last test touches the shared settings, so the earlier ones don't depend on
 * it.
 */
#include "core/LocaleSettings.h"
#include "support/TestLocales.h"

#include <QTest>

// Qt's own locale data for named locales; the machine's locale plays no part.
class tst_LocaleSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row streams its values in the order of the columns, the locale name first. QTest stores
    // a plain char literal as QString, which matches the column type.
    void fromLocale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortDateFormat");
        QTest::addColumn<QString>("dateSeparator");
        QTest::addColumn<QString>("longTimeFormat");
        QTest::addColumn<QString>("shortTimeFormat");
        QTest::addColumn<QString>("timeSeparator");
        QTest::addColumn<QString>("am");
        QTest::addColumn<QString>("pm");

        QTest::newRow("US: designators become tt, the time zone goes")
            << "en_US" << "M/d/yy" << "/" << "h:mm:ss tt" << "h:mm tt" << ":" << "AM" << "PM";
        QTest::newRow("Germany: 24-hour clock without designators")
            << "de_DE" << "dd.MM.yy" << "." << "HH:mm:ss" << "HH:mm" << ":" << "" << "";
        QTest::newRow("C locale: month names replaced by numbers")
            << "C" << "dd/MM/yyyy" << "/" << "HH:mm:ss" << "HH:mm:ss" << ":" << "" << "";
        QTest::newRow("Finland: dots between the time fields")
            << "fi_FI" << "d.M.yyyy" << "." << "H.mm.ss" << "H.mm" << "." << "" << "";
        QTest::newRow("Albania: the time zone goes with its comma")
            << "sq_AL" << "d.M.yy" << "." << "h:mm:ss tt" << "h:mm tt" << ":" << "e paradites" << "e pasdites";
        QTest::newRow("Catalonia: the time zone goes with its brackets")
            << "ca_ES" << "d/M/yy" << "/" << "H:mm:ss" << "H:mm" << ":" << "" << "";
        // The long format has no colon, yet the time separator is ":", as in the short format. The
        // date separator is the dot alone, without the blank that follows it in "yy. M. d.".
        QTest::newRow("Korea: designator first, literal text kept")
            << "ko_KR" << "yy. M. d." << "." << QString::fromUtf8("tt h시 m분 s초") << "tt h:mm" << ":"
            << QString::fromUtf8("오전") << QString::fromUtf8("오후");
    }

    void fromLocale()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortDateFormat);
        QFETCH(QString, dateSeparator);
        QFETCH(QString, longTimeFormat);
        QFETCH(QString, shortTimeFormat);
        QFETCH(QString, timeSeparator);
        QFETCH(QString, am);
        QFETCH(QString, pm);

        const LocaleSettings settings = LocaleSettings::fromLocale(QLocale(name));
        QCOMPARE(settings.shortDateFormat, shortDateFormat);
        // QCOMPARE needs the same type on both sides, so the separator is turned into a QString to
        // match its column.
        QCOMPARE(QString(settings.dateSeparator), dateSeparator);
        QCOMPARE(settings.longTimeFormat, longTimeFormat);
        QCOMPARE(settings.shortTimeFormat, shortTimeFormat);
        QCOMPARE(QString(settings.timeSeparator), timeSeparator);
        QCOMPARE(settings.timeAMString, am);
        QCOMPARE(settings.timePMString, pm);
    }

    void namesAndSeparators()
    {
        const LocaleSettings us = LocaleSettings::fromLocale(QLocale(QStringLiteral("en_US")));
        // Only day names are compared with TestLocales. Its short dates have four-digit years
        // ("M/d/yyyy"), while fromLocale() gives "M/d/yy" for the same locale.
        QCOMPARE(us.shortDayNames, TestLocales::enUS().shortDayNames);
        QCOMPARE(us.longDayNames, TestLocales::enUS().longDayNames);
        QCOMPARE(us.thousandSeparator, QLatin1Char(','));

        const LocaleSettings german = LocaleSettings::fromLocale(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(german.longDayNames, TestLocales::deDE().longDayNames);
        QCOMPARE(german.thousandSeparator, QLatin1Char('.'));
    }

    void quotedLettersStayLiteral()
    {
        // Bulgarian writes "г." after the year and "ч." after the time.
        const LocaleSettings settings = LocaleSettings::fromLocale(QLocale(QStringLiteral("bg_BG")));
        // The expected formats hold the literal letters bare, with no quote marks around them.
        QCOMPARE(settings.shortDateFormat, QString::fromUtf8("d.MM.yy г."));
        QCOMPARE(settings.shortTimeFormat, QString::fromUtf8("H:mm ч."));
    }

    void setCurrentReplacesTheSettings()
    {
        LocaleSettings::setCurrent(TestLocales::deDE());
        QCOMPARE(LocaleSettings::current().shortDateFormat, QStringLiteral("dd.MM.yyyy"));
        // current() hands out the shared object itself, so an assignment through it must show in
        // the next call. The following setCurrent() must then drop this change too.
        LocaleSettings::current().shortDateFormat = QStringLiteral("yyyy-MM-dd");
        QCOMPARE(LocaleSettings::current().shortDateFormat, QStringLiteral("yyyy-MM-dd"));
        LocaleSettings::setCurrent(TestLocales::enUS());
        QCOMPARE(LocaleSettings::current().shortDateFormat, QStringLiteral("M/d/yyyy"));
    }
};

QTEST_GUILESS_MAIN(tst_LocaleSettings)
#include "tst_LocaleSettings.moc"
