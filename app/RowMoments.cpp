/*
 * Keeps one entry per row index; of() compares its texts and day, and calls readMoment() only on a
 * mismatch.
 */
#include "app/RowMoments.h"

#include "core/DateFormat.h"

#include <cmath>

RowMoments::Moment RowMoments::of(int row, const QString &dateText, const QString &timeText, TDateTime now)
{
    // Rows added here get default entries, whose unset read flag forces a first reading.
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    Entry &entry = m_rows[row];
    // The floor is the day number: 45000.9 and 45001.1 differ, so passing midnight forces a
    // rereading.
    const qint64 today = static_cast<qint64>(std::floor(now));
    if (!entry.read || entry.day != today || entry.dateText != dateText || entry.timeText != timeText)
        entry = {true, dateText, timeText, today, readMoment(dateText, timeText, now)};
    return entry.moment;
}

RowMoments::Moment RowMoments::readMoment(const QString &dateText, const QString &timeText, TDateTime now)
{
    // As StrToDate and StrToTime read, at the pass's one reading of the clock.
    Moment moment{ReadDate(dateText, twoDigitYearsFrom(now)), ReadTime(timeText), QString()};
    if (moment.reads())
        moment.weekday = FormatDateTime(QStringLiteral("ddd"), moment.value());
    return moment;
}
