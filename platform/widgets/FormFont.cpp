/*
 * Builds a sans serif font sized in pixels, independent of the screen's logical DPI.
 */
#include "widgets/FormFont.h"

#include <QStringList>

QFont formFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
