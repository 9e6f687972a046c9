/*
 * Tests what a host relies on in a panel: properties and methods reached by name through
 * Component, creation, disposal, focus and unit conversion. The panels share one static library
 * context, so values bound through one panel are seen by the others and are not reset between
 * tests. The last test needs the earlier panels to be gone, which holds as each test's panels die
 * with their scope or their window.
 */
#include "Application.h"
#include "Component.h"
#include "CrashReport.h"
#include "TestPanel.h"
#include "TestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using Platform::Component;

namespace {

Panels::LibraryContext& controlLibrary()
{
    static Panels::LibraryContext context(QStringLiteral("pnlTest"), QStringLiteral("Test"),
                                          QStringLiteral("3.00.0001"));
    return context;
}

} // namespace

TEST(PanelControl, BindingByNameFillsTheLibraryValuesAndTheSettingsKey)
{
    TestPanel first(controlLibrary());
    TestPanel second(controlLibrary());
    TestSupport::TempRegistry registry;
    TW3Lib::Application application;
    // Bound through the second panel and read through the first: the value lives in the library
    // context, not in the panel.
    Component::setProperty(&second, QStringLiteral("Server"), QVariant::fromValue(&application));
    EXPECT_EQ(controlLibrary().application(), &application);
    EXPECT_EQ(first.server(), &application);
    // The name's case does not matter; this reaches the library's edition.
    Component::setProperty(&first, QStringLiteral("EDITION"), 4);
    Component::setProperty(&first, QStringLiteral("AppKey"),
                           QStringLiteral("SOFTWARE\\Tarnwick\\Pantrio\\3.0"));
    Component::setProperty(&first, QStringLiteral("LanguageFile"), QStringLiteral("lang.rcc"));
    Component::setProperty(&second, QStringLiteral("ResourceFile"), QStringLiteral("pics.rcc"));

    // Values of the library, shared: the last writer wins for every panel of it.
    EXPECT_EQ(controlLibrary().edition, 4);
    EXPECT_EQ(second.languageFile(), QStringLiteral("lang.rcc"));
    EXPECT_EQ(first.resourceFile(), QStringLiteral("pics.rcc"));
    EXPECT_EQ(controlLibrary().optionsKey(),
              QStringLiteral("SOFTWARE\\Tarnwick\\Pantrio\\3.0\\Options"));
    // Made of the bound AppKey, "Panels", the "Test" that the context was given and "TestPanel".
    EXPECT_EQ(first.settingsKey(),
              QStringLiteral("SOFTWARE\\Tarnwick\\Pantrio\\3.0\\Panels\\Test\\TestPanel"));
    EXPECT_EQ(Component::property(&first, QStringLiteral("ScaleMode")).toInt(), 3);
    // The context was given "3.00.0001"; the leading zeros of each part are dropped.
    EXPECT_EQ(controlLibrary().version(), QStringLiteral("3.0.1"));
}

TEST(PanelControl, CreatePanelRunsOnceAndAFailureLeavesThePanelUncreated)
{
    TestPanel panel(controlLibrary());
    panel.failCreation = true;
    Component::call(&panel, QStringLiteral("CreatePanel"));
    EXPECT_FALSE(panel.PanelCreated());

    panel.failCreation = false;
    Component::call(&panel, QStringLiteral("CreatePanel"));
    Component::call(&panel, QStringLiteral("CreatePanel"));
    EXPECT_TRUE(panel.PanelCreated());
    // Counts attempts: the failed one and the successful one make 2, and the third call adds none
    // because the panel was already created.
    EXPECT_EQ(panel.creations, 2);
}

TEST(PanelControl, DisposeTwiceReleasesOnceAndRefreshTakesTheBag)
{
    auto panel = std::make_unique<TestPanel>(controlLibrary());
    Parameters bag;
    bag.Add(QStringLiteral("Recipe"), 12);
    Component::call(panel.get(), QStringLiteral("Refresh"), {QVariant::fromValue(&bag)});
    // Compares addresses: the panel gets the caller's own bag, not a copy.
    EXPECT_EQ(panel->lastRefresh, &bag);

    Component::call(panel.get(), QStringLiteral("Dispose"));
    Component::call(panel.get(), QStringLiteral("Dispose"));
    EXPECT_EQ(panel->disposals, 1);
    panel.reset(); // the destructor's own Dispose is harmless too
}

TEST(PanelControl, OptionalMembersAreAbsentSoTheHostReadsItsFallback)
{
    TestPanel panel(controlLibrary());
    // Looked up in the meta-object, where a negative index means the property is not declared at
    // all, not merely empty.
    for (const char* property : {"IsPrintable", "IsExportable", "ActiveObject", "DataType"})
        EXPECT_LT(panel.metaObject()->indexOfProperty(property), 0) << property;
    EXPECT_FALSE(Component::hasMember(&panel, QStringLiteral("PrintTo")));
    for (const char* member : {"Refresh", "Dispose", "ButtonClick", "Redraw", "CreatePanel"})
        EXPECT_TRUE(Component::hasMember(&panel, QString::fromLatin1(member))) << member;
    EXPECT_EQ(Component::property(&panel, QStringLiteral("BarBackColor")).toInt(),
              controlLibrary().schemeColors[0]);
}

TEST(PanelControl, ReachesItsWindowAndConvertsTwipsToPixels)
{
    QWidget window;
    // The window owns this panel and deletes it, hence no delete here.
    auto* panel = new TestPanel(controlLibrary(), &window);
    EXPECT_EQ(panel->Parent(), &window);
    TestPanel alone(controlLibrary());
    EXPECT_EQ(alone.Parent(), nullptr);

    const double perInch = panel->logicalDpiX();
    EXPECT_DOUBLE_EQ(
        panel->ScaleX(1440, Panels::PanelControl::vbTwips, Panels::PanelControl::vbPixels),
        perInch);
    EXPECT_DOUBLE_EQ(
        panel->ScaleY(perInch, Panels::PanelControl::vbPixels, Panels::PanelControl::vbTwips),
        1440.0);
}

TEST(PanelControl, ActiveControlIsTheFocusedChildOnly)
{
    QWidget window;
    auto* panel = new TestPanel(controlLibrary(), &window);
    auto* outside = new QLineEdit(&window);
    window.show();
    // The child can take the focus only in an active window, and the events are processed so that
    // the change has arrived before it is read.
    QApplication::setActiveWindow(&window);
    panel->edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(panel->ActiveControl(), panel->edit);
    outside->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(panel->ActiveControl(), nullptr);
}

TEST(CrashReport, StaysInstalledUntilTheLastPanelOfTheLibraryIsGone)
{
    // A panel left over from another test would keep the report installed and make the checks
    // below meaningless, so the test stops here.
    ASSERT_FALSE(Panels::CrashReport::isInstalled());
    auto first = std::make_unique<TestPanel>(controlLibrary());
    auto second = std::make_unique<TestPanel>(controlLibrary());
    first.reset();
    EXPECT_TRUE(Panels::CrashReport::isInstalled());
    second.reset();
    EXPECT_FALSE(Panels::CrashReport::isInstalled());
}
