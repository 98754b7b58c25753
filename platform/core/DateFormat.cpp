#include "core/DateFormat.h"

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/LocaleSettings.h"
#include "core/PatternTokens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString field(int value, int count)
{
    return count >= 2 ? twoDigits(value) : QString::number(value);
}

QString dayName(const QStringList &names, int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= names.size() ? names[dayOfWeek - 1] : QString();
}

// Reads the texts of dates and times: blanks (invisible formatting marks too) may stand around
// every field.
class TextScanner {
public:
    explicit TextScanner(const QString &text)
        : m_text(text)
    {
    }

    // Skips blanks; true when there were any.
    bool skipBlanks()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isBlankOrInvisible(m_text[m_pos]))
            ++m_pos;
        return m_pos > start;
    }

    // One to maxDigits decimal digits; the number of digits read goes to digitCount.
    bool number(int maxDigits, int &value, int &digitCount)
    {
        value = 0;
        digitCount = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= QLatin1Char('0') && m_text[m_pos] <= QLatin1Char('9')) {
            if (++digitCount > maxDigits)
                return false;
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++m_pos;
        }
        return digitCount > 0;
    }

    // The separator with blanks around it; a blank separator is any run of blanks.
    bool separator(QChar separatorChar)
    {
        const bool blanks = skipBlanks();
        if (separatorChar.isSpace())
            return blanks;
        if (m_pos >= m_text.size() || m_text[m_pos] != separatorChar)
            return false;
        ++m_pos;
        skipBlanks();
        return true;
    }

    // Whether the text at the scan position begins with the word, compared without regard to case.
    bool startsWith(const QString &word) const
    {
        return QStringView(m_text).mid(m_pos).startsWith(word, Qt::CaseInsensitive);
    }

    void skip(qsizetype count) { m_pos = qMin(m_pos + count, m_text.size()); }

    // The word at the scan position, compared without regard to case.
    bool word(const QString &text)
    {
        if (text.isEmpty() || !startsWith(text))
            return false;
        skip(text.size());
        return true;
    }

    // Literal text of a format, given by its visible characters: those characters in order, in any
    // case, with blanks around and between them. Leaves the position alone when it does not match.
    bool literal(const QString &visible)
    {
        const qsizetype start = m_pos;
        for (QChar c : visible) {
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos].toCaseFolded() != c.toCaseFolded()) {
                m_pos = start;
                return false;
            }
            ++m_pos;
        }
        skipBlanks();
        return true;
    }

    // The rest of the text without its blanks.
    QString restWithoutBlanks() const
    {
        return withoutBlanks(m_text.mid(m_pos));
    }

    static QString withoutBlanks(const QString &text)
    {
        QString visible;
        for (QChar c : text) {
            if (!isBlankOrInvisible(c))
                visible += c;
        }
        return visible;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

// The literal text that ends a format (as in "yy. M. d." or "H:mm 'ч'."), without its blanks: the
// texts the format writes end in it, so reading them back accepts it.
QString trailingLiteral(const QString &format)
{
    const QList<PatternToken> tokens = tokenizePattern(format);
    if (tokens.isEmpty() || !tokens.back().letter.isNull())
        return QString();
    return TextScanner::withoutBlanks(tokens.back().literal);
}

// The short date format as the reader follows it: day, month and year in the format's order, and
// the literal text before, between and after them, each given by its visible characters (empty
// where only blanks stand). Formats may separate their fields differently ("dd/MM yyyy").
struct DateLayout {
    QString leading;
    std::array<QChar, 3> order;
    std::array<QString, 2> separators;
    QString trailing;
};

DateLayout dateLayout(const QString &format, QChar dateSeparator)
{
    DateLayout layout;
    int found = 0;
    const auto isFound = [&](QChar letter) {
        return std::find(layout.order.begin(), layout.order.begin() + found, letter) != layout.order.begin() + found;
    };
    QString literal; // since the last field
    for (const PatternToken &token : tokenizePattern(format)) {
        const QChar letter = token.letter;
        const bool isField = letter == QLatin1Char('d') || letter == QLatin1Char('M') || letter == QLatin1Char('y');
        if (!isField || isFound(letter) || found == 3) {
            literal += letter.isNull() ? token.literal : QString(token.count, letter);
            continue;
        }
        const QString visible = TextScanner::withoutBlanks(literal);
        if (found == 0)
            layout.leading = visible;
        else
            layout.separators[found - 1] = visible;
        layout.order[found++] = letter;
        literal.clear();
    }
    layout.trailing = TextScanner::withoutBlanks(literal);
    // A format that lacks a field still reads all three, the missing ones in month-day-year order.
    for (QChar letter : {QLatin1Char('M'), QLatin1Char('d'), QLatin1Char('y')}) {
        if (isFound(letter))
            continue;
        if (found > 0)
            layout.separators[found - 1] = QString(dateSeparator);
        layout.order[found++] = letter;
    }
    return layout;
}

// The format's own text between two fields, or the locale's date separator; blanks where the
// format has only blanks there.
bool fieldSeparator(TextScanner &scanner, const QString &visible, QChar dateSeparator)
{
    const bool byDateSeparator = !isBlankOrInvisible(dateSeparator) && scanner.literal(QString(dateSeparator));
    return byDateSeparator || (visible.isEmpty() ? scanner.skipBlanks() : scanner.literal(visible));
}

// A year of one or two digits in the hundred years that begin with windowStart.
int windowedYear(int twoDigitYear, int windowStart)
{
    int result = windowStart / 100 * 100 + twoDigitYear;
    if (result < windowStart)
        result += 100;
    return result;
}

bool tryStrToDate(const QString &text, int windowStart, TDateTime &result)
{
    const LocaleSettings &settings = LocaleSettings::current();
    const DateLayout layout = dateLayout(settings.shortDateFormat, settings.dateSeparator);
    TextScanner scanner(text);
    int day = 0;
    int month = 0;
    int year = 0;
    scanner.skipBlanks();
    scanner.literal(layout.leading);
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !fieldSeparator(scanner, layout.separators[i - 1], settings.dateSeparator))
            return false;
        int value = 0;
        int digits = 0;
        const QChar letter = layout.order[i];
        if (!scanner.number(letter == QLatin1Char('y') ? 4 : 2, value, digits))
            return false;
        if (letter == QLatin1Char('d'))
            day = value;
        else if (letter == QLatin1Char('M'))
            month = value;
        else
            year = digits <= 2 ? windowedYear(value, windowStart) : value;
    }
    const QString rest = scanner.restWithoutBlanks();
    if (!rest.isEmpty() && rest.compare(layout.trailing, Qt::CaseInsensitive) != 0)
        return false;
    return TryEncodeDate(year, month, day, result);
}

