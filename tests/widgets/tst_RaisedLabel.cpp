/*
 * Checks a label that draws its caption with a highlight and a shadow, fits its size to the text
 * and reports clicks. Expected sizes are computed from the label's own font and not written as
 * numbers, so they hold whichever font the system supplies. Repaints are counted through an event
 * filter, and the drawing is judged by the colours found in a grabbed image.
 */
#include "widgets/RaisedLabel.h"

#include "support/WindowChecks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

class tst_RaisedLabel : public QObject {
    Q_OBJECT

    static QFont figureFont(int pixelHeight)
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(pixelHeight);
        font.setBold(true);
        return font;
    }

    // Measures with the label's font as it stands at the moment of the call, so call it after the
    // last setFont().
    static int textWidth(const RaisedLabel &label, const QString &text)
    {
        return QFontMetrics(label.font()).horizontalAdvance(text);
    }

    // Counts the label's paint events, to tell whether a caption change asked for a repaint.
    class PaintCounter : public QObject {
    public:
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            // Returning true would swallow the paint event and the label would not be drawn.
            return false;
        }
    };

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void sizesItselfToItsCaption_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("grows with a longer text") << QStringLiteral("1 day") << QStringLiteral("12 days 4 hours");
        QTest::newRow("shrinks with a shorter text") << QStringLiteral("1,234,567 seconds") << QStringLiteral("9");
        // An empty caption has no advance, so the width must go down to 0.
        QTest::newRow("down to nothing") << QStringLiteral("Meeting") << QString();
    }

    void sizesItselfToItsCaption()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RaisedLabel label;
        label.setFont(figureFont(21));
        label.setCaption(first);
        QCOMPARE(label.width(), textWidth(label, first));
        // The offset is added twice to the height, while the width is that of the text alone.
        QCOMPARE(label.height(), QFontMetrics(label.font()).height() + 2 * RaisedLabel::raiseOffset);
        label.setCaption(second);
        QCOMPARE(label.caption(), second);
        QCOMPARE(label.width(), textWidth(label, second));
    }

    void followsAFontChange()
    {
        RaisedLabel label;
        label.setFont(figureFont(21));
        label.setCaption(QStringLiteral("Birthday"));
        const QSize small = label.size();
        // No setCaption() follows, so the font change by itself has to resize the label.
        label.setFont(figureFont(29));
        QVERIFY(label.width() > small.width());
        QVERIFY(label.height() > small.height());
        QCOMPARE(label.width(), textWidth(label, QStringLiteral("Birthday")));
    }

    void sameCaptionChangesNothing()
    {
        QWidget window;
        window.resize(300, 100);
        auto *label = new RaisedLabel(&window);
        label->setFont(figureFont(21));
        label->setCaption(QStringLiteral("5 minutes"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter;
        label->installEventFilter(&counter);
        // A caller's own size stays as long as the caption does not change.
        label->resize(40, 10);
        QCoreApplication::processEvents();
        // The resize above may cause a paint of its own, so the count starts again once those
        // events are done.
        counter.paints = 0;

        label->setCaption(QStringLiteral("5 minutes"));
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(label->size(), QSize(40, 10));

        // The counterpart: a new text must repaint the label and replace the 40 by 10 size, which
        // also proves that the counter works.
        label->setCaption(QStringLiteral("6 minutes"));
        QCoreApplication::processEvents();
        QVERIFY(counter.paints > 0);
        QCOMPARE(label->width(), textWidth(*label, QStringLiteral("6 minutes")));
        window.hide();
    }

    void drawsTextWithHighlightAndShadow()
    {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette colours = window.palette();
        // Background, highlight, shadow and text each get a colour of their own, so a pixel of one
        // cannot be taken for another.
        colours.setColor(QPalette::Window, QColor(128, 128, 128));
        colours.setColor(QPalette::Light, Qt::white);
        colours.setColor(QPalette::Dark, Qt::black);
        window.setPalette(colours);
        auto *label = new RaisedLabel(&window);
        label->setFont(figureFont(29));
        label->setTextColor(QColor(0, 0, 128));
        // The bold upright stroke is thick enough to leave pixels of pure colour; at blended edges
        // the exact comparisons below would fail.
        label->setCaption(QStringLiteral("I"));
        window.resize(label->size());

        // grab() renders the widget without showing it, so there is no window to hide at the end.
        const QImage shown = window.grab().toImage();
        bool white = false, black = false, navy = false;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                white |= colour == Qt::white;
                black |= colour == Qt::black;
                navy |= colour == QColor(0, 0, 128);
            }
        }
        QVERIFY(white);
        QVERIFY(black);
        QVERIFY(navy);
        // Transparent: the corner shows the window beneath.
        QCOMPARE(shown.pixelColor(shown.width() - 1, 0), QColor(128, 128, 128));
    }

    void clickEmitsClicked()
    {
        QWidget window;
        window.resize(200, 60);
        auto *label = new RaisedLabel(&window);
        label->setCaption(QStringLiteral("Holiday"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(label, &RaisedLabel::clicked);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(clicks.count(), 1);
        // The count must stay at 1: the right button does not count as a click.
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(clicks.count(), 1);
        window.hide();
    }
};

QTEST_MAIN(tst_RaisedLabel)
#include "tst_RaisedLabel.moc"
