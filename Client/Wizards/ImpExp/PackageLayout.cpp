/*
 * Holds the fixed tables that tie package sections to database tables and tables to their
 * chapters. PackageReader asks it whether a section is carried and in which group it belongs, and
 * PackageImport asks for owner columns and category lists. The lookups are static and share no
 * changing state: their lists and maps are built on first use and then only read. Section and
 * table names are compared exactly, including case, and an unknown name gives an empty result,
 * which callers must test.
 */
#include "PackageLayout.h"

#include <QHash>

namespace ImpExp {

namespace {

// Plain character pointers let the arrays below be constexpr; the names become QStrings when the
// lists and the map are built.
struct Section
{
    const char* section;
    const char* table;
};

// Regions before appellations and varietals before categories: a row's references first.
constexpr Section StandardSections[] = {
    {"MyRegions", "regions"},
    {"MyAppellations", "appellations"},
    {"MyClassifications", "classifications"},
    {"MyVarietals", "varietals"},
    {"MyCategories", "categories"},
    {"MyGlasses", "glasses"},
    {"MyCuisine", "cuisine"},
    {"MyCourses", "courses"},
    {"MyMealTypes", "meal_types"},
    {"MyUnits", "units"},
    {"MyPreparation", "preparation"},
    {"MyNutrients", "nutrients"},
    {"MyDepartments", "departments"},
    {"MyLocations", "locations"},
};

// A row's references first: ingredients before the suppliers' prices and the recipe lines,
// wines before the recipes they go with.
constexpr Section DataSections[] = {
    {"MyIngredients", "ingredients"},
    {"MySuppliers", "suppliers"},
    {"MyWines", "wines"},
    {"MyRecipes", "recipes"},
};

// Records a package carries that reading it passes over: the import brings what they refer to.
constexpr Section PassedOverSections[] = {
    {"MyShopping", "shopping"},     {"MyCabinet", "cabinet"},     {"MyMenus", "barmenus"},
    {"MyOutlets", "outlets"},       {"MyMealPlans", "mealplans"}, {"MyCookbooks", "cookbooks"},
    {"MyTechniques", "techniques"}, {"MyCalendar", "calendar"},   {"MyWineLists", "winelists"},
    {"MyCellars", "cellars"},
};

// The parameter is `auto` because the section arrays differ in length and so in type. Names come
// out in array order.
QStringList sectionNames(const auto& sections)
{
    QStringList names;
    for (const Section& section : sections)
        names.append(QString::fromLatin1(section.section));
    return names;
}

// The passed-over sections are left out of this map, and that is what makes the reader skip them:
// tableOf("MyMenus") is empty. Adding one here would make its rows importable.
const QHash<QString, QString>& tablesBySection()
{
    static const QHash<QString, QString> tables = [] {
        QHash<QString, QString> map;
        for (const Section& section : StandardSections)
            map.insert(QString::fromLatin1(section.section), QString::fromLatin1(section.table));
        for (const Section& section : DataSections)
            map.insert(QString::fromLatin1(section.section), QString::fromLatin1(section.table));
        return map;
    }();
    return tables;
}

} // namespace

// The list is a function static, so the returned reference stays valid after the call.
const QStringList& PackageLayout::standardSections()
{
    static const QStringList names = sectionNames(StandardSections);
    return names;
}

// This order binds only code that goes through the list. PackageReader takes sections as the file
// has them, and PackageImport rewrites links after the last row is in.
const QStringList& PackageLayout::dataSections()
{
    static const QStringList names = sectionNames(DataSections);
    return names;
}

const QStringList& PackageLayout::passedOverSections()
{
    static const QStringList names = sectionNames(PassedOverSections);
    return names;
}

// Not part of the section map, so the reader must test for this name before it asks tableOf, which
// would return empty and have the pictures skipped.
const QString& PackageLayout::pictureSection()
{
    static const QString name = QStringLiteral("MyPictures");
    return name;
}

const QString& PackageLayout::pictureNode()
{
    static const QString name = QStringLiteral("pictures");
    return name;
}

// Looks through the passed-over sections first, as sectionOf does not know them: "barmenus" gives
// "MyMenus" here but an empty string there.
QString PackageLayout::writtenSectionOf(const QString& table)
{
    for (const Section& section : PassedOverSections)
        if (table == QLatin1String(section.table))
            return QString::fromLatin1(section.section);
    return sectionOf(table);
}

// Searches the map by value. Each table stands in it once, so the answer is unambiguous; chapter
// tables such as recipes_items are not in it and give an empty string.
QString PackageLayout::sectionOf(const QString& table)
{
    return tablesBySection().key(table);
}

QString PackageLayout::tableOf(const QString& section)
{
    return tablesBySection().value(section);
}

// For example, units leads to "MyUnits", a standard section, while recipes leads to "MyRecipes",
// which is not. An unknown table gives an empty section name, which the list does not contain, so
// the result is false.
bool PackageLayout::isLookupTable(const QString& table)
{
    return standardSections().contains(sectionOf(table));
}

// Chapters nest through entries of their own: ingredients lists ingredients_alternatives, which in
// turn lists ingredients_multiples. Only the direct children are returned, so a caller going
// deeper asks again for each child. PackageImport fills the named owner column with the owner's
// new id, so a wrong name here would leave chapter rows pointing at the package's old id.
QList<PackageChapter> PackageLayout::chaptersOf(const QString& table)
{
    static const QHash<QString, QList<PackageChapter>> chapters{
        {QStringLiteral("recipes"),
         {{QStringLiteral("recipes_items"), QStringLiteral("recipe_id")},
          {QStringLiteral("recipes_procedures"), QStringLiteral("recipe_id")},
          {QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id")}}},
        {QStringLiteral("ingredients"),
         {{QStringLiteral("ingredients_alternatives"), QStringLiteral("ingredient_id")},
          {QStringLiteral("ingredients_measures"), QStringLiteral("ingredient_id")},
          {QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id")},
          {QStringLiteral("ingredients_pairings"), QStringLiteral("ingredient_id")}}},
        {QStringLiteral("ingredients_alternatives"),
         {{QStringLiteral("ingredients_multiples"), QStringLiteral("alternative_id")}}},
        {QStringLiteral("categories"),
         {{QStringLiteral("categories_pairings"), QStringLiteral("category_id")}}},
        {QStringLiteral("suppliers"),
         {{QStringLiteral("suppliers_ingredients"), QStringLiteral("supp_id")},
          {QStringLiteral("suppliers_departments"), QStringLiteral("supp_id")}}},
        {QStringLiteral("barmenus"),
         {{QStringLiteral("barmenus_items"), QStringLiteral("menu_id")}}},
        {QStringLiteral("mealplans"),
         {{QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id")},
          {QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id")}}},
        {QStringLiteral("cookbooks"),
         {{QStringLiteral("cookbooks_chapters"), QStringLiteral("cookbook_id")},
          {QStringLiteral("cookbooks_nutrients"), QStringLiteral("cookbook_id")}}},
        {QStringLiteral("cookbooks_chapters"),
         {{QStringLiteral("cookbooks_items"), QStringLiteral("chapter_id")}}},
        {QStringLiteral("techniques"),
         {{QStringLiteral("techniques_text"), QStringLiteral("technique_id")}}},
    };
    return chapters.value(table);
}

// These links run from units to units, so no order of sections can put each target before the row
// that points at it.
QList<PackageReference> PackageLayout::undeclaredReferencesOf(const QString& table)
{
    if (table != QLatin1String("units"))
        return {};
    return {{QStringLiteral("metric_id"), QStringLiteral("units")},
            {QStringLiteral("imperial_id"), QStringLiteral("units")},
            {QStringLiteral("us_id"), QStringLiteral("units")}};
}

// The order of the columns is their precedence. A mealplans_items row with both a recipe_id and a
// wine_id counts as a recipe line, since recipe_id stands first. An empty list means that the
// table has no such competing columns.
QStringList PackageLayout::alternativeReferencesOf(const QString& table)
{
    static const QHash<QString, QStringList> alternatives{
        {QStringLiteral("mealplans_items"),
         {QStringLiteral("recipe_id"), QStringLiteral("ingredient_id"), QStringLiteral("wine_id")}},
        {QStringLiteral("cookbooks_items"),
         {QStringLiteral("recipe_id"), QStringLiteral("mealplan_id"), QStringLiteral("wine_id")}},
    };
    return alternatives.value(table);
}

// Answers for the table only; insertRow also checks that the column is named "categories" before
// it treats the text as a list.
bool PackageLayout::hasCategoryList(const QString& table)
{
    return table == QLatin1String("recipes") || table == QLatin1String("ingredients");
}

} // namespace ImpExp