enum class Designator { None, AM, PM };

Designator readDesignator(TextScanner &scanner, const LocaleSettings &settings)
{
    scanner.skipBlanks();
    // The time field keeps only two places of a longer designator ("a.m." as "a."), so those are
    // read too. The longest that stands in the text counts: "e pasdites" is not "e " (two places of
    // "e paradites") followed by other text. Two places that both designators begin with read as
    // AM, as the texts that the time field wrote in such locales before it took their 24-hour form.
    const std::pair<QString, Designator> candidates[] = {
        {settings.timeAMString, Designator::AM},
        {settings.timePMString, Designator::PM},
        {QStringLiteral("AM"), Designator::AM},
        {QStringLiteral("PM"), Designator::PM},
        {designatorInTwoPlaces(settings.timeAMString).trimmed(), Designator::AM},
        {designatorInTwoPlaces(settings.timePMString).trimmed(), Designator::PM},
    };
    qsizetype longest = 0;
    Designator found = Designator::None;
    for (const auto &[text, designator] : candidates) {
        if (text.isEmpty() || !scanner.startsWith(text) || text.size() <= longest)
            continue;
        found = designator;
        longest = text.size();
    }
    if (found != Designator::None)
        scanner.skip(longest);
    return found;
}

bool tryStrToTime(const QString &text, TDateTime &result)
{
    const LocaleSettings &settings = LocaleSettings::current();
    TextScanner scanner(text);
    // Some locales write the designator first.
    Designator designator = readDesignator(scanner, settings);
    int hour = 0;
    int minute = 0;
    int second = 0;
    int digits = 0;
    scanner.skipBlanks();
    if (!scanner.number(2, hour, digits) || !scanner.separator(settings.timeSeparator)
        || !scanner.number(2, minute, digits))
        return false;
    if (!settings.timeSeparator.isSpace()) {
        scanner.skipBlanks();
        if (scanner.word(QString(settings.timeSeparator))) {
            scanner.skipBlanks();
            if (!scanner.number(2, second, digits))
                return false;
        }
    }
    if (designator == Designator::None)
        designator = readDesignator(scanner, settings);
    const QString rest = scanner.restWithoutBlanks();
    if (!rest.isEmpty() && rest != trailingLiteral(settings.shortTimeFormat)
        && rest != trailingLiteral(settings.longTimeFormat))
        return false;
    if (designator != Designator::None) {
        if (hour > 12)
            return false;
        hour %= 12;
        if (designator == Designator::PM)
            hour += 12;
    }
    return TryEncodeTime(hour, minute, second, 0, result);
}

} // namespace

