/*
 * Checks the gallery through one rendered picture. The test shows the gallery, waits until its
 * window is exposed, stages the looks and then renders; the order matters, since the staged tips
 * need a sheet that is on the screen. It then examines the picture as a whole, the section titles
 * and each placed item. One helper counts distinct colours, the other probes whether a control is
 * covered by its neighbours.
 */
#include "ControlGallery.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace {

int colourCount(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        // The cast needs a picture with 32 bits per pixel; a narrower format would be read past
        // the end of its line.
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(line[x]);
    }
    return colours.size();
}

// True when some part of the control is not covered by another control of its section.
bool showsOnTop(const QWidget* control)
{
    const QWidget* section = control->parentWidget();
    const QRect rect = control->geometry();
    // Corners are moved in by one pixel: geometry (10, 40, 260, 110) has its right edge at 269, so
    // the top right probe is (268, 41).
    const QPoint points[] = {rect.center(),
                             rect.topLeft() + QPoint(1, 1),
                             rect.topRight() + QPoint(-1, 1),
                             rect.bottomLeft() + QPoint(1, -1),
                             rect.bottomRight() + QPoint(-1, -1),
                             QPoint(rect.left(), rect.center().y()),
                             QPoint(rect.right(), rect.center().y()),
                             QPoint(rect.center().x(), rect.top()),
                             QPoint(rect.center().x(), rect.bottom())};
    for (const QPoint& point : points) {
        const QWidget* hit = section->childAt(point);
        // childAt gives the innermost child at the point, so a hit on a part inside the control,
        // such as a list's viewport, counts as the control.
        if (hit && (hit == control || control->isAncestorOf(hit)))
            return true;
    }
    return false;
}

} // namespace

TEST(ControlGallery, PicturesEveryPlacedControl)
{
    ControlGallery gallery;
    gallery.move(0, 0);
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    gallery.stageLooks();
    const QImage picture = gallery.render();
    const QString path = QCoreApplication::applicationDirPath() + "/ControlGallery.png";
    ASSERT_TRUE(picture.save(path, "PNG"));
    std::cout << "Gallery picture: " << path.toStdString() << std::endl;

    EXPECT_GT(colourCount(picture), 100);
    const QStringList sections = gallery.sectionTitles();
    EXPECT_TRUE(sections.contains(QStringLiteral("Outside controls")));
#ifdef GALLERY_WITH_KVCMCTL1
    EXPECT_TRUE(sections.contains(QStringLiteral("kvcmctl1")));
#endif
#ifdef GALLERY_WITH_KVCALCTL
    EXPECT_TRUE(sections.contains(QStringLiteral("kvcalctl")));
#endif
#ifdef GALLERY_WITH_KVSPLITT
    EXPECT_TRUE(sections.contains(QStringLiteral("kvsplitt")));
#endif
#ifdef GALLERY_WITH_KVSCLPBX
    EXPECT_TRUE(sections.contains(QStringLiteral("kvsclpbx")));
#endif
#ifdef GALLERY_WITH_KVPNLSEL
    EXPECT_TRUE(sections.contains(QStringLiteral("kvpnlsel")));
#endif
#ifdef GALLERY_WITH_KVXPBLNS
    EXPECT_TRUE(sections.contains(QStringLiteral("kvxpblns")));
#endif

    for (const ControlGallery::Placed& item : gallery.placed()) {
        SCOPED_TRACE(item.caption.toStdString());
        // ASSERT ends the test at a missing widget, since the following lines use the pointer.
        ASSERT_TRUE(item.widget);
        EXPECT_TRUE(item.widget->isVisible());
        const QRect rect = gallery.pictureRect(item.widget);
        ASSERT_FALSE(rect.isEmpty());
        EXPECT_TRUE(picture.rect().contains(rect));
        // A control that drew nothing would leave one flat colour.
        EXPECT_GE(colourCount(picture.copy(rect)), 2);
        // Floating items are windows of their own, so the search among a section's children does
        // not apply to them.
        if (!item.floating) {
            EXPECT_TRUE(showsOnTop(item.widget));
        }
    }
}
