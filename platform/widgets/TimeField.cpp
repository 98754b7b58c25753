#include "TimeField.h"

#include "DateFormat.h"
#include "LocaleSettings.h"

#include <QFocusEvent>

namespace {

constexpr int maskLength = 8;

int digitAt(const QString &text, int index)
{
    const QChar c = text.at(index);
    return c.isDigit() ? c.digitValue() : -1;
}

} // namespace

TimeField::TimeField(QWidget *parent)
    : QLineEdit(parent)
{
    const LocaleSettings &locale = LocaleSettings::current();
    m_twelveHour = !locale.timeAMString.isEmpty() && !locale.timePMString.isEmpty();
    m_separator = locale.timeSeparator.isNull() ? QLatin1Char(':') : locale.timeSeparator;
    m_am = m_twelveHour ? designatorInTwoPlaces(locale.timeAMString) : QStringLiteral("  ");
    m_pm = m_twelveHour ? designatorInTwoPlaces(locale.timePMString) : QStringLiteral("  ");

    // Every literal is escaped, so a separator that happens to be a mask character stays literal.
    // The blank character is a space, so the shown text is always the 8-character time text.
    const QString designatorPlaces = m_twelveHour ? QStringLiteral("xx") : QStringLiteral("\\ \\ ");
    setInputMask(QStringLiteral("99\\") + m_separator + QStringLiteral("99\\ ") + designatorPlaces
                 + QStringLiteral("; "));

    connect(this, &QLineEdit::textEdited, this, &TimeField::takeUserEdit);
}

TDateTime TimeField::asDateTime() const
{
    if (!m_seconds)
        return 0;
    const int seconds = *m_seconds;
    return EncodeTime(seconds / 3600, seconds / 60 % 60, seconds % 60, 0);
}

void TimeField::setAsDateTime(TDateTime value)
{
    quint16 hour, minute, second, millisecond;
    DecodeTime(value, hour, minute, second, millisecond);
    m_seconds = (hour * 60 + minute) * 60 + second;
    setText(textOf(*m_seconds));
}

QString TimeField::asString() const
{
    return displayText();
}

void TimeField::setAsString(const QString &text)
{
    // Read through the mask as a whole: a text that does not read leaves the field empty rather than
    // showing a part of it that looks like a time.
    m_seconds = secondsOf(text);
    if (m_seconds)
        setText(textOf(*m_seconds));
    else
        clear();
}

bool TimeField::hasValidTime() const
{
    return m_seconds.has_value();
}

void TimeField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Caret to the end on entry; a click still puts it where the mouse is.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        setCursorPosition(maskLength);
}

std::optional<int> TimeField::secondsOf(const QString &text) const
{
    if (text.length() != maskLength || text.at(2) != m_separator || text.at(5) != QLatin1Char(' '))
        return std::nullopt;
    const int digits[] = {digitAt(text, 0), digitAt(text, 1), digitAt(text, 3), digitAt(text, 4)};
    for (int digit : digits) {
        if (digit < 0)
            return std::nullopt;
    }
    int hour = digits[0] * 10 + digits[1];
    const int minute = digits[2] * 10 + digits[3];
    if (minute > 59)
        return std::nullopt;

    const QString designator = text.mid(6, 2);
    if (m_twelveHour) {
        const bool am = designator.compare(m_am, Qt::CaseInsensitive) == 0;
        const bool pm = designator.compare(m_pm, Qt::CaseInsensitive) == 0;
        if (hour < 1 || hour > 12 || am == pm)
            return std::nullopt;
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23 || designator != QStringLiteral("  ")) {
        return std::nullopt;
    }
    return (hour * 60 + minute) * 60;
}

QString TimeField::textOf(int seconds) const
{
    const int hour = seconds / 3600 % 24;
    const int minute = seconds / 60 % 60;
    const int shownHour = m_twelveHour ? (hour + 11) % 12 + 1 : hour;
    return QStringLiteral("%1%2%3 %4")
        .arg(shownHour, 2, 10, QLatin1Char('0'))
        .arg(m_separator)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? m_am : m_pm);
}

void TimeField::takeUserEdit()
{
    m_seconds = secondsOf(displayText());
    Q_EMIT userChanged();
}
