#include "widgets/Spinner.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int firstRepeatDelayMs = 500;
constexpr int acceleration = 5; // 0 (steady repeats) to 10 (fastest speed-up)
constexpr int shortestRepeatDelayMs = 50;

} // namespace

Spinner::Spinner(QWidget *parent)
    : QWidget(parent)
{
    resize(sizeHint());
    m_repeatTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the first repeat is meant to wait the full delay.
    m_repeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_repeatTimer, &QTimer::timeout, this, &Spinner::repeatClick);
}

int Spinner::repeatDelay(int repeat)
{
    double delay = firstRepeatDelayMs;
    for (int i = 0; i < repeat && delay > shortestRepeatDelayMs; ++i)
        delay *= 1.0 - acceleration / 20.0;
    return std::max(shortestRepeatDelayMs, static_cast<int>(delay));
}

QSize Spinner::sizeHint() const
{
    return {15, 25};
}

QRect Spinner::halfRect(int state) const
{
    const int upperHeight = height() / 2;
    if (state == upperHalfState)
        return {0, 0, width(), upperHeight};
    return {0, upperHeight, width(), height() - upperHeight};
}

int Spinner::stateAt(const QPoint &pos) const
{
    if (halfRect(upperHalfState).contains(pos))
        return upperHalfState;
    if (halfRect(lowerHalfState).contains(pos))
        return lowerHalfState;
    return 0;
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const int state : {upperHalfState, lowerHalfState}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halfRect(state);
        const bool sunken = state == m_pressedState && m_overPressedHalf;
        button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = button.rect.adjusted(3, 2, -3, -2);
        if (sunken)
            arrow.rect.translate(1, 1);
        style()->drawPrimitive(state == upperHalfState ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void Spinner::mousePressEvent(QMouseEvent *event)
{
    const int state = stateAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || state == 0) {
        event->ignore();
        return;
    }
    m_pressedState = state;
    m_overPressedHalf = true;
    m_repeats = 0;
    update();
    emitClick();
}

void Spinner::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressedState == 0)
        return;
    const bool over = stateAt(event->position().toPoint()) == m_pressedState;
    if (over != m_overPressedHalf) {
        m_overPressedHalf = over;
        update();
    }
}

void Spinner::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release();
}

void Spinner::hideEvent(QHideEvent *event)
{
    release();
    QWidget::hideEvent(event);
}

void Spinner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        release();
    QWidget::changeEvent(event);
}

void Spinner::repeatClick()
{
    ++m_repeats;
    // While the mouse is off the pressed half the timer keeps the pace, but nothing is emitted.
    if (m_overPressedHalf)
        emitClick();
    else
        m_repeatTimer.start(repeatDelay(m_repeats));
}

void Spinner::emitClick()
{
    // A handler may open a modal box: its event loop must not go on repeating, and the button's
    // release then reaches the box rather than the spinner, so the button is looked at afterwards.
    m_repeatTimer.stop();
    Q_EMIT clicked(m_pressedState);
    if (m_pressedState == 0)
        return;
    if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        m_repeatTimer.start(repeatDelay(m_repeats));
    else
        release();
}

void Spinner::release()
{
    m_repeatTimer.stop();
    if (m_pressedState != 0) {
        m_pressedState = 0;
        update();
    }
}
