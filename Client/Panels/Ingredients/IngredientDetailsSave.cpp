// Saving an ingredient: the controls written back, the status shown, and Save As.
#include "IngredientDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Aisle.h>
#include <Application.h>
#include <Category.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Location.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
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
constexpr qint16 kSavingIcon = 16028;
constexpr qint16 kSavedIcon = 64;

} // namespace

qint32 IngredientDetails::SaveIngredient(bool stay)
{
    const Panels::basPanels::BusyPointer busy;
    const Platform::LifeGuard guard(this);
    qint32 status = kNotInserted;
    // A record that raises ends the save without a message; the panel keeps what was typed.
    Platform::guardCommand("saving the ingredient", "the panel keeps what the user typed", [&] {
        if (!guard.yield())
            return;
        // Released controls show the record again: blanks are never saved.
        if (controlsReleased()) {
            ShowIngredient();
            Panels::basPanels::ResetDataChanged(VbControls::controls(this));
        }
        Ingredient* bound = ingredient();
        if (!hasChanged()) {
            status = 0;
        } else if (bound) {
            emit Stat(services().text(7523), kSavingIcon);
            m_fields.write(*bound);
            status = bound->Save();
            if (status != 0) {
                emit Stat(QString(), -1);
                showSaveRefusal(status);
            } else {
                resetChanged();
                emit Info(Panels::twSaved);
                emit Stat(services().text(2561), kSavedIcon);
            }
        }
        if (!stay && status == 0 && guard.alive())
            emit Done();
    });
    return status;
}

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
        const Platform::LifeGuard guard(this);
        if (hasChanged()) {
            const MessageAnswer answer = basIngredients::Services().ask(
                7293, MessageRequest::Buttons::YesNoCancel, MessageRequest::Icon::Question);
            if (!guard.alive() || answer != MessageAnswer::Yes || SaveIngredient(true) != 0)
                return;
        }
        Ingredient* bound = ingredient();
        if (!bound || !guard.alive())
            return;
        QPointer<Parameters> bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Name"), bound->Name());
        bool cancel = false;
        QVariant recordMode;
        emit Form(QStringLiteral("FormSaveAsItem"), bag, &cancel, &recordMode);
        if (!guard.alive() || !bag || cancel)
            return;
        TW3Lib::Application* application = library().application();
        std::unique_ptr<Ingredient> copy(qobject_cast<Ingredient*>(
            application->GetItem(TW3Lib::twItemType::Ingredient, bound->ID())));
        const qint32 status =
            copy ? copy->SaveAs(bag->Item(QStringLiteral("SaveAs")).Value().toString())
                 : kNotInserted;
        if (status != 0) {
            basIngredients::Services().tell(2504, MessageRequest::Icon::Warning);
            return;
        }
        if (!bag->Item(QStringLiteral("Goto")).Value().toBool())
            return;
        bag->Clear();
        bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(copy.get()));
        // The panel keeps the copy it now shows.
        Ingredient* shown = copy.release();
        Refresh(bag);
        if (ingredient() == shown)
            m_ownIngredient.reset(shown);
        else
            delete shown;
    });
}
