/*
 * Checks a date entry field that turns typed text into a TDateTime and back, and that offers a
 * calendar to pick from. Text goes in through setText(), through key strokes or through the
 * calendar's signal, and comes out through date() and text(). How text is read depends on the
 * current LocaleSettings, which are shared by the whole process, so a test that needs a certain
 * locale sets it before it makes the field. init() builds a fresh sandbox for each test and
 * cleanup() drops it.
 */
#include "widgets/DateField.h"

#include "core/DateTime.h"
#include "core/LocaleSettings.h"
#include "support/TestLocales.h"
#include "support/TestSandbox.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

class tst_DateField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_sandbox = std::make_unique<TestSandbox>(); }

    // The sandbox goes first, so a failing window check cannot leave it in place for the next
    // test.
    void cleanup()
    {
        m_sandbox.reset();
        verifyNoWindowLeftVisible();
    }

    // The "text" column is what the field shows after reading. A date that was understood comes
    // back with a four-digit year and without outer blanks; anything else keeps the typed text as
    // it was and gives TDateTime(0).
    void readsTypedDates_data()
    {
        QTest::addColumn<LocaleSettings>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TDateTime>("date");
        const LocaleSettings us = TestLocales::enUS();
        const LocaleSettings de = TestLocales::deDE();
        QTest::newRow("four-digit year") << us << "3/15/2024" << "3/15/2024" << EncodeDate(2024, 3, 15);
        // This row and the next pin the turning point for two-digit years: 49 is the last one put
        // in the 2000s, and 50 the first put in the 1900s.
        QTest::newRow("49 means 2049") << us << "1/2/49" << "1/2/2049" << EncodeDate(2049, 1, 2);
        QTest::newRow("50 means 1950") << us << "1/2/50" << "1/2/1950" << EncodeDate(1950, 1, 2);
        // February 29 exists in 2000 but not in 1900, so a wrong century would make this an
        // invalid date and not just a wrong one.
        QTest::newRow("00 means 2000, a leap year") << us << "2/29/00" << "2/29/2000" << EncodeDate(2000, 2, 29);
        QTest::newRow("one-digit year") << us << "7/4/9" << "7/4/2009" << EncodeDate(2009, 7, 4);
        QTest::newRow("surrounding blanks") << us << " 3/15/2024 " << "3/15/2024" << EncodeDate(2024, 3, 15);
        QTest::newRow("day-first order") << de << "15.03.24" << "15.03.2024" << EncodeDate(2024, 3, 15);
        QTest::newRow("a day the month does not have") << us << "2/30/2024" << "2/30/2024" << TDateTime(0);
        QTest::newRow("month 13") << us << "13/1/2024" << "13/1/2024" << TDateTime(0);
        QTest::newRow("another locale's separator") << us << "15.03.2024" << "15.03.2024" << TDateTime(0);
        QTest::newRow("two parts only") << us << "3/15" << "3/15" << TDateTime(0);
        QTest::newRow("letters") << us << "March 15" << "March 15" << TDateTime(0);
        QTest::newRow("empty") << us << "" << "" << TDateTime(0);
    }

    void readsTypedDates()
    {
        QFETCH(LocaleSettings, locale);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(TDateTime, date);
        // Set before the field is constructed, so the field meets this locale from the start.
        LocaleSettings::setCurrent(locale);
        DateField field;
        field.setText(typed);
        QCOMPARE(field.date(), date);
        QCOMPARE(field.text(), text);
    }

    void setDateShowsTheShortDateFormat()
    {
        DateField field;
        // The whole part counts days, 45366 being March 15, 2024, and .75 is the time 18:00. The
        // field drops the time, so date() gives back 45366 exactly.
        field.setDate(45366.75);
        QCOMPARE(field.text(), QStringLiteral("3/15/2024"));
        QCOMPARE(field.date(), TDateTime(45366));
    }

    void leavingTheFieldWidensTheYear()
    {
        DateField field;
        auto *edit = field.findChild<QLineEdit *>();
        QVERIFY(edit);
        // Cleared first, so the typed keys make up the whole text whatever the field starts with.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("12/31/49"));
        // QLineEdit reports the end of editing on Return as well as on losing the focus, so the
        // window need not be shown or activated.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("12/31/2049"));
    }

    void calendarPicksADate()
    {
        DateField field;
        field.setDate(EncodeDate(2024, 3, 15));
        field.show();
        auto *button = field.findChild<QToolButton *>();
        auto *calendar = field.findChild<QCalendarWidget *>();
        QVERIFY(button && calendar);
        button->click();
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 15));

        // Emitting the calendar's own signal stands for a click on a day, without having to find
        // that day's cell on the screen.
        Q_EMIT calendar->clicked(QDate(1950, 1, 1));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(field.text(), QStringLiteral("1/1/1950"));
        QCOMPARE(field.date(), EncodeDate(1950, 1, 1));
        field.hide();
    }

    void calendarCoversTheWholeCalendar()
    {
        DateField field;
        auto *calendar = field.findChild<QCalendarWidget *>();
        QVERIFY(calendar);
        QCOMPARE(calendar->minimumDate(), QDate(1, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(9999, 12, 31));
    }

private:
    std::unique_ptr<TestSandbox> m_sandbox;

    void readsBackItsOwnTextInEveryDateFormat_data()
    {
        QTest::addColumn<QString>("name");
        // Formats with blanks after the separators and with trailing text ("2024. 03. 15.").
        for (const char *name : {"en_US", "de_DE", "hu_HU", "ko_KR", "bg_BG"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void readsBackItsOwnTextInEveryDateFormat()
    {
        QFETCH(QString, name);
        LocaleSettings::setCurrent(LocaleSettings::fromLocale(QLocale(name)));
        DateField field;
        field.setDate(EncodeDate(2024, 3, 15));
        QCOMPARE(field.date(), EncodeDate(2024, 3, 15));
    }
};

QTEST_MAIN(tst_DateField)
#include "tst_DateField.moc"
