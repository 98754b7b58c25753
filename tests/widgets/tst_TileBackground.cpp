/*
 * Tests two sides of the tiled background: loading bitmap files, and painting and clicking the
 * widget. The helpers at the top build bitmap files byte by byte, because the tests need kinds and
 * faults that Qt's own writer does not produce. wholeBitmapOfEveryKind() feeds two tests, one that
 * loads each file and one that cuts it at every length and expects an exception. Files go into a
 * temporary folder shared by the whole class, and a later write under the same name replaces the
 * earlier one.
 */
#include "core/Exceptions.h"
#include "support/WindowChecks.h"
#include "widgets/RaisedLabel.h"
#include "widgets/TileBackground.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Bitmap files store their numbers with the low byte first, whatever the machine's own order is.
QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A bitmap file put together by hand: the header after the file header, the colour table and the
// pixel data, in that order.
QByteArray bitmapFile(const QByteArray &header, const QByteArray &colours, const QByteArray &pixels)
{
    // The file header takes 14 bytes. With a 12-byte core header and 16 colours of 3 bytes, the
    // pixels start at 14 + 12 + 48 = 74.
    const quint32 pixelOffset = 14 + header.size() + colours.size();
    return "BM" + littleEndian32(pixelOffset + pixels.size()) + littleEndian32(0) + littleEndian32(pixelOffset)
           + header + colours + pixels;
}

// The old OS/2 header: sizes in 16 bits, no compression.
QByteArray coreHeader(quint16 width, quint16 height, quint16 bitsPerPixel)
{
    // The leading 12 is the header's own size in bytes, by which a reader tells it from the
    // 40-byte header below.
    return littleEndian32(12) + littleEndian16(width) + littleEndian16(height) + littleEndian16(1)
           + littleEndian16(bitsPerPixel);
}

QByteArray infoHeader(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression, quint32 coloursUsed)
{
    // The signed sizes keep their bit pattern in the cast, so a negative height reaches the file
    // as it is. One test uses that to describe rows stored from the top down.
    return littleEndian32(40) + littleEndian32(static_cast<quint32>(width))
           + littleEndian32(static_cast<quint32>(height))
           + littleEndian16(1) + littleEndian16(bitsPerPixel) + littleEndian32(compression) + littleEndian32(0)
           + littleEndian32(2835) + littleEndian32(2835) + littleEndian32(coloursUsed) + littleEndian32(0);
}

constexpr quint32 runLength8 = 1;
constexpr quint32 runLength4 = 2;

const QList<QRgb> colours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

// The four colours as a colour table of `entries` entries (the rest black), three or four bytes each.
QByteArray colourTable(int entries, int entrySize)
{
    QByteArray table;
    for (int i = 0; i < entries; ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        // The bytes go in as blue, green, red. The fourth byte, where there is one, is just
        // filler.
        table += char(qBlue(colour));
        table += char(qGreen(colour));
        table += char(qRed(colour));
        if (entrySize == 4)
            table += '\0';
    }
    return table;
}

// A picture from rows of colour numbers, the top row first.
QImage picture(const QList<QList<int>> &rows)
{
    // The width comes from the first row, so the list must not be empty and all rows must have
    // that length. The numbers index the four colours above.
    QImage image(rows.first().size(), rows.size(), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, colours[rows[y][x]]);
    return image;
}

// Run-length streams of a 4 x 2 picture at 8 bits per pixel, the bottom row first.
QByteArray runLength8File(const QByteArray &stream)
{
    // The header promises 4 x 2 pixels whatever the stream holds, so a test can hand in a stream
    // that does not fill them.
    return bitmapFile(infoHeader(4, 2, 8, runLength8, 4), colourTable(4, 4), stream);
}

const QByteArray bottomRowOf8 = QByteArray::fromHex("0003000102000103"); // literal 0 1 2 (padded), then one 3
// In a run-length stream a pair starting with a count of 0 is a command: 0000 ends the row, 0001
// ends the picture. A pair with another first byte repeats its second byte that many times.
const QByteArray endOfRow = QByteArray::fromHex("0000");
const QByteArray endOfPicture = QByteArray::fromHex("0001");

struct WholeBitmap {
    const char *kind;
    QByteArray file;
    qsizetype trailer; // bytes after the last pixel's data: the end-of-row and end-of-picture marks
    QImage expected;
};

} // namespace

