/*
 * Prints reports through the application and checks the files, pages, events and stored rows that
 * result. The Reporting fixture fills the units table with three known rows, registers a system
 * report over a sample layout and connects to the application's print signals. Handlers answer
 * from fileName, cancelBeforePrint and cancelRecipient, which a test sets before PrintTo, and
 * record into asked, steps and afterPrint, which it reads afterwards. These fields keep their
 * values between prints, so a test that prints twice clears what it wants to compare afresh.
 */
#include "Report.h"
#include "ActiveReport.h"
#include "DataControl.h"
#include "Database.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Options.h"
#include "PrintDialog.h"
#include "ReportPages.h"
#include "ReportSection.h"
#include "Search.h"
#include "SessionFixture.h"
#include "TestSupport.h"
#include "TextExport.h"
#include "WindowServicesDouble.h"
#include "twEnums.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

const QString kShippedLayout = QStringLiteral("rptUnits.xml"); // in Templates/Standard

class Reporting : public ::testing::Test
{
protected:
    // The database pointer comes from the session, so the logon has to come first. ASSERT_TRUE
    // ends the setup on a failure, and GoogleTest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(fixture.logon());
        database = fixture.application().Session()->Database();
        // Three units of its own in place of the shipped ones.
        ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("DELETE FROM units")));
        ASSERT_TRUE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO units (name, abbr, plural) VALUES ('gram', 'g', 'grams'),"
                           " ('cup', 'c.', 'cups'), ('ounce', 'oz', 'ounces')")));
        // A system report over the sample layout of the program folder.
        ASSERT_TRUE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO reports (name, description, filename, \"sql\", orderby, "
                           "system_yn, \"type\", category_type, panels) VALUES (?, ?, ?, ?, ?, "
                           "1, ?, ?, 0)"),
            {QStringLiteral("Units of Measure"), QStringLiteral("Every unit"), kShippedLayout,
             QStringLiteral("SELECT name, abbr, plural FROM search_units"), QStringLiteral("name"),
             int(twReportCommon), int(twReportCategoryConversions)}));
        // The name and cancel pointers are answers to the application: the printout goes to the
        // name written here, or stops when cancel is set.
        QObject::connect(&fixture.application(), &Application::BeforePrint,
                         [this](int, QString* name, qint32, bool* cancel) {
                             *name = fileName;
                             *cancel = cancelBeforePrint;
                         });
        QObject::connect(&fixture.application(), &Application::AskRecipient,
                         [this](int, QString*, QString*, QString*, bool* cancel) {
                             ++asked;
                             *cancel = cancelRecipient;
                         });
        QObject::connect(&fixture.application(), &Application::PrintProgress,
                         [this](qint32 step, bool*) { steps.append(step); });
        QObject::connect(&fixture.application(), &Application::AfterPrint,
                         [this](int, const QString& path, qint32, qint32 status) {
                             afterPrint.append({path, status});
                         });
    }

    std::unique_ptr<Report> newReport()
    {
        auto* report = qobject_cast<Report*>(fixture.application().CreateItem(twItemType::Report));
        EXPECT_TRUE(report);
        return std::unique_ptr<Report>(report);
    }

    // The 0 from GetByFilename does not prove that a row was found, since an unknown name gives 0
    // as well. A positive ID() does.
    std::unique_ptr<Report> shippedReport()
    {
        std::unique_ptr<Report> report = newReport();
        EXPECT_EQ(report->GetByFilename(kShippedLayout), 0);
        return report;
    }

    // Column and value are both 1, a condition that holds for each row, so the whole table is
    // counted.
    qint32 reportCount()
    {
        return database->GetCount(QStringLiteral("reports"), QStringLiteral("1"), 1);
    }

    // Null when the report's engine is not a Reports::ActiveReport. The pointer is borrowed and
    // must not outlive the report.
    static Reports::DataControl* dataControl(Report& report)
    {
        auto* engine = qobject_cast<Reports::ActiveReport*>(report.ActiveReport());
        return engine ? engine->dataControl() : nullptr;
    }

    // The text of the rendered pages.
    QString pagesText(Report& report)
    {
        const QString file = folder.file(QStringLiteral("pages.txt"));
        Reports::TextExport text;
        text.setProperty("FileName", file);
        auto* engine = qobject_cast<Reports::ActiveReport*>(report.ActiveReport());
        // A missing engine or a failed export gives an empty text, so a check that some word is
        // absent needs another one that expects a word.
        if (!engine || !text.Export(engine->pages()))
            return QString();
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
    }

    SessionFixture fixture;
    TestSupport::TempFolder folder;
    KvADO::Database* database = nullptr;
    QString fileName;
    bool cancelBeforePrint = false;
    bool cancelRecipient = false;
    int asked = 0;
    QList<qint32> steps;
    // Path and status of each AfterPrint event, in the order they came.
    QList<QPair<QString, qint32>> afterPrint;
};

} // namespace

