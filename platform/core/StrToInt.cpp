/*
 * Converts text to 32-bit integers. ValToInt() does the parsing and reports failure as an empty
 * result; StrToInt() turns that into an exception and safeStrToInt() into 0.
 */
#include "core/StrToInt.h"

#include "core/Exceptions.h"

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<qint32> ValToInt(const QString &text)
{
    qsizetype pos = 0;
    const qsizetype length = text.size();
    // Only spaces are skipped, and only in front; a tab or a trailing blank makes the text
    // invalid.
    while (pos < length && text[pos] == QLatin1Char(' '))
        ++pos;

    bool negative = false;
    if (pos < length && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }

    int base = 10;
    if (pos < length && text[pos] == QLatin1Char('$')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < length && text[pos] == QLatin1Char('0')
               && (text[pos + 1] == QLatin1Char('x') || text[pos + 1] == QLatin1Char('X'))) {
        base = 16;
        pos += 2;
    }

    // Nothing is left to convert: an empty text, a lone sign or a bare prefix such as "$" or "0x".
    if (pos >= length)
        return std::nullopt;

    // Decimal values must fit the signed range; hexadecimal ones the unsigned 32-bit range.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    quint64 value = 0;
    for (; pos < length; ++pos) {
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * static_cast<quint64>(base) + static_cast<quint64>(digit);
        // Checking after each digit keeps the 64-bit value small enough that the next
        // multiplication cannot overflow.
        if (value > limit)
            return std::nullopt;
    }

    if (base == 16) {
        const auto bits = static_cast<quint32>(value);
        const auto signedValue = static_cast<qint32>(bits);
        // Negating as unsigned wraps instead of overflowing: $FFFFFFFF gives -1, and -$FFFFFFFF
        // gives 1.
        return negative ? static_cast<qint32>(0u - bits) : signedValue;
    }
    // Widened before negating, because 2147483648 has no positive qint32.
    return negative ? static_cast<qint32>(-static_cast<qint64>(value)) : static_cast<qint32>(value);
}

qint32 StrToInt(const QString &text)
{
    if (const auto value = ValToInt(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int safeStrToInt(const QString &text)
{
    return ValToInt(text).value_or(0);
}
