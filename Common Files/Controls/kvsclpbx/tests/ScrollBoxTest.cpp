/*
 * Drives a real ScrollBox through its properties and through events sent to it, and checks scroll
 * positions, raised signals and the pixels on view. The gradient picture codes each pixel's place
 * in its colour, so a colour read by shown gives the picture position under that point: with the
 * bar at 40, viewport column 10 has red 50. The fixture's box is 200 by 200, and the Max values
 * expected below are the picture's width less that.
 */
#include "ScrollBox.h"
#include "PropertyBag.h"
#include "TestSupport.h"
#include "clsScrollbars.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A picture whose pixel (x, y) has red x and green y (both below 256), so positions can be read
// back from colours.
QPixmap gradient(int width, int height)
{
    // The constant blue of 200 tells the picture from the black frame and the white background.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    }
    return QPixmap::fromImage(image);
}

// The recorder is a member, so it is already in place when the constructor body shows the box.
class ScrollBoxTest : public ::testing::Test
{
protected:
    ScrollBoxTest()
    {
        box.resize(200, 200);
        box.show();
    }

    // Grabbing makes the viewport paint, without waiting for the event loop.
    QColor shown(int x, int y) { return box.viewport()->grab().toImage().pixelColor(x, y); }

    ScrollBox box;
    TestSupport::MessageRecorder messages;
};

TEST_F(ScrollBoxTest, WiderPictureShowsOnlyTheHorizontalBarWithHalfTheHeightAsPage)
{
    // The picture is exactly as high as the box: the strip that the horizontal bar takes off the
    // inner height must not bring up the vertical bar.
    box.setPicture(QVariant::fromValue(gradient(300, 200)));
    clsScrollbars& bars = box.scrollBars();
    EXPECT_TRUE(bars.Visible(0));
    EXPECT_EQ(bars.Max(0), 100);
    EXPECT_EQ(bars.SmallChange(0), 8);
    EXPECT_EQ(bars.LargeChange(0), 100);
    EXPECT_FALSE(bars.Visible(1));
    EXPECT_EQ(bars.Value(1), 0);
    EXPECT_TRUE(box.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box.verticalScrollBar()->isVisible());
    EXPECT_EQ(box.ScaleHeight(), 200 - box.horizontalScrollBar()->height());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ScrollBoxTest, BoxGivenItsPictureBeforeItIsShownSetsItsBarsForItsOwnSize)
{
    ScrollBox hidden;
    hidden.resize(200, 200);
    hidden.setPicture(QVariant::fromValue(gradient(300, 150)));
    clsScrollbars& bars = hidden.scrollBars();
    EXPECT_TRUE(bars.Visible(0));
    // 300 - 200 from the box's own width, as the viewport has not been laid out by a show yet.
    EXPECT_EQ(bars.Max(0), 100);
    EXPECT_FALSE(bars.Visible(1));
    EXPECT_EQ(hidden.ScaleWidth(), 200);

    // Once shown, the inner size is the one the viewport gets.
    hidden.show();
    EXPECT_EQ(hidden.ScaleWidth(), hidden.viewport()->width());
    EXPECT_EQ(hidden.ScaleHeight(), hidden.viewport()->height());
    EXPECT_EQ(hidden.ScaleHeight(), 200 - hidden.horizontalScrollBar()->height());
}

TEST_F(ScrollBoxTest, PictureShowsAtTheScrollPositionInsideABlackFrame)
{
    box.setPicture(QVariant::fromValue(gradient(300, 200)));
    EXPECT_EQ(shown(10, 20), QColor(10, 20, 200));
    EXPECT_EQ(shown(0, 20), QColor(Qt::black)); // the frame covers the picture
    box.scrollBars().setValue(0, 40);
    EXPECT_EQ(shown(10, 20), QColor(50, 20, 200));

    box.setDrawBorder(false);
    // With the frame gone, column 0 shows the picture's column 40.
    EXPECT_EQ(shown(0, 20), QColor(40, 20, 200));

    // A new, narrower picture keeps the position as far as its own range allows: the bar
    // reaches one beyond Max.
    box.setPicture(QVariant::fromValue(gradient(220, 100)));
    EXPECT_EQ(box.scrollBars().Max(0), 20);
    EXPECT_EQ(box.scrollBars().Value(0), 21);
    EXPECT_EQ(shown(0, 20), QColor(21, 20, 200));
    EXPECT_EQ(shown(10, 150), QColor(Qt::white)); // below the picture
}

