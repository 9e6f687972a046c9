/*
 * Drives the viewer the way its callers do: through component names, dynamic properties, tool
 * actions and plain setters, always with real report pages from the fixture. Where pages must be
 * seen, the widget is grabbed as an image and its dark pixels are counted, so a blank view cannot
 * pass. The fixture data sets the page counts the tests rely on: rows made with 3 and 12 fill two
 * pages, rows made with 1 and 3 fill one. Printing goes through a replaced dialog handler into a
 * PDF file, so neither a printer nor a user is needed.
 */
#include "ReportViewer.h"
#include "ActiveReport.h"
#include "Component.h"
#include "PrintDialog.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

using Reports::ReportViewer;

namespace {

// Pixels dark enough to be text, not the grey ground or the white paper.
int darkPixels(const QImage& image)
{
    // qGray weighs the channels into 0 to 255, with green counting most and blue least: black
    // gives 0 and counts, pure red gives 87 and does not, pure blue gives 39 and does.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
    }
    return dark;
}

} // namespace

TEST(ReportViewer, ShowsADocumentAndPagesThroughIt)
{
    TestSupport::TempFolder folder;
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(3, 12));
    // The report has to run first, since Save writes the pages and they exist only after a run.
    ASSERT_TRUE(report->Run(false));
    const QString document = folder.file(QStringLiteral("preview.rdf"));
    ASSERT_TRUE(report->pages()->Save(document));

    // The cast below proves that the component name leads to this class; the unique_ptr owns the
    // viewer, which is given no parent here.
    std::unique_ptr<QObject> created(
        Platform::Component::create(QStringLiteral("DDActiveReportsViewer2Ctl.ARViewer2")));
    auto* viewer = qobject_cast<ReportViewer*>(created.get());
    ASSERT_NE(viewer, nullptr);
    QSignalSpy pageChanges(viewer, &ReportViewer::PageChanged);
    viewer->Move(0, 0, 700, 900);
    viewer->show();

    // What the report preview does: drop the report, empty the pages, load the document.
    viewer->setProperty("ReportSource", QVariant::fromValue<QObject*>(nullptr));
    QObject* pages =
        Platform::Component::property(viewer, QStringLiteral("Pages")).value<QObject*>();
    Platform::Component::call(pages, QStringLiteral("RemoveAll"));
    Platform::Component::call(pages, QStringLiteral("Commit"));
    ASSERT_TRUE(Platform::Component::call(pages, QStringLiteral("Load"), {document}).toBool());
    EXPECT_EQ(Platform::Component::property(pages, QStringLiteral("Count")).toInt(), 2);
    EXPECT_EQ(viewer->currentPage(), 1);

    const QImage shown = viewer->grab().toImage();
    ASSERT_TRUE(shown.save(folder.file(QStringLiteral("preview.png"))));
    // This bound and the one of 100 at the end of the test belong together: text on the page must
    // exceed the first, while the toolbar alone must stay under the second.
    EXPECT_GT(darkPixels(shown), 200);

    viewer->setCurrentPage(2);
    EXPECT_EQ(viewer->currentPage(), 2);
    EXPECT_EQ(pageChanges.last().at(0).toInt(), 2);
    // A number past the end must not move the viewer off the last of the two pages.
    viewer->setCurrentPage(99);
    EXPECT_EQ(viewer->currentPage(), 2);
    viewer->setZoom(50);
    EXPECT_EQ(viewer->currentPage(), 2); // zooming keeps the page in view
    // 5000 lies above the range of 10 to 800, so the zoom stops at its upper end.
    viewer->setZoom(5000);
    EXPECT_EQ(viewer->zoom(), 800);

    // An unreadable document leaves the pages as they were.
    EXPECT_FALSE(Platform::Component::call(pages, QStringLiteral("Load"),
                                           {folder.file(QStringLiteral("absent.rdf"))})
                     .toBool());
    EXPECT_EQ(viewer->pages()->Count(), 2);

    // Emptied by the preview's timer: nothing left to show.
    Platform::Component::call(pages, QStringLiteral("RemoveAll"));
    Platform::Component::call(pages, QStringLiteral("Commit"));
    EXPECT_EQ(viewer->currentPage(), 0);
    EXPECT_LT(darkPixels(viewer->grab().toImage()), 100); // the tool icons only
}

