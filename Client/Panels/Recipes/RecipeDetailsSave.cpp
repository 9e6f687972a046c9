// Saving the recipe details panel's edits, and the recipe-level commands built on it: save
// under a new name, a new recipe, delete and cook.
#include "RecipeDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeDetailsSteps.h"
#include "basPanels.h"

#include <Application.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Recipe.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>

#include <QApplication>
#include <QLineEdit>

using RecipeDetailsSteps::BusyPointer;
using TW3Lib::Recipe;

namespace {

constexpr qint32 kNotSaved = 7134;
constexpr qint32 kNewRecipeQuestion = 7116;

} // namespace

// The recipe's own parts of a save, handed to saveEdits as callbacks. Each callback asks recipe()
// when it runs, not when it is built, so it works on the recipe bound at that moment. showAgain
// and store dereference it without a check of their own and rely on bound having answered true.
qint32 RecipeDetails::saveRecipe(bool stay)
{
    SaveSteps steps;
    steps.bound = [this] { return recipe() != nullptr; };
    steps.showAgain = [this] {
        showRecipe(*recipe());
        // Comes after the fill, as in Refresh, so that values just shown do not count as edits.
        resetChanged();
    };
    steps.store = [this] { return storeRecipe(*recipe()); };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.saved = [this] { saved(); };
    steps.notSaved = TW3Lib::twRecordNotInserted;
    return saveEdits(stay, steps);
}

// An unexpected failure is said as a refusal: the user's input stays for another try.
qint32 RecipeDetails::storeRecipe(Recipe& bound)
{
    // Checked before the controls are written back, so a refused name leaves the recipe object
    // untouched.
    if (nameTaken(bound, m_form.txtName->text().trimmed()))
        return TW3Lib::twErrRecipeDuplicateName;
    try {
        m_fields.write(bound);
        return bound.Save();
    } catch (const std::exception&) {
        return TW3Lib::twRecordNotInserted;
    }
}

// Another stored recipe of that name: the user would no longer tell the two apart.
bool RecipeDetails::nameTaken(Recipe& recipe, const QString& name) const
{
    // The recipe's own stored name is no clash, whatever its case: with "Soup" stored, typing
    // "soup" asks nothing. A recipe with ID 0 has no stored name to compare, so its name is looked
    // up unless it is empty.
    if (name.isEmpty() || (recipe.ID() > 0 && name.compare(m_storedName, Qt::CaseInsensitive) == 0))
        return false;
    return recipe.otherRecipesNamed(name) != 0;
}

void RecipeDetails::showSaveRefusal(qint32 status)
{
    // A status without a case of its own, such as the twRecordNotInserted that storeRecipe returns
    // after an exception, gets the general text.
    switch (status) {
    case TW3Lib::twErrRecipeNoIngredients:
        tell(7145, false);
        break;
    case TW3Lib::twErrRecipeNoCategory:
        tell(7160, false);
        break;
    case TW3Lib::twErrRecipeNoGlass:
        tell(7161, false);
        break;
    case TW3Lib::twErrRecipeNoName:
        tell(7159, false);
        break;
    default:
        tell(kNotSaved, true);
    }
}

void RecipeDetails::saved()
{
    if (Recipe* bound = recipe()) {
        // nameTaken compares with this name at the next save. Without the update, a recipe renamed
        // from "Soup" to "Stew" would still be known there as "Soup".
        m_storedName = bound->Name();
        // A new recipe is new no more: its title is its name, and it can be deleted.
        m_form.lnkTitle->setText(bound->Name());
    }
    enableCommands();
}

// Shows the saved copy by sending it through Refresh, the same way a recipe from elsewhere
// arrives. The local pointer owns the copy until the panel has really bound it.
void RecipeDetails::saveRecipeAs()
{
    Platform::guardCommand("saveRecipeAs", "the command ends where it failed", [&] {
        if (!recipe())
            return;
        CopySteps steps;
        steps.source = [this] { return recipe(); };
        steps.itemType = TW3Lib::twItemType::Recipe;
        steps.question = 7293;
        steps.failed = kNotSaved;
        std::unique_ptr<TW3Lib::MainRecord> copy = saveCopy(steps);
        if (!copy)
            return;
        Parameters* bag = OwnParameters();
        // The recipe has to be the first parameter: Refresh looks only at the first one for it and
        // would start a new recipe otherwise.
        bag->ClearAndAdd(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(copy.get()));
        bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(m_results.data()));
        Refresh(bag);
        // Refresh can return before it binds anything. Ownership passes to the panel only when the
        // copy is the bound recipe; otherwise the local pointer deletes it at the end of the
        // command.
        if (recipe() == copy.get())
            m_ownRecipe.reset(static_cast<Recipe*>(copy.release()));
    });
}

void RecipeDetails::newRecipe()
{
    startNewRecord(kNewRecipeQuestion);
}

void RecipeDetails::deleteRecipe()
{
    Platform::guardCommand("deleteRecipe", "the command ends where it failed", [&] {
        DeleteSteps steps;
        steps.shown = [this] { return recipe(); };
        steps.question = 7110;
        steps.inUseStatus = TW3Lib::twRecordInUse;
        // The message is joined from two texts with an empty line between them, so it is passed as
        // text with 0 in place of a text id.
        steps.inUse = [this] {
            tell(0, false,
                 services().text(7108) + QStringLiteral("\r\n\r\n") + services().text(7109));
        };
        steps.failed = 7121;
        deleteShown(steps);
    });
}

void RecipeDetails::cookRecipe()
{
    Platform::guardCommand("cookRecipe", "the command ends where it failed", [&] {
        if (!recipe())
            return;
        const BusyPointer busy;
        const Platform::LifeGuard guard(this);
        // Cooking goes on only from a saved recipe. The save can outlast the panel or the binding,
        // so both are checked again before the bag is filled.
        if (saveRecipe(true) != TW3Lib::twRecordSuccess || !guard.alive() || !recipe())
            return;
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe()));
        emit Task(QStringLiteral("TaskRecipeCook"), bag);
    });
}
