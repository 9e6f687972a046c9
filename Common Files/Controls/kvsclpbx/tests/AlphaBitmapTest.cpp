/*
 * Checks the bitmap file that SavePicture writes and the pixel arithmetic of CreateAlphaImage. The
 * tests fill bitmap memory through fillBitmap, four bytes a pixel with memory row 0 at the bottom
 * of the picture, run the method and compare raw bytes or sizes. A MessageRecorder collects the
 * message boxes asked for, so that a test can tell a reported failure from a quiet one.
 */
#include "TestSupport.h"
#include "clsAlphaImageCreator.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Fills a bitmap's memory row by row: fill(memoryRow, column) gives blue, green, red, alpha.
template <typename Fill> void fillBitmap(clsAlphaDIBSection& bitmap, Fill fill)
{
    for (int row = 0; row < bitmap.Height(); ++row) {
        uchar* pixel = bitmap.scanLine(row);
        for (int column = 0; column < bitmap.Width(); ++column, pixel += 4) {
            const std::array<uchar, 4> bytes = fill(row, column);
            std::copy(bytes.begin(), bytes.end(), pixel);
        }
    }
}

TEST(AlphaBitmap, SavedFileHasItsPixelsAtOffset58AndReadsBack)
{
    TestSupport::TempFolder folder;
    TestSupport::MessageRecorder messages;
    clsAlphaDIBSection bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2));
    // Column and row go into blue and green, so a mixed-up row, column or channel shows in the
    // bytes.
    fillBitmap(bitmap, [](int row, int column) {
        return std::array<uchar, 4>{uchar(10 * column), uchar(100 + row), 200, 255};
    });
    const QString path = folder.file(QStringLiteral("three.bmp"));
    ASSERT_TRUE(bitmap.SavePicture(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 3 * 2 pixels of 4 bytes make 24; the header's file size at offset 2 is then 58 + 24 = 82.
    ASSERT_EQ(bytes.size(), 58 + 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 2), 82u);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 10), 58u);
    EXPECT_EQ(bytes.mid(58, 4), QByteArray("\x00\x64\xc8\xff", 4)); // bottom row first

    const QImage read(path);
    ASSERT_EQ(read.size(), QSize(3, 2));
    // Blue is 10 * 2 = 20 and green 100 + 0; the next pixel, in the upper row, has 10 * 1 and 100
    // + 1.
    EXPECT_EQ(QColor(read.pixel(2, 1)), QColor(200, 100, 20)); // bottom row, memory row 0
    EXPECT_EQ(QColor(read.pixel(1, 0)), QColor(200, 101, 10));

    EXPECT_FALSE(bitmap.SavePicture(folder.file(QStringLiteral("no/such/folder/x.bmp"))));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.startsWith(
        QStringLiteral("kvsclpbx.clsAlphaDIBSection.SaveToBitmap():")));
    EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Critical);
}

TEST(AlphaImageCreator, MaskPairsRowsFromTheBottomOverTheSmallerSize)
{
    clsAlphaImageCreator creator;
    ASSERT_TRUE(creator.Image().Create(100, 80));
    ASSERT_TRUE(creator.AlphaChannel().Create(60, 120));
    // A white picture; a mask whose bottom 80 memory rows hold 128 and the rest 0.
    fillBitmap(creator.Image(), [](int, int) { return std::array<uchar, 4>{255, 255, 255, 255}; });
    // Paired from the top, the picture would meet mask rows 40 to 119 and take zeros from row 80
    // on, which the check of three rows below would catch.
    fillBitmap(creator.AlphaChannel(), [](int row, int) {
        const uchar value = row < 80 ? 128 : 0;
        return std::array<uchar, 4>{value, 0, 0, 0}; // only the blue byte counts
    });
    creator.CreateAlphaImage();

    clsAlphaDIBSection& result = creator.AlphaImage();
    ASSERT_EQ(result.Width(), 60);
    ASSERT_EQ(result.Height(), 80);
    for (int row : {0, 40, 79}) {
        const uchar* pixel = result.scanLine(row);
        EXPECT_EQ(std::vector<uchar>(pixel, pixel + 4), (std::vector<uchar>{128, 128, 128, 128}));
    }
}

TEST(AlphaImageCreator, FullMaskKeepsColoursAndEmptyMaskClearsThem)
{
    struct Case
    {
        uchar mask;
        std::vector<uchar> expected;
    };
    // For mask 128 the colours are scaled by 128 / 255: 30 gives 15, 60 gives 30 and 200 gives
    // 100, with the mask itself as alpha.
    const Case cases[] = {{255, {30, 60, 200, 255}}, {0, {0, 0, 0, 0}}, {128, {15, 30, 100, 128}}};
    for (const Case& test : cases) {
        clsAlphaImageCreator creator;
        creator.Image().Create(2, 2);
        creator.AlphaChannel().Create(2, 2);
        // The picture's alpha of 0 and the mask's bytes 1, 2 and 3 must not show in the result.
        fillBitmap(creator.Image(), [](int, int) { return std::array<uchar, 4>{30, 60, 200, 0}; });
        fillBitmap(creator.AlphaChannel(), [&](int, int) {
            return std::array<uchar, 4>{test.mask, 1, 2, 3};
        });
        creator.CreateAlphaImage();
        // Row 1, second pixel: the last one of the 2 by 2 result, so that stepping along rows and
        // columns is covered too.
        const uchar* pixel = creator.AlphaImage().scanLine(1);
        ASSERT_NE(pixel, nullptr);
        EXPECT_EQ(std::vector<uchar>(pixel + 4, pixel + 8), test.expected) << int(test.mask);
    }
}

TEST(AlphaImageCreator, NewCreatorChangesNothingAndShowsNoBox)
{
    TestSupport::MessageRecorder messages;
    clsAlphaImageCreator creator;
    creator.CreateAlphaImage();
    EXPECT_EQ(creator.AlphaImage().Width(), 0);
    EXPECT_EQ(creator.AlphaImage().hDib(), nullptr);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
