/*
 * Draws a bitmap in tiles over a widget and reports mouse clicks on it. loadBitmap() turns a file
 * into a pixmap or throws; setBitmap() keeps one and schedules the repaint that paintEvent()
 * serves. Press and release events both go through m_click, whose answer on release decides
 * whether clicked() is emitted.
 */
#include "widgets/TileBackground.h"

#include "core/Exceptions.h"
#include "widgets/CompleteBitmap.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace {

QString notABitmap(const QString &path)
{
    return QStringLiteral("\"%1\" is not a valid bitmap file").arg(path);
}

} // namespace

TileBackground::TileBackground(QWidget *parent)
    : QWidget(parent)
{
    // Qt does not erase an opaque widget before painting, so paintEvent() has to fill the whole
    // exposed area itself.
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
    // Checked before decoding; a null image from the reader ends in the same message.
    if (!holdsEveryPixel(data))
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
