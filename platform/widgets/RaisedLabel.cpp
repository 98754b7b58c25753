#include "widgets/RaisedLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

RaisedLabel::RaisedLabel(QWidget *parent)
    : QWidget(parent)
{
    m_text.setTextFormat(Qt::PlainText);
    m_text.setPerformanceHint(QStaticText::AggressiveCaching);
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
    m_text.setText(text);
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
    // As wide as the text, so that a neighbour placed at the right edge follows the last character
    // directly; the highlight and the shadow stand off within that width.
    return {metrics.horizontalAdvance(m_caption), metrics.height() + 2 * raiseOffset};
}

void RaisedLabel::fitToText()
{
    m_text.prepare(QTransform(), font());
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
    // The text is laid out once (when the caption or the font changes) and drawn three times.
    QPainter painter(this);
    painter.setFont(font());
    const QPoint origin(0, raiseOffset);
    const QPoint offset(raiseOffset, raiseOffset);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawStaticText(origin - offset, m_text);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawStaticText(origin + offset, m_text);
    painter.setPen(m_textColor.isValid() ? m_textColor : palette().color(QPalette::WindowText));
    painter.drawStaticText(origin, m_text);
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
