#pragma once

#include <QSplitter>

// A splitter with two sections, one above the other, whose position is the upper section's height
// in pixels. When its height changes both sections keep their proportion; the sections follow the
// bar when a drag ends, not during it.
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
    bool m_laidOut = false;
};
