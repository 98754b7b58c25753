#include "TileBackground.h"

#include "Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QtEndian>

namespace {

QString notABitmap(const QString &path)
{
    return QStringLiteral("\"%1\" is not a valid bitmap file").arg(path);
}

quint32 readLittleEndian32(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

quint16 readLittleEndian16(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// Qt's reader fills the missing rows of a cut-off bitmap with garbage instead of failing, so an
// uncompressed bitmap must hold every pixel row its header promises.
bool holdsAllPixelRows(const QByteArray &data)
{
    constexpr qsizetype fileHeaderSize = 14;
    constexpr qsizetype infoHeaderSize = 40; // the smallest header that carries a compression field
    if (data.size() < fileHeaderSize + infoHeaderSize)
        return data.size() >= fileHeaderSize + 12; // an old OS/2 header: left to the decoder
    const quint32 headerSize = readLittleEndian32(data, fileHeaderSize);
    if (headerSize < infoHeaderSize)
        return true;
    const quint32 compression = readLittleEndian32(data, fileHeaderSize + 16);
    constexpr quint32 uncompressed = 0;
    constexpr quint32 bitFields = 3;
    if (compression != uncompressed && compression != bitFields)
        return true; // run-length encoded: the decoder checks the stream itself
    const qint64 pixelOffset = readLittleEndian32(data, 10);
    const qint64 width = static_cast<qint32>(readLittleEndian32(data, fileHeaderSize + 4));
    const qint64 height = static_cast<qint32>(readLittleEndian32(data, fileHeaderSize + 8));
    const qint64 bitsPerPixel = readLittleEndian16(data, fileHeaderSize + 14);
    if (width <= 0 || height == 0 || bitsPerPixel == 0)
        return false;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = height < 0 ? -height : height;
    // Divided rather than multiplied, so that a header claiming a giant picture cannot overflow.
    return pixelOffset <= data.size() && rows <= (data.size() - pixelOffset) / rowBytes;
}

} // namespace

TileBackground::TileBackground(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TileBackground::setBitmap(const QPixmap &bitmap)
{
    m_bitmap = bitmap;
    update();
}

QPixmap TileBackground::bitmap() const
{
    return m_bitmap;
}

QPixmap TileBackground::loadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\": %2").arg(path, file.errorString()));
    QByteArray data = file.readAll();
    if (!data.startsWith("BM") || !holdsAllPixelRows(data))
        throw Exception(notABitmap(path));

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read();
    if (image.isNull())
        throw Exception(notABitmap(path));
    return QPixmap::fromImage(image);
}

void TileBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The fill shows through a bitmap with transparent parts, and stands in for a missing one.
    painter.fillRect(event->rect(), palette().window());
    if (!m_bitmap.isNull())
        painter.drawTiledPixmap(rect(), m_bitmap);
}

void TileBackground::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void TileBackground::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this))
        Q_EMIT clicked();
}
