#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QTableWidget;

// The yardstick of the benchmark: a plain Qt window of the main window's size that does the least
// a refresh must do. Each tick sets eleven labels, the status line and two cells of each of 25
// rows, with texts that change as the main window's do (the seconds every tick, the rest rarely).
class MinimalWindow : public QWidget {
public:
    MinimalWindow();

    void tick();

private:
    QList<QLabel *> m_labels;
    QLabel *m_status;
    QTableWidget *m_table;
    int m_seconds = 90092;
};
