#pragma once

#include <QSplitter>

// A splitter with two sections, one above the other, whose position is the upper section's height
// in pixels. When its height changes both sections keep their proportion, once its window is on
// screen; before that a position set is kept for the final height. The sections follow the bar when
// a drag ends, not during it.
class Splitter : public QSplitter {
    Q_OBJECT

public:
    explicit Splitter(QWidget *parent = nullptr);

    int position() const;
    // Held within 1 and the height less the bar and 2 pixels, and no lower than the sections'
    // minimum heights allow; a position set before the splitter
    // has its final size is applied once it has.
    void setPosition(int position);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int largestPosition() const;
    void applyPosition();

    int m_position = 0;
    int m_wanted = 0; // the position last set, before any holding within the height
    bool m_laidOut = false;
    bool m_settled = false; // the window has been on screen: size changes now scale the position
};
