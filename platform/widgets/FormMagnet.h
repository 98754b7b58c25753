#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

// Gives a top-level window three habits: staying above other windows on request, being dragged
// by any point of its own client area that no child control covers, and snapping to the edges
// of the screen's available area when such a drag brings it within snapDistance of them.
class FormMagnet : public QObject {
    Q_OBJECT

public:
    // The form must be a top-level window; the magnet becomes its child.
    explicit FormMagnet(QWidget *form);

    // Switches the window into or out of the topmost band without hiding, moving, resizing or
    // activating it. Starts as the form's Qt::WindowStaysOnTopHint was at construction.
    void setFormTopmost(bool on);
    bool formTopmost() const;

    void setGlue(bool on);
    void setFormDragable(bool on);

    static constexpr int snapDistance = 10;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool startDrag(QMouseEvent *event);
    void dragTo(const QPoint &globalPos);
    QPoint glued(const QPoint &topLeft) const;

    QWidget *m_form;
    bool m_topmost;
    bool m_glue = false;
    bool m_dragable = false;
    bool m_dragging = false;
    QPoint m_pressOffset; // the mouse's place relative to the window's outer top-left corner
};
