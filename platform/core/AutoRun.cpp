#include "core/AutoRun.h"

#include "core/ExecutableLocation.h"
#include "core/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Quoting of one argument of an Exec key: in double quotes, with ", `, $ and \ escaped by a
// backslash, and % doubled so that it is no field code.
QString quotedArgument(const QString &argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

// The escapes of a desktop entry's string values, applied after the quoting of arguments.
QString escapedValue(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

AutoRun::AutoRun(const QString &applicationTitle, QObject *parent)
    : QObject(parent)
    , m_applicationTitle(applicationTitle)
{
}

QString AutoRun::entryPath() const
{
    QString fileName = m_applicationTitle;
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
        + fileName + QStringLiteral(".desktop");
}

QByteArray AutoRun::entryContents() const
{
    const QString exec = quotedArgument(ExecutableLocation::filePath()) + QStringLiteral(" /autorun");
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
        .arg(escapedValue(m_applicationTitle), escapedValue(exec))
        .toUtf8();
}

bool AutoRun::autoRun() const
{
    // A longer file reads as nothing, so no more than the expected size is ever read.
    const QByteArray expected = entryContents();
    return readStoredFile(entryPath(), expected.size()) == expected;
}

void AutoRun::setAutoRun(bool on)
{
    const QString path = entryPath();
    if (on) {
        if (!autoRun() && QDir().mkpath(QFileInfo(path).absolutePath()))
            writeFileAtomically(path, entryContents());
    } else {
        QFile::remove(path);
    }
}
