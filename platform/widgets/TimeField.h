#pragma once

#include "core/DateTime.h"

#include <QLineEdit>

#include <optional>

// A time-of-day field with the picture mask "hh:mm tt". Its text is always 8 characters: the hour in
// two digits (on the 12-hour clock with the locale's AM or PM designator in the last two places when
// the locale has both and two places tell them apart, else on the 24-hour clock with blanks there),
// the locale's time separator, the minute in two digits and a blank. It selects its text on entry
// and beeps at a key that its mask refuses. Its value is a time of day in whole seconds, 00:00:00 to
// 23:59:59, or no valid time at all.
class TimeField : public QLineEdit {
    Q_OBJECT

public:
    explicit TimeField(QWidget *parent = nullptr);

    // The time of day with date part 0; 0 when the field holds no valid time.
    TDateTime asDateTime() const;
    // Keeps the hours, minutes and seconds; drops the date and the milliseconds.
    void setAsDateTime(TDateTime value);

    QString asString() const;
    // Read through the mask, or else as StrToTime reads the list's time texts; a text that reads
    // neither way leaves the field empty, without a valid time.
    void setAsString(const QString &text);

    bool hasValidTime() const;

    // The text a field shows for this time of day under the current regional settings.
    static QString textFor(TDateTime value);

Q_SIGNALS:
    // The user changed the text (typing, deleting, pasting); never for changes made by code.
    void userChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // How the regional settings shape the text: the clock, the separator and the designators.
    struct Layout {
        bool twelveHour;
        QChar separator;
        QString am; // the designators cut or padded to the mask's two places
        QString pm;

        static Layout ofCurrentLocale();
        QString textOf(int seconds) const;
    };

    std::optional<int> secondsOf(const QString &text) const;
    std::optional<bool> isPm(const QString &places) const;
    bool isLiteralPlace(int place) const;
    void takeUserEdit();

    const Layout m_layout;
    std::optional<int> m_seconds;
};
