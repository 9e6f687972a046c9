/*
 * Reads two layout files from the source tree through Neobar and Toolbar, looks up the item keys
 * listed here, and compares a written copy with its source byte for byte. The copies go into a
 * TempFolder, so the source files are only read. Renaming one of the listed keys in the XML fails
 * the matching lookup.
 */
#include "Neobar.h"
#include "Toolbar.h"

#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using TestSupport::readFile;

// The layouts the main window reads are read whole and written back byte for byte.
TEST(ShippedLayouts, NavigationBarReadsThroughWithTheKeysTheMainWindowUses)
{
    TestSupport::TempFolder folder;
    const QString source = TestSupport::sourcePath(QStringLiteral("Data/UI/EN_US/neobar.xml"));
    Neobar bar;
    // The main window joins the language folder with a backslash.
    QString joined = source;
    // Only the last separator changes, so the path mixes both kinds of slash and ReadXML has to
    // cope with that.
    joined.replace(QStringLiteral("/neobar.xml"), QStringLiteral("\\neobar.xml"));
    ASSERT_TRUE(bar.ReadXML(joined));
    for (const char* key : {"itmBack", "itmForward", "itmHome", "itmAddress", "itmGo", "itmRefresh",
                            "itmStop", "itmHelp"})
        EXPECT_NE(bar.Items().Item(key), nullptr) << key;
    EXPECT_EQ(bar.backStyle(), int(Neobar::SmoothAll));
    EXPECT_FALSE(bar.DrawBorderRectangle());
    EXPECT_FALSE(bar.CenterIcon());
    const QString written = folder.file(QStringLiteral("neobar.xml"));
    ASSERT_TRUE(bar.WriteXML(written));
    EXPECT_EQ(readFile(written), readFile(source));
}

TEST(ShippedLayouts, ToolbarReadsThroughWithTheKeysTheMainWindowUses)
{
    TestSupport::TempFolder folder;
    const QString source = TestSupport::sourcePath(QStringLiteral("Data/UI/EN_US/toolbar_pt.xml"));
    Toolbar toolbar;
    ASSERT_TRUE(toolbar.ReadXML(source));
    ToolbarTab* home = toolbar.Tabs().Item("tabHome");
    // This must assert, not just expect: the loop below dereferences home.
    ASSERT_NE(home, nullptr);
    for (const char* key : {"itmHome", "itmContent", "itmWebsite", "itmCustomize"})
        EXPECT_NE(home->Items().Item(key), nullptr) << key;
    ASSERT_NE(toolbar.Tabs().Item("tabRecipes"), nullptr);
    // The dot belongs to the key; the text is looked up as one key, not as a path.
    EXPECT_NE(toolbar.Tabs().Item("tabRecipes")->Items().Item("pnlGlossary.GlossaryList"), nullptr);
    const QString written = folder.file(QStringLiteral("toolbar_pt.xml"));
    ASSERT_TRUE(toolbar.WriteXML(written));
    EXPECT_EQ(readFile(written), readFile(source));
}
