#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

class QWidget;
class QWindow;

// The outer rectangle, frame included, of a top-level window in its normal state. Qt knows the
// frame only while the window system has the window framed: not before it is first shown, not
// after it has been hidden; and a maximised or minimised window does not show its normal
// rectangle. This follows the window and remembers the rectangle.
class OuterGeometry : public QObject {
    Q_OBJECT

public:
    // The one that follows `window`, made on first use.
    static OuterGeometry *of(QWidget *window);

    // The normal outer rectangle as last known.
    QRect normalRect() const;

    // Makes `outer` the normal outer rectangle. While the frame is not known yet the client area
    // takes the rectangle, and is fitted into it as soon as the window system frames the window in
    // its normal state.
    void setNormalRect(const QRect &outer);

    // Centres a window of fixed size, frame included, on the screen of its owner (or else the
    // primary screen): at once as far as the frame is known, and again once the window system has
    // framed the window.
    void centreOnScreen();

Q_SIGNALS:
    // The window system has framed the window, or framed it anew, with these margins.
    void frameKnown(const QMargins &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit OuterGeometry(QWidget *window);
    void follow();
    void moveToScreenCentre();

    QWidget *m_window;
    QPointer<QWindow> m_handle; // the native window, once there is one
    QRect m_normalRect;
    bool m_fitPending = false;
    bool m_centrePending = false;
    std::optional<QMargins> m_knownFrame;
};
