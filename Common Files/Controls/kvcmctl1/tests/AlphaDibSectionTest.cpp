/*
 * Pins the behaviour of pcAlphaDibSection with small bitmaps whose bytes can be worked out by
 * hand. The tests write pixels through scanLine, mostly by way of fillMemoryRow, run an operation
 * and read the result back as a QImage, a file or raw bytes. Two row orders meet here: scanLine
 * counts from the bottom and QImage::pixel from the top, so an expected coordinate depends on
 * which one reads it. Each test builds its own bitmaps, so the order of the tests does not matter.
 */
#include "KvError.h"
#include "TestSupport.h"
#include "pcAlphaDibSection.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>
#include <gtest/gtest.h>

using kvcmctl1::pcAlphaDibSection;

namespace {

// Reading as little-endian makes the header fields compare alike on any host. The caller must keep
// offset + 4 within the array, as nothing is checked here.
quint32 le32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// A bitmap whose memory rows are filled with the given bytes per pixel (blue, green, red,
// alpha).
void fillMemoryRow(pcAlphaDibSection& bitmap, int row, uchar blue, uchar green, uchar red,
                   uchar alpha = 255)
{
    // scanLine gives null without a bitmap or for a row out of range, and the loop would write
    // through it, so callers first Create and then pass a row below Height.
    uchar* pixel = bitmap.scanLine(row);
    for (int column = 0; column < bitmap.Width(); ++column, pixel += 4) {
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
        pixel[3] = alpha;
    }
}

} // namespace

TEST(AlphaDibSection, CreateGivesClearedPixelsAndAnEmptySizeFails)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2));
    EXPECT_EQ(bitmap.BytesPerScanLine(), 12);
    ASSERT_NE(bitmap.hDC(), nullptr);
    EXPECT_EQ(bitmap.hDib()->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(bitmap.hDib()->pixel(2, 1), 0u);
    EXPECT_NE(bitmap.DIBSectionBitsPtr(), nullptr);

    // The object still holds the 3 x 2 bitmap at this point, so the failed Create must also let go
    // of the old one: all three accessors turn null.
    EXPECT_FALSE(bitmap.Create(0, 10));
    EXPECT_EQ(bitmap.hDC(), nullptr);
    EXPECT_EQ(bitmap.hDib(), nullptr);
    EXPECT_EQ(bitmap.DIBSectionBitsPtr(), nullptr);
}

TEST(AlphaDibSection, MemoryRowsCountFromTheBottom)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(2, 3));
    fillMemoryRow(bitmap, 0, 0, 0, 255);
    // In a bitmap 3 rows high, memory row 0 is image row 2, so the red shows at y = 2 while y = 0
    // is still cleared.
    EXPECT_EQ(bitmap.hDib()->pixel(0, 2), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.hDib()->pixel(0, 0), 0u);
    // Valid rows run from 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(bitmap.scanLine(3), nullptr);
}

TEST(AlphaDibSection, ClearUpKeepsTheSizeAndTurnsDrawDibOff)
{
    pcAlphaDibSection bitmap;
    bitmap.setUseDrawDib(true);
    ASSERT_TRUE(bitmap.Create(5, 4));
    EXPECT_TRUE(bitmap.UseDrawDib()); // survives Create
    bitmap.ClearUp();
    EXPECT_EQ(bitmap.hDC(), nullptr);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 4);
    EXPECT_FALSE(bitmap.UseDrawDib());
}

TEST(AlphaDibSection, CreateFromPictureCopiesItAndANullPictureLeavesItEmpty)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    // One odd pixel in the bottom right corner makes a copy that is flipped or mirrored show up;
    // an even fill would hide it.
    picture.setPixel(3, 2, qRgb(200, 0, 0));
    pcAlphaDibSection bitmap;
    bitmap.CreateFromPicture(QPixmap::fromImage(picture));
    ASSERT_NE(bitmap.hDib(), nullptr);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.hDib()->pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(bitmap.hDib()->pixel(3, 2), qRgb(200, 0, 0));

    pcAlphaDibSection empty;
    empty.CreateFromHBitmap(QImage());
    EXPECT_EQ(empty.hDib(), nullptr);
}

TEST(AlphaDibSection, LoadPictureBltCopiesARegionToTheOrigin)
{
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixel(6, 7, qRgb(1, 2, 3));
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(4, 4));
    // The source pixel (6, 7) less the offset (5, 6) lands on (1, 1). The size is left at its
    // default, so the bitmap's own 4 x 4 is taken: source columns 5 to 8 and rows 6 to 9.
    bitmap.LoadPictureBlt(&source, 5, 6);
    EXPECT_EQ(bitmap.hDib()->pixel(1, 1), qRgb(1, 2, 3));
    EXPECT_EQ(bitmap.hDib()->pixel(0, 0), qRgb(255, 255, 255));
}

