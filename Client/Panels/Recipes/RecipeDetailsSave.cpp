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

constexpr qint32 kSavingStatus = 7523;
constexpr qint32 kSavedStatus = 7133;
constexpr qint16 kSavingIcon = 16028;
constexpr qint16 kSavedIcon = 64;
constexpr qint32 kNotSaved = 7134;
constexpr qint32 kNewRecipeQuestion = 7116;

} // namespace

qint32 RecipeDetails::saveRecipe(bool stay)
{
    const BusyPointer busy;
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return TW3Lib::twRecordNotInserted;
    qint32 status = TW3Lib::twRecordSuccess;
    try {
        Recipe* bound = recipe();
        // Released controls show the recipe again: blanks are never saved.
        if (controlsReleased() && bound) {
            showRecipe(*bound);
            resetChanged();
        }
        if (hasChanged()) {
            if (!bound)
                throw std::runtime_error("no recipe is bound");
            emit Stat(services().text(kSavingStatus), kSavingIcon);
            if (nameTaken(*bound, m_form.txtName->text().trimmed())) {
                status = TW3Lib::twErrRecipeDuplicateName;
            } else {
                m_fields.write(*bound);
                status = bound->Save();
            }
            if (!guard.alive())
                return status;
            if (status == TW3Lib::twRecordSuccess) {
                saved();
            } else {
                emit Stat(QString(), -1);
                showSaveRefusal(status);
            }
        }
    } catch (const std::exception&) {
        // An unexpected failure is said too: the user's input stays for another try.
        status = TW3Lib::twRecordNotInserted;
        if (guard.alive())
            tell(kNotSaved, true);
        return status;
    }
    if (!stay && status == TW3Lib::twRecordSuccess)
        emit Done();
    return status;
}

// Another stored recipe of that name: the user would no longer tell the two apart.
bool RecipeDetails::nameTaken(Recipe& recipe, const QString& name) const
{
    if (name.isEmpty() || (recipe.ID() > 0 && name.compare(m_storedName, Qt::CaseInsensitive) == 0))
        return false;
    return recipe.otherRecipesNamed(name) != 0;
}

void RecipeDetails::showSaveRefusal(qint32 status)
{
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
        m_storedName = bound->Name();
        // A new recipe is new no more: its title is its name, and it can be deleted.
        m_form.lnkTitle->setText(bound->Name());
    }
    if (QObject* host = Parent();
        host && host->metaObject()->indexOfMethod("GetTop10Items(int)") >= 0)
        QMetaObject::invokeMethod(host, "GetTop10Items", Qt::DirectConnection,
                                  Q_ARG(int, TW3Lib::twRecipe));
    emit Info(0); // saved
    emit Stat(services().text(kSavedStatus), kSavedIcon);
    resetChanged();
    enableCommands();
}

void RecipeDetails::saveRecipeAs()
{
    Platform::guardCommand("saveRecipeAs", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        Recipe* bound = recipe();
        if (!bound)
            return;
        if (hasChanged()) {
            if (services().ask(7293, Platform::MessageRequest::Buttons::YesNoCancel) !=
                    Platform::MessageAnswer::Yes ||
                !guard.alive() || saveRecipe(true) != TW3Lib::twRecordSuccess || !guard.alive())
                return;
        }
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Name"), recipe()->Name());
        if (!raiseForm(QStringLiteral("FormSaveAsItem")) || !guard.alive() || !recipe())
            return;
        const QString newName = Vb::CStr(bag->valueOr(QStringLiteral("SaveAs"), QString()));
        const bool go = Vb::CBool(bag->valueOr(QStringLiteral("Goto"), false));
        std::unique_ptr<Recipe> copy(qobject_cast<Recipe*>(
            library().application()->GetItem(TW3Lib::twItemType::Recipe, recipe()->ID())));
        if (!copy || copy->SaveAs(newName) != TW3Lib::twRecordSuccess) {
            tell(kNotSaved, true);
            return;
        }
        if (!go)
            return;
        bag->Clear();
        bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(copy.get()));
        bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(m_results.data()));
        Refresh(bag);
        if (recipe() == copy.get())
            m_ownRecipe = std::move(copy);
    });
}

void RecipeDetails::newRecipe()
{
    try {
        const Platform::LifeGuard guard(this);
        if (!guard.yield() || !offerSave(kNewRecipeQuestion))
            return;
        setUpdatesEnabled(false);
        Refresh(nullptr);
        setUpdatesEnabled(true);
    } catch (const std::exception&) {
        setUpdatesEnabled(true);
    }
}

void RecipeDetails::deleteRecipe()
{
    Platform::guardCommand("deleteRecipe", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        if (services().ask(7110, Platform::MessageRequest::Buttons::YesNo) !=
                Platform::MessageAnswer::Yes ||
            !guard.alive())
            return;
        Recipe* bound = recipe();
        const qint32 status = bound ? bound->Delete() : TW3Lib::twRecordSuccess;
        if (!guard.alive())
            return;
        if (status == TW3Lib::twRecordSuccess) {
            emit Info(1); // deleted
            Refresh(nullptr);
        } else if (status == TW3Lib::twRecordInUse) {
            tell(0, false,
                 services().text(7108) + QStringLiteral("\r\n\r\n") + services().text(7109));
        } else {
            tell(7121, true);
        }
    });
}

void RecipeDetails::cookRecipe()
{
    Platform::guardCommand("cookRecipe", "the command ends where it failed", [&] {
        if (!recipe())
            return;
        const BusyPointer busy;
        const Platform::LifeGuard guard(this);
        if (saveRecipe(true) != TW3Lib::twRecordSuccess || !guard.alive() || !recipe())
            return;
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe()));
        emit Task(QStringLiteral("TaskRecipeCook"), bag);
    });
}
