/*
 * Turns a Qt locale into the program's own regional settings. fromLocale cuts Qt's date and time
 * patterns into tokens and rebuilds them: a numeric date keeps its layout, one with names is
 * replaced by a numeric pattern, and times lose zone and milliseconds. The time separator and the
 * designators are then derived from the translated time patterns, so those must be set first. One
 * shared instance serves the process, filled from the system locale on first use unless setCurrent
 * came before.
 */
#include "core/LocaleSettings.h"

#include "core/DateFormat.h"
#include "core/PatternTokens.h"

#include <optional>

namespace {

// Literal text as it must stand in a pattern: quoted when it holds letters or quotes.
QString patternLiteral(const QString &text)
{
    // Bare letters would be read as fields when the pattern is tokenized again: de becomes 'de',
    // and o'clock becomes 'o''clock'.
    bool needsQuotes = false;
    for (QChar c : text)
        needsQuotes = needsQuotes || isPatternLetter(c) || c == QLatin1Char('\'');
    if (!needsQuotes)
        return text;
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The first visible character of the pattern's literal text: the separator between its fields.
QChar firstSeparator(const QList<PatternToken> &tokens, QChar fallback)
{
    // Field tokens carry no literal and are passed over; dd.MM.yy gives the dot, and an invisible
    // mark before a slash does not hide the slash.
    for (const PatternToken &token : tokens) {
        for (QChar c : token.literal) {
            if (!isBlankOrInvisible(c))
                return c;
        }
    }
    return fallback;
}

QString yearField(int count)
{
    return count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
}

// Day, month and year in the pattern's order, all numeric, separated by '/'. Serves patterns that
// write names (the C locale's "d MMM yyyy"), which a date text could not be parsed back from.
QString numericDatePattern(const QList<PatternToken> &tokens)
{
    QStringList fields;
    bool day = false;
    bool month = false;
    bool year = false;
    for (const PatternToken &token : tokens) {
        // Three or more d stand for a weekday name, not a day of the month: dddd, MMMM d, yyyy
        // becomes MM/dd/yyyy.
        if (token.letter == QLatin1Char('d') && !day && token.count <= 2) {
            fields << QStringLiteral("dd");
            day = true;
        } else if (token.letter == QLatin1Char('M') && !month) {
            fields << QStringLiteral("MM");
            month = true;
        } else if (token.letter == QLatin1Char('y') && !year) {
            fields << yearField(token.count);
            year = true;
        }
    }
    if (!day || !month || !year)
        return QStringLiteral("dd/MM/yyyy");
    return fields.join(QLatin1Char('/'));
}

QString translateDatePattern(const QList<PatternToken> &tokens)
{
    QString result;
    for (const PatternToken &token : tokens) {
        const QChar letter = token.letter;
        // fromLocale calls this for patterns without names, so the cap of 2 shortens nothing
        // there. Letters other than d, M and y are quoted to stand as text, not as fields.
        if (letter.isNull())
            result += patternLiteral(token.literal);
        else if (letter == QLatin1Char('d') || letter == QLatin1Char('M'))
            result += QString(qMin(token.count, 2), letter);
        else if (letter == QLatin1Char('y'))
            result += yearField(token.count);
        else
            result += patternLiteral(QString(token.count, letter));
    }
    return result;
}

bool writesNames(const QList<PatternToken> &tokens)
{
    for (const PatternToken &token : tokens) {
        if ((token.letter == QLatin1Char('d') || token.letter == QLatin1Char('M')) && token.count > 2)
            return true;
    }
    return false;
}

bool isDroppedFromTime(const PatternToken &token)
{
    // In Qt's patterns t is the time zone, in the program's own it is the designator; a translated
    // pattern put through this test again would lose its tt.
    return token.letter == QLatin1Char('t') || token.letter == QLatin1Char('z');
}

// Qt's time pattern in ours: "AP"/"ap"/"A"/"a" become "tt"; the time zone ("t") and milliseconds
// ("z") are not part of a time of day as the program shows it and are dropped with the blanks,
// comma and brackets around them ("h:mm:ss AP, t", "HH:mm:ss (t)").
QString translateTimePattern(const QString &qtPattern)
{
    QList<PatternToken> tokens = tokenizePattern(qtPattern);
    // This pass shortens neighbouring literals but removes no token, so the indexes stay valid. In
    // "h:mm:ss AP, t" the comma and blank are cut here, and the result is "h:mm:ss tt".
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!isDroppedFromTime(tokens[i]))
            continue;
        if (i > 0 && tokens[i - 1].letter.isNull()) {
            QString &before = tokens[i - 1].literal;
            while (!before.isEmpty() && QStringLiteral(" ,([").contains(before.back()))
                before.chop(1);
        }
        if (i + 1 < tokens.size() && tokens[i + 1].letter.isNull()) {
            QString &after = tokens[i + 1].literal;
            while (!after.isEmpty() && QStringLiteral(" )]").contains(after.front()))
                after.remove(0, 1);
        }
    }
    QString result;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const PatternToken &token = tokens[i];
        const QChar letter = token.letter;
        if (letter.isNull()) {
            result += patternLiteral(token.literal);
        } else if (letter == QLatin1Char('h') || letter == QLatin1Char('H') || letter == QLatin1Char('m')
                   || letter == QLatin1Char('s')) {
            result += QString(qMin(token.count, 2), letter);
        } else if (letter == QLatin1Char('A') || letter == QLatin1Char('a')) {
            result += QStringLiteral("tt");
            // tokenizePattern splits AP into A and P, two runs of one letter; without the skip the
            // P would come out as a quoted literal.
            const bool pairedWithP = i + 1 < tokens.size() && tokens[i + 1].count == 1
                && (tokens[i + 1].letter == QLatin1Char('P') || tokens[i + 1].letter == QLatin1Char('p'));
            if (pairedWithP)
                ++i;
        } else if (!isDroppedFromTime(token)) {
            result += patternLiteral(QString(token.count, letter));
        }
    }
    // Also removes no-break blanks left at the ends, which the plain space in the first pass does
    // not match.
    return result.trimmed();
}

