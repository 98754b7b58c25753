#include "AtomicWrite.h"

#include <QSaveFile>

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The explicit flush matters: QSaveFile::commit() overlooks a failing final flush (a full disk)
    // and would rename a cut-off file over the old one.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}
