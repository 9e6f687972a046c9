/*
 * Loads the pages of the source tree's Data folder into the real panels and checks what a user
 * would see, by pixel colour, by shown text and by following links. The folder is found through
 * the PANTRIO_SOURCE_DIR environment variable, so a run depends on it. A page reaches the intranet
 * panel as the "Link" entry of a Parameters bag passed to Refresh, after the interface folder has
 * been set. Pictures of the panels are saved beside the test executable, to be looked at after a
 * run.
 */
#include "HelpView.h"
#include "Intranet.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "basCommon.h"

#include <Application.h>
#include <Options.h>
#include <TestSupport.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <cstdio>
#include <gtest/gtest.h>

// The help topics and the program's own pages that ship in the data folder.
namespace {

// Without the variable the path is taken relative to the working directory.
QString sourceFolder(const char* relative)
{
    return QDir(qEnvironmentVariable("PANTRIO_SOURCE_DIR")).filePath(QLatin1String(relative));
}

QStringList internalLinks(const QString& file)
{
    QFile page(file);
    // An unreadable page gives an empty list, which the caller reports as a failure instead of
    // passing with nothing checked.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // Matches lower-case, double-quoted href values only. Capture 1 is the whole address, with
    // HTML entities left as written.
    static const QRegularExpression link(QStringLiteral(R"(href="(tarnwick:[^"]*)\")"));
    QStringList links;
    auto it = link.globalMatch(QString::fromUtf8(page.readAll()));
    while (it.hasNext())
        links.append(it.next().captured(1));
    return links;
}

// Where the first element of the shown page lies on the browser's viewport.
QRect firstElementArea(QTextBrowser* browser)
{
    QTextDocument* document = browser->document();
    const QList<QTextFrame*> frames = document->rootFrame()->childFrames();
    // A page without a table or other child frame gives a null rectangle; the caller's check on
    // the width catches it.
    if (frames.isEmpty())
        return {};
    // The layout answers in document coordinates, which match the viewport only while the page is
    // scrolled to its top.
    return document->documentLayout()->frameBoundingRect(frames.first()).toRect();
}

// The colour most pixels of an area have: the background behind the text.
QColor backgroundOf(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    // QRect's bottom and right are inclusive, hence <=. The area must lie inside the picture.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // Starts from a colour that normally has no count, so value() gives 0 and the first counted
    // colour replaces it. value() inserts nothing, which keeps the iterators valid.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

// Grabs the viewport and not the whole panel, so that the rectangles of firstElementArea fit the
// picture without an offset.
QImage shownPicture(Intranet& panel, const char* name)
{
    const QImage picture = panel.browser()->viewport()->grab().toImage();
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    picture.save(path, "PNG");
    std::printf("page picture: %s\n", qPrintable(path));
    return picture;
}

} // namespace

TEST(ShippedPages, theLearningCentresTaskColumnShowsInTheTaskBarColourOfTheScheme)
{
    // Declared first, so that the registry outlives the application and the panel.
    TestSupport::TempRegistry registry;
    TW3Lib::Application application;
    basCommon::Library().setApplication(&application);
    Intranet panel;
    panel.setInterfaceFolder(sourceFolder("Data/UI"));
    panel.resize(700, 400);
    panel.show();
    Parameters bag;
    bag.Add(QStringLiteral("Link"), QStringLiteral("learning_home.htm"));
    panel.Refresh(&bag);
    const QRect column = firstElementArea(panel.browser());
    // Guards the colour checks: with an empty or narrow rectangle the most frequent colour would
    // say nothing.
    ASSERT_GT(column.width(), 100);
    EXPECT_EQ(backgroundOf(shownPicture(panel, "IntranetTaskColumn.png"), column),
              QColor(247, 235, 222));

    application.Options()->setColorSchemeType(1);
    // Blue sits in the high byte and red in the low one (0xB4, 0xE6, 0xC8), the reverse of QRgb's
    // order.
    application.Options()->setColorSchemeColor(1, 0xB4E6C8); // red 200, green 230, blue 180
    // No Refresh here: redrawing the page already loaded has to take up the new scheme.
    panel.Redraw();
    const QImage redrawn = shownPicture(panel, "IntranetTaskColumnScheme.png");
    EXPECT_EQ(backgroundOf(redrawn, column), QColor(200, 230, 180));
    // A strip starting 20 pixels right of the column; it must stay white, so the scheme colours
    // the column alone.
    const QRect content(column.right() + 20, column.top(), 300, column.height());
    EXPECT_EQ(backgroundOf(redrawn, content), QColor(Qt::white));

    // The scheme colour is still set, yet this page is white in the same rectangle.
    bag.Clear();
    bag.Add(QStringLiteral("Link"), QStringLiteral("taskbased_home_pt.htm"));
    panel.Refresh(&bag);
    EXPECT_EQ(backgroundOf(shownPicture(panel, "IntranetUnmarked.png"), column), QColor(Qt::white));
    // Takes the application out of the library before the local object goes out of scope.
    basCommon::Library().setApplication(nullptr);
}

TEST(ShippedPages, everyInternalLinkOfTheHomePagesNamesAKnownCommand)
{
    const QString folder = sourceFolder("Data/UI");
    for (const char* name : {"taskbased_home_pt.htm", "gettingstarted_home_pt.htm",
                             "learning_home.htm", "_filenotfound.htm", "_itemnotfound.htm"}) {
        Intranet panel;
        panel.setInterfaceFolder(folder);
        panel.resize(700, 500);
        Parameters bag;
        bag.Add(QStringLiteral("Link"), QLatin1String(name));
        panel.Refresh(&bag);
        EXPECT_FALSE(panel.title().isEmpty()) << name;
        // The panel gets the folder above, while the links are read straight from the file in
        // EN_US.
        const QStringList links = internalLinks(folder + QStringLiteral("/EN_US/") + name);
        EXPECT_FALSE(links.isEmpty()) << name;
        for (const QString& link : links) {
            const QString command = link.split(QLatin1Char('/')).value(2);
            if (command == QLatin1String("wizards"))
                continue; // the wizards may not be installed: their page says so
            bag.Clear();
            bag.Add(QStringLiteral("Link"), QLatin1String(name));
            // Loads the page again before each link, so that every link is followed from its own
            // page and not from where the last one led.
            panel.Refresh(&bag);
            panel.BeforeNavigate2(link);
            EXPECT_FALSE(panel.browser()->toPlainText().contains(QLatin1String("not installed")))
                << name << " " << link.toStdString();
        }
    }
    Intranet panel;
    panel.setInterfaceFolder(folder);
    panel.resize(700, 500);
    Parameters bag;
    bag.Add(QStringLiteral("Link"), QStringLiteral("taskbased_home_pt.htm"));
    panel.Refresh(&bag);
    panel.show();
    EXPECT_TRUE(panel.grab().save(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/Intranet.png")));
}

TEST(ShippedPages, theHelpContentsShowThisEditionsBlocks)
{
    HelpView view;
    view.setHelpFolder(sourceFolder("Data/Help"));
    view.resize(300, 500);
    view.ShowHelp(QStringLiteral("PT20US.CHM"), 1000, QString());
    const QString shown = view.viewer()->toPlainText();
    EXPECT_TRUE(shown.contains(QLatin1String("Pantrio Help")));
    EXPECT_TRUE(shown.contains(QLatin1String("This edition")));
    EXPECT_FALSE(shown.contains(QLatin1String("The help pane:")));
    // The topics are only looked up as files; none of them is opened.
    for (const char* topic : {"1100.htm", "1200.htm", "1400.htm"})
        EXPECT_TRUE(QFile::exists(sourceFolder("Data/Help/PT20US/") + QLatin1String(topic)));
    view.show();
    EXPECT_TRUE(
        view.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/HelpView.png")));
}
