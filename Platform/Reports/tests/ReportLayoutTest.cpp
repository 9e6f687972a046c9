/*
 * Checks how a layout file becomes a tree of sections and controls, and how that tree is reached
 * from outside. One test finds and changes objects by member name, another walks them as the
 * caption translation does, and a third feeds in broken layouts. Most start from the shared
 * recipes layout, so its section order, control names and texts are part of what they expect. Rows
 * are needed only where a report is really run, and they come from memory.
 */
#include "ActiveReport.h"
#include "Component.h"
#include "DataControl.h"
#include "ReportControl.h"
#include "ReportFixture.h"
#include "ReportSection.h"
#include "TestSupport.h"
#include "VbControls.h"

#include <QFile>
#include <gtest/gtest.h>

using Reports::ActiveReport;

TEST(ReportLayout, LoadsSectionsAndControlsReachableByName)
{
    ActiveReport report;
    ASSERT_TRUE(report.LoadLayout(ReportFixture::layoutPath())) << report.LastError().toStdString();
    EXPECT_EQ(report.documentName(), QStringLiteral("Recipes by category"));
    EXPECT_EQ(report.sections().size(), 7);

    // The way the business library reaches the data control: by member name.
    QObject* detail =
        Platform::Component::call(&report, QStringLiteral("Sections"), {QStringLiteral("Detail")})
            .value<QObject*>();
    ASSERT_NE(detail, nullptr);
    QObject* data =
        Platform::Component::call(detail, QStringLiteral("Controls"), {QStringLiteral("DataCtl")})
            .value<QObject*>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Platform::Component::property(data, QStringLiteral("Source")).toString(),
              QStringLiteral("SELECT * FROM template_recipes"));
    EXPECT_EQ(Platform::Component::property(data, QStringLiteral("Provider")).toString(),
              QStringLiteral("SQLite"));
    Platform::Component::setProperty(data, QStringLiteral("ConnectionString"),
                                     QStringLiteral("Data Source=x"));
    Platform::Component::setProperty(data, QStringLiteral("Source"), QStringLiteral("SELECT 1"));
    // The value set by name is read back through the typed accessor, which shows that both ways
    // lead to the same data control.
    EXPECT_EQ(report.dataControl()->source(), QStringLiteral("SELECT 1"));

    EXPECT_EQ(report.Sections(QStringLiteral("detail")), detail); // without regard to case
    // Sections can also be asked for by position, counted from 0 in layout order.
    EXPECT_EQ(report.Sections(0), report.section(QStringLiteral("ReportHeader")));
    EXPECT_EQ(report.Sections(QStringLiteral("Nowhere")), nullptr);
    auto* section = qobject_cast<Reports::ReportSection*>(detail);
    EXPECT_EQ(section->Controls(QStringLiteral("fldMissing")), nullptr);
    EXPECT_EQ(section->Controls(1), section->control(QStringLiteral("fldName")));
    // A position past the end gives null, just as an unknown name does, so callers have a single
    // case to test.
    EXPECT_EQ(section->Controls(99), nullptr);
}

TEST(ReportLayout, ObjectTreeFitsTheCaptionTranslationWalk)
{
    ActiveReport report;
    ASSERT_TRUE(report.LoadLayout(ReportFixture::layoutPath()));
    EXPECT_EQ(VbControls::typeName(&report), QStringLiteral("ActiveReport"));

    // Sections are the report's children; controls are each section's children.
    const QList<QObject*> sections = VbControls::collection(&report, "Sections");
    ASSERT_EQ(sections.size(), 7);
    // The second section holds the column headings; the first is the report header.
    const QList<QObject*> header = VbControls::collection(sections.at(1), "Controls");
    ASSERT_EQ(header.size(), 3);
    QObject* label = header.at(0);
    EXPECT_EQ(VbControls::tag(label), QStringLiteral("2001"));
    EXPECT_TRUE(VbControls::hasCaptionProperty(label));
    EXPECT_EQ(VbControls::caption(label), QStringLiteral("Name"));
    // The caption is changed before the run, because the run copies the texts onto the pages and
    // the check below reads those pages.
    EXPECT_TRUE(VbControls::setCaption(label, QStringLiteral("Nom")));

    // A translated caption is what the next run prints.
    report.setDataSource(
        std::make_shared<Reports::MemoryDataSource>(ReportFixture::recipeRows(1, 1)));
    ASSERT_TRUE(report.Run(false));
    EXPECT_TRUE(ReportFixture::textsOf(report.pages()->page(0)).contains(QStringLiteral("Nom")));
}