bool holdsDesignator(const QString &pattern)
{
    // Searching tokens rather than characters keeps a t inside quoted text from counting as a
    // designator.
    for (const PatternToken &token : tokenizePattern(pattern)) {
        if (token.letter == QLatin1Char('t'))
            return true;
    }
    return false;
}

std::optional<LocaleSettings> &currentSettings()
{
    static std::optional<LocaleSettings> settings;
    return settings;
}

} // namespace

LocaleSettings LocaleSettings::fromLocale(const QLocale &locale)
{
    LocaleSettings s;

    const QList<PatternToken> dateTokens = tokenizePattern(locale.dateFormat(QLocale::ShortFormat));
    if (writesNames(dateTokens)) {
        s.shortDateFormat = numericDatePattern(dateTokens);
        s.dateSeparator = QLatin1Char('/');
    } else {
        s.shortDateFormat = translateDatePattern(dateTokens);
        s.dateSeparator = firstSeparator(dateTokens, QLatin1Char('/'));
    }

    s.longTimeFormat = translateTimePattern(locale.timeFormat(QLocale::LongFormat));
    s.shortTimeFormat = translateTimePattern(locale.timeFormat(QLocale::ShortFormat));
    s.timeSeparator = firstSeparator(tokenizePattern(s.shortTimeFormat), QLatin1Char(':'));
    if (holdsDesignator(s.longTimeFormat) || holdsDesignator(s.shortTimeFormat)) {
        s.timeAMString = locale.amText();
        s.timePMString = locale.pmText();
    }

    // QLocale numbers the days from Monday (1) to Sunday (7).
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        // Sunday goes in first, so the index is the number from DayOfWeek less one: Sunday's 1
        // gives index 0.
        s.shortDayNames << locale.dayName(day, QLocale::ShortFormat);
        s.longDayNames << locale.dayName(day, QLocale::LongFormat);
    }

    const QString group = locale.groupSeparator();
    s.thousandSeparator = group.isEmpty() ? QChar() : group.front();
    return s;
}

LocaleSettings &LocaleSettings::current()
{
    // Settings stored by setCurrent before the first call keep the system locale from being read.
    // A later setCurrent assigns to the same object, so references handed out earlier show the new
    // values.
    std::optional<LocaleSettings> &settings = currentSettings();
    if (!settings)
        settings = fromLocale(QLocale::system());
    return *settings;
}

void LocaleSettings::setCurrent(const LocaleSettings &settings)
{
    currentSettings() = settings;
}
