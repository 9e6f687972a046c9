/*
 * Runs reports over in-memory recipe rows and checks the texts placed on the resulting pages. Some
 * tests load the layout and attach a data source themselves, others take a prepared report from
 * the fixture; both then call Run and read pages() and LastError(). One report can run several
 * times, with sections or the source changed in between, and the pages then belong to the latest
 * run. The formatting test needs no report and calls ValueFormatter directly.
 */
#include "ActiveReport.h"
#include "DataControl.h"
#include "MemoryDataSource.h"
#include "ReportField.h"
#include "ReportFixture.h"
#include "ReportLabel.h"
#include "ReportSection.h"
#include "ValueFormatter.h"

#include <QDate>
#include <gtest/gtest.h>

using ReportFixture::textsOf;
using Reports::ActiveReport;
using Reports::ReportSection;

namespace {

// Adds up the texts equal to the given one over the pages. Whole strings are compared, so asking
// for "Recipe 3.1" would not also count "Recipe 3.12".
int countOf(const QList<Reports::ReportPage>& pages, const QString& text)
{
    int count = 0;
    for (const Reports::ReportPage& page : pages)
        count += int(textsOf(page).count(text));
    return count;
}

} // namespace

TEST(ReportRun, PrintsGroupsAndPageNumbersOverTheRows)
{
    // Three categories of twelve recipes give 36 detail rows, enough to spill onto a second page.
    auto source = std::make_shared<Reports::MemoryDataSource>(ReportFixture::recipeRows(3, 12));
    ActiveReport report;
    ASSERT_TRUE(report.LoadLayout(ReportFixture::layoutPath()));
    report.setDataSource(source);
    ASSERT_TRUE(report.Run(false)) << report.LastError().toStdString();

    // The source records the statements it is asked for; a single entry shows that the run fetched
    // its rows once.
    EXPECT_EQ(source->requests(), QStringList{QStringLiteral("SELECT * FROM template_recipes")});
    const QList<Reports::ReportPage>& pages = report.pages()->pages();
    // Stops the test on a mismatch, since at(1) below needs a second page.
    ASSERT_EQ(pages.size(), 2);
    // Each group header once, each detail row once, the title and the end once.
    EXPECT_EQ(countOf(pages, QStringLiteral("Category 2")), 1);
    // The last row of the last group, so the page break has dropped nothing at the end.
    EXPECT_EQ(countOf(pages, QStringLiteral("Recipe 3.12")), 1);
    EXPECT_EQ(countOf(pages, QStringLiteral("Recipe list")), 1);
    EXPECT_EQ(countOf(pages, QStringLiteral("End of list")), 1);
    EXPECT_EQ(countOf(pages, QStringLiteral("Name")), 2); // the page header on every page
    EXPECT_EQ(countOf(pages, QStringLiteral("1.50")), 3); // OutputFormat "0.00"
    // Page footers: "Page", its number, the page count.
    EXPECT_EQ(textsOf(pages.at(0)).mid(textsOf(pages.at(0)).size() - 3),
              (QStringList{QStringLiteral("Page"), QStringLiteral("1"), QStringLiteral("2")}));
    // The footer's texts end a page's list, so mid(size - 3) picks them out. Page 1 prints the
    // total of 2 as well, although page 2 is filled after it.
    EXPECT_EQ(textsOf(pages.at(1)).mid(textsOf(pages.at(1)).size() - 3),
              (QStringList{QStringLiteral("Page"), QStringLiteral("2"), QStringLiteral("2")}));
    // Group 3 did not fit under group 2 and starts page 2 under the page header.
    EXPECT_EQ(textsOf(pages.at(1)).mid(0, 3),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Servings"),
                           QStringLiteral("Category 3")}));
}

TEST(ReportRun, GroupsChangeWithoutRegardToCaseAndCloseInOrder)
{
    Reports::ReportRows rows = ReportFixture::recipeRows(1, 3);
    // Column 3 holds the category. The rows now read Category 1, CATEGORY 1 and Other: one group
    // of two rows, then a group of one.
    rows.rows[1][3] = QStringLiteral("CATEGORY 1");
    rows.rows[2][3] = QStringLiteral("Other");
    auto report = ReportFixture::recipesReport(rows);
    ASSERT_TRUE(report->Run(false));
    const QStringList texts = textsOf(report->pages()->page(0));
    EXPECT_EQ(texts.count(QStringLiteral("Category 1")), 1);
    // The header prints the spelling of the row that opened the group, so the capitals of the
    // second row do not appear.
    EXPECT_FALSE(texts.contains(QStringLiteral("CATEGORY 1")));
    EXPECT_LT(texts.indexOf(QStringLiteral("Recipe 1.2")), texts.indexOf(QStringLiteral("Other")));
}

