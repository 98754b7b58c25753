/*
 * Cuts and cleans descriptions for the editor and the store; fittedDescription cuts first, which
 * is enough because cleaning never makes a text longer.
 */
#include "dialogs/DescriptionText.h"

namespace {

bool breaksTheLine(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

QString cutToPlaces(const QString &text, qsizetype places)
{
    if (text.size() <= places)
        return text;
    // The early return ensures that text[places] exists. With 40 places and a pair at 39 and 40,
    // the result has 39.
    const bool halvesAPair = places > 0 && text[places - 1].isHighSurrogate() && text[places].isLowSurrogate();
    return text.left(halvesAPair ? places - 1 : places);
}

// Half a character, which the field's limit of places can leave of a character beyond the basic
// plane, would not survive the store.
QString cleanedDescription(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pairStart = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const bool pairEnd = c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
        if (c.isSurrogate() && !pairStart && !pairEnd)
            continue;
        // A break after a blank adds nothing: "a", CR, LF, tab, "b" becomes "a b".
        if (!breaksTheLine(c))
            result += c;
        else if (!result.endsWith(QLatin1Char(' ')))
            result += QLatin1Char(' ');
    }
    return result;
}

QString fittedDescription(const QString &text)
{
    return cleanedDescription(cutToPlaces(text, descriptionPlaces));
}