QString designatorInTwoPlaces(const QString &designator)
{
    return designator.left(2).leftJustified(2, QLatin1Char(' '));
}

bool isBlankOrInvisible(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

QString FormatDateTime(const QString &pattern, TDateTime value)
{
    const LocaleSettings &settings = LocaleSettings::current();
    const auto [year, month, day] = decodedDate(value);
    const auto [hour, minute, second, millisecond] = decodedTime(value);

    const QList<PatternToken> tokens = tokenizePattern(pattern);
    bool twelveHour = false;
    for (const PatternToken &token : tokens)
        twelveHour = twelveHour || token.letter == QLatin1Char('t');
    const int clockHour = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;

    QString result;
    for (const PatternToken &token : tokens) {
        switch (token.letter.unicode()) {
        case u'\0':
            result += token.literal;
            break;
        case u'd':
            if (token.count <= 2)
                result += field(day, token.count);
            else
                result += dayName(token.count == 3 ? settings.shortDayNames : settings.longDayNames, DayOfWeek(value));
            break;
        case u'M':
            result += field(month, token.count);
            break;
        case u'y':
            result += token.count <= 2 ? twoDigits(year % 100) : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
            break;
        case u'h':
            result += field(clockHour, token.count);
            break;
        case u'H':
            result += field(hour, token.count);
            break;
        case u'm':
            result += field(minute, token.count);
            break;
        case u's':
            result += field(second, token.count);
            break;
        case u't':
            result += hour < 12 ? settings.timeAMString : settings.timePMString;
            break;
        default:
            result += QString(token.count, token.letter);
            break;
        }
    }
    return result;
}

QString DateToStr(TDateTime value)
{
    return FormatDateTime(LocaleSettings::current().shortDateFormat, value);
}

QString TimeToStr(TDateTime value)
{
    return FormatDateTime(LocaleSettings::current().longTimeFormat, value);
}

int twoDigitYearsFrom(TDateTime now)
{
    return decodedDate(now).year - 50;
}

std::optional<TDateTime> ReadDate(const QString &text, int firstYearOfTwoDigitYears)
{
    TDateTime result = 0;
    if (!tryStrToDate(text, firstYearOfTwoDigitYears, result))
        return std::nullopt;
    return result;
}

TDateTime StrToDate(const QString &text)
{
    const std::optional<TDateTime> result = ReadDate(text, twoDigitYearsFrom(Now()));
    if (!result)
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return *result;
}

std::optional<TDateTime> ReadTime(const QString &text)
{
    TDateTime result = 0;
    if (!tryStrToTime(text, result))
        return std::nullopt;
    return result;
}

TDateTime StrToTime(const QString &text)
{
    const std::optional<TDateTime> result = ReadTime(text);
    if (!result)
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return *result;
}

QString FormatThousands(long double value)
{
    const long double rounded = std::roundl(value);
    if (!std::isfinite(rounded))
        return QString::number(static_cast<double>(value));
    if (rounded == 0)
        return QStringLiteral("0");

    // Whole long doubles print exactly with no decimals.
    char buffer[4950]; // room for the digits of the largest long double
    std::snprintf(buffer, sizeof buffer, "%.0Lf", std::fabs(rounded));
    const QString digits = QString::fromLatin1(buffer);

    const QChar separator = LocaleSettings::current().thousandSeparator;
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && !separator.isNull())
            result += separator;
        result += digits[i];
    }
    return rounded < 0 ? QLatin1Char('-') + result : result;
}