TEST(ReportViewer, ToolsSwitchOffByIndexAndReportsShowTheirPages)
{
    ReportViewer viewer;
    viewer.resize(500, 600);
    // Printing, copying and the four page steps go off; the zoom tools 0 and 3 and the page number
    // 8 stay on.
    for (const int index : {1, 2, 4, 5, 6, 7})
        Platform::Component::call(&viewer, QStringLiteral("EnableTool"), {index, false});
    for (int index = 0; index <= ReportViewer::PageNumberTool; ++index)
        EXPECT_EQ(viewer.IsToolEnabled(index), index == 0 || index == 3 || index == 8) << index;
    // An index that belongs to no tool counts as switched off.
    EXPECT_FALSE(viewer.IsToolEnabled(42));

    // A report not yet run is run when it becomes the viewer's source.
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(3, 12));
    viewer.setReportSource(report.get());
    EXPECT_EQ(viewer.reportSource(), report.get());
    EXPECT_EQ(viewer.pages()->Count(), 2);
    viewer.show();
    EXPECT_GT(darkPixels(viewer.grab().toImage()), 200);
}

// A page wider than the view opens shrunk to its width, never enlarged past its own size;
// once the user zooms, the zoom chosen stays whatever the view's size.
TEST(ReportViewer, APageWiderThanTheViewFitsItsWidthUntilTheUserZooms)
{
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(3, 12));
    ReportViewer viewer;
    viewer.resize(420, 600);
    viewer.show();
    viewer.setReportSource(report.get());
    auto* area = viewer.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // The fit has to shrink the page, yet stay off the lower limit of 10, where the zoom would no
    // longer follow the width.
    EXPECT_LT(viewer.zoom(), 100);
    EXPECT_GT(viewer.zoom(), 10);
    // A maximum of 0 means there is nothing to scroll sideways, so no column is cut.
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(area->widget()->width(), area->viewport()->width());

    // In a view with room to spare the fitted zoom returns to 100 and stops there.
    viewer.resize(2400, 600);
    EXPECT_EQ(viewer.zoom(), 100);

    // Narrowing the view again gives a fitted zoom under 100, so the tool's step starts from a
    // fitted value.
    viewer.resize(420, 600);
    const int fitted = viewer.zoom();
    viewer.tool(ReportViewer::ZoomInTool)->trigger();
    const int chosen = viewer.zoom();
    EXPECT_GT(chosen, fitted);
    // At 300 the view is narrower than before, so a fit still at work would lower the zoom. It
    // stays, and the page now needs sideways scrolling.
    viewer.resize(300, 600);
    EXPECT_EQ(viewer.zoom(), chosen);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

TEST(ReportViewer, ThePrintToolAsksThePrintDialogWithTheViewerAsItsParent)
{
    TestSupport::TempFolder folder;
    const QString output = folder.file(QStringLiteral("viewer.pdf"));
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(1, 3));
    ReportViewer viewer;
    viewer.setReportSource(report.get());
    QWidget* askedBy = nullptr;
    // Answers like a user who accepts the dialog, after sending the output to a PDF file. It
    // captures locals by reference, so it must be removed before the test returns.
    Reports::PrintDialog::setHandler([&](QPrinter& printer, QWidget* parent) {
        askedBy = parent;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return true;
    });
    viewer.tool(ReportViewer::PrintTool)->trigger();
    Reports::PrintDialog::setHandler(nullptr);

    EXPECT_EQ(askedBy, &viewer);
    QFile printed(output);
    // The tool prints before trigger returns, so the file can be read at once.
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReportFixture::pdfPageCount(printed.readAll()), 1);
}
