#pragma once

#include <QStatusBar>
#include <QString>

class QLabel;

// A status bar with one panel of plain text across its whole width, in a regular or bold font.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // The same text or weight again changes nothing: no repaint.
    QString text() const;
    void setText(const QString &text);

    void setBold(bool bold);
    bool isBold() const;

private:
    QLabel *m_panel;
};
