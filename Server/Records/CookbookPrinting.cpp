/*
 * Prints a cookbook through a DocumentPrint in a fixed order: header, chapters section, details,
 * every chapter with its lines, then the table of contents. Cookbook::PrintTo hands the sequence
 * to run as a lambda and reports progress after each stage; a false answer ends the sequence
 * there. The chapter walk passes each line to printLine, which picks a section or a recipe block
 * by item type and opens a meal plan into its recipes.
 */
#include "Cookbook.h"

#include "Application.h"

#include "CookbookChapter.h"
#include "CookbookChapters.h"
#include "CookbookItem.h"
#include "CookbookItems.h"
#include "DocumentPrint.h"
#include "MealPlan.h"
#include "MealPlanItem.h"
#include "MealPlanItems.h"
#include "Recipe.h"
#include "twEnums.h"

namespace TW3Lib {

namespace {

// Must equal the highest number passed to progress in PrintTo, so a new stage changes both.
constexpr qint32 kCookbookPrintSteps = 6;

// A meal plan prints only its recipes, each as a full recipe block.
void printMealPlan(DocumentPrint& print, MealPlan* plan)
{
    MealPlanItems* lines = plan ? plan->Items() : nullptr;
    if (!lines)
        return;
    // Lines of other types are skipped. The cast yields null when the line's item is not a Recipe,
    // and recipeBlock then gets only the id to go by.
    for (MealPlanItem* line : *lines) {
        if (line->ItemType() == twMealPlanRecipe)
            print.recipeBlock(line->RecipeID(), qobject_cast<Recipe*>(line->Item()));
    }
}

void printLine(DocumentPrint& print, CookbookItem* line)
{
    switch (line->ItemType()) {
    case twCookbookHeader:
        print.section(twSectionCookbookItemHeader, QStringLiteral("ID"), line->ID());
        break;
    case twCookbookText:
        print.section(twSectionCookbookItemText, QStringLiteral("ID"), line->ID());
        break;
    case twCookbookRecipe:
        print.recipeBlock(line->ItemID(), qobject_cast<Recipe*>(line->Item()));
        break;
    case twCookbookMealPlan:
        printMealPlan(print, qobject_cast<MealPlan*>(line->Item()));
        break;
    default:
        // Wines print nothing.
        break;
    }
}

// The chapters in their list order, the tree printed flat, each with all of its lines.
void printChapters(DocumentPrint& print, CookbookChapters* chapters)
{
    if (!chapters)
        return;
    for (CookbookChapter* chapter : *chapters) {
        print.section(twSectionCookbookChapterDetails, QStringLiteral("ChapterID"), chapter->ID());
        CookbookItems* lines = chapter->Items();
        // A chapter without a line list still has its details section printed above.
        if (!lines)
            continue;
        for (CookbookItem* line : *lines)
            printLine(print, line);
    }
}

} // namespace

qint32 Cookbook::PrintTo(int ToWhere)
{
    const qint32 id = ID();
    DocumentPrint print(m_application, Template(), ToWhere, kCookbookPrintSteps);
    return print.run([this, id](DocumentPrint& document) {
        const QString key = QStringLiteral("CookbookID");
        if (!document.progress(1))
            return false;
        document.section(twSectionCookbookHeader, key, id);
        if (!document.progress(2))
            return false;
        document.section(twSectionCookbookChapters, key, id);
        if (!document.progress(3))
            return false;
        document.section(twSectionCookbookDetails, key, id);
        if (!document.progress(4))
            return false;
        printChapters(document, Chapters());
        if (!document.progress(5))
            return false;
        // Runs after the chapters, so that their sections are already in the document when the
        // table is updated.
        document.updateTableOfContents();
        return document.progress(6);
    });
}

} // namespace TW3Lib
