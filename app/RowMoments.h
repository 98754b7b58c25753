#pragma once

#include "core/DateTime.h"

#include <QList>
#include <QString>

#include <optional>

// The moment of each event row as its date and time texts read, kept with the texts it was read
// from. Reading the texts and naming the weekday cost more than the rest of a refresh, so a row is
// read again only when its texts differ from the kept ones (the store read in, an addition, an
// edit, a sort, a deletion) or the day has changed since (a one- or two-digit year is placed by
// the current year). The regional settings stay as they are once the main window exists.
class RowMoments {
public:
    struct Moment {
        std::optional<TDateTime> date; // none when the date text does not read as a date
        std::optional<TDateTime> time; // none when the time text does not read as a time of day
        QString weekday;               // the abbreviated day name of date plus time, when both read

        bool reads() const { return date && time; }
        TDateTime value() const { return date.value_or(0) + time.value_or(0); }
    };

    // The moment of `row` with these texts, at the present moment `now`.
    Moment of(int row, const QString &dateText, const QString &timeText, TDateTime now);

private:
    struct Entry {
        bool read = false;
        QString dateText;
        QString timeText;
        qint64 day = 0;
        Moment moment;
    };
    static Moment readMoment(const QString &dateText, const QString &timeText, TDateTime now);

    QList<Entry> m_rows;
};
