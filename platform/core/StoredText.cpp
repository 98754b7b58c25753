#include "core/StoredText.h"

#include <QString>
#include <QStringDecoder>

namespace {

// Windows-1252 where it differs from Latin-1, the bytes 0x80 to 0x9F. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 code points, as Windows
// itself reads them, so that they at least survive a round trip.
constexpr char16_t windows1252Block[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

QString fromWindows1252(QByteArrayView line)
{
    QString text(line.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : line) {
        const auto code = static_cast<uchar>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? windows1252Block[code - 0x80] : char16_t(code));
    }
    return text;
}

// Stateless, so that a sequence cut off at the line's end counts as an error instead of being held
// back; the file's own byte-order mark is taken off before, so one inside the text stays.
constexpr auto lineDecoderFlags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

QString fromEightBit(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, lineDecoderFlags);
    QString text = utf8(line);
    return utf8.hasError() ? fromWindows1252(line) : text;
}

// Calls visitLine(first, last) for the code units of each line, its line end left out.
template <typename UnitAt, typename VisitLine>
void splitLines(qsizetype unitCount, UnitAt unitAt, VisitLine visitLine)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < unitCount; ++i) {
        const char16_t unit = unitAt(i);
        if (unit != u'\n' && unit != u'\r')
            continue;
        visitLine(start, i);
        if (unit == u'\r' && i + 1 < unitCount && unitAt(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < unitCount)
        visitLine(start, unitCount);
}

void forEachEightBitLine(QByteArrayView bytes, const std::function<void(QStringView)> &visit)
{
    splitLines(
        bytes.size(), [&](qsizetype i) { return char16_t(static_cast<uchar>(bytes[i])); },
        [&](qsizetype first, qsizetype last) { visit(fromEightBit(bytes.sliced(first, last - first))); });
}

void forEachUtf16Line(QByteArrayView bytes, QStringDecoder::Encoding encoding,
                      const std::function<void(QStringView)> &visit)
{
    const bool bigEndian = encoding == QStringDecoder::Utf16BE;
    const qsizetype unitCount = bytes.size() / 2;
    const auto unitAt = [&](qsizetype i) {
        const auto first = static_cast<uchar>(bytes[2 * i]);
        const auto second = static_cast<uchar>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    splitLines(unitCount, unitAt, [&](qsizetype first, qsizetype last) {
        // A stray odd byte at the very end goes to the decoder with the last line, which marks it.
        const qsizetype end = last == unitCount ? bytes.size() : 2 * last;
        QStringDecoder utf16(encoding, lineDecoderFlags);
        visit(QString(utf16(bytes.sliced(2 * first, end - 2 * first))));
    });
}

} // namespace

void forEachStoredLine(QByteArrayView bytes, const std::function<void(QStringView line)> &visit)
{
    if (bytes.startsWith("\xFF\xFE"))
        forEachUtf16Line(bytes.sliced(2), QStringDecoder::Utf16LE, visit);
    else if (bytes.startsWith("\xFE\xFF"))
        forEachUtf16Line(bytes.sliced(2), QStringDecoder::Utf16BE, visit);
    else if (bytes.startsWith("\xEF\xBB\xBF"))
        forEachEightBitLine(bytes.sliced(3), visit);
    else
        forEachEightBitLine(bytes, visit);
}
