/*
 * Cuts a pattern into fields, each a run of one letter with its length, and the literal text
 * between them with its quotes resolved. tokenizePattern walks the pattern once and passes literal
 * text to appendLiteral, which joins neighbouring pieces, so two literals never stand side by side
 * and a field's whole surrounding text is in the tokens next to it.
 */
#include "core/PatternTokens.h"

namespace {

void appendLiteral(QList<PatternToken> &tokens, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!tokens.isEmpty() && tokens.back().letter.isNull())
        tokens.back().literal += text;
    else
        tokens.append(PatternToken{QChar(), 0, text});
}

} // namespace

bool isPatternLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QList<PatternToken> tokenizePattern(const QString &pattern)
{
    QList<PatternToken> tokens;
    const QChar quote = QLatin1Char('\'');
    qsizetype pos = 0;
    while (pos < pattern.size()) {
        const QChar c = pattern[pos];
        if (c == quote) {
            ++pos;
            // A doubled quote outside quoted text is one literal quote, not an empty quoted part.
            if (pos < pattern.size() && pattern[pos] == quote) {
                appendLiteral(tokens, QString(quote));
                ++pos;
                continue;
            }
            QString quoted;
            // Without a closing quote, the rest of the pattern becomes literal text.
            while (pos < pattern.size()) {
                if (pattern[pos] != quote) {
                    quoted += pattern[pos++];
                } else if (pos + 1 < pattern.size() && pattern[pos + 1] == quote) {
                    quoted += quote;
                    pos += 2;
                } else {
                    ++pos;
                    break;
                }
            }
            appendLiteral(tokens, quoted);
        } else if (isPatternLetter(c)) {
            int count = 0;
            // Case matters: hh is one field of length 2, AP two fields of length 1.
            while (pos < pattern.size() && pattern[pos] == c) {
                ++count;
                ++pos;
            }
            tokens.append(PatternToken{c, count, QString()});
        } else {
            appendLiteral(tokens, QString(c));
            ++pos;
        }
    }
    return tokens;
}
