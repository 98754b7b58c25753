#pragma once

#include "widgets/ClickTracker.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

// A background that repeats its bitmap, unscaled, from its top-left corner over its whole area.
// A click on it (a left press and release on the background itself) emits clicked().
class TileBackground : public QWidget {
    Q_OBJECT

public:
    explicit TileBackground(QWidget *parent = nullptr);

    void setBitmap(const QPixmap &bitmap);
    QPixmap bitmap() const;

    // Reads a Windows bitmap (.bmp) file. Raises Exception when the file cannot be read or its
    // content is not a complete bitmap (another image format, a truncated or broken file).
    static QPixmap loadBitmap(const QString &path);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_bitmap;
    ClickTracker m_click;
};
