/*
 * Checks what happens to a report's pages after a run: saving them to a file, loading them back
 * and printing them. The tests build a report over rows held in memory and write into a temporary
 * folder, so they need no database or printer. Three categories of twelve recipes make two pages
 * and one category of three makes one, which is where the expected page counts come from. The
 * print dialog is replaced through a handler that the whole process shares, so the test that sets
 * it also clears it.
 */
#include "ActiveReport.h"
#include "PrintDialog.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

using ReportFixture::textsOf;

TEST(ReportDocument, SavedPagesLoadBackTheSame)
{
    TestSupport::TempFolder folder;
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(3, 12));
    ASSERT_TRUE(report->Run(false));
    const QString path = folder.file(QStringLiteral("preview.rdf"));
    ASSERT_TRUE(report->pages()->Save(path));

    Reports::ReportPages loaded;
    int changes = 0;
    // Counts the signal: one load of several pages must announce itself once, not once for each
    // page.
    QObject::connect(&loaded, &Reports::ReportPages::changed, [&] { ++changes; });
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(loaded.Count(), report->pages()->Count());
    for (int index = 0; index < loaded.Count(); ++index) {
        const Reports::ReportPage& before = report->pages()->page(index);
        const Reports::ReportPage& after = loaded.page(index);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(textsOf(after), textsOf(before));
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(after.items().size(), before.items().size());
        for (int item = 0; item < after.items().size(); ++item) {
            EXPECT_EQ(after.items()[item].rect, before.items()[item].rect);
            EXPECT_EQ(after.items()[item].image, before.items()[item].image);
            EXPECT_EQ(after.items()[item].backColor, before.items()[item].backColor);
        }
    }
    // A backslash path reads the same file.
    Reports::ReportPages again;
    EXPECT_TRUE(again.Load(QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'))));
}

TEST(ReportDocument, DamagedOrMissingFilesKeepThePagesShown)
{
    TestSupport::TempFolder folder;
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(1, 3));
    ASSERT_TRUE(report->Run(false));
    const QString good = folder.file(QStringLiteral("good.rdf"));
    ASSERT_TRUE(report->pages()->Save(good));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    // Each content breaks the format in its own way. The trailing bytes follow a complete
    // document, so a reader that merely stops after the last page would miss them.
    const QList<QPair<const char*, QByteArray>> damaged = {
        {"truncated", bytes.left(bytes.size() / 2)},
        {"other file", QByteArrayLiteral("%PDF-1.4 not a report document")},
        {"trailing bytes", bytes + QByteArrayLiteral("xx")},
        {"empty", QByteArray()},
    };
    for (const auto& [name, content] : damaged) {
        SCOPED_TRACE(name);
        const QString path = folder.file(QStringLiteral("bad.rdf"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        Reports::ReportPages pages;
        // The good file is loaded first so that the failing load has a page to keep. A load that
        // cleared the pages before reading would leave a count of 0 instead of 1.
        ASSERT_TRUE(pages.Load(good));
        EXPECT_FALSE(pages.Load(path));
        EXPECT_EQ(pages.Count(), 1);
    }
    Reports::ReportPages pages;
    EXPECT_FALSE(pages.Load(folder.file(QStringLiteral("absent.rdf"))));
    // Saving does not create missing folders; it reports failure.
    EXPECT_FALSE(report->pages()->Save(folder.file(QStringLiteral("no/such/folder/x.rdf"))));
}

TEST(ReportDocument, PrintingRunsTheReportWhenItHasNoPages)
{
    TestSupport::TempFolder folder;
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(3, 12));
    // Run() has not been called, so the two pages counted below can only come from printTo()
    // itself.
    ASSERT_EQ(report->pages()->Count(), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(report->printTo(printer)) << report->LastError().toStdString();
    EXPECT_EQ(report->pages()->Count(), 2);
    QFile printed(folder.file(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // The file is read while the printer still exists, so printTo() must have finished the
    // document by the time it returns.
    const QByteArray pdf = printed.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(ReportFixture::pdfPageCount(pdf), 2);

    // A report that cannot run prints nothing and says why.
    Reports::ActiveReport empty;
    EXPECT_FALSE(empty.printTo(printer));
    EXPECT_FALSE(empty.LastError().isEmpty());
}

TEST(ReportDocument, PrintDialogDecidesWhetherAndWhereToPrint)
{
    TestSupport::TempFolder folder;
    const QString output = folder.file(QStringLiteral("dialog.pdf"));
    auto report = ReportFixture::recipesReport(ReportFixture::recipeRows(1, 3));

    // Without a handler the answer is "cancelled": nothing waits on a dialog.
    EXPECT_FALSE(report->PrintReport(true));
    EXPECT_EQ(report->LastError(), QStringLiteral("Printing was cancelled."));

    int asked = 0;
    bool accept = false;
    // Plays the user: it sets up the printer as a dialog would, then answers with the current
    // value of accept, which the test changes between the two calls.
    Reports::PrintDialog::setHandler([&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return accept;
    });
    EXPECT_FALSE(report->PrintReport(true));
    // The handler had already named the output file, so a refusal has to stop the job before
    // anything is written.
    EXPECT_FALSE(QFile::exists(output));
    accept = true;
    EXPECT_TRUE(report->PrintReport(true)) << report->LastError().toStdString();
    EXPECT_TRUE(QFile::exists(output));
    EXPECT_EQ(asked, 2);
    // The handler refers to local variables of this test and must not outlive them. The checks
    // above are EXPECTs, which carry on after a failure, so this line is still reached.
    Reports::PrintDialog::setHandler(nullptr);
}
