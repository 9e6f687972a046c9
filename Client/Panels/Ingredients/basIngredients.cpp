/*
 * Holds the one library context that the ingredient panels and dialogs work from, with small
 * helpers on top of it. Services wraps that context for texts and messages, and FillAllergyCombo
 * and PrepareUnitEntry take their texts, application and files from it.
 */
#include "basIngredients.h"

#include "LibraryContext.h"
#include "SortedComboBox.h"
#include "UnitsForm.h"

#include <QComboBox>

namespace basIngredients {

namespace {

constexpr int kAllergyCount = 25;
constexpr qint32 kFirstAllergyText = 2912; // allergy v has text 2911 + v
constexpr qint32 kNoAllergyText = 8034;

} // namespace

// The context is built on the first call and lives until the program ends; callers share the same
// object, so a change made through the reference is seen by the others.
Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlIngredients"),
                                          QStringLiteral("Ingredients"));
    return library;
}

void FillAllergyCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    auto* sorted = qobject_cast<SortedComboBox*>(combo);
    const auto add = [combo, sorted](const QString& shown, qint32 value) {
        if (sorted)
            sorted->AddItem(shown, value);
        else
            combo->addItem(shown, value);
    };
    // Allergy 1 reads text 2912 and allergy 25 text 2936. A sorting box may reorder the entries,
    // so a choice must be read by its item data, not its position.
    for (int allergy = 1; allergy <= kAllergyCount; ++allergy)
        add(Services().text(kFirstAllergyText + allergy - 1), allergy);
    add(Services().text(kNoAllergyText), 0);
    combo->setCurrentIndex(-1);
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

qint32 NewIngredientType(qint32 edition)
{
    constexpr qint32 drink = 1;
    constexpr qint32 drinksAndMeals = 3;
    return edition <= 1 ? drink : drinksAndMeals;
}

void PrepareUnitEntry(UnitsForm* units, qint32 measureSystem)
{
    // The entry must exist, as it is not checked. Create comes last, when the server, files,
    // system and flags are in place.
    units->setApplicationServer(Library().application());
    units->setResourceFile(Library().resourceFile);
    units->setLanguageFile(Library().languageFile);
    units->setMeasureSystem(measureSystem);
    units->setAllowLocking(true);
    units->setIsLoading(true);
    units->ShowInput(true);
    units->Create();
}

} // namespace basIngredients