TEST_F(Reporting, TheShippedReportLoadsWithItsLayoutAndRefusesDelete)
{
    std::unique_ptr<Report> report = shippedReport();
    EXPECT_GT(report->ID(), 0);
    EXPECT_EQ(report->Name(), QStringLiteral("Units of Measure"));
    EXPECT_EQ(report->Class(), twReport);
    EXPECT_TRUE(report->IsSystem());
    EXPECT_TRUE(report->Exists());
    EXPECT_EQ(report->ReportCategoryType(), twReportCategoryConversions);
    ASSERT_TRUE(dataControl(*report));
    EXPECT_TRUE(dataControl(*report)->source().startsWith(QStringLiteral("SELECT name")));

    // The refusal comes before the BeforeDelete signal, so no listener is asked about a deletion
    // that cannot happen, and the row is still there afterwards.
    QSignalSpy beforeDelete(report.get(), &Report::BeforeDelete);
    EXPECT_EQ(report->Delete(), twRecordIsSystem);
    EXPECT_EQ(beforeDelete.count(), 0);
    EXPECT_EQ(database->GetCount(QStringLiteral("reports"), QStringLiteral("id"), report->ID()), 1);
}

TEST_F(Reporting, LookupByAnUnknownFileNameFindsNothing)
{
    std::unique_ptr<Report> report = newReport();
    // The quotes must be taken as part of the name. Read as SQL, the OR part would be true for
    // each row and the shipped report would be found, giving an ID other than 0.
    EXPECT_EQ(report->GetByFilename(QStringLiteral("none.xml' OR '1' = '1")), 0);
    EXPECT_EQ(report->ID(), 0);
    EXPECT_FALSE(report->Exists());
    report->setTemplateFilename(QStringLiteral("missing.xml"));
    EXPECT_FALSE(report->Exists());
}

TEST_F(Reporting, SavedWithANameDeletedByIdAndNeverWithoutOne)
{
    const qint32 before = reportCount();
    std::unique_ptr<Report> report = newReport();
    report->setSQL(QStringLiteral("SELECT name FROM search_units"));
    report->setTemplateFilename(kShippedLayout);
    // Layout and statement are set, so the missing name alone causes the refusal. A name of blanks
    // counts as missing, and neither attempt adds a row.
    EXPECT_EQ(report->Save(), twErrReportNoName);
    report->setName(QStringLiteral("   "));
    EXPECT_EQ(report->Save(), twErrReportNoName);
    EXPECT_EQ(reportCount(), before);
    EXPECT_EQ(report->Delete(), twRecordNotDeleted);

    QSignalSpy written(report.get(), &Report::WriteItem);
    report->setName(QStringLiteral("Unit names"));
    report->setDescription(QStringLiteral("Names only"));
    // Created after the name and description are set, so the one change it sees is IsFavorite. The
    // spy on WriteItem likewise misses the two refused saves.
    QSignalSpy changed(report.get(), &Report::PropertyChange);
    report->setIsFavorite(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("IsFavorite"));
    ASSERT_EQ(report->Save(), 0);
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(reportCount(), before + 1);

    // A second object filled from the stored row, so the checks show what was saved and not what
    // the first object remembers.
    std::unique_ptr<Report> loaded(
        qobject_cast<Report*>(fixture.application().GetItem(twItemType::Report, report->ID())));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Description(), QStringLiteral("Names only"));
    EXPECT_TRUE(loaded->IsFavorite());
    EXPECT_FALSE(loaded->IsSystem());
    EXPECT_EQ(loaded->Delete(), 0);
    EXPECT_EQ(reportCount(), before);
}