TEST(ReportLayout, BadLayoutsFailAndLeaveTheReportEmpty)
{
    TestSupport::TempFolder folder;
    const QString head = QStringLiteral("<Report>");
    const QString detail = QStringLiteral("<Section type=\"Detail\"/>");
    // Each case has a name for the failure trace, the layout text and a fragment expected in
    // LastError. Matching a fragment ties the case to its own reason for failing and leaves the
    // rest of the message free to change. In "two names" both sections are unnamed and so clash by
    // name, while "two details" names the second one to get past that check and reach the rule of
    // one Detail. In "margins too wide" 1000 + 1000 uses up the whole page width of 2000.
    const struct
    {
        const char* name;
        QString xml;
        const char* expected;
    } cases[] = {
        {"malformed", QStringLiteral("<Report><Section type=\"Detail\">"), "not well-formed"},
        {"wrong root", QStringLiteral("<Layout/>"), "must start with"},
        {"no detail", QStringLiteral("<Report/>"), "one Detail"},
        {"two details",
         head + detail + QStringLiteral("<Section type=\"Detail\" name=\"More\"/></Report>"),
         "only once"},
        {"two names", head + detail + detail + QStringLiteral("</Report>"), "Two sections"},
        {"unknown section", head + QStringLiteral("<Section type=\"Middle\"/></Report>"),
         "must be one of"},
        {"unknown control",
         head + QStringLiteral("<Section type=\"Detail\"><Button/></Section></Report>"),
         "Unknown control"},
        {"bad number",
         head + QStringLiteral("<Section type=\"Detail\"><Label left=\"ten\"/></Section></Report>"),
         "whole number"},
        {"bad colour",
         head + QStringLiteral("<Section type=\"Detail\"><Label color=\"mauvish\"/></Section>"
                               "</Report>"),
         "colour"},
        {"footer before detail",
         head + QStringLiteral("<Section type=\"GroupHeader\"/><Section type=\"GroupFooter\"/>") +
             detail + QStringLiteral("</Report>"),
         "before the Detail"},
        {"missing picture",
         head + QStringLiteral("<Section type=\"Detail\"><Picture file=\"none.png\"/></Section>"
                               "</Report>"),
         "cannot be read"},
        {"margins too wide",
         QStringLiteral("<Report pageWidth=\"2000\" leftMargin=\"1000\" rightMargin=\"1000\">") +
             detail + QStringLiteral("</Report>"),
         "no room"},
    };
    // All cases write to the same path, so the file is truncated each time and closed before the
    // report reads it.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const QString path = folder.file(QStringLiteral("bad.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(each.xml.toUtf8());
        file.close();
        ActiveReport report;
        // A good layout goes in first, so the empty section list below shows that the failed load
        // removed it. With a fresh report the list would be empty anyway.
        ASSERT_TRUE(report.LoadLayout(ReportFixture::layoutPath()));
        EXPECT_FALSE(report.LoadLayout(path));
        // The reason must still be readable after the failed load, and it is checked before Run()
        // is called, since that call fails too.
        EXPECT_TRUE(report.LastError().contains(QLatin1String(each.expected)))
            << report.LastError().toStdString();
        EXPECT_TRUE(report.sections().isEmpty());
        EXPECT_FALSE(report.Run(false)); // nothing loaded, nothing to run
    }

    ActiveReport missing;
    EXPECT_FALSE(missing.LoadLayout(folder.file(QStringLiteral("absent.xml"))));
    // A missing file has its own message, different from that of a file that is there but not
    // well-formed.
    EXPECT_TRUE(missing.LastError().contains(QLatin1String("does not exist")));
}
