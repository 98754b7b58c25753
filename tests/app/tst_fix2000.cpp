/*
 * Checks that a short date format with a two-digit year is widened to four digits, and that other
 * formats stay as they are. The position search is tested alone, then fix2000 on a window, then
 * the widening done while a window is constructed. The format lives in the shared current
 * LocaleSettings, so each test sets it before use.
 */
#include "app/main.h"

#include "core/LocaleSettings.h"
#include "support/TestSandbox.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QTest>

class tst_fix2000 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row.
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void twoDigitYearPos_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("position");

        // Positions count from 1, so 0 can mean no two-digit year and -1 a four-digit one.
        QTest::newRow("US two-digit year") << "M/d/yy" << 5;
        QTest::newRow("German two-digit year") << "dd.MM.yy" << 7;
        QTest::newRow("year first") << "yy/MM/dd" << 1;
        QTest::newRow("four-digit year") << "dd/MM/yyyy" << -1;
        QTest::newRow("four-digit year first") << "yyyy-MM-dd" << -1;
        QTest::newRow("yyyy anywhere wins over an earlier yy") << "yy yyyy" << -1;
        QTest::newRow("single y") << "d/M/y" << 0;
        QTest::newRow("capitals are not recognised") << "DD/MM/YY" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void twoDigitYearPos()
    {
        QFETCH(QString, format);
        QFETCH(int, position);
        QCOMPARE(::twoDigitYearPos(format), position);
    }

    void widensTheShortDateFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("widened");

        QTest::newRow("M/d/yy") << "M/d/yy" << "M/d/yyyy";
        QTest::newRow("dd.MM.yy") << "dd.MM.yy" << "dd.MM.yyyy";
        QTest::newRow("yy/MM/dd") << "yy/MM/dd" << "yyyy/MM/dd";
        QTest::newRow("yyyy-MM-dd unchanged") << "yyyy-MM-dd" << "yyyy-MM-dd";
        QTest::newRow("dd/MM/yyyy unchanged") << "dd/MM/yyyy" << "dd/MM/yyyy";
        QTest::newRow("single y unchanged") << "d/M/y" << "d/M/y";
        QTest::newRow("YY unchanged") << "DD/MM/YY" << "DD/MM/YY";
    }

    void widensTheShortDateFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, widened);

        TestSandbox sandbox;
        TfrmMain window;
        // Set after the window exists, because its construction already widens the format and
        // would leave fix2000 nothing to do.
        LocaleSettings::current().shortDateFormat = format;
        window.fix2000();
        QCOMPARE(LocaleSettings::current().shortDateFormat, widened);
        // A second call must change nothing: "yyyy" also contains "yy" and must not grow again.
        window.fix2000();
        QCOMPARE(LocaleSettings::current().shortDateFormat, widened);
    }

    void startUpWidensTheLocaleFormat()
    {
        TestSandbox sandbox;
        LocaleSettings::current().shortDateFormat = QStringLiteral("dd.MM.yy");
        TfrmMain window;
        QCOMPARE(LocaleSettings::current().shortDateFormat, QStringLiteral("dd.MM.yyyy"));
    }
};

QTEST_MAIN(tst_fix2000)
#include "tst_fix2000.moc"
