#include "core/StoredFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

int (*diskSyncForTesting)(int fd) = nullptr;

bool synced(int fd, int (*sync)(int fd))
{
    return (diskSyncForTesting ? diskSyncForTesting : sync)(fd) == 0;
}

// Makes a rename inside the folder durable. A file system that cannot sync a folder says so with
// EINVAL; its renames are as durable as it makes them, and that is no failed write.
bool folderSynced(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = synced(fd, ::fsync) || errno == EINVAL;
    ::close(fd);
    return ok;
}

} // namespace

std::optional<QByteArray> readStoredFile(const QString &path, qint64 maxBytes)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), bytes.size());
    // A file that grew since its size was taken is not seen whole either.
    if (read < 0 || !file.atEnd())
        return std::nullopt;
    bytes.truncate(read);
    return bytes;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile::commit() overlooks a failing final flush (a full disk) and a failing sync, and would
    // rename a cut-off or unsynced file over the old one: both are done and checked here first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !synced(file.handle(), ::fdatasync) || !file.commit())
        return false;
    const QString written = QFileInfo(path).canonicalFilePath(); // where a symbolic link led
    return !written.isEmpty() && folderSynced(QFileInfo(written).path());
}

void setDiskSyncForTesting(int (*sync)(int fd))
{
    diskSyncForTesting = sync;
}