TEST(AlphaDibSection, SavePictureWritesTheHeaderWithTheColourEntry)
{
    TestSupport::TempFolder folder;
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2));
    fillMemoryRow(bitmap, 0, 1, 2, 3, 4);
    fillMemoryRow(bitmap, 1, 5, 6, 7, 8);
    const QString path = folder.file("small.bmp");
    ASSERT_TRUE(bitmap.SavePicture(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The pixels take 2 rows x 3 pixels x 4 bytes = 24 bytes after the 58 in front of them, 82 in
    // all, which the size field at offset 2 must repeat.
    ASSERT_EQ(bytes.size(), 58 + 24);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(le32(bytes, 2), 82u);
    EXPECT_EQ(le32(bytes, 10), 58u);
    EXPECT_EQ(le32(bytes, 14), 40u);
    EXPECT_EQ(le32(bytes, 18), 3u);
    // A positive height in a bitmap file means that the rows are stored bottom-up.
    EXPECT_EQ(le32(bytes, 22), 2u);
    EXPECT_EQ(le32(bytes, 34), 24u);
    EXPECT_EQ(le32(bytes, 54), 0u); // the colour entry
    // Bottom row first, bytes as in memory.
    EXPECT_EQ(bytes.mid(58, 4), QByteArray("\x01\x02\x03\x04", 4));
    // Memory row 1 starts one row of 12 bytes further on, 58 + 12 = 70. Rows of 4-byte pixels need
    // no padding.
    EXPECT_EQ(bytes.mid(70, 4), QByteArray("\x05\x06\x07\x08", 4));
}

TEST(AlphaDibSection, SaveIntoAMissingFolderRaisesOrShowsTheBox)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file("missing/small.bmp");
    pcAlphaDibSection raising;
    ASSERT_TRUE(raising.Create(1, 1));
    try {
        raising.SavePicture(path);
        // FAIL returns from the test, so without an error the boxed half below does not run.
        FAIL() << "no error raised";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 17);
        EXPECT_EQ(error.source(), "kvcmctl1.cDIBSection");
    }

    TestSupport::MessageRecorder boxes;
    pcAlphaDibSection boxed;
    boxed.setErrorBoxes("kvsclpbx", "clsAlphaDIBSection");
    ASSERT_TRUE(boxed.Create(1, 1));
    EXPECT_FALSE(boxed.SavePicture(path));
    ASSERT_EQ(boxes.messages().size(), 1);
    // The box names the routine SaveToBitmap although the caller used SavePicture. Only the start
    // is compared; the description after the colon is left open.
    EXPECT_TRUE(boxes.messages()[0].text.startsWith("kvsclpbx.clsAlphaDIBSection.SaveToBitmap():"));
    EXPECT_EQ(boxes.messages()[0].icon, Platform::MessageRequest::Icon::Critical);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(AlphaDibSection, AlphaPaintPictureBlendsOnlyWhatTheBitmapHolds)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(100, 1));
    for (int row = 0; row < 1; ++row)
        fillMemoryRow(bitmap, row, 0, 0, 255, 255);
    QImage target(60, 1, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    // From column 90 only 10 of the 100 columns remain, so the requested width of 50 shrinks to
    // 10: target columns 0 to 9 turn red and column 10 stays white.
    bitmap.AlphaPaintPicture(painter, 0, 0, 50, 1, 90, 0, 255);
    painter.end();
    EXPECT_EQ(target.pixel(9, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(10, 0), qRgb(255, 255, 255));
}

TEST(AlphaDibSection, AlphaPaintPictureUsesPremultipliedSourceOver)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(1, 1));
    fillMemoryRow(bitmap, 0, 0, 0, 128, 128); // half-transparent red, premultiplied
    QImage target(1, 1, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgb(0, 0, 200));
    QPainter painter(&target);
    bitmap.AlphaPaintPicture(painter);
    painter.end();
    // Source over adds the premultiplied source to the target scaled by 255 - 128 = 127: red is
    // 128 + 0, blue is 0 + 200 x 127 / 255 = 99. The tolerance of 1 allows for rounding.
    const QRgb pixel = target.pixel(0, 0);
    EXPECT_NEAR(qRed(pixel), 128, 1);
    EXPECT_NEAR(qBlue(pixel), 200 * 127 / 255, 1);
}

