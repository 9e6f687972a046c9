/*
 * Checks the options page that switches the sections of the Find panels on and off for recipes,
 * ingredients and wines. A static table per kind, rows(), ties each list entry to its section and
 * texts; fill() loads texts and ticks, and store() writes the ticks back to the options. fill()
 * has to run before the list is read or stored. List positions and section numbers are not the
 * same thing, which several tests depend on.
 */
#include "FindPanelsPage.h"
#include "Helper.h"
#include "LibraryState.h"
#include "OptionsDialogFixture.h"
#include "Registry.h"

#include <QLabel>
#include <QListWidget>

namespace {

using Kind = FindPanelsPage::Kind;

// The page by itself, on the library's language file.
struct FindPanels : OptionsDialogTest
{
    FindPanels()
    {
        // Set before renewHelper(), so that the new helper, which text() also uses, translates
        // from this file.
        basCommon::Library().languageFile =
            QFileInfo(Platform::Component::registrationFile()).path() +
            QStringLiteral("/PantrioUS.dll");
        basCommon::Library().renewHelper();
    }

    QString text(int id) { return basCommon::Library().helper()->Translate(id); }
};

} // namespace

// Ingredients and wines skip sections 4 and 5, so a position can't be turned into a section by
// adding one: index 3 is section 6.
TEST_F(FindPanels, eachKindHasItsSectionsAndNote)
{
    const struct
    {
        Kind kind;
        std::vector<int> sections;
        int note;
    } kinds[] = {{Kind::Recipes, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 14097},
                 {Kind::Ingredients, {1, 2, 3, 6, 7}, 14120},
                 {Kind::Wines, {1, 2, 3, 6, 7}, 14114}};
    for (const auto& k : kinds) {
        std::vector<int> sections;
        for (const FindPanelsPage::Row& row : FindPanelsPage::rows(k.kind))
            sections.push_back(row.section);
        EXPECT_EQ(sections, k.sections);
        EXPECT_EQ(FindPanelsPage::noteText(k.kind), k.note);
    }
}

TEST_F(FindPanels, ampersandsGoFromRecipeAndWineEntriesOnly)
{
    // Makes sure the language file really has an ampersand to remove; without one the comparison
    // below would prove nothing.
    ASSERT_TRUE(text(3095).contains('&'));
    for (Kind kind : {Kind::Recipes, Kind::Ingredients, Kind::Wines}) {
        FindPanelsPage page(kind);
        page.fill(basCommon::Library(), options());
        QListWidget* list = page.panelList();
        const std::vector<FindPanelsPage::Row>& rows = FindPanelsPage::rows(kind);
        for (int i = 0; i < list->count(); ++i) {
            const QString translated = text(rows[i].entryText);
            EXPECT_EQ(list->item(i)->text(),
                      kind == Kind::Ingredients ? translated : QString(translated).remove('&'));
        }
        // fill() already shows the first entry, with no selection made by the test.
        EXPECT_EQ(page.panelTitle()->text(), list->item(0)->text());
    }
}

TEST_F(FindPanels, theSelectedEntryShowsItsDescriptionABlankLineAndTheNote)
{
    FindPanelsPage page(Kind::Recipes);
    page.fill(basCommon::Library(), options());
    page.panelList()->setCurrentRow(3);
    EXPECT_EQ(page.panelTitle()->text(), text(4013));
    // Index 3 is section 4 of the recipes; 14092 is its own description, 14097 the note shared by
    // the kind.
    EXPECT_EQ(page.panelDescription()->text(), text(14092) + "\n\n" + text(14097));
    page.panelList()->clearSelection();
    EXPECT_TRUE(page.panelTitle()->text().isEmpty());
    EXPECT_TRUE(page.panelDescription()->text().isEmpty());
}

TEST_F(FindPanels, everyRowIsStoredUnderItsOwnSection)
{
    options().setFindWinesPanel(6, false);
    FindPanelsPage wines(Kind::Wines);
    wines.fill(basCommon::Library(), options());
    EXPECT_EQ(wines.panelList()->item(3)->checkState(), Qt::Unchecked) << "section 6";
    EXPECT_EQ(wines.panelList()->item(4)->checkState(), Qt::Checked) << "section 7";
    wines.store(options());
    EXPECT_FALSE(options().FindWinesPanel(6));
    EXPECT_TRUE(options().FindWinesPanel(7));
    // Every row is written, changed or not, as -1 or 0.
    const QString key = TW3Lib::library().SettingsKey + QStringLiteral("\\Find\\Wines");
    // Reading the registry directly shows that the untouched sections 1 and 7 were written too, as
    // read() must find a value for each.
    for (const auto& [section, text] : {std::pair{"1", "-1"}, {"6", "0"}, {"7", "-1"}}) {
        QString stored;
        EXPECT_TRUE(
            Platform::Registry::read(Platform::Registry::CurrentUser, key, section, stored));
        EXPECT_EQ(stored, QLatin1String(text)) << section;
    }

    FindPanelsPage ingredients(Kind::Ingredients);
    ingredients.fill(basCommon::Library(), options());
    // All entries are cleared, so a section stored under a wrong number would leave one of the
    // five still on.
    for (int i = 0; i < ingredients.panelList()->count(); ++i)
        ingredients.panelList()->item(i)->setCheckState(Qt::Unchecked);
    ingredients.store(options());
    for (int section : {1, 2, 3, 6, 7})
        EXPECT_FALSE(options().FindIngredientsPanel(section)) << section;
}