class tst_TileBackground : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &content)
    {
        // Tests reuse a few fixed names, and opening for writing empties the old file, so no bytes
        // of a longer one remain.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A short write would itself look like a cut-off bitmap and spoil the result, so the whole
        // program stops here.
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

    static QList<WholeBitmap> wholeBitmapOfEveryKind()
    {
        // Rows are stored from the bottom up and padded to four bytes. In the first file 01200000
        // is the bottom row, colours 0, 1, 2 and then filler, and 32100000 is the top row 3, 2, 1.
        // In the 24-bit core file 0000ff is red, as blue comes first. The run-length files end in
        // two marks of two bytes each, hence their trailer of 4.
        const QImage plain = pattern(5, 3);
        return {
            {"core header, 16 colours", // rows of 3 pixels padded to four bytes
             bitmapFile(coreHeader(3, 2, 4), colourTable(16, 3), QByteArray::fromHex("01200000" "32100000")), 0,
             picture({{3, 2, 1}, {0, 1, 2}})},
            {"core header, 24 bits",
             bitmapFile(coreHeader(2, 2, 24), QByteArray(), QByteArray::fromHex("0000ff00ff000000" "ffffffff00000000")),
             0, picture({{3, 2}, {0, 1}})},
            {"info header, 4 colours",
             bitmapFile(infoHeader(2, 1, 8, 0, 4), colourTable(4, 4), QByteArray::fromHex("02030000")), 0,
             picture({{2, 3}})},
            {"info header, 24 bits, as Qt writes it", encoded(plain, "BMP"), 0, plain},
            {"run-length, 8 bits",
             runLength8File(bottomRowOf8 + endOfRow + QByteArray::fromHex("0401") + endOfRow + endOfPicture), 4,
             picture({{1, 1, 1, 1}, {0, 1, 2, 3}})},
            // Bottom row: literal 0 1 2 (two bytes, no padding), then 3 0; top row: a run of 1 2 1 2 1.
            {"run-length, 4 bits",
             bitmapFile(infoHeader(5, 2, 4, runLength4, 4), colourTable(4, 4),
                        QByteArray::fromHex("000301200230" "0000" "0512" "0000" "0001")),
             4, picture({{1, 2, 1, 2, 1}, {0, 1, 2, 3, 0}})},
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Registers the compiled-in resources, which the test of the built-in artwork reads
        // through its ":/" paths. The call is needed when they sit in a static library, where the
        // linker may otherwise drop them.
        Q_INIT_RESOURCE(main);
        // writeFile() puts everything into this folder, so nothing below can work without it.
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void loadsACompleteBitmap()
    {
        // Five pixels of 3 bytes make 15, so each row ends with one filler byte that must not be
        // read as a pixel.
        const QImage original = pattern(5, 3); // rows padded to four bytes
        const QPixmap bitmap = TileBackground::loadBitmap(writeFile(QStringLiteral("good.bmp"), encoded(original, "BMP")));
        QCOMPARE(bitmap.size(), QSize(5, 3));
        // A pixmap may keep its pixels in another format, so both sides are brought to the same
        // one before they are compared.
        QCOMPARE(bitmap.toImage().convertToFormat(QImage::Format_RGB32), original);
    }

    void refusesWhatIsNotACompleteBitmap_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Sixteen pixels of 3 bytes make 48, already a multiple of four, so the pixel data is
        // exactly 768 bytes behind 54 bytes of headers. The cuts below count on that.
        const QByteArray bitmap = encoded(pattern(16, 16), "BMP");
        QTest::newRow("a PNG picture named .bmp") << encoded(pattern(16, 16), "PNG");
        QTest::newRow("an empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("BM is how this line starts, but it is no picture");
        QTest::newRow("the file header alone") << bitmap.left(14);
        QTest::newRow("headers without any pixels") << bitmap.left(54);
        // 54 + 384 bytes: the upper eight rows of the picture are missing, since the file starts
        // with the bottom row.
        QTest::newRow("cut off after half the rows") << bitmap.left(54 + 16 * 16 * 3 / 2);
        QTest::newRow("last byte missing") << bitmap.left(bitmap.size() - 1);
        QByteArray zeroWidth = bitmap;
        // The width sits at byte 18 and the height at byte 22, four bytes each. The file keeps its
        // length, so only the size in the header is wrong.
        zeroWidth.replace(18, 4, QByteArray(4, '\0'));
        QTest::newRow("zero width") << zeroWidth;
        QByteArray giant = bitmap;
        // These sizes multiply to far more than 32 bits can hold, and the file has nowhere near
        // that many pixels.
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
            // Being refused is not enough: the message has to name the file, so that the user
            // knows which one failed.
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
        }
    }

    void aWholeBitmapOfEveryKindLoads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QImage>("expected");
        for (const WholeBitmap &bitmap : wholeBitmapOfEveryKind())
            QTest::newRow(bitmap.kind) << bitmap.file << bitmap.expected;
    }

    void aWholeBitmapOfEveryKindLoads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QImage, expected);
        const QPixmap bitmap = TileBackground::loadBitmap(writeFile(QStringLiteral("whole.bmp"), content));
        // The run-length files check the decoding as well: the picture has to match pixel by
        // pixel, not just in size.
        QCOMPARE(bitmap.toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    void aBitmapCutShortIsRefusedWhateverItsKind_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qsizetype>("trailer");
        for (const WholeBitmap &bitmap : wholeBitmapOfEveryKind())
            QTest::newRow(bitmap.kind) << bitmap.file << bitmap.trailer;
    }

    void aBitmapCutShortIsRefusedWhateverItsKind()
    {
        QFETCH(QByteArray, content);
        QFETCH(qsizetype, trailer);
        // Cut anywhere before the last pixel's data ends: in a header, in the colour table, in the pixels.
        for (qsizetype length = 0; length < content.size() - trailer; ++length) {
            const QString path = writeFile(QStringLiteral("cut.bmp"), content.left(length));
            QVERIFY_THROWS_EXCEPTION(Exception, TileBackground::loadBitmap(path));
        }
    }

    void aRunLengthStreamThatLeavesPixelsUnsetIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A run of four pixels of colour 1, which fills one row of the 4-pixel-wide picture.
        const QByteArray topRow = QByteArray::fromHex("0401");
        // Two pixels are set, 00020100 moves one to the right and none up, and one more is set.
        // The third pixel of the row never gets a value.
        QTest::newRow("a jump over a pixel")
            << runLength8File(QByteArray::fromHex("0201" "00020100" "0103") + endOfRow + topRow + endOfPicture);
        // Only three of the four pixels are set before the row ends.
        QTest::newRow("a row ended early")
            << runLength8File(QByteArray::fromHex("0301") + endOfRow + topRow + endOfPicture);
        QTest::newRow("the picture ended before its last row")
            << runLength8File(bottomRowOf8 + endOfRow + endOfPicture);
        QTest::newRow("the stream ends without marks") << runLength8File(bottomRowOf8 + endOfRow);
        // Five pixels are asked for in a row of four.
        QTest::newRow("a run past the row's end") << runLength8File(QByteArray::fromHex("0501") + endOfRow + topRow);
        // The command promises four literal pixels, but the file ends after two.
        QTest::newRow("a literal run past the file's end") << runLength8File(QByteArray::fromHex("00040102"));
        // The stream itself is complete; only the negative height makes the file one to refuse.
        QTest::newRow("rows from the top down")
            << bitmapFile(infoHeader(4, -2, 8, runLength8, 4), colourTable(4, 4),
                          bottomRowOf8 + endOfRow + topRow + endOfRow + endOfPicture);
        // The header says 4 bits per pixel together with the 8-bit coding, and the two have to
        // agree.
        QTest::newRow("a depth that is not the coding's")
            << bitmapFile(infoHeader(4, 2, 4, runLength8, 4), colourTable(4, 4),
                          bottomRowOf8 + endOfRow + topRow + endOfRow + endOfPicture);
    }

    void aRunLengthStreamThatLeavesPixelsUnsetIsRefused()
    {
        QFETCH(QByteArray, content);
        const QString path = writeFile(QStringLiteral("gappy.bmp"), content);
        QVERIFY_THROWS_EXCEPTION(Exception, TileBackground::loadBitmap(path));
    }

    void refusesAMissingFile()
    {
        // No test writes a file of this name, so the path really is free.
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
        // Loading goes through the same checks as a user's file, so the built-in bitmaps have to
        // pass them too.
        QCOMPARE(TileBackground::loadBitmap(path).size(), size);
        QCOMPARE(QImage(QStringLiteral(":/icons/dovrel.png")).size(), QSize(32, 32));
    }

    void tilesFromTheTopLeftUnscaled()
    {
        TileBackground tile;
        // Neither side is a multiple of the 4 x 3 bitmap, so the last column and the last row of
        // tiles are cut off. Stretched or centred painting would not give these pixels.
        tile.resize(10, 7);
        const QImage bitmap = pattern(4, 3);
        tile.setBitmap(QPixmap::fromImage(bitmap));
        const QImage shown = tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(10, 7));
        // Every pixel is traced back to the bitmap by remainder: (9, 6) has to show (1, 0).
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
        // The label lies on top of the background, so the count staying at 1 shows that its click
        // is not passed on as a click on the tile.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(&tile, Qt::RightButton, {}, QPoint(150, 80));
        QCOMPARE(clicks.count(), 1);
        // Pressed on the background, released elsewhere: no click.
        QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(150, 80));
        // The tile is 200 pixels wide, so x = 250 is outside. The tile still gets the release,
        // because Qt sends it to the widget that took the press.
        QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(250, 80));
        QCOMPARE(clicks.count(), 1);
        tile.hide();
    }
};

QTEST_MAIN(tst_TileBackground)
#include "tst_TileBackground.moc"
