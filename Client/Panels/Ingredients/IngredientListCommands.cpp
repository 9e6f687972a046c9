// The ingredient list's commands: open, add, change and delete the ingredient of the selected
// row. The add-ingredient dialog hands back plain values; the list makes the record of them.
#include "IngredientList.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "ResultsModel.h"

#include <Application.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Results.h>
#include <Variant.h>
#include <twEnums.h>

#include <QTableView>
#include <cmath>

namespace {

// A place the dialog answered (aisle, location, category): its id, 0 for none (-1 or blank).
qint32 chosenPlace(Parameters& bag, const char* name)
{
    const QVariant value = bag.valueOr(QLatin1String(name));
    const qint32 id = Vb::CLng(Vb::Val(Vb::CStr(value)));
    return id > 0 ? id : 0;
}

} // namespace

void IngredientList::GoTo()
{
    if (!m_ingredient || !grid()->currentIndex().isValid())
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Ingredient"),
                     QVariant::fromValue<QObject*>(m_ingredient.get()));
    Q_EMIT Task(QStringLiteral("TaskIngredientDetails"), bag);
}

bool IngredientList::askForValues(int recordMode)
{
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAddIngredient"), recordMode);
    return guard.alive() && answered;
}

bool IngredientList::storeAnswer(TW3Lib::Ingredient& ingredient)
{
    Parameters& bag = *OwnParameters();
    ingredient.setName(Vb::CStr(bag.valueOr(QStringLiteral("Ingredient"))));
    ingredient.setIngredientType(
        static_cast<qint32>(std::lround(Vb::Val(Vb::CStr(bag.valueOr(QStringLiteral("Type")))))));
    ingredient.setIsAlcoholic(Vb::CBool(bag.valueOr(QStringLiteral("Alcohol"), false)));
    ingredient.setIsFavorite(Vb::CBool(bag.valueOr(QStringLiteral("Favorite"), false)));
    ingredient.setAisleID(chosenPlace(bag, "Aisle"));
    ingredient.setLocationID(chosenPlace(bag, "Location"));
    ingredient.setCategoryID(chosenPlace(bag, "Category"));
    const Platform::LifeGuard guard(this);
    const bool saved = ingredient.Save() == TW3Lib::twRecordSuccess;
    if (!saved && guard.alive())
        services().tell(2504, Panels::PanelServices::Icon::Warning);
    return saved;
}

// The dialog and the save serve the event loop: the panel may be gone after either.
void IngredientList::NewIngredient()
{
    const Platform::LifeGuard panel(this);
    OwnParameters()->ClearAndAdd(QStringLiteral("Ingredient"), QString());
    if (askForValues(Panels::RecordAdd)) {
        TW3Lib::Application* application = library().application();
        std::unique_ptr<TW3Lib::Ingredient> made(
            application ? qobject_cast<TW3Lib::Ingredient*>(
                              application->CreateItem(TW3Lib::twItemType::Ingredient))
                        : nullptr);
        if (made) {
            made->setAsked(false);
            // Saving puts the new row into the list, selected; the list then holds the record.
            const Platform::LifeGuard guard(this);
            const bool saved = storeAnswer(*made);
            if (!guard.alive())
                return;
            if (saved && selectId(made->ID())) {
                m_ingredient = std::move(made);
            } else if (!saved) {
                // The row chosen before is not what the user was adding.
                clearSelectedRow();
                selectionChanged(-1);
            }
        }
    }
    if (panel.alive())
        enableCommands();
}

void IngredientList::EditIngredient()
{
    const Platform::LifeGuard panel(this);
    if (m_ingredient && grid()->currentIndex().isValid()) {
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Ingredient"), m_ingredient->Name());
        bag->Add(QStringLiteral("Type"), m_ingredient->IngredientType());
        bag->Add(QStringLiteral("Alcohol"), m_ingredient->IsAlcoholic() ? 1 : 0);
        bag->Add(QStringLiteral("Favorite"), m_ingredient->IsFavorite() ? 1 : 0);
        bag->Add(QStringLiteral("Aisle"), m_ingredient->AisleID());
        bag->Add(QStringLiteral("Location"), m_ingredient->LocationID());
        bag->Add(QStringLiteral("Category"), m_ingredient->CategoryID());
        if (askForValues(Panels::RecordEdit) && m_ingredient) {
            // Held here through the save: the list's events during it may choose anew.
            std::unique_ptr<TW3Lib::Ingredient> edited = std::move(m_ingredient);
            storeAnswer(*edited);
            if (panel.alive() && edited->ID() == selectedId())
                m_ingredient = std::move(edited);
        }
    }
    if (panel.alive())
        enableCommands();
}

void IngredientList::DeleteIngredient()
{
    if (!m_ingredient || !grid()->currentIndex().isValid())
        return;
    const Platform::LifeGuard guard(this);
    const bool confirmed = services().ask(2505, Panels::PanelServices::Buttons::YesNo,
                                          Panels::PanelServices::Icon::Question,
                                          m_ingredient->Name()) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed || !m_ingredient)
        return;
    const int row = grid()->currentIndex().row();
    // Held here through the delete: the list's events during it may choose anew.
    const std::unique_ptr<TW3Lib::Ingredient> deleting = std::move(m_ingredient);
    const qint32 id = deleting->ID();
    const qint32 status = deleting->Delete();
    if (!guard.alive())
        return;
    if (status == TW3Lib::twRecordSuccess) {
        // The list's own Results lose the row (when the change feed has not taken it yet).
        if (TW3Lib::Results* shown = results(); shown && model()->rowOfId(id) >= 0) {
            shown->setRaiseRemoveEvent(true);
            shown->Remove(QStringLiteral("O") + QString::number(id));
            shown->setRaiseRemoveEvent(false);
        }
    } else if (status == TW3Lib::twRecordInUse) {
        services().tell(2506, Panels::PanelServices::Icon::Information);
        if (!guard.alive())
            return;
    }
    chooseRowAfterDelete(row);
    // The ingredient follows the row chosen, also when it stayed the same row.
    selectionChanged(grid()->currentIndex().row());
}