TEST(ReportRun, BreaksPagesBeforeAndAfterSectionsAndWhenABandDoesNotFit)
{
    // These three small groups fit on one page together, so the page counts below come from the
    // breaks alone.
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(3, 2));
    ReportSection* group = report->section(QStringLiteral("GroupHeader1"));
    group->setNewPage(ReportSection::NewPageBefore);
    ASSERT_TRUE(report->Run(false));
    // The report header keeps page 1; each group starts a page of its own.
    EXPECT_EQ(report->pages()->Count(), 4);
    // Page indexes count from 0: page(3) is the fourth page, after the report header's page and
    // those of the first two groups.
    EXPECT_TRUE(textsOf(report->pages()->page(3)).contains(QStringLiteral("Category 3")));

    // Without the report header no page is left blank before the first group.
    report->section(QStringLiteral("ReportHeader"))->setProperty("Visible", false);
    // A new run replaces the earlier pages, so the count falls from 4 to 3 instead of adding up.
    ASSERT_TRUE(report->Run(false));
    EXPECT_EQ(report->pages()->Count(), 3);
    EXPECT_TRUE(textsOf(report->pages()->page(0)).contains(QStringLiteral("Category 1")));

    // A break after the report header gives it a page of its own.
    report->section(QStringLiteral("ReportHeader"))->setProperty("Visible", true);
    report->section(QStringLiteral("ReportHeader"))->setNewPage(ReportSection::NewPageAfter);
    // With the group's own break left on, each group would still open a page and the count would
    // not be 2.
    group->setNewPage(ReportSection::NewPageNone);
    ASSERT_TRUE(report->Run(false));
    EXPECT_EQ(report->pages()->Count(), 2);
    EXPECT_FALSE(textsOf(report->pages()->page(0)).contains(QStringLiteral("Category 1")));

    // Many rows: no band reaches into the page footer.
    report = ReportFixture::recipesReport(ReportFixture::recipeRows(1, 100));
    // The report was replaced just above, so group, which was looked up in the earlier one, must
    // not be used from here on.
    ASSERT_TRUE(report->Run(false));
    // This gives 14000, the lowest bottom edge a detail row may reach.
    const int footerTop = 15840 - 1440 - 400;
    EXPECT_EQ(report->pages()->Count(), 4);
    for (const Reports::ReportPage& page : report->pages()->pages()) {
        for (const Reports::PageItem& item : page.items()) {
            // The prefix picks the detail rows and also the title "Recipe list", but not the
            // footer's own texts, which belong below the limit.
            if (item.text.startsWith(QLatin1String("Recipe "))) {
                EXPECT_LE(item.rect.bottom(), footerTop);
            }
        }
    }
    EXPECT_EQ(countOf(report->pages()->pages(), QStringLiteral("Recipe 1.100")), 1);
}

TEST(ReportRun, EmptyRowsStillGiveOnePage)
{
    // Without rows no group opens, but the closing text still prints and needs a page to stand on.
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(0, 0));
    ASSERT_TRUE(report->Run(false));
    ASSERT_EQ(report->pages()->Count(), 1);
    const QStringList texts = textsOf(report->pages()->page(0));
    EXPECT_TRUE(texts.contains(QStringLiteral("End of list")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Category 1")));
}

TEST(ReportRun, FailuresAreReturnedAndLeaveNoPages)
{
    // A field bound to a column the statement does not return.
    Reports::ReportRows rows = ReportFixture::recipeRows(1, 2);
    // Column 2 is servings, which a field of the layout reads; under the new name that field no
    // longer finds it.
    rows.columns[2] = QStringLiteral("portions");
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(1, 2));
    // This run succeeds and fills the pages, so the count of 0 below shows that a failed run
    // clears them.
    ASSERT_TRUE(report->Run(false));
    report->setDataSource(std::make_shared<Reports::MemoryDataSource>(rows));
    EXPECT_FALSE(report->Run(false));
    EXPECT_TRUE(report->LastError().contains(QLatin1String("servings")));
    EXPECT_EQ(report->pages()->Count(), 0);

    // The data source cannot run the statement.
    report->setDataSource(std::make_shared<Reports::MemoryDataSource>());
    // A source built without rows refuses the statement, and the error names the table asked for.
    EXPECT_FALSE(report->Run(false));
    EXPECT_TRUE(report->LastError().contains(QLatin1String("template_recipes")));

    // No data source at all.
    ActiveReport unsourced;
    ASSERT_TRUE(unsourced.LoadLayout(ReportFixture::layoutPath()));
    // This holds only while no default data source is set, since a report without its own falls
    // back to that one.
    EXPECT_FALSE(unsourced.Run(false));
    EXPECT_EQ(unsourced.LastError(), QStringLiteral("The report has no data source."));
}

