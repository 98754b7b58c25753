/*
 * Tells where the program's executable is, from the path Qt reports or from one a test has set;
 * the folder and the file name are both cut from filePath's answer.
 */
#include "core/ExecutableLocation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString ExecutableLocation::filePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationFilePath();
}

QString ExecutableLocation::folder()
{
    return QFileInfo(filePath()).absolutePath();
}

QString ExecutableLocation::fileName()
{
    return QFileInfo(filePath()).fileName();
}

void ExecutableLocation::setFilePathForTesting(const QString &path)
{
    overridePath() = path;
}
