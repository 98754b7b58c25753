#include "Exceptions.h"
#include "RaisedLabel.h"
#include "TileBackground.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_TileBackground : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QImage pattern(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(40 * x, 40 * y, 200));
        return image;
    }

    static QByteArray encoded(const QImage &image, const char *format)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(main);
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void loadsACompleteBitmap()
    {
        const QImage original = pattern(5, 3); // rows padded to four bytes
        const QPixmap bitmap = TileBackground::loadBitmap(writeFile(QStringLiteral("good.bmp"), encoded(original, "BMP")));
        QCOMPARE(bitmap.size(), QSize(5, 3));
        QCOMPARE(bitmap.toImage().convertToFormat(QImage::Format_RGB32), original);
    }

    void refusesWhatIsNotACompleteBitmap_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray bitmap = encoded(pattern(16, 16), "BMP");
        QTest::newRow("a PNG picture named .bmp") << encoded(pattern(16, 16), "PNG");
        QTest::newRow("an empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("BM is how this line starts, but it is no picture");
        QTest::newRow("the file header alone") << bitmap.left(14);
        QTest::newRow("headers without any pixels") << bitmap.left(54);
        QTest::newRow("cut off after half the rows") << bitmap.left(54 + 16 * 16 * 3 / 2);
        QTest::newRow("last byte missing") << bitmap.left(bitmap.size() - 1);
        QByteArray zeroWidth = bitmap;
        zeroWidth.replace(18, 4, QByteArray(4, '\0'));
        QTest::newRow("zero width") << zeroWidth;
        QByteArray giant = bitmap;
        giant.replace(18, 8, QByteArray::fromHex("ffffff7fffffff7f")); // width and height 2^31 - 1
        QTest::newRow("a giant size in the header") << giant;
    }

    void refusesWhatIsNotACompleteBitmap()
    {
        QFETCH(QByteArray, content);
        const QString path = writeFile(QStringLiteral("broken.bmp"), content);
        try {
            TileBackground::loadBitmap(path);
            QFAIL("loaded");
        } catch (const Exception &error) {
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
        }
    }

    void refusesAMissingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("gone.bmp"));
        QVERIFY_THROWS_EXCEPTION(Exception, TileBackground::loadBitmap(path));
    }

    void builtInArtworkIsCompiledIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("initial background") << QStringLiteral(":/backgrounds/initial.bmp") << QSize(128, 128);
        QTest::newRow("second background") << QStringLiteral(":/backgrounds/second.bmp") << QSize(150, 150);
    }

    void builtInArtworkIsCompiledIn()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(TileBackground::loadBitmap(path).size(), size);
        QCOMPARE(QImage(QStringLiteral(":/icons/dovrel.png")).size(), QSize(32, 32));
    }

    void tilesFromTheTopLeftUnscaled()
    {
        TileBackground tile;
        tile.resize(10, 7);
        const QImage bitmap = pattern(4, 3);
        tile.setBitmap(QPixmap::fromImage(bitmap));
        const QImage shown = tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(10, 7));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(shown.pixel(x, y), bitmap.pixel(x % 4, y % 3));
    }

    void clickOnTheBackgroundButNotOnALabel()
    {
        TileBackground tile;
        tile.resize(200, 100);
        auto *label = new RaisedLabel(&tile);
        label->setCaption(QStringLiteral("3 days"));
        label->move(10, 10);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QSignalSpy clicks(&tile, &TileBackground::clicked);

        QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(150, 80));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(&tile, Qt::RightButton, {}, QPoint(150, 80));
        QCOMPARE(clicks.count(), 1);
        // Pressed on the background, released elsewhere: no click.
        QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(150, 80));
        QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(250, 80));
        QCOMPARE(clicks.count(), 1);
        tile.hide();
    }
};

QTEST_MAIN(tst_TileBackground)
#include "tst_TileBackground.moc"
