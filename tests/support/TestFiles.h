#pragma once

#include <QByteArray>
#include <QString>

// The whole file; empty when there is none (or it cannot be read).
QByteArray fileContents(const QString &path);

// Makes the file hold exactly `bytes`, creating its folder first; fails the running test when
// that does not work.
void writeTestFile(const QString &path, const QByteArray &bytes);

// Makes the registry hive hold nothing but the main window's placement value, given as the hive
// writes it after the equals sign: "text", dword:... or hex:...
void writeTestPlacementValue(const QByteArray &value);
