/*
 * Reads and writes whole files for tests, and builds a registry hive with a single value on top of
 * that.
 */
#include "support/TestFiles.h"

#include "core/RegIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void writeTestPlacementValue(const QByteArray &value)
{
    // The value is inserted as it stands, so a text must bring its own quotes; dword:00000001
    // gives the line "frmMain"=dword:00000001.
    writeTestFile(RegIniFile::hivePath(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n"
                                          "\"frmMain\"=" + value + "\n");
}
