#pragma once

#include "widgets/ClickTracker.h"

#include <QColor>
#include <QStaticText>
#include <QString>
#include <QWidget>

// A transparent label whose text stands out of the background: a light highlight up and to the
// left, a dark shadow down and to the right. It sizes itself to its text whenever the caption or
// the font changes: its width is the text's, which is what neighbouring labels are placed by. A click (left press
// and release on it) emits clicked(); a label nobody listens to still takes its clicks, so they
// do not reach what lies beneath.
class RaisedLabel : public QWidget {
    Q_OBJECT

public:
    explicit RaisedLabel(QWidget *parent = nullptr);

    QString caption() const;
    // The same text again changes nothing: no repaint, no resize.
    void setCaption(const QString &text);

    // The text's colour; until one is set, the palette's window text colour.
    void setTextColor(const QColor &color);

    QSize sizeHint() const override;

    // How far the highlight and the shadow stand off the text, in pixels.
    static constexpr int raiseOffset = 1;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToText();

    QString m_caption;
    QStaticText m_text;
    QColor m_textColor;
    ClickTracker m_click;
};
