#include "RaisedLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

RaisedLabel::RaisedLabel(QWidget *parent)
    : QWidget(parent)
{
    fitToText();
}

QString RaisedLabel::caption() const
{
    return m_caption;
}

void RaisedLabel::setCaption(const QString &text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    fitToText();
    update();
}

void RaisedLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

QSize RaisedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(m_caption) + 2 * raiseOffset, metrics.height() + 2 * raiseOffset};
}

void RaisedLabel::fitToText()
{
    resize(sizeHint());
}

void RaisedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void RaisedLabel::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QPoint origin(raiseOffset, raiseOffset + fontMetrics().ascent());
    const QPoint offset(raiseOffset, raiseOffset);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(origin - offset, m_caption);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(origin + offset, m_caption);
    painter.setPen(m_textColor.isValid() ? m_textColor : palette().color(QPalette::WindowText));
    painter.drawText(origin, m_caption);
}

void RaisedLabel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void RaisedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this))
        Q_EMIT clicked();
}
