#include "TestSupport.h"
#include "vbalImageList.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QPixmap filled(QColor colour, int size = 16)
{
    QPixmap picture(size, size);
    picture.fill(colour);
    return picture;
}

QColor drawnAt(const vbalImageList& images, int position, bool disabled = false)
{
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    images.DrawImage(position, &painter, 2, 2, disabled);
    painter.end();
    return canvas.pixelColor(8, 8);
}

} // namespace

TEST(ImageList, KeysCountFromOneAndUnknownKeysGiveNothing)
{
    vbalImageList images;
    EXPECT_TRUE(images.AddFromHandle(filled(Qt::red), 1, QStringLiteral("flag")));
    EXPECT_TRUE(images.AddFromHandle(filled(Qt::blue).toImage(), 0, QStringLiteral("print")));
    EXPECT_FALSE(images.AddFromHandle(filled(Qt::green), 1, QStringLiteral("FLAG"))); // duplicate
    EXPECT_FALSE(images.AddFromHandle(QVariant(), 1, QStringLiteral("none")));

    EXPECT_EQ(images.ImageCount(), 2);
    EXPECT_EQ(images.ItemIndex(QStringLiteral("Print")), 2);
    EXPECT_TRUE(images.KeyExists(QStringLiteral("flag")));
    EXPECT_EQ(images.ItemIndex(QStringLiteral("missing")), 0);
    EXPECT_EQ(drawnAt(images, images.ItemIndex(QStringLiteral("print"))), QColor(Qt::blue));
    // Unknown keys and positions out of range draw nothing.
    EXPECT_EQ(drawnAt(images, images.ItemIndex(QStringLiteral("missing"))), QColor(Qt::white));
    EXPECT_EQ(drawnAt(images, 3), QColor(Qt::white));
    EXPECT_TRUE(images.Pixmap(-1).isNull());
    EXPECT_TRUE(images.Pixmap(2).isNull());
    // The disabled form is not the normal picture.
    EXPECT_NE(drawnAt(images, 1, true), QColor(Qt::red));

    images.Clear();
    EXPECT_EQ(images.ImageCount(), 0);
    EXPECT_FALSE(images.KeyExists(QStringLiteral("flag")));
}

TEST(ImageList, PicturesTakeTheListsSize)
{
    vbalImageList images;
    images.setImageWidth(32);
    images.setImageHeight(32);
    EXPECT_TRUE(images.AddPixmap(filled(Qt::red, 16)));
    EXPECT_EQ(images.Pixmap(0).size(), QSize(32, 32));
    EXPECT_EQ(images.GridImageSize(), QSize(32, 32));
}

TEST(ImageList, LoadsAnImageStripOfSquareCells)
{
    TestSupport::TempFolder folder;
    QImage strip(48, 16, QImage::Format_ARGB32);
    QPainter painter(&strip);
    painter.fillRect(0, 0, 16, 16, Qt::red);
    painter.fillRect(16, 0, 16, 16, Qt::green);
    painter.fillRect(32, 0, 16, 16, Qt::blue);
    painter.end();
    // The strips keep an extension that says nothing about their format.
    const QString path = folder.file(QStringLiteral("mnustd30.dat"));
    ASSERT_TRUE(strip.save(path, "PNG"));

    vbalImageList images;
    images.AddPixmap(filled(Qt::black), QStringLiteral("old"));
    ASSERT_TRUE(images.LoadFromFile(path));
    EXPECT_EQ(images.ImageCount(), 3);
    EXPECT_EQ(images.GridImage(1).toImage().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_FALSE(images.KeyExists(QStringLiteral("old")));

    EXPECT_FALSE(images.LoadFromFile(folder.file(QStringLiteral("missing.dat"))));
    EXPECT_EQ(images.ImageCount(), 3);
}
