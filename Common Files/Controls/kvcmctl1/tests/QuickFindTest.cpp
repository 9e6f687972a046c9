/*
 * Checks a search strip with a look-for box, a search-in box of columns, and links for find, clear
 * and close. Enter in either box and the find link lead to the same Find signal, which carries the
 * text and the chosen column's number; blank text or an empty column list stops it. Clear and Hide
 * are signals too, and hiding is left to the owner. Tests that type or click use ShownStrip.
 */
#include "QuickFind.h"
#include "Hyperlink.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kvcmctl1::QuickFind;

namespace {

// A strip in an active window, with two columns and the focus in the look-for box. The window is
// the strip's parent and deletes it, so the pointer is valid as long as the window.
struct ShownStrip
{
    QWidget window;
    QuickFind* strip;

    ShownStrip() : strip(new QuickFind(&window))
    {
        window.resize(700, 60);
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window, so this wait comes before setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        strip->SearchInAdd("Name", 3);
        strip->SearchInAdd("Category", 7);
        strip->lookForBox()->setFocus();
    }

    void typeAndEnter(const QString& text)
    {
        strip->lookForBox()->setEditText(text);
        QTest::keyClick(strip->lookForBox(), Qt::Key_Return);
    }
};

} // namespace

TEST(QuickFind, EnterFindsTheTextAsItStandsWithTheColumnNumber)
{
    ShownStrip shown;
    QSignalSpy finds(shown.strip, &QuickFind::Find);
    // Index 1 is Category, added with the number 7; Find passes that number, not the index in the
    // box.
    shown.strip->searchInBox()->setCurrentIndex(1);
    shown.typeAndEnter("  pie ");
    ASSERT_EQ(finds.count(), 1);
    EXPECT_EQ(finds[0][0].toString(), "  pie ");
    EXPECT_EQ(finds[0][1].value<qint16>(), 7);
    // Enter never reaches the box: nothing was added to its list.
    EXPECT_EQ(shown.strip->lookForBox()->count(), 0);
    EXPECT_EQ(shown.strip->lookForBox()->currentText(), "  pie ");

    QTest::keyClick(shown.strip->searchInBox(), Qt::Key_Return);
    EXPECT_EQ(finds.count(), 2);
    QTest::mouseClick(shown.strip->findLink(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(finds.count(), 3);
}

TEST(QuickFind, BlankTextOrNoColumnFindsNothing)
{
    ShownStrip shown;
    QSignalSpy finds(shown.strip, &QuickFind::Find);
    shown.typeAndEnter("   ");
    QTest::mouseClick(shown.strip->findLink(), Qt::LeftButton, {}, QPoint(5, 5));
    shown.strip->SearchInClear();
    shown.typeAndEnter("pie");
    EXPECT_EQ(finds.count(), 0);
}

TEST(QuickFind, SearchInAddAlwaysSelectsTheFirstEntry)
{
    QuickFind strip;
    strip.SearchInAdd("Name", 1);
    strip.SearchInAdd("Category", 2);
    strip.searchInBox()->setCurrentIndex(1);
    strip.SearchInAdd("Cuisine", 3);
    // Index 1 was chosen before the third entry came; adding it puts the choice back to 0.
    EXPECT_EQ(strip.searchInBox()->currentIndex(), 0);
    EXPECT_EQ(strip.searchInBox()->count(), 3);
}

TEST(QuickFind, FillWithSortsAndIgnoresListsOfOneOrNone)
{
    QuickFind strip;
    strip.lookForBox()->setEditText("kept");
    // A list of none or one changes nothing, not even the typed text; a longer one is sorted and
    // empties the text.
    strip.FillWith({});
    strip.FillWith({"only"});
    EXPECT_EQ(strip.lookForBox()->count(), 0);
    EXPECT_EQ(strip.lookForBox()->currentText(), "kept");
    strip.FillWith({"pie", "apple", "cake"});
    EXPECT_EQ(strip.lookForBox()->itemText(0), "apple");
    EXPECT_EQ(strip.lookForBox()->itemText(2), "pie");
    EXPECT_EQ(strip.lookForBox()->currentText(), "");
}

TEST(QuickFind, ClearEmptiesTheTextFirstAndCloseHides)
{
    ShownStrip shown;
    shown.strip->lookForBox()->setEditText("pie");
    QString textWhenCleared = "not raised";
    QObject::connect(shown.strip, &QuickFind::Clear,
                     [&] { textWhenCleared = shown.strip->lookForBox()->currentText(); });
    QSignalSpy hides(shown.strip, &QuickFind::Hide);
    QTest::mouseClick(shown.strip->clearLink(), Qt::LeftButton, {}, QPoint(5, 5));
    // The handler reads the box while the signal runs, so an empty text means that the box was
    // cleared first. The starting words would remain if the signal never came.
    EXPECT_EQ(textWhenCleared, "");
    QTest::mouseClick(shown.strip->closeLink(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(hides.count(), 1);
    EXPECT_TRUE(shown.strip->isVisible()); // the panel hides it, not the strip
}

TEST(QuickFind, WideningMovesOnlyTheCloseLink)
{
    QuickFind strip;
    EXPECT_EQ(strip.size(), QSize(651, 31));
    strip.show();
    const QPoint find = strip.findLink()->pos();
    strip.resize(900, 31);
    // The right of a QRect is its last pixel inside, hence the extra 1: a gap of five pixels ends
    // the link at 894.
    EXPECT_EQ(strip.closeLink()->geometry().right(), 900 - 5 - 1);
    EXPECT_EQ(strip.findLink()->pos(), find);
    EXPECT_EQ(strip.findLink()->LinkColor(), 16744576u);
}

TEST(QuickFind, FrameIsTheApplicationWorkspaceColour)
{
    QuickFind strip;
    const QImage picture = strip.grab().toImage();
    const QColor frame = kvcmctl1::toQColor(kvcmctl1::COLOR_APPWORKSPACE);
    EXPECT_EQ(picture.pixelColor(0, 0), frame);
    EXPECT_EQ(picture.pixelColor(650, 30), frame);
    EXPECT_EQ(picture.pixelColor(300, 30), frame);
}

TEST(QuickFind, TextsStayClearOfTheirNeighboursWhateverTheApplicationFont)
{
    const QFont saved = QApplication::font();
    QFont wide = saved;
    wide.setPointSizeF(12);
    // The application font is shared by the whole process, so it is put back as soon as the strip
    // is built. The strip has to choose its own 8.25 points while the larger font is in force.
    QApplication::setFont(wide);
    QuickFind strip;
    QApplication::setFont(saved);
    strip.show();

    const QLabel* searchIn = nullptr;
    for (const QLabel* label : strip.findChildren<QLabel*>()) {
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
        if (label->text() == "Search in:")
            searchIn = label;
    }
    ASSERT_NE(searchIn, nullptr);
    // The right-aligned text starts after the look-for box's button.
    const int textLeft =
        searchIn->geometry().right() + 1 - searchIn->fontMetrics().horizontalAdvance("Search in:");
    // textLeft is counted back from the label's right edge, since the label can be wider than its
    // text.
    EXPECT_GT(textLeft, strip.lookForBox()->geometry().right() + 1);
    EXPECT_GT(strip.searchInBox()->x(), searchIn->geometry().right());
    EXPECT_GT(strip.findLink()->x(), strip.searchInBox()->geometry().right());
    EXPECT_GT(strip.clearLink()->x(), strip.findLink()->geometry().right() + 1);
    EXPECT_GT(strip.closeLink()->x(), strip.clearLink()->geometry().right() + 1);
}
