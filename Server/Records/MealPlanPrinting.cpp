/*
 * Prints one meal plan as a series of template sections. PrintTo hands a callback to
 * DocumentPrint's run; the callback adds the plan's header, chapters and details, then the lines,
 * then updates the table of contents, with a progress check between the steps. printLines takes
 * the lines from the database, not from the collection in memory, and picks the section by line
 * type. Sections mostly get a key column and an id, while wines and recipes are first fetched as
 * records because their blocks need more than the line's id.
 */
#include "MealPlan.h"

#include "Application.h"
#include "Database.h"
#include "DocumentPrint.h"
#include "Field.h"
#include "Fields.h"
#include "MealPlanItem.h"
#include "OpenRows.h"
#include "Recipe.h"
#include "Recordset.h"
#include "Variant.h"
#include "Wine.h"
#include "twEnums.h"

#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// Must equal the last step number that PrintTo's callback passes to progress.
constexpr qint32 kPrintSteps = 6;

// A meal type or course heading is printed when the id changes; a Null id never changes.
bool changes(const QVariant& id, QVariant& last)
{
    // Null and Empty leave before CLng is reached and do not touch last, so the ids 3, Null, 3
    // give one heading, not two.
    if (Vb::isNull(id) || Vb::isEmpty(id) || Vb::CLng(id) == Vb::CLng(last))
        return false;
    last = id;
    return true;
}

// The wine's line, its details and the supplier it comes from.
void printWine(DocumentPrint& print, Application* application, const QVariant& lineId,
               const QVariant& wineId)
{
    // The fetched object belongs to this function and is freed on return, also when it is no Wine
    // and nothing gets printed.
    std::unique_ptr<QObject> made(
        application->GetItem(twItemType::Wine, Vb::CLng(basServer::NzVariant(wineId))));
    auto* wine = qobject_cast<Wine*>(made.get());
    if (!wine)
        return;
    print.section(twSectionMealPlanWineHeader, QStringLiteral("MealPlanItemID"), lineId);
    print.section(twSectionWineDetails, QStringLiteral("WineID"), wine->ID());
    if (wine->SupplierID() > 0)
        print.section(twSectionSupplierContactDetails, QStringLiteral("SupplierID"),
                      wine->SupplierID());
}

// The recipe's line and the whole recipe.
void printRecipe(DocumentPrint& print, Application* application, const QVariant& lineId,
                 const QVariant& recipeId)
{
    std::unique_ptr<QObject> made(
        application->GetItem(twItemType::Recipe, Vb::CLng(basServer::NzVariant(recipeId))));
    auto* recipe = qobject_cast<Recipe*>(made.get());
    if (!recipe)
        return;
    print.section(twSectionMealPlanRecipeHeader, QStringLiteral("MealPlanItemID"), lineId);
    print.recipeBlock(recipe->ID(), recipe);
}

} // namespace

qint32 MealPlan::PrintTo(int ToWhere)
{
    const qint32 id = ID();
    DocumentPrint print(m_application, Template(), ToWhere, kPrintSteps);
    // A false from progress ends the callback at once, so the remaining sections are not added.
    const auto fill = [this, id](DocumentPrint& document) {
        if (!document.progress(1))
            return false;
        document.section(twSectionMealPlanHeader, QStringLiteral("MealPlanID"), id);
        if (!document.progress(2))
            return false;
        document.section(twSectionMealPlanChapters);
        if (!document.progress(3))
            return false;
        document.section(twSectionMealPlanDetails, QStringLiteral("MealPlanID"), id);
        if (!document.progress(4))
            return false;
        printLines(document, id);
        if (!document.progress(5))
            return false;
        // Comes after the lines, so that the headings they add are already in the document.
        document.updateTableOfContents();
        return document.progress(6);
    };
    return print.run(fill);
}

// The lines as stored, by meal type, course and place, each meal type and course with its
// heading.
void MealPlan::printLines(DocumentPrint& print, qint32 id)
{
    KvADO::Database* db = database();
    // The sort order matters: headings come from comparing a line with the one before it, so lines
    // of one course must be neighbours or its heading would repeat.
    OpenRows rows(
        db, db->OpenRecordset(QStringLiteral("SELECT * FROM template_mealplans_items WHERE "
                                             "MealPlanID = ? ORDER BY MealTypeOrder, CourseOrder, "
                                             "MealPlanItemOrder"),
                              QVariantList{id}));
    if (!rows)
        return;
    // Starting at 0 gives the first line with a nonzero id its heading, while an id of 0 there
    // gets none.
    QVariant lastMealType = 0;
    QVariant lastCourse = 0;
    const QString key = QStringLiteral("MealPlanItemID");
    for (; !rows->isEOF(); rows->MoveNext()) {
        KvADO::Fields* row = rows->Fields();
        const QVariant lineId = row->Item(key)->Value();
        if (changes(row->Item(QStringLiteral("MealTypeID"))->Value(), lastMealType)) {
            print.section(twSectionMealPlanMealType, key, lineId);
            // The same course under the next meal type needs its heading again: for the meal type
            // and course pairs (1,2), (2,2), course 2 is printed twice.
            lastCourse = 0;
        }
        if (changes(row->Item(QStringLiteral("CourseID"))->Value(), lastCourse))
            print.section(twSectionMealPlanCourse, key, lineId);
        switch (Vb::CLng(
            basServer::NzVariant(row->Item(QStringLiteral("MealPlanItemType"))->Value()))) {
        case twMealPlanHeader:
            print.section(twSectionMealPlanItemHeader, key, lineId);
            break;
        case twMealPlanText:
            print.section(twSectionMealPlanItemText, key, lineId);
            break;
        case twMealPlanIngredient:
            print.section(twSectionMealPlanIngredientHeader, key, lineId);
            break;
        case twMealPlanWine:
            printWine(print, m_application, lineId,
                      row->Item(QStringLiteral("MealPlanItemWineID"))->Value());
            break;
        case twMealPlanRecipe:
            printRecipe(print, m_application, lineId,
                        row->Item(QStringLiteral("MealPlanItemRecipeID"))->Value());
            break;
        // A line of another type adds no section of its own, though the headings above may already
        // have been printed for it.
        default:
            break;
        }
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