TEST(ReportRun, ReadsDefaultSourceAndNamedItems)
{
    auto shared = std::make_shared<Reports::MemoryDataSource>(ReportFixture::recipeRows(1, 1));
    // The report below gets no source of its own, so it has to use this one.
    ActiveReport::setDefaultDataSource(shared);
    ActiveReport report;
    ASSERT_TRUE(report.LoadLayout(ReportFixture::layoutPath()));
    // A field reading a property of an object the caller made known by name.
    QObject calendar;
    calendar.setObjectName(QStringLiteral("March"));
    auto* named = new Reports::ReportField(report.section(QStringLiteral("ReportFooter")));
    // The leading = marks an expression, a known name and one of its properties, rather than a
    // column.
    named->setDataField(QStringLiteral("=Calendar.objectName"));
    EXPECT_FALSE(report.Run(false)); // the name is not known yet
    report.AddNamedItem(QStringLiteral("Calendar"), &calendar);
    ASSERT_TRUE(report.Run(false)) << report.LastError().toStdString();
    EXPECT_TRUE(textsOf(report.pages()->page(0)).contains(QStringLiteral("March")));
    // Both runs count: the failed one had already queried the source when the unknown name stopped
    // it.
    EXPECT_EQ(shared->requests().size(), 2);
    // The default outlives this test, and reports expected to have no source would otherwise pick
    // it up.
    ActiveReport::setDefaultDataSource(nullptr);
}

TEST(ReportRun, UnboundReportPrintsItsDetailOnce)
{
    auto report = ReportFixture::recipesReport({});
    // With no source there are no rows to step through, and the detail prints once.
    report->dataControl()->setSource(QString());
    // The two fields and the group depend on columns, which an unbound report does not have, so
    // they go before the run.
    delete report->section(QStringLiteral("Detail"))->control(QStringLiteral("fldName"));
    delete report->section(QStringLiteral("Detail"))->control(QStringLiteral("fldServings"));
    delete report->section(QStringLiteral("GroupHeader1"));
    auto* label = new Reports::ReportLabel(report->section(QStringLiteral("Detail")));
    label->setCaption(QStringLiteral("Once"));
    ASSERT_TRUE(report->Run(false)) << report->LastError().toStdString();
    EXPECT_EQ(countOf(report->pages()->pages(), QStringLiteral("Once")), 1);
}

TEST(ReportRun, FormatsValuesByOutputFormat)
{
    // Text that reads as a number or date is formatted as one ("7" gives 7.00), other text passes
    // unchanged, % multiplies by 100, nn gives minutes and a null value gives an empty string.
    const struct
    {
        QVariant value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1234.5, "0.00", "1234.50"},
        {1234.5, "#,##0.00", "1,234.50"},
        {-3.14159, "0.0", "-3.1"},
        {0.25, "0%", "25%"},
        {12, "$#,##0.00", "$12.00"},
        {QStringLiteral("7"), "0.00", "7.00"},
        {QStringLiteral("soup"), "0.00", "soup"},
        {QStringLiteral("2024-03-05 14:07:00"), "dd/mm/yyyy", "05/03/2024"},
        {QStringLiteral("2024-03-05 14:07:00"), "hh:nn", "14:07"},
        {QDate(2024, 3, 5), "mmmm d, yyyy", "March 5, 2024"},
        {QVariant(), "0.00", ""},
        {2.5, "", "2.5"},
        {true, "", "True"},
    };
    for (const auto& each : cases) {
        // Adds the format to a failure message, as the cases share one EXPECT_EQ.
        SCOPED_TRACE(each.format);
        EXPECT_EQ(Reports::ValueFormatter::format(each.value, QString::fromLatin1(each.format)),
                  QString::fromLatin1(each.expected));
    }
}
