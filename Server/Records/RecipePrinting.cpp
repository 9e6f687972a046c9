/*
 * Prints one recipe through a DocumentPrint. PrintTo hands its run call two callbacks: one fills
 * the document in a fixed order (details, sections, nutrition, techniques), the other sets the
 * printed flag on the stored row. Filling reports progress before each part and returns false as
 * soon as a report does, so the later parts are not written.
 */
#include "Recipe.h"

#include "Application.h"
#include "Database.h"
#include "DocumentPrint.h"
#include "RecipeTechnique.h"
#include "RecipeTechniques.h"
#include "Technique.h"
#include "TechniqueItem.h"
#include "TechniqueItems.h"
#include "twEnums.h"

namespace TW3Lib {

namespace {

// Equals the last number PrintTo reports. Sections count up from 2 and nutrition reports 12, so
// more than ten sections would overlap the later steps.
constexpr qint32 kPrintSteps = 14;

// Each technique the recipe uses, after its label: the technique's details, then its steps.
void printTechniques(DocumentPrint& print, RecipeTechniques* techniques)
{
    if (!techniques)
        return;
    for (RecipeTechnique* used : *techniques) {
        TW3Lib::Technique* technique = used->Technique();
        // Uses the row's own id, so the details section is requested even when no technique object
        // comes back.
        print.section(twSectionTechniqueDetails, QStringLiteral("TechniqueID"),
                      used->TechniqueID());
        TechniqueItems* steps = technique ? technique->Items() : nullptr;
        if (!steps)
            continue;
        for (TechniqueItem* step : *steps)
            print.section(twSectionTechniqueSteps, QStringLiteral("TechniqueStepID"), step->ID());
    }
}

} // namespace

qint32 Recipe::PrintTo(int ToWhere)
{
    const qint32 id = ID();
    DocumentPrint print(m_application, Template(), ToWhere, kPrintSteps);
    const auto fill = [this, id](DocumentPrint& document) {
        if (!document.progress(1))
            return false;
        document.recipeDetails(id, this);
        for (int index = 0; index < DocumentPrint::RecipeSections; ++index) {
            if (!document.progress(2 + index))
                return false;
            document.recipeSection(index, id);
        }
        if (!document.progress(12))
            return false;
        document.recipeNutrition(this);
        if (!document.progress(13))
            return false;
        printTechniques(document, Techniques());
        return document.progress(14);
    };
    // Only the stored row is marked; the row in memory keeps what was read.
    const auto markPrinted = [this, id]() {
        // A failed update is traced and does not throw out of the callback.
        try {
            database()->ExecuteSQL(
                QStringLiteral("UPDATE recipes SET printed_yn = TRUE WHERE id = ?"), {id});
        } catch (const std::exception& error) {
            traceError(QStringLiteral("PrintTo"), error);
        }
    };
    return print.run(fill, markPrinted);
}

} // namespace TW3Lib
