#pragma once

#include <QList>
#include <QObject>
#include <QRegion>

class QWidget;

// Records every paint event of one window's widgets while it lives: which widgets painted, and
// the area they painted, in the window's coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget *window);
    ~PaintRecorder() override;

    QList<QWidget *> painted; // one entry per paint event
    QRegion area;

    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

// Sends what is waiting and lets every update that was asked for be painted.
void paintPendingUpdates();
