#include "widgets/TimeField.h"

#include "core/DateFormat.h"
#include "core/LocaleSettings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int maskLength = 8;

const QString noDesignator = QStringLiteral("  ");

int digitAt(const QString &text, int index)
{
    const QChar c = text.at(index);
    return c.isDigit() ? c.digitValue() : -1;
}

int secondsOfDay(TDateTime value)
{
    const ClockTime time = decodedTime(value);
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

// The 12-hour clock needs designators that the mask's two places can show and tell apart; Qt's
// mask takes printable characters one by one, so a character beyond the basic plane cannot stand
// there. Otherwise the field keeps the 24-hour clock.
bool designatorsFitTwoPlaces(const QString &am, const QString &pm)
{
    for (const QString &places : {am, pm}) {
        if (places.trimmed().isEmpty())
            return false;
        for (QChar c : places) {
            if (!c.isPrint())
                return false;
        }
    }
    return am.compare(pm, Qt::CaseInsensitive) != 0;
}

} // namespace

TimeField::Layout TimeField::Layout::ofCurrentLocale()
{
    const LocaleSettings &locale = LocaleSettings::current();
    Layout layout{false, locale.timeSeparator.isNull() ? QLatin1Char(':') : locale.timeSeparator,
                  designatorInTwoPlaces(locale.timeAMString), designatorInTwoPlaces(locale.timePMString)};
    layout.twelveHour = designatorsFitTwoPlaces(layout.am, layout.pm);
    if (!layout.twelveHour) {
        layout.am = noDesignator;
        layout.pm = noDesignator;
    }
    return layout;
}

QString TimeField::Layout::textOf(int seconds) const
{
    const int hour = seconds / 3600 % 24;
    const int minute = seconds / 60 % 60;
    const int shownHour = twelveHour ? (hour + 11) % 12 + 1 : hour;
    return QStringLiteral("%1%2%3 %4")
        .arg(shownHour, 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? am : pm);
}

QString TimeField::textFor(TDateTime value)
{
    return Layout::ofCurrentLocale().textOf(secondsOfDay(value));
}

TimeField::TimeField(QWidget *parent)
    : QLineEdit(parent)
    , m_layout(Layout::ofCurrentLocale())
{
    // Every literal is escaped, so a separator that happens to be a mask character stays literal.
    // The blank character is a space, so the shown text is always the 8-character time text.
    const QString designatorPlaces = m_layout.twelveHour ? QStringLiteral("xx") : QStringLiteral("\\ \\ ");
    setInputMask(QStringLiteral("99\\") + m_layout.separator + QStringLiteral("99\\ ") + designatorPlaces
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
    m_seconds = secondsOfDay(value);
    setText(m_layout.textOf(*m_seconds));
}

QString TimeField::asString() const
{
    return displayText();
}

void TimeField::setAsString(const QString &text)
{
    // Read through the mask as a whole, or else as the list reads a time text ("9:05 AM" written
    // by hand): a text that does not read leaves the field empty rather than showing a part of it
    // that looks like a time.
    m_seconds = secondsOf(text);
    if (!m_seconds) {
        if (const std::optional<TDateTime> listed = ReadTime(text))
            m_seconds = secondsOfDay(*listed);
    }
    if (m_seconds)
        setText(m_layout.textOf(*m_seconds));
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
    // The whole text selected on entry, caret at its end, so typing replaces it; a click still puts
    // the caret where the mouse is, and a closed menu gives the field back as it was.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TimeField::keyPressEvent(QKeyEvent *event)
{
    // A typed character goes to the next place of the mask, where it has to fit: a digit in the
    // hour and minute places, any visible character in the designator places. The separator typed
    // where it stands is stepped over. Anything else is refused with a beep, rather than being
    // carried on to a later place that would take it.
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.front();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    event->accept();
    if (from < maskLength && isLiteralPlace(from) && displayText().at(from) == c) {
        setCursorPosition(from + 1);
        return;
    }
    int place = from;
    while (place < maskLength && isLiteralPlace(place))
        ++place;
    const bool fits = place < maskLength
        && (place < 6 ? c >= QLatin1Char('0') && c <= QLatin1Char('9') : c != QLatin1Char(' '));
    if (!fits) {
        QApplication::beep();
        return;
    }
    // Digits typed over a selection that takes in the designator retype the time and leave AM or PM
    // as it was, so that "0930" over the selected text is a time, as a user expects.
    if (m_layout.twelveHour && hasSelectedText() && place < 6 && selectionEnd() > 6)
        setSelection(from, 6 - from);
    QLineEdit::keyPressEvent(event);
}

bool TimeField::isLiteralPlace(int place) const
{
    return place == 2 || place == 5 || (!m_layout.twelveHour && place > 5);
}

std::optional<int> TimeField::secondsOf(const QString &text) const
{
    if (text.length() != maskLength || text.at(2) != m_layout.separator || text.at(5) != QLatin1Char(' '))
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
    if (m_layout.twelveHour) {
        const std::optional<bool> pm = isPm(designator);
        if (hour < 1 || hour > 12 || !pm)
            return std::nullopt;
        hour = hour % 12 + (*pm ? 12 : 0);
    } else if (hour > 23 || designator != noDesignator) {
        return std::nullopt;
    }
    return (hour * 60 + minute) * 60;
}

std::optional<bool> TimeField::isPm(const QString &places) const
{
    // The locale's designator in any case, or typed as far as it tells the two apart ("p").
    if (places.compare(m_layout.am, Qt::CaseInsensitive) == 0)
        return false;
    if (places.compare(m_layout.pm, Qt::CaseInsensitive) == 0)
        return true;
    const QString typed = places.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const bool am = m_layout.am.startsWith(typed, Qt::CaseInsensitive);
    const bool pm = m_layout.pm.startsWith(typed, Qt::CaseInsensitive);
    if (am == pm)
        return std::nullopt;
    return pm;
}

void TimeField::takeUserEdit()
{
    m_seconds = secondsOf(displayText());
    // A designator typed in another case, or only begun, is written as the locale writes it.
    if (m_seconds && m_layout.textOf(*m_seconds) != displayText()) {
        const int cursor = cursorPosition();
        setText(m_layout.textOf(*m_seconds));
        setCursorPosition(cursor);
    }
    Q_EMIT userChanged();
}