TEST_F(ScrollBoxTest, EmptyTextClearsTheBarsButNothingLeavesThem)
{
    box.setPicture(QVariant::fromValue(gradient(300, 200)));
    // A null object is neither text nor a picture: the picture goes, but the bars are not worked
    // out again.
    box.setPicture(QVariant::fromValue<QObject*>(nullptr));
    EXPECT_FALSE(box.showsPicture());
    EXPECT_TRUE(box.scrollBars().Visible(0)); // left as they were
    EXPECT_EQ(shown(10, 10), QColor(Qt::white));

    // Larger both ways, so that both bars are on before the empty text has to clear them.
    box.setPicture(QVariant::fromValue(gradient(300, 300)));
    box.setPicture(QString());
    EXPECT_FALSE(box.scrollBars().Visible(0));
    EXPECT_FALSE(box.scrollBars().Visible(1));
    EXPECT_EQ(shown(10, 10), QColor(Qt::white));

    // A picture of the box's own size needs no bars; an icon holds no bitmap.
    box.setPicture(QVariant::fromValue(gradient(200, 200)));
    EXPECT_FALSE(box.scrollBars().Visible(0));
    // At 400 by 400 the icon would need both bars if its image were used.
    box.setPicture(QVariant::fromValue(QIcon(gradient(400, 400))));
    EXPECT_FALSE(box.scrollBars().Visible(0));
    EXPECT_EQ(shown(10, 10), QColor(Qt::white));
}

TEST_F(ScrollBoxTest, MissingFileClearsTwiceThenClicksWithoutABox)
{
    TestSupport::TempFolder folder;
    QSignalSpy changes(&box, &ScrollBox::Change);
    // One list for both signals, since separate spies would not show that Click comes last.
    QStringList order;
    QObject::connect(&box, &ScrollBox::Change, [&] { order << QStringLiteral("Change"); });
    QObject::connect(&box, &ScrollBox::Click, [&] { order << QStringLiteral("Click"); });
    box.setPicture(folder.file(QStringLiteral("missing.png")));
    EXPECT_EQ(order, (QStringList{QStringLiteral("Change"), QStringLiteral("Change"),
                                  QStringLiteral("Click")}));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(box.Picture().value<QPixmap>().isNull());

    // A readable file is loaded and shown.
    const QString path = folder.file(QStringLiteral("picture.png"));
    ASSERT_TRUE(gradient(250, 100).save(path));
    // The connections stay in place, so the list has to be emptied before the second load.
    order.clear();
    box.setPicture(path);
    EXPECT_EQ(order, (QStringList{QStringLiteral("Change"), QStringLiteral("Change"),
                                  QStringLiteral("Click")}));
    EXPECT_EQ(box.Picture().value<QPixmap>().width(), 250);
    EXPECT_EQ(box.scrollBars().Max(0), 50);
}

TEST_F(ScrollBoxTest, WithRedrawOffScrollingPaintsNothingUntilAResize)
{
    box.setPicture(QVariant::fromValue(gradient(300, 200)));
    box.setRedraw(false);
    // The bar itself moves to 60 while the painted picture stays; the red of 10 + 60 = 70 after
    // the resize shows that the position was kept.
    box.scrollBars().setValue(0, 60);
    box.Refresh();
    EXPECT_EQ(shown(10, 20), QColor(10, 20, 200));
    box.resize(190, 200); // every resize turns painting back on
    EXPECT_TRUE(box.Redraw());
    EXPECT_EQ(shown(10, 20), QColor(70, 20, 200));
}