TEST_F(Reporting, PrintToAFileRunsOnTheSessionDatabaseAndReusesItsPages)
{
    std::unique_ptr<Report> report = shippedReport();
    // The blanks around the filter are trimmed before it becomes the WHERE part. The order set
    // here replaces the row's own order by name, so grams come before cups.
    report->setFilter(QStringLiteral(" abbr <> 'oz' "));
    report->setOrderBy(QStringLiteral("plural DESC"));
    fileName = folder.file(QStringLiteral("units"));
    ASSERT_EQ(report->PrintTo(twPrintToFile), 0);
    EXPECT_EQ(steps, (QList<qint32>{1, 2, 3, 4, 5}));
    ASSERT_EQ(afterPrint.size(), 1);
    EXPECT_EQ(afterPrint.at(0), qMakePair(fileName + QStringLiteral(".pdf"), 0));
    QFile pdf(fileName + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    EXPECT_EQ(asked, 0);

    Reports::DataControl* control = dataControl(*report);
    EXPECT_EQ(control->source(), QStringLiteral("SELECT name, abbr, plural FROM search_units "
                                                "WHERE abbr <> 'oz' ORDER BY plural DESC"));
    const QString connection = control->property("ConnectionString").toString();
    EXPECT_TRUE(connection.contains(database->ServerDB()));
    EXPECT_FALSE(connection.contains(QStringLiteral("Password"), Qt::CaseInsensitive));
    EXPECT_FALSE(connection.contains(sharedUserPassword()));
    const QString text = pagesText(*report);
    EXPECT_LT(text.indexOf(QStringLiteral("grams")), text.indexOf(QStringLiteral("cups")));
    EXPECT_FALSE(text.contains(QStringLiteral("ounces")));

    // The second printout takes the pages already made.
    steps.clear();
    fileName = folder.file(QStringLiteral("again.pdf"));
    EXPECT_EQ(report->PrintTo(twPrintToFile), 0);
    // Steps 1 to 3 fall away because the pages exist already; 4 and 5 run for the new file. The
    // name has its .pdf this time and gets no second one.
    EXPECT_EQ(steps, (QList<qint32>{4, 5}));
    EXPECT_TRUE(QFile::exists(fileName));
}

// A file whose folder is a file is refused before the report runs: no step of the run is
// reported, and the print answers failure.
TEST_F(Reporting, AFileTargetIsCheckedBeforeTheReportRuns)
{
    std::unique_ptr<Report> report = shippedReport();
    const QString plain = folder.file(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The parent of this path is an ordinary file, so nothing can be created below it. AfterPrint
    // is still raised once, carrying the failure.
    fileName = plain + QStringLiteral("/units");
    EXPECT_EQ(report->PrintTo(twPrintToFile), twErrPrintFailed);
    EXPECT_TRUE(steps.isEmpty());
    ASSERT_EQ(afterPrint.size(), 1);
    EXPECT_EQ(afterPrint.at(0).second, twErrPrintFailed);
}

// The meal planner's catalogue lists print through their searches: each kind has its shipped
// list report, and the rows of its catalogue are on the pages.
TEST_F(Reporting, EachMealCatalogueListPrintsItsShippedReport)
{
    for (const char* statement :
         {"INSERT INTO cuisine (name) VALUES ('Basque')",
          "INSERT INTO meal_types (name, default_yn) VALUES ('Brunch', 1)",
          "INSERT INTO courses (name) VALUES ('Amuse-bouche')",
          "INSERT INTO preparation (name, prep_time) VALUES ('Julienned', 10)",
          "INSERT INTO equipment (name) VALUES ('Mandoline')"})
        ASSERT_TRUE(database->ExecuteSQL(QLatin1String(statement))) << statement;
    // The names repeat the rows inserted above. Each serves as the text to look for, as the file
    // name and as the failure message, so a new kind needs an entry in both lists.
    const std::pair<int, const char*> kinds[] = {{twSearchCuisines, "Basque"},
                                                 {twSearchMealTypes, "Brunch"},
                                                 {twSearchCourses, "Amuse-bouche"},
                                                 {twSearchPreparation, "Julienned"},
                                                 {twSearchEquipment, "Mandoline"}};
    for (const auto& [kind, name] : kinds) {
        std::unique_ptr<Search> search(fixture.application().NewSearch(kind));
        // This is the report the search itself prints, so its engine holds the pages after
        // PrintTo. It is not deleted here and is used only while search lives.
        auto* report = qobject_cast<Report*>(search->Report());
        ASSERT_NE(report, nullptr) << name;
        EXPECT_GT(report->ID(), 0) << name;
        fileName = folder.file(QLatin1String(name));
        ASSERT_EQ(search->PrintTo(twPrintToFile), 0) << name;
        EXPECT_TRUE(pagesText(*report).contains(QLatin1String(name))) << name;
    }
}

TEST_F(Reporting, StatementsThatWriteAreRefusedAndBlankOnesKeepTheLayouts)
{
    const qint32 units = database->GetCount(QStringLiteral("units"), QStringLiteral("1"), 1);
    // The first pair writes in the statement itself, the second after a semicolon in the filter.
    // Both have to fail with no printout prepared, and the count of units afterwards shows that
    // neither DELETE ran.
    for (const auto& [statement, filter] :
         {std::pair{"DELETE FROM units", ""},
          std::pair{"SELECT name FROM units", "1 = 1; DELETE FROM units"}}) {
        std::unique_ptr<Report> report = shippedReport();
        report->setSQL(QString::fromLatin1(statement));
        report->setFilter(QString::fromLatin1(filter));
        EXPECT_EQ(report->PrintTo(twPrintToScreen), twErrPrintFailed) << statement;
        EXPECT_FALSE(report->printPrepared());
        EXPECT_EQ(afterPrint.last().second, twErrPrintFailed);
    }
    EXPECT_EQ(database->GetCount(QStringLiteral("units"), QStringLiteral("1"), 1), units);

    std::unique_ptr<Report> report = shippedReport();
    // Blanks count as no statement, so the SELECT of the layout stays, while the row's order by
    // name is still added.
    report->setSQL(QStringLiteral("  "));
    ASSERT_EQ(report->PrintTo(twPrintToScreen), 0);
    EXPECT_EQ(dataControl(*report)->source(),
              QStringLiteral("SELECT name, abbr, plural FROM search_units ORDER BY name"));
    EXPECT_TRUE(afterPrint.last().first.endsWith(QStringLiteral(".rdf")));
    EXPECT_TRUE(pagesText(*report).contains(QStringLiteral("ounces")));
}

TEST_F(Reporting, ThePrinterRunsTheReportItselfAndCancelsEndThePrintout)
{
    std::unique_ptr<Report> report = shippedReport();
    auto* engine = qobject_cast<Reports::ActiveReport*>(report->ActiveReport());
    // Starts at -1 so that a dialog that was not shown differs from one shown with 0 pages, the
    // expected value: no pages are made before the dialog.
    int pagesWhenAsked = -1;
    const Reports::PrintDialog::Handler previous =
        Reports::PrintDialog::setHandler([&](QPrinter&, QWidget*) {
            pagesWhenAsked = engine->pages()->Count();
            return false;
        });
    EXPECT_EQ(report->PrintTo(twPrintToPrinter), 0);
    // The handler is shared by the whole process and refers to local variables here, so it must be
    // put back before the test ends. The check above is an EXPECT, which does not return early.
    Reports::PrintDialog::setHandler(previous);
    EXPECT_EQ(pagesWhenAsked, 0);

    // A cancel while asking for the recipient ends at once; one before printing says so.
    afterPrint.clear();
    cancelRecipient = true;
    EXPECT_EQ(report->PrintTo(twPrintToMailRecipient), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(afterPrint.isEmpty());
    cancelBeforePrint = true;
    steps.clear();
    // Both cancels are set now, yet asked stays at 1. The cancel before printing ends the run
    // before any step and reports an empty path with status 0.
    EXPECT_EQ(report->PrintTo(twPrintToScreen), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(steps.isEmpty());
    ASSERT_EQ(afterPrint.size(), 1);
    EXPECT_EQ(afterPrint.at(0), qMakePair(QString(), 0));
}

TEST_F(Reporting, TheThumbnailIsAPictureOfAWindowKeptInTheRow)
{
    std::unique_ptr<Report> report = shippedReport();
    EXPECT_TRUE(report->Thumbnail().isNull());
    report->SetThumbnail(0);
    TestSupport::WindowServicesDouble windows;
    QImage window(320, 360, QImage::Format_RGB32);
    window.fill(QColor(0x30, 0x50, 0xa0));
    windows.setWindowPicture(7, window);
    report->SetThumbnail(7);
    EXPECT_FALSE(QFile::exists(library().TempFolder + QStringLiteral("pic.tmp")));

    // Loaded anew from the row, with no Save in between: SetThumbnail stores the picture by
    // itself.
    std::unique_ptr<Report> again = shippedReport();
    const QImage thumbnail = again->Thumbnail();
    ASSERT_FALSE(thumbnail.isNull());
    // Both sides are divided by 5, 320 to 64 and 360 to 72, so the window keeps its proportions.
    EXPECT_EQ(thumbnail.size(), QSize(64, 72));
}

TEST_F(Reporting, MonthNamesAndWeekDaysFromTheCalendarsFirstDay)
{
    std::unique_ptr<Report> report = shippedReport();
    EXPECT_EQ(report->MonthName(QDate(2007, 3, 5)), QLocale().monthName(3, QLocale::LongFormat));
    EXPECT_EQ(report->MonthName(QVariant()), QString());
    Options* options = fixture.application().Options();
    // 5 March 2007 was a Monday.
    for (const auto& [first, expected] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{7, 3}}) {
        // Day 1 is Sunday, so Monday is the second day of the week. With 2 the week starts on
        // Monday itself, and with 7 it runs Saturday, Sunday, Monday, which makes it the third.
        options->setCalendarFirstDayofWeek(static_cast<qint16>(first));
        EXPECT_EQ(report->WeekDay(QStringLiteral("2007-03-05")), expected) << first;
    }
}
