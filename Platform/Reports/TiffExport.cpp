/*
 * Writes the pages as one multi-page grayscale TIFF, built whole in memory before it goes to the
 * file. After the eight-byte header, each page adds its compressed pixels, its resolution and its
 * directory. The directories form a chain: each ends in four zero bytes that the next page
 * overwrites with its own directory's offset. Pages must therefore be appended in order, with
 * nothing added after a directory.
 */
#include "TiffExport.h"
#include "Component.h"
#include "PageRenderer.h"
#include "ReportPages.h"

#include <QtEndian>

PANTRIO_COMPONENT("ActiveReportsTIFFExport.TIFFExport", Reports::TiffExport);

namespace Reports {

namespace {

enum FieldType : quint16 { Short = 3, Long = 4, Rational = 5 };

// The header's "II" declares little-endian numbers, so values are converted whatever the host's
// order.
void put16(QByteArray& out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 2);
}

void put32(QByteArray& out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 4);
}

// Overwrites bytes that are already there; at + 4 must not pass the end of the array.
void set32(QByteArray& out, qsizetype at, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    memcpy(out.data() + at, &little, 4);
}

void putEntry(QByteArray& out, quint16 tag, quint16 type, quint32 count, quint32 value)
{
    put16(out, tag);
    put16(out, type);
    put32(out, count);
    // An entry has a four-byte value field. One Short fills its first half and zeros the rest; a
    // Rational needs eight bytes, so its value is the offset where they stand.
    if (type == Short && count == 1) {
        put16(out, quint16(value));
        put16(out, 0);
    } else {
        put32(out, value);
    }
}

} // namespace

TiffExport::TiffExport(QObject* parent) : ExportFilter(parent) {}

bool TiffExport::write(const ReportPages& pages, const QString& path)
{
    if (m_resolution < 36 || m_resolution > 1200)
        return fail(QStringLiteral("The resolution must be from 36 to 1200 dots per inch."));
    QByteArray file("II", 2);
    put16(file, 42);
    put32(file, 0); // first page, set by appendPage
    for (int index = 0; index < pages.Count(); ++index) {
        // Grayscale8 gives one byte per pixel, which packBits and the 8-bit entry in the directory
        // rely on.
        const QImage page = PageRenderer::toImage(pages.page(index), m_resolution)
                                .convertToFormat(QImage::Format_Grayscale8);
        appendPage(file, page, index, int(pages.Count()), m_resolution);
    }
    return writeFile(path, file);
}

// PackBits: runs of equal bytes as (1 - n, byte), other bytes as (n - 1, bytes...).
QByteArray TiffExport::packBits(const uchar* row, int length)
{
    QByteArray out;
    int at = 0;
    while (at < length) {
        // The limit of 128 keeps the count within a signed byte, as 1 - 128 is -127.
        int run = 1;
        while (at + run < length && run < 128 && row[at + run] == row[at])
            ++run;
        if (run >= 2) {
            out.append(char(1 - run));
            out.append(char(row[at]));
            at += run;
            continue;
        }
        // The literal stops before two equal bytes, leaving them for a run. A A A B C C becomes
        // (-2, A), (0, B), (-1, C).
        int literal = 1;
        while (at + literal < length && literal < 128 &&
               !(at + literal + 1 < length && row[at + literal] == row[at + literal + 1]))
            ++literal;
        out.append(char(literal - 1));
        out.append(reinterpret_cast<const char*>(row + at), literal);
        at += literal;
    }
    return out;
}

void TiffExport::appendPage(QByteArray& file, const QImage& page, int pageNumber, int pageCount,
                            int resolution)
{
    // The offset of this page's directory goes into the previous link: the header's first
    // one, or the last four bytes of the previous directory.
    const qsizetype linkAt = file.size() == 8 ? 4 : file.size() - 4;
    const quint32 stripOffset = quint32(file.size());
    // Each row is packed by itself, as TIFF requires, and only width bytes are read because QImage
    // may pad its scan lines.
    for (int y = 0; y < page.height(); ++y)
        file.append(packBits(page.constScanLine(y), page.width()));
    const quint32 stripBytes = quint32(file.size()) - stripOffset;
    // Keeps the offsets that follow even, as TIFF wants for directories. stripBytes is taken
    // before, so it leaves out the padding byte.
    if (file.size() % 2)
        file.append('\0');
    const quint32 resolutionAt = quint32(file.size());
    // A Rational is numerator and denominator, so 200 is stored as 200/1; both axes point to this
    // one pair.
    put32(file, quint32(resolution));
    put32(file, 1);
    const quint32 directoryAt = quint32(file.size());
    set32(file, linkAt, directoryAt);
    // Must match the entries below, 13 through putEntry and one by hand, which have to stay in
    // ascending tag order.
    const quint16 entries = 14;
    put16(file, entries);
    putEntry(file, 254, Long, 1, 2); // one page of a multi-page document
    putEntry(file, 256, Long, 1, quint32(page.width()));
    putEntry(file, 257, Long, 1, quint32(page.height()));
    putEntry(file, 258, Short, 1, 8);
    putEntry(file, 259, Short, 1, 32773); // PackBits
    putEntry(file, 262, Short, 1, 1);     // black is zero
    putEntry(file, 273, Long, 1, stripOffset);
    putEntry(file, 277, Short, 1, 1);
    putEntry(file, 278, Long, 1, quint32(page.height()));
    putEntry(file, 279, Long, 1, stripBytes);
    putEntry(file, 282, Rational, 1, resolutionAt);
    putEntry(file, 283, Rational, 1, resolutionAt);
    putEntry(file, 296, Short, 1, 2); // inches
    // Two Shorts share this value field, which putEntry cannot write. Pages count from 0: the
    // second of three gives 1 and 3.
    put16(file, 297);
    put16(file, Short);
    put32(file, 2);
    put16(file, quint16(pageNumber));
    put16(file, quint16(pageCount));
    put32(file, 0); // no next page yet
}

} // namespace Reports
