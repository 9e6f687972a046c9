// Saving an ingredient: the controls written back, the status shown, and Save As.
#include "IngredientDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"

#include <Aisle.h>
#include <Application.h>
#include <Category.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Location.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Ingredient;

namespace {

constexpr qint32 kNotInserted = -100001;
constexpr qint32 kNoName = -36;
constexpr qint32 kInvalidCharacter = -999997;

} // namespace

// Supplies the ingredient's own steps to saveEdits(), which runs them and gives the returned
// status. The steps call ingredient() when they run, not when they are set up.
qint32 IngredientDetails::SaveIngredient(bool stay)
{
    SaveSteps steps;
    steps.bound = [this] { return ingredient() != nullptr; };
    steps.showAgain = [this] { ShowIngredient(); };
    steps.store = [this] {
        // The controls go into the record first, because Save() stores what the record holds.
        m_fields.write(*ingredient());
        return ingredient()->Save();
    };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.notSaved = kNotInserted;
    return saveEdits(stay, steps);
}

// A missing name and an invalid character get their own informational messages; every other status
// falls through to the general warning.
void IngredientDetails::showSaveRefusal(qint32 status)
{
    if (status == kInvalidCharacter)
        basIngredients::Services().tell(2580, MessageRequest::Icon::Information);
    else if (status == kNoName)
        basIngredients::Services().tell(2560, MessageRequest::Icon::Information);
    else
        basIngredients::Services().tell(2504, MessageRequest::Icon::Warning);
}

void IngredientDetails::SaveIngredientAs()
{
    Platform::guardCommand("saving a copy", "the panel stays as it was", [&] {
        CopySteps steps;
        steps.source = [this] { return ingredient(); };
        steps.itemType = TW3Lib::twItemType::Ingredient;
        steps.question = 7293;
        steps.failed = 2504;
        std::unique_ptr<TW3Lib::MainRecord> copy = saveCopy(steps);
        // Without a copy there is nothing to show, so the panel's parameters are left untouched.
        if (!copy)
            return;
        // The parameters carry a plain pointer; the copy still belongs to the local unique_ptr.
        OwnParameters()->ClearAndAdd(QStringLiteral("Ingredient"),
                                     QVariant::fromValue<QObject*>(copy.get()));
        // Has to run before the ownership test below, which asks whether the panel now shows the
        // copy. If it does, the panel takes the copy over; otherwise the local pointer deletes it
        // on leaving.
        Refresh(OwnParameters());
        // The panel keeps the copy it now shows.
        if (ingredient() == copy.get())
            m_ownIngredient.reset(static_cast<Ingredient*>(copy.release()));
    });
}
