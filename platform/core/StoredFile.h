#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's own small files (the event store, the registry hive, the autostart entry).

// Far beyond any store or hive this program writes, and still small enough to be read into memory.
constexpr qint64 largestStoredFile = 256 * 1024 * 1024;

// The whole file at `path`: empty when there is no regular file there; nothing when one is there but
// cannot be read, or is larger than maxBytes, so that a caller never replaces what it could not see.
std::optional<QByteArray> readStoredFile(const QString &path, qint64 maxBytes);

// Replaces the file at `path` with `bytes` through a temporary file in the same folder, renamed over
// the old file. True only once the new file's data has reached the disk before the rename and the
// folder has been synced after it. False when any step is refused: the old file is then untouched,
// unless only the folder could not be synced, when the new file is already in its place, whole.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// For tests: `sync` stands in for the calls that bring an open file or folder to the disk (fdatasync,
// fsync) and returns 0 or -1 as they do; nullptr restores them.
void setDiskSyncForTesting(int (*sync)(int fd));
