/*
 * Checks the bitmap section that holds a picture in memory and writes it as a .bmp file. Pictures
 * come either from a QImage or from a window, for which a test double stands in, so the double
 * must exist and know the window's picture before a capture is made. The saved files are read back
 * as raw bytes, which fixes the header fields, the row order and the byte order of the pixels.
 */
#include "DIBSection.h"
#include "KvError.h"
#include "TestSupport.h"
#include "WindowServicesDouble.h"
#include "basServer.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace TW3Lib;

namespace {

// A file that cannot be opened gives an empty array, which fails the size checks of the callers.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a number stored low byte first, whatever the byte order of the machine. The bounds are not
// checked, so the size has to be asserted before.
template <class T> T at(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// The picture of a window of two halves: red on the left, blue on the right.
QImage twoColourWindow()
{
    // Much wider than high, so that squeezing and cropping to 64 by 72 give different results.
    QImage picture(300, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 150; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    }
    return picture;
}

// The handle the double is given a picture for. kWindow + 1 is never registered and serves as an
// unknown window.
constexpr qint64 kWindow = 0x2a;

} // namespace

TEST(DIBSectionTest, AWindowCaptureIsA64By72ThumbnailInTheBitmapFileLayout)
{
    TestSupport::TempFolder folder;
    TestSupport::WindowServicesDouble windows;
    windows.setWindowPicture(kWindow, twoColourWindow());
    DIBSection section;
    section.CreateFromDC(kWindow);
    ASSERT_EQ(section.Width(), 64);
    ASSERT_EQ(section.Height(), 72);
    // 64 pixels of 4 bytes each; such a row is already a multiple of four and needs no padding.
    EXPECT_EQ(section.BytesPerScanLine(), 256);
    EXPECT_NE(section.hDC(), 0u);

    const QString path = folder.file(QStringLiteral("thumb.bmp"));
    ASSERT_TRUE(section.SavePicture(path));
    const QByteArray bytes = fileBytes(path);
    // 14 bytes of file header, 40 of info header and 4 for one colour entry make 58; 72 rows of
    // 256 bytes add 18432.
    ASSERT_EQ(bytes.size(), 18490);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(at<quint32>(bytes, 2), 18490u);
    // The pixels start after the colour entry, so this is 58 and not the 54 of a file without one.
    EXPECT_EQ(at<quint32>(bytes, 10), 58u);
    EXPECT_EQ(at<quint32>(bytes, 14), 40u);
    EXPECT_EQ(at<qint32>(bytes, 18), 64);
    EXPECT_EQ(at<qint32>(bytes, 22), 72); // positive: bottom-up rows
    EXPECT_EQ(at<quint16>(bytes, 26), 1);
    EXPECT_EQ(at<quint16>(bytes, 28), 32);
    EXPECT_EQ(at<quint32>(bytes, 34), 18432u);
    EXPECT_EQ(at<quint32>(bytes, 54), 0u); // the colour entry

    // Squeezed, not cropped: both halves of the wide window are in the thumbnail.
    const QImage readBack(path);
    ASSERT_EQ(readBack.size(), QSize(64, 72));
    // Column 5 of 64 comes from about column 23 of 300 and column 58 from about 272, on either
    // side of the change at 150. A crop to the first 64 columns would be red throughout.
    EXPECT_EQ(QColor(readBack.pixel(5, 36)), QColor(Qt::red));
    EXPECT_EQ(QColor(readBack.pixel(58, 36)), QColor(Qt::blue));
}

TEST(DIBSectionTest, PixelsAreWrittenBottomUpAsBlueGreenRedAndAZeroByte)
{
    TestSupport::TempFolder folder;
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(1, 2, 3)); // top row
    picture.setPixel(1, 0, qRgb(4, 5, 6));
    picture.setPixel(0, 1, qRgb(7, 8, 9)); // bottom row, written first
    picture.setPixel(1, 1, qRgb(10, 11, 12));
    DIBSection section;
    section.CreateFromPicture(picture);
    const QString path = folder.file(QStringLiteral("tiny.bmp"));
    ASSERT_TRUE(section.SavePicture(path));
    // The first four bytes are the bottom left pixel (7, 8, 9) as 09 08 07 00; the top row follows
    // from the ninth byte on.
    EXPECT_EQ(fileBytes(path).mid(58), QByteArray::fromHex("090807000c0b0a000302010006050400"));
}

TEST(DIBSectionTest, CopiesFollowTheSizeRulesAndReleasingEmptiesTheSection)
{
    QImage source(4, 3, QImage::Format_RGB32);
    source.fill(Qt::green);
    DIBSection section;
    ASSERT_TRUE(section.Create(4, 3));
    section.LoadPictureBlt(source, 0, 0, 0, 0);
    EXPECT_EQ(QColor(section.Picture().pixel(3, 2)), QColor(Qt::black)); // 0 copies nothing
    section.LoadPictureBlt(source, 0, 0, -1, -1);
    EXPECT_EQ(QColor(section.Picture().pixel(3, 2)), QColor(Qt::green)); // -1: the whole section

    // A section of 4 by 3 is still held here, so the checks below show that a refused size
    // releases the old one too.
    EXPECT_FALSE(section.Create(0, 3));
    EXPECT_EQ(section.hDC(), 0u);
    EXPECT_TRUE(section.Picture().isNull());

    section.setUseDrawDib(true);
    ASSERT_TRUE(section.Create(2, 2));
    EXPECT_TRUE(section.UseDrawDib());
    // The image is handed over to the caller and the section is left without a bitmap.
    const QImage taken = section.ExtractDib();
    EXPECT_EQ(taken.size(), QSize(2, 2));
    EXPECT_EQ(section.hDib(), 0u);
    section.setUseDrawDib(false);
    EXPECT_FALSE(section.UseDrawDib());
}

TEST(DIBSectionTest, AFileThatCannotBeCreatedRaisesError17)
{
    TestSupport::TempFolder folder;
    DIBSection section;
    ASSERT_TRUE(section.Create(8, 8));
    // The folder "missing" is not created, which is what makes the file impossible to open.
    const QString path = folder.file(QStringLiteral("missing/thumb.bmp"));
    try {
        section.SavePicture(path);
        // Reached only when SavePicture returns normally; without it a silent failure would pass
        // the test.
        FAIL() << "no error raised";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 17);
        EXPECT_EQ(error.source(), QStringLiteral("TW4LIB.cDIBSection"));
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(DIBSectionTest, CaptureWindowPictureWritesTheThumbnailOfAWindowOfThisProgram)
{
    TestSupport::TempFolder folder;
    TestSupport::WindowServicesDouble windows;
    windows.setWindowPicture(kWindow, twoColourWindow());
    const QString path = folder.file(QStringLiteral("pic.tmp"));
    basServer::CaptureWindowPicture(kWindow, path);
    EXPECT_EQ(fileBytes(path).size(), 18490);

    // No window and an unknown window are both passed over without an error and without a file.
    // The names differ by handle, none0.tmp and none43.tmp, so each case looks at its own path.
    // Both list entries must be qint64 for the list to have one type.
    for (const qint64 handle : {qint64(0), kWindow + 1}) {
        const QString none = folder.file(QStringLiteral("none%1.tmp").arg(handle));
        basServer::CaptureWindowPicture(handle, none);
        EXPECT_FALSE(QFile::exists(none)) << handle;
    }
}