TEST(AlphaDibSection, PaintPictureCopiesColourBytesWithoutBlending)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(2, 1));
    fillMemoryRow(bitmap, 0, 10, 20, 30, 0); // alpha without meaning after a block transfer
    QImage target(4, 1, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    bitmap.PaintPicture(painter, 1, 0);
    painter.end();
    // The two-pixel bitmap goes to x = 1, so columns 0 and 3 must stay white, which shows that
    // nothing is stretched. The bytes 10, 20, 30 are blue, green, red and read back as qRgb(30,
    // 20, 10).
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(1, 0), qRgb(30, 20, 10));
    EXPECT_EQ(target.pixel(2, 0), qRgb(30, 20, 10));
    EXPECT_EQ(target.pixel(3, 0), qRgb(255, 255, 255));
}

TEST(AlphaDibSection, ResampleCopiesScalesAndRefusesAnEmptySize)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(1, 3));
    fillMemoryRow(bitmap, 0, 0, 0, 0);
    fillMemoryRow(bitmap, 1, 100, 100, 100);
    fillMemoryRow(bitmap, 2, 200, 200, 200);

    // Height comes first, so (3, 1) is the bitmap's own size and gives an exact copy, alpha
    // included, unlike the scaled result further down.
    const auto same = bitmap.Resample(3, 1);
    ASSERT_TRUE(same);
    EXPECT_EQ(*same->hDib(), *bitmap.hDib());

    EXPECT_FALSE(bitmap.Resample(0, 4));

    // One column wide: every new column takes column 0, mixed only vertically.
    const auto wide = bitmap.Resample(2, 4);
    ASSERT_TRUE(wide);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(wide->constScanLine(0)[column * 4], 0);
        EXPECT_EQ(wide->constScanLine(1)[column * 4], 100);   // y 1 x step 1 = row 1
        EXPECT_EQ(wide->constScanLine(1)[column * 4 + 3], 0); // alpha stays as created
    }
}

TEST(AlphaDibSection, ResampleMixesNeighboursBilinearly)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(3, 1));
    uchar* pixel = bitmap.scanLine(0);
    // Only the blue bytes are set, four bytes apart. The odd 201 makes the last mix end in .5 and
    // so reveals the rounding.
    pixel[0] = 0, pixel[4] = 100, pixel[8] = 201;
    // The step is (3 - 1) / 4 = 0.5, so the samples fall on source columns 0, 0.5, 1 and 1.5, the
    // last one halfway between 100 and 201.
    const auto resampled = bitmap.Resample(1, 4); // step 0.5
    ASSERT_TRUE(resampled);
    const uchar* out = resampled->constScanLine(0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[4], 50);
    EXPECT_EQ(out[8], 100);
    EXPECT_EQ(out[12], 150); // 150.5 rounds to the even neighbour
}

TEST(AlphaDibSection, RandomiseBitsPremultipliesEveryPixel)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(16, 16));
    for (bool gray : {false, true}) {
        bitmap.RandomiseBits(gray);
        for (int row = 0; row < 16; ++row) {
            const uchar* pixel = bitmap.constScanLine(row);
            for (int column = 0; column < 16; ++column, pixel += 4) {
                // The values are random, so the test checks the rule of premultiplied pixels
                // instead: no colour byte may exceed the alpha byte.
                EXPECT_LE(pixel[0], pixel[3]);
                EXPECT_LE(pixel[1], pixel[3]);
                EXPECT_LE(pixel[2], pixel[3]);
                if (gray) {
                    EXPECT_TRUE(pixel[0] == pixel[1] && pixel[1] == pixel[2]);
                }
            }
        }
    }
}

TEST(AlphaDibSection, ExtractDibHandsTheBitmapOverAndPictureCopiesIt)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(2, 2));
    fillMemoryRow(bitmap, 0, 0, 255, 0);
    const QPixmap picture = bitmap.Picture();
    EXPECT_EQ(picture.toImage().pixel(0, 1), qRgb(0, 255, 0));
    ASSERT_NE(bitmap.hDC(), nullptr); // Picture leaves the bitmap in place

    // Taken before the hand-over, to prove that the same pixel memory moves to the caller without
    // a copy. The pointer stays valid to the end because extracted lives that long.
    uchar* bits = bitmap.DIBSectionBitsPtr();
    const QImage extracted = bitmap.ExtractDib();
    EXPECT_EQ(bitmap.hDC(), nullptr);
    EXPECT_EQ(bitmap.hDib(), nullptr);
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.DIBSectionBitsPtr(), bits);
    EXPECT_EQ(extracted.constBits(), bits);
    EXPECT_TRUE(bitmap.Picture().isNull());
}
