#include "app/main.h"

#include "core/DateFormat.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"
#include "core/LocaleSettings.h"
#include "support/TestLocales.h"
#include "support/TestSandbox.h"
#include "support/WindowChecks.h"
#include "widgets/DateField.h"
#include "widgets/TimeField.h"

#include <QApplication>
#include <QMap>
#include <QTest>

#include <memory>

// Every locale Qt knows, turned into the program's settings (the short date format widened as at
// start-up): what the program writes as a date or a time of day reads back as the same moment, in
// the list's readers and in the editor's fields. Locales whose settings come out the same are
// checked once.
class tst_localesweep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_sandbox = std::make_unique<TestSandbox>();
        m_window = std::make_unique<TfrmMain>();
        const QList<QLocale> locales
            = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(locales.size() > 300);
        for (const QLocale &locale : locales) {
            LocaleSettings::setCurrent(LocaleSettings::fromLocale(locale));
            m_window->fix2000();
            const LocaleSettings settings = LocaleSettings::current();
            const QStringList dateKey{settings.shortDateFormat, settings.dateSeparator};
            // The time field's texts hold nothing of the time formats but these.
            const QStringList timeKey{settings.timeSeparator, settings.timeAMString, settings.timePMString};
            if (!m_dateSettings.contains(dateKey))
                m_dateSettings.insert(dateKey, {locale.name(), settings});
            if (!m_timeSettings.contains(timeKey))
                m_timeSettings.insert(timeKey, {locale.name(), settings});
        }
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_sandbox.reset();
        verifyNoWindowLeftVisible();
    }

    void datesReadBack_data() { addRows(m_dateSettings); }

    void datesReadBack()
    {
        QFETCH(LocaleSettings, settings);
        LocaleSettings::setCurrent(settings);
        Mismatches wrong;
        DateField field;
        const QList<qint32> days = sampleDays();
        for (qsizetype i = 0; i < days.size(); ++i) {
            // The store keeps the day number and the list its text; the refresh reads the text, Edit
            // fills the editor from it and Add copies the editor's text into the list.
            const qint32 day = days[i];
            const QString text = DateToStr(day);
            wrong.check(m_window->myStrToDate(text) == day, text, "reads as another day");
            if (i % 10 == 0) {
                field.setDate(day);
                wrong.check(field.text() == text && field.date() == day, text, "changes in the editor's field");
            }
        }
        QVERIFY2(wrong.texts.isEmpty(), qPrintable(wrong.texts.join(QStringLiteral("; "))));
    }

    void everyMinuteReadsBack_data() { addRows(m_timeSettings); }

    void everyMinuteReadsBack()
    {
        QFETCH(LocaleSettings, settings);
        LocaleSettings::setCurrent(settings);
        Mismatches wrong;
        TimeField written;
        TimeField read;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            // The list keeps the editor's text; the refresh reads it, Edit gives it back to the field.
            const TDateTime time = EncodeTime(minute / 60, minute % 60, 0, 0);
            written.setAsDateTime(time);
            const QString text = written.asString();
            wrong.check(text.size() == 8, text, "is not 8 characters");
            wrong.check(readsAs(text, time), text, "reads as another time");
            read.setAsString(text);
            wrong.check(read.asDateTime() == time && read.asString() == text, text, "changes in the field");
        }
        QVERIFY2(wrong.texts.isEmpty(), qPrintable(wrong.texts.join(QStringLiteral("; "))));
    }

    void typedTimesAreTaken_data() { addRows(m_timeSettings); }

    void typedTimesAreTaken()
    {
        // Over the whole text, as the field selects it on entry: the four digits, then the designator.
        QFETCH(LocaleSettings, settings);
        LocaleSettings::setCurrent(settings);
        TimeField field;
        for (const TDateTime time : {EncodeTime(9, 5, 0, 0), EncodeTime(21, 35, 0, 0)}) {
            field.setAsDateTime(time);
            const QString text = field.asString();
            field.setAsDateTime(EncodeTime(3, 33, 0, 0));
            field.selectAll();
            const QString typed = text.left(2) + text.mid(3, 2) + text.mid(6).trimmed();
            for (const QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QCOMPARE(field.asString(), text);
            QVERIFY2(field.hasValidTime(), qPrintable(text));
            QCOMPARE(field.asDateTime(), time);
        }
    }

private:
    // The first few texts that did not read back, so that a row reports them together.
    struct Mismatches {
        QStringList texts;
        void check(bool same, const QString &text, const char *what)
        {
            if (!same && texts.size() < 10)
                texts << QStringLiteral("\"%1\" %2").arg(text, QLatin1String(what));
        }
    };

    // StrToTime as the refresh reads a row's time.
    static bool readsAs(const QString &text, TDateTime time)
    {
        try {
            return StrToTime(text) == time;
        } catch (const EConvertError &) {
            return false;
        }
    }

    // 1 January and, where there is one, 29 February of the years with one or two digits, of the
    // years around now and of every 13th year, and the calendar's last day.
    static QList<qint32> sampleDays()
    {
        QList<qint32> days;
        for (int year = 1; year <= 9999; ++year) {
            if (year >= 100 && year % 13 != 0 && (year < 1990 || year >= 2100))
                continue;
            days << static_cast<qint32>(EncodeDate(year, 1, 1));
            TDateTime leapDay = 0;
            if (TryEncodeDate(year, 2, 29, leapDay))
                days << static_cast<qint32>(leapDay);
        }
        days << static_cast<qint32>(EncodeDate(9999, 12, 31));
        return days;
    }

    struct Found {
        QString localeName;
        LocaleSettings settings;
    };

    static void addRows(const QMap<QStringList, Found> &found)
    {
        QTest::addColumn<LocaleSettings>("settings");
        for (const Found &each : found)
            QTest::newRow(qPrintable(each.localeName)) << each.settings;
    }

    std::unique_ptr<TestSandbox> m_sandbox;
    std::unique_ptr<TfrmMain> m_window;
    QMap<QStringList, Found> m_dateSettings;
    QMap<QStringList, Found> m_timeSettings;
};

QTEST_MAIN(tst_localesweep)
#include "tst_localesweep.moc"
