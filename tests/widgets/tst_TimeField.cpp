/*
 * Tests a field that shows a time in eight places, such as "09:05 PM", or "21:05   " on the
 * 24-hour clock. Values go in through setAsDateTime(), setAsString() or typed keys, and the tests
 * read back the text, the value and whether it counts as valid. A test that depends on a locale
 * sets it before it creates the field. A value is a day count with the time as its fraction, so
 * 0.5 is noon and 0 is midnight. init() makes a fresh sandbox for each data row, and cleanup()
 * removes it.
 */
#include "widgets/TimeField.h"

#include "core/DateFormat.h"
#include "core/DateTime.h"
#include "core/LocaleSettings.h"
#include "support/TestLocales.h"
#include "support/TestSandbox.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A 24-hour locale in which only the separator is changed, to show that the field takes it from
// the settings and has no fixed colon.
LocaleSettings dottedTwentyFourHour()
{
    LocaleSettings settings = TestLocales::deDE();
    settings.timeSeparator = QLatin1Char('.');
    return settings;
}

} // namespace

class tst_TimeField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_sandbox = std::make_unique<TestSandbox>(); }

    void cleanup()
    {
        // The sandbox goes first, so it is already gone if the window check fails.
        m_sandbox.reset();
        verifyNoWindowLeftVisible();
    }

    void textOfValue_data()
    {
        QTest::addColumn<LocaleSettings>("locale");
        QTest::addColumn<TDateTime>("value");
        QTest::addColumn<QString>("text");
        // A whole number is a date at midnight. It is added to a time below to show that the field
        // uses only the fraction.
        const TDateTime day = 45366;
        // Zero is a real time here and not an empty field, so it has to show as 12:00 AM.
        QTest::newRow("midnight shows as 12 AM") << TestLocales::enUS() << TDateTime(0) << "12:00 AM";
        QTest::newRow("noon shows as 12 PM") << TestLocales::enUS() << 0.5 << "12:00 PM";
        // The seconds are not shown and do not round the minute up: 21:05:30 still reads 09:05.
        QTest::newRow("evening with seconds") << TestLocales::enUS() << EncodeTime(21, 5, 30, 0) << "09:05 PM";
        QTest::newRow("morning hour gets its leading zero") << TestLocales::enUS() << EncodeTime(9, 5, 0, 0) << "09:05 AM";
        QTest::newRow("date part is dropped") << TestLocales::enUS() << day + EncodeTime(23, 59, 59, 0) << "11:59 PM";
        QTest::newRow("24-hour clock leaves the designator places blank") << TestLocales::deDE() << EncodeTime(21, 5, 0, 0) << "21:05   ";
        QTest::newRow("24-hour midnight") << TestLocales::deDE() << TDateTime(0) << "00:00   ";
        QTest::newRow("the locale's separator replaces the colon") << dottedTwentyFourHour() << EncodeTime(7, 45, 0, 0) << "07.45   ";
    }

    void textOfValue()
    {
        QFETCH(LocaleSettings, locale);
        QFETCH(TDateTime, value);
        QFETCH(QString, text);
        // The locale has to be current before the field is created on the next line.
        LocaleSettings::setCurrent(locale);
        TimeField field;
        field.setAsDateTime(value);
        QCOMPARE(field.asString(), text);
        // The length is the same on both clocks: five places for the time, a blank, and two for
        // the designator, which are blank on the 24-hour clock.
        QCOMPARE(field.asString().length(), 8);
        QVERIFY(field.hasValidTime());
    }

    void valueKeepsWholeSecondsOnly_data()
    {
        QTest::addColumn<TDateTime>("given");
        QTest::addColumn<TDateTime>("kept");
        QTest::newRow("seconds are kept") << EncodeTime(9, 5, 30, 0) << EncodeTime(9, 5, 30, 0);
        // 400 milliseconds are cut off.
        QTest::newRow("milliseconds are dropped") << EncodeTime(9, 5, 30, 400) << EncodeTime(9, 5, 30, 0);
        QTest::newRow("date is dropped") << 45366 + EncodeTime(18, 0, 1, 0) << EncodeTime(18, 0, 1, 0);
        // The last second must stay on this day and not turn into 24:00 or midnight.
        QTest::newRow("last second of the day") << EncodeTime(23, 59, 59, 0) << EncodeTime(23, 59, 59, 0);
    }

    void valueKeepsWholeSecondsOnly()
    {
        QFETCH(TDateTime, given);
        QFETCH(TDateTime, kept);
        TimeField field;
        field.setAsDateTime(given);
        // The value keeps the seconds although the text has no place for them.
        QCOMPARE(field.asDateTime(), kept);
    }

    void readsTimeText_data()
    {
        QTest::addColumn<LocaleSettings>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<TDateTime>("value");
        QTest::addColumn<QString>("shown");
        const LocaleSettings us = TestLocales::enUS();
        const LocaleSettings de = TestLocales::deDE();
        // Two blank hour places, the separator and five more blanks make eight, the look of a
        // field without a valid time.
        const QString none = QStringLiteral("  :     ");
        QTest::newRow("evening") << us << "09:05 PM" << true << EncodeTime(21, 5, 0, 0) << "09:05 PM";
        QTest::newRow("midnight reads as 0") << us << "12:00 AM" << true << TDateTime(0) << "12:00 AM";
        QTest::newRow("noon") << us << "12:30 PM" << true << EncodeTime(12, 30, 0, 0) << "12:30 PM";
        // Case does not matter on reading, but the field then shows the designator the way the
        // locale writes it.
        QTest::newRow("designator in lower case") << us << "09:05 pm" << true << EncodeTime(21, 5, 0, 0) << "09:05 PM";
        // Texts that the list reads as times (written by hand into the store) read as the list reads them.
        QTest::newRow("hour without its leading zero") << us << "9:05 AM" << true << EncodeTime(9, 5, 0, 0) << "09:05 AM";
        QTest::newRow("trailing blank") << us << "09:05 PM " << true << EncodeTime(21, 5, 0, 0) << "09:05 PM";
        QTest::newRow("24-hour text in a 12-hour locale") << us << "21:05" << true << EncodeTime(21, 5, 0, 0) << "09:05 PM";
        // Hour 00 is accepted although a 12-hour clock has no such hour, and it is shown as 12.
        QTest::newRow("hour 00 with AM") << us << "00:10 AM" << true << EncodeTime(0, 10, 0, 0) << "12:10 AM";
        QTest::newRow("with seconds, which are kept") << us << "9:05:30 PM" << true << EncodeTime(21, 5, 30, 0) << "09:05 PM";
        // The designator is used to work out the hour, 9 PM becoming 21, and is then left out of
        // the 24-hour text.
        QTest::newRow("designator on the 24-hour clock") << de << "09:05 PM" << true << EncodeTime(21, 5, 0, 0) << "21:05   ";
        QTest::newRow("empty") << us << "" << false << TDateTime(0) << none;
        // Thirteen is refused together with a designator, while 21:05 without one is read as
        // 24-hour time in the same locale.
        QTest::newRow("hour 13 on the 12-hour clock") << us << "13:00 PM" << false << TDateTime(0) << none;
        QTest::newRow("minute 60") << us << "09:60 AM" << false << TDateTime(0) << none;
        QTest::newRow("unknown designator") << us << "09:05 XM" << false << TDateTime(0) << none;
        QTest::newRow("24-hour evening") << de << "21:05   " << true << EncodeTime(21, 5, 0, 0) << "21:05   ";
        QTest::newRow("24-hour midnight") << de << "00:00   " << true << TDateTime(0) << "00:00   ";
        QTest::newRow("hour 24") << de << "24:00   " << false << TDateTime(0) << none;
    }

    void readsTimeText()
    {
        QFETCH(LocaleSettings, locale);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(TDateTime, value);
        QFETCH(QString, shown);
        LocaleSettings::setCurrent(locale);
        TimeField field;
        // The field starts with another valid time, so a refused text has to clear it. If the old
        // value stayed, the checks for 0 and for blank text would fail.
        field.setAsDateTime(EncodeTime(3, 33, 33, 0));
        field.setAsString(text);
        QCOMPARE(field.hasValidTime(), valid);
        QCOMPARE(field.asDateTime(), value);
        QCOMPARE(field.asString(), shown);
    }

    void startsWithoutValidTime()
    {
        TimeField field;
        QVERIFY(!field.hasValidTime());
        // The value is 0 here, just as it is at midnight. Only hasValidTime() tells the two apart.
        QCOMPARE(field.asDateTime(), TDateTime(0));
        QCOMPARE(field.asString().length(), 8);
    }

    void typingChangesTheValueAndSignals()
    {
        TimeField field;
        // The spy is attached before the values are set in code, to show that neither setter emits
        // userChanged. Only the typing below does.
        QSignalSpy changes(&field, &TimeField::userChanged);
        field.setAsDateTime(EncodeTime(21, 5, 30, 0));
        field.setAsString(QStringLiteral("09:05 PM"));
        QCOMPARE(changes.count(), 0);

        field.setCursorPosition(0);
        // Four digits fill four places, and the caret passes the separator by itself. The PM is
        // not touched, so 10:30 becomes 22:30.
        QTest::keyClicks(&field, QStringLiteral("1030"));
        QCOMPARE(field.asString(), QStringLiteral("10:30 PM"));
        QCOMPARE(field.asDateTime(), EncodeTime(22, 30, 0, 0));
        QVERIFY(changes.count() > 0);
    }

    void erasedDigitLeavesNoValidTime()
    {
        TimeField field;
        field.setAsDateTime(EncodeTime(21, 5, 0, 0));
        // The caret stands behind "09", so Backspace takes the 9. No locale is set here, but both
        // clocks put the hour in the first two places.
        field.setCursorPosition(2);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QVERIFY(!field.hasValidTime());
        QCOMPARE(field.asDateTime(), TDateTime(0));
        // The erased place turns blank and the characters behind it do not move up, so the text
        // keeps its length.
        QCOMPARE(field.asString().length(), 8);
    }

    void entrySelectsTheTextAndTypingReplacesIt_data()
    {
        QTest::addColumn<LocaleSettings>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TDateTime>("value");
        QTest::newRow("digits and a designator letter") << TestLocales::enUS() << "1015p" << "10:15 PM" << EncodeTime(22, 15, 0, 0);
        QTest::newRow("digits and a whole designator") << TestLocales::enUS() << "0740am" << "07:40 AM" << EncodeTime(7, 40, 0, 0);
        // The field holds 09:05 AM before the typing, and that AM is what remains behind the four
        // digits.
        QTest::newRow("digits only: the designator stays") << TestLocales::enUS() << "1015" << "10:15 AM" << EncodeTime(10, 15, 0, 0);
        QTest::newRow("24-hour clock") << TestLocales::deDE() << "2215" << "22:15   " << EncodeTime(22, 15, 0, 0);
    }

    void entrySelectsTheTextAndTypingReplacesIt()
    {
        QFETCH(LocaleSettings, locale);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(TDateTime, value);
        LocaleSettings::setCurrent(locale);
        QWidget window;
        QLineEdit before(&window);
        // Qt's tab order follows the order of creation, so Tab in the line edit leads to this
        // field.
        TimeField field(&window);
        field.move(0, 30);
        field.setAsDateTime(EncodeTime(9, 5, 0, 0));
        window.show();
        window.activateWindow();
        // A widget gets the keyboard focus only in an active window, so being exposed would not be
        // enough for the focus checks below.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before.setFocus();
        // Focus is moved by a real Tab key, as a user would do it, since a line edit may treat
        // focus that was set in code differently.
        QTest::keyClick(&before, Qt::Key_Tab);
        QVERIFY(field.hasFocus());
        QCOMPARE(field.selectedText(), field.text());
        // The caret is at the end while everything is selected, yet the first typed digit has to
        // land in the first hour place.
        QCOMPARE(field.cursorPosition(), 8);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.asString(), text);
        QCOMPARE(field.asDateTime(), value);
    }

    void typedDesignatorIsWrittenAsTheLocaleWritesIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // One letter is enough to change the designator: the p takes the place of the A, and the M
        // is already there.
        QTest::newRow("p over AM") << "p" << "10:15 PM" << true;
        QTest::newRow("pm") << "pm" << "10:15 PM" << true;
        QTest::newRow("pM") << "pM" << "10:15 PM" << true;
        QTest::newRow("PM") << "PM" << "10:15 PM" << true;
        QTest::newRow("a over AM") << "a" << "10:15 AM" << true;
        QTest::newRow("am") << "am" << "10:15 AM" << true;
        // The x replaces only the A, giving "xM". The field shows what was typed but has no valid
        // time.
        QTest::newRow("no designator") << "x" << "10:15 xM" << false;
    }

    void typedDesignatorIsWrittenAsTheLocaleWritesIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        TimeField field;
        field.setAsString(QStringLiteral("10:15 AM"));
        // In "10:15 AM" the places 0 to 4 hold the time and 5 the blank, so 6 is the first
        // designator place.
        field.setCursorPosition(6);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.asString(), text);
        QCOMPARE(field.hasValidTime(), valid);
        // Other code reads the text with StrToTime(), which has to arrive at the value the field
        // itself reports.
        if (valid)
            QCOMPARE(StrToTime(field.asString()), field.asDateTime());
    }

    void refusedKeyChangesNothing_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::newRow("letter in an hour place") << 0 << int(Qt::Key_Q);
        QTest::newRow("letter before the separator") << 1 << int(Qt::Key_Q);
        // The text fills places 0 to 7, so at 8 there is no place left to type into.
        QTest::newRow("digit past the end") << 8 << int(Qt::Key_1);
        QTest::newRow("blank in a designator place") << 6 << int(Qt::Key_Space);
    }

    void refusedKeyChangesNothing()
    {
        QFETCH(int, caret);
        QFETCH(int, key);
        TimeField field;
        field.setAsString(QStringLiteral("10:15 AM"));
        field.setCursorPosition(caret);
        QTest::keyClick(&field, Qt::Key(key));
        QCOMPARE(field.asString(), QStringLiteral("10:15 AM"));
        // The caret has to stay too. If it moved on, the next key would land in the wrong place.
        QCOMPARE(field.cursorPosition(), caret);
    }

    void typedSeparatorIsSteppedOver()
    {
        TimeField field;
        field.setAsString(QStringLiteral("10:15 AM"));
        field.selectAll();
        // Here the separator and the blank are typed as well. Each is taken as the one already in
        // its place, so the digits after the colon do not slip by one.
        QTest::keyClicks(&field, QStringLiteral("09:05 pm"));
        QCOMPARE(field.asString(), QStringLiteral("09:05 PM"));
        QCOMPARE(field.asDateTime(), EncodeTime(21, 5, 0, 0));
    }

    void textReadsBackAsATimeWhateverTheDesignators_data()
    {
        QTest::addColumn<QString>("am");
        QTest::addColumn<QString>("pm");
        // The field has two places for the designator, so the rows vary what has to fit: exactly
        // two letters, more than two, and fewer.
        QTest::newRow("two letters") << "AM" << "PM";
        QTest::newRow("longer than the mask's two places") << "a.m." << "p.m.";
        QTest::newRow("one letter") << "a" << "p";
        // Two places cannot tell these apart, so the field keeps the 24-hour clock.
        QTest::newRow("alike in the first two places") << "e paradites" << "e pasdites";
        // Such a character takes two UTF-16 units, so a single one fills both places. Cutting
        // between the units would leave half a character.
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xF0\x9E\xA4\x80\xF0\x9E\xA4\x80")
                                                << QString::fromUtf8("\xF0\x9E\xA4\x81\xF0\x9E\xA4\x80");
    }

    void textReadsBackAsATimeWhateverTheDesignators()
    {
        // The list keeps the field's text and the refresh reads it with StrToTime.
        QFETCH(QString, am);
        QFETCH(QString, pm);
        LocaleSettings settings = TestLocales::enUS();
        settings.timeAMString = am;
        settings.timePMString = pm;
        LocaleSettings::setCurrent(settings);
        // 6:05 and 18:05 have the same digits on a 12-hour clock, so only the designator separates
        // them. Midnight adds the case in which hour 12 stands for 0.
        for (const TDateTime time : {EncodeTime(6, 5, 0, 0), EncodeTime(18, 5, 0, 0), TDateTime(0)}) {
            TimeField field;
            field.setAsDateTime(time);
            QCOMPARE(field.asString().size(), 8);
            QCOMPARE(StrToTime(field.asString()), time);
            // A second field takes the text of the first, so the text alone has to carry the time,
            // with nothing kept from the original value.
            TimeField editor;
            editor.setAsString(field.asString());
            QCOMPARE(editor.asDateTime(), time);
        }
    }
private:
    // Filled by init() and emptied by cleanup(), so no sandbox lasts from one data row to the
    // next.
    std::unique_ptr<TestSandbox> m_sandbox;

};

QTEST_MAIN(tst_TimeField)
#include "tst_TimeField.moc"
