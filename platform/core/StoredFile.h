#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's own small files (the event store, the registry hive, the autostart entry).

// At most maxBytes of the file at `path`: empty when there is no regular file there, nothing when
// one is there but cannot be read, so that a caller never replaces what it could not see.
std::optional<QByteArray> readStoredFile(const QString &path, qint64 maxBytes);

// Replaces the file at `path` with `bytes` through a temporary file in the same folder, renamed over
// the old file once everything is on disk; false when that is refused, the old file then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
