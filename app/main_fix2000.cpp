#include "app/main.h"

#include "core/LocaleSettings.h"

int twoDigitYearPos(const QString &format)
{
    if (format.contains(QStringLiteral("yyyy")))
        return -1;
    return static_cast<int>(format.indexOf(QStringLiteral("yy"))) + 1;
}

void TfrmMain::fix2000()
{
    // Every date the program writes or reads from here on carries its century.
    QString format = LocaleSettings::current().shortDateFormat;
    const int position = twoDigitYearPos(format);
    if (position > 0) {
        format.insert(position - 1, QStringLiteral("yy"));
        LocaleSettings::current().shortDateFormat = format;
    }
}
