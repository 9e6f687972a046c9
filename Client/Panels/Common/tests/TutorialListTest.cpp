/*
 * Runs the tutorial list over a small clip list in a temporary folder and reads the result back
 * from its grid. The list file gives the order and names of the clips, and an XML file per clip
 * gives its description and group. Each test calls Refresh itself before it looks at the grid,
 * whose rows count from 1.
 */
#include "TutorialList.h"

#include <TestSupport.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vbalGrid.h>

namespace {

// A clip list of the project's own: two clips in two groups, one clip without its file, one
// that does not parse, and lines the list skips.
struct TutorialListTest : ::testing::Test
{
    TutorialListTest()
    {
        // Three of these lines become rows: start, plan and broken. The name of "start" ends at
        // the second equals sign, and "missing" is dropped because it has no XML file.
        write("videos.ini", "[Clips]\n' a comment\nno equals sign\nstart=Getting started=x\n"
                            "plan=Planning a week\nmissing=Not installed\nbroken=Broken file\n");
        write("start.xml", "<movie description='Your first recipe'>"
                           "<group order='1' name='Basics'/></movie>");
        write("plan.xml", "<movie description='A week of meals'>"
                          "<group order='2' name='Planning'/></movie>");
        write("broken.xml", "<movie");
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder.filePath("tutorial_sample.gif"), "PNG"); // read by its content
        panel.setFolders(folder.path() + QLatin1Char('/'), folder.path() + QLatin1Char('/'));
        panel.resize(677, 469);
    }
    void write(const char* name, const QByteArray& text)
    {
        // ASSERT_TRUE leaves only this function, so the constructor carries on after a failed
        // write.
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString cell(int row, const char* column) const
    {
        return panel.grid()->CellText(row, QLatin1String(column)).toString();
    }
    int shownRows() const
    {
        int shown = 0;
        for (int row = 1; row <= panel.grid()->Rows(); ++row)
            shown += panel.grid()->RowVisible(row) ? 1 : 0;
        return shown;
    }

    // The order matters: folder is built from temporary's path, and the panel is destroyed before
    // the directory is removed.
    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    TutorialList panel;
};

} // namespace

TEST_F(TutorialListTest, listsTheInstalledClipsInFileOrder)
{
    panel.Refresh();
    ASSERT_EQ(panel.grid()->Rows(), 3);
    EXPECT_EQ(cell(1, "Name"), QStringLiteral("Getting started"));
    EXPECT_EQ(cell(1, "Description"), QStringLiteral("Your first recipe"));
    EXPECT_EQ(cell(2, "Filename"), QStringLiteral("plan"));
    EXPECT_EQ(cell(3, "Description"), QString()); // a file that does not parse
    // The group number is the order attribute in plan.xml, the same number showGroup takes.
    EXPECT_EQ(panel.grid()->CellItemData(2, QStringLiteral("Group")), 2);
    // isVisibleTo, because the panel is not shown yet and isVisible would be false in any case.
    EXPECT_FALSE(panel.noTutorialsLabel()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.PrintTo(nullptr));
    panel.show();
    TestSupport::savePicture(panel, QStringLiteral("tutorial_list.png"));
}

TEST_F(TutorialListTest, aGroupShowsItsClipsAndAllReadsTheListAgain)
{
    panel.Refresh();
    panel.showGroup(2);
    EXPECT_EQ(shownRows(), 1);
    // 0 stands for all groups.
    panel.showGroup(0);
    EXPECT_EQ(shownRows(), 3);
}

TEST_F(TutorialListTest, withoutAClipListTheListSaysSo)
{
    QFile::remove(folder.filePath("videos.ini"));
    panel.Refresh();
    EXPECT_EQ(panel.grid()->Rows(), 0);
    EXPECT_TRUE(panel.noTutorialsLabel()->isVisibleTo(&panel));
}