TEST_F(ScrollBoxTest, HostPropertiesRaiseChangeAndPersistWithoutDefaults)
{
    QSignalSpy changes(&box, &ScrollBox::Change);
    box.setTag(QStringLiteral("recipe"));
    box.setItemData(7);
    box.setInfo(QStringLiteral("x"));
    EXPECT_EQ(changes.size(), 3);

    kvcmctl1::PropertyBag bag;
    box.WriteProperties(bag);
    // Properties still at their defaults, such as DrawBorder, are not written; reading them back
    // has to give the default.
    EXPECT_EQ(bag.values().keys(), (QStringList{QStringLiteral("Info"), QStringLiteral("ItemData"),
                                                QStringLiteral("Tag")}));
    ScrollBox restored;
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Tag(), QStringLiteral("recipe"));
    EXPECT_EQ(restored.ItemData(), 7);
    EXPECT_TRUE(restored.DrawBorder());
    EXPECT_EQ(restored.Version(), QStringLiteral("1.0.5"));

    // Without a picture no bar takes space, so the inner size is the whole box.
    ScrollBox small;
    small.resize(200, 120);
    small.show();
    EXPECT_EQ(small.ScaleWidth(), 200);
    EXPECT_EQ(small.ScaleHeight(), 120);
}

TEST_F(ScrollBoxTest, WheelScrollsTheVerticalBarOnce)
{
    QApplication::setWheelScrollLines(3);
    box.setPicture(QVariant::fromValue(gradient(100, 400)));
    const QPointF inside(20, 20);
    QWheelEvent notch(inside, box.viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.viewport(), &notch);
    // One notch of 3 lines times a small change of 8 is 24; a widget that also scrolled by itself
    // would end elsewhere.
    EXPECT_EQ(box.scrollBars().Value(1), 24);
    EXPECT_EQ(shown(10, 10), QColor(10, 34, 200));
}

TEST_F(ScrollBoxTest, DropsGoToTheHostWhichChoosesTheEffect)
{
    QMimeData data;
    data.setText(QStringLiteral("picture.png"));
    QString dropped;
    QObject::connect(
        &box, &ScrollBox::OLEDragDrop,
        [&](const QMimeData* mime, qint32* effect, qint16*, qint16*, float* x, float*) {
            dropped = mime->text() + QLatin1Char('@') + QString::number(*x);
            *effect = 1;
        });
    QList<qint16> states;
    QObject::connect(&box, &ScrollBox::OLEDragOver,
                     [&](const QMimeData*, qint32*, qint16*, qint16*, float*, float*,
                         qint16* state) { states << *state; });
    QDragEnterEvent enter(QPoint(30, 40), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted()); // the host left the effect as offered
    // A drag that enters arrives as a single OLEDragOver with state 0.
    EXPECT_EQ(states, (QList<qint16>{0}));

    QDropEvent drop(QPointF(30, 40), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    EXPECT_EQ(dropped, QStringLiteral("picture.png@30"));
    EXPECT_TRUE(drop.isAccepted());
    // The host's 1 has to come back as Qt::CopyAction, although a move is offered as well.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST_F(ScrollBoxTest, KeysGoToTheHostWithoutScrolling)
{
    // 200 pixels too high for the box, so a Down key left to the scroll area would move the
    // vertical bar off 0.
    box.setPicture(QVariant::fromValue(gradient(300, 400)));
    QList<qint16> keys;
    QObject::connect(&box, &ScrollBox::KeyDown,
                     [&](qint16* key, qint16* shift) { keys << *key << *shift; });
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(&box, &down);
    // 0x28 is the Windows key code of the Down arrow, and 1 stands for Shift.
    EXPECT_EQ(keys, (QList<qint16>{0x28, 1}));
    EXPECT_EQ(box.scrollBars().Value(1), 0);
}

} // namespace
