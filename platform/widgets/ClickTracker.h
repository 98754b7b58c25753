#pragma once

class QMouseEvent;
class QWidget;

// Tells a click (a left press and a left release over the same widget) from other mouse input.
// Left presses are taken, so they do not fall through to the widgets beneath; other buttons pass on.
class ClickTracker {
public:
    void press(QMouseEvent *event);
    // True when the release completes a click on the widget.
    bool release(QMouseEvent *event, const QWidget *widget);

private:
    bool m_pressed = false;
};
