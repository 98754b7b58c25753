#include "widgets/CompleteBitmap.h"

#include <QtEndian>

#include <optional>

namespace {

constexpr qint64 fileHeaderSize = 14;
constexpr qint64 coreHeaderSize = 12;  // the old OS/2 header: 16-bit sizes, three-byte colours
constexpr qint64 infoHeaderSize = 40;  // and every later header that starts like it

constexpr quint32 uncompressed = 0;
constexpr quint32 runLength8 = 1;
constexpr quint32 runLength4 = 2;
constexpr quint32 bitFields = 3;

// Reads little-endian numbers, and says so when a read would leave the file.
class Reader {
public:
    explicit Reader(const QByteArray &data)
        : m_data(data)
    {
    }

    qint64 size() const { return m_data.size(); }

    std::optional<quint32> u32(qint64 offset) const
    {
        if (offset < 0 || offset + 4 > size())
            return std::nullopt;
        return qFromLittleEndian<quint32>(m_data.constData() + offset);
    }

    std::optional<quint16> u16(qint64 offset) const
    {
        if (offset < 0 || offset + 2 > size())
            return std::nullopt;
        return qFromLittleEndian<quint16>(m_data.constData() + offset);
    }

    std::optional<quint8> u8(qint64 offset) const
    {
        if (offset < 0 || offset >= size())
            return std::nullopt;
        return static_cast<quint8>(m_data.at(offset));
    }

private:
    const QByteArray &m_data;
};

struct Layout {
    qint64 width = 0;
    qint64 height = 0; // negative: rows from the top down
    quint32 bitsPerPixel = 0;
    quint32 compression = uncompressed;
    qint64 colourTableStart = 0;
    qint64 colourTableSize = 0; // bytes
};

std::optional<Layout> readLayout(const Reader &file)
{
    const std::optional<quint32> headerSize = file.u32(fileHeaderSize);
    if (!headerSize)
        return std::nullopt;
    Layout layout;
    qint64 colourSize = 4;
    quint32 coloursUsed = 0;
    if (*headerSize == coreHeaderSize) {
        const auto width = file.u16(fileHeaderSize + 4);
        const auto height = file.u16(fileHeaderSize + 6);
        const auto bits = file.u16(fileHeaderSize + 10);
        if (!width || !height || !bits)
            return std::nullopt;
        layout.width = *width;
        layout.height = *height;
        layout.bitsPerPixel = *bits;
        colourSize = 3;
        if (layout.bitsPerPixel != 1 && layout.bitsPerPixel != 4 && layout.bitsPerPixel != 8
            && layout.bitsPerPixel != 24)
            return std::nullopt;
    } else if (*headerSize >= infoHeaderSize) {
        const auto width = file.u32(fileHeaderSize + 4);
        const auto height = file.u32(fileHeaderSize + 8);
        const auto bits = file.u16(fileHeaderSize + 14);
        const auto compression = file.u32(fileHeaderSize + 16);
        const auto used = file.u32(fileHeaderSize + 32);
        if (!width || !height || !bits || !compression || !used)
            return std::nullopt;
        layout.width = static_cast<qint32>(*width);
        layout.height = static_cast<qint32>(*height);
        layout.bitsPerPixel = *bits;
        layout.compression = *compression;
        coloursUsed = *used;
        const quint32 b = layout.bitsPerPixel;
        if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32)
            return std::nullopt;
        switch (layout.compression) {
        case uncompressed:
            break;
        case bitFields:
            if (b != 16 && b != 32)
                return std::nullopt;
            break;
        case runLength8:
        case runLength4:
            // Run-length pictures run from the bottom up, with the depth their coding names.
            if (b != (layout.compression == runLength8 ? 8u : 4u) || layout.height < 0)
                return std::nullopt;
            break;
        default:
            return std::nullopt; // JPEG, PNG and the rest: not what a plain bitmap reader shows
        }
    } else {
        return std::nullopt;
    }
    if (layout.width <= 0 || layout.height == 0)
        return std::nullopt;

    // The colour masks of a plain info header follow it, the colour table after them.
    const bool masksAfterHeader = *headerSize == infoHeaderSize && layout.compression == bitFields;
    layout.colourTableStart = fileHeaderSize + *headerSize + (masksAfterHeader ? 12 : 0);
    if (layout.bitsPerPixel <= 8) {
        const qint64 colours = coloursUsed != 0 ? coloursUsed : qint64(1) << layout.bitsPerPixel;
        if (colours > 256)
            return std::nullopt;
        layout.colourTableSize = colours * colourSize;
    }
    return layout;
}

bool holdsAllRows(const Reader &file, const Layout &layout, qint64 pixelOffset)
{
    const qint64 rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = layout.height < 0 ? -layout.height : layout.height;
    // Divided rather than multiplied, so that a header claiming a giant picture cannot overflow.
    return pixelOffset <= file.size() && rows <= (file.size() - pixelOffset) / rowBytes;
}

// Walks the run-length stream: it must set the pixels one after the other, row by row, each row
// to its end, until every row is set, and never read past the file's end. A jump (delta) leaves
// pixels unset, and a run past a row's end is broken coding; both are refused.
bool runsCoverEveryPixel(const Reader &file, const Layout &layout, qint64 pixelOffset)
{
    const bool fourBits = layout.compression == runLength4;
    qint64 at = pixelOffset;
    qint64 x = 0;
    qint64 y = 0;
    const auto complete = [&] { return y == layout.height || (y == layout.height - 1 && x == layout.width); };
    while (!complete()) {
        const std::optional<quint8> count = file.u8(at);
        const std::optional<quint8> value = file.u8(at + 1);
        if (!count || !value)
            return false;
        at += 2;
        if (*count > 0) {
            x += *count;
        } else if (*value == 0) { // end of row
            if (x != layout.width)
                return false;
            x = 0;
            ++y;
            continue;
        } else if (*value == 1 || *value == 2) { // end of picture before its end, or a jump
            return false;
        } else { // a literal run of `value` pixels, padded to a whole number of 16-bit words
            const qint64 bytes = fourBits ? (*value + 1) / 2 : *value;
            at += (bytes + 1) / 2 * 2;
            if (at > file.size())
                return false;
            x += *value;
        }
        if (x > layout.width)
            return false;
    }
    return true;
}

} // namespace

bool holdsEveryPixel(const QByteArray &data)
{
    const Reader file(data);
    if (!data.startsWith("BM"))
        return false;
    const std::optional<Layout> layout = readLayout(file);
    const std::optional<quint32> pixelOffset = file.u32(10);
    if (!layout || !pixelOffset)
        return false;
    if (layout->colourTableStart + layout->colourTableSize > file.size())
        return false;
    if (layout->compression == runLength8 || layout->compression == runLength4)
        return runsCoverEveryPixel(file, *layout, *pixelOffset);
    return holdsAllRows(file, *layout, *pixelOffset);
}
