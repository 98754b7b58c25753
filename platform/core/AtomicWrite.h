#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` through a temporary file in the same folder, renamed over
// the old file once everything is on disk; false when that is refused, the old file then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
