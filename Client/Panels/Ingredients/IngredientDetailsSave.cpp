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

qint32 selectedId(const QComboBox* combo)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

// A number in the user's form; a blank or other text leaves the value as it was.
void readNumber(const QLineEdit* box, const std::function<void(double)>& store)
{
    bool ok = false;
    const double value = QLocale().toDouble(box->text().trimmed(), &ok);
    if (ok)
        store(value);
}

} // namespace

qint32 IngredientDetails::SaveIngredient(bool stay)
{
    const Panels::basPanels::BusyPointer busy;
    const Platform::LifeGuard guard(this);
    qint32 status = kNotInserted;
    try {
        if (!guard.yield())
            return status;
        // Controls emptied by the hide timer show the record again: blanks are never saved.
        if (m_controlsCleared) {
            ShowIngredient();
            Panels::basPanels::ResetDataChanged(VbControls::controls(this));
        }
        Ingredient* bound = ingredient();
        if (!hasChanged()) {
            status = 0;
        } else if (bound) {
            emit Stat(text(7523), kSavingIcon);
            writeBack(*bound);
            status = bound->Save();
            if (status != 0) {
                emit Stat(QString(), -1);
                showSaveRefusal(status);
            } else {
                resetChanged();
                emit Info(Panels::twSaved);
                emit Stat(text(2561), kSavedIcon);
            }
        }
        if (!stay && status == 0 && guard.alive())
            emit Done();
    } catch (const std::exception&) {
        // The routine ends without a message; the panel keeps what the user typed.
    }
    return status;
}

void IngredientDetails::showSaveRefusal(qint32 status)
{
    if (status == kInvalidCharacter)
        basIngredients::Message(2580, MessageRequest::Icon::Information);
    else if (status == kNoName)
        basIngredients::Message(2560, MessageRequest::Icon::Information);
    else
        basIngredients::Message(2504, MessageRequest::Icon::Warning);
}

void IngredientDetails::writeBack(Ingredient& ingredient)
{
    ingredient.setName(m_form.txtName->text().trimmed());
    ingredient.setIsAlcoholic(m_form.chkAlcohol->isChecked());
    ingredient.setIsFavorite(m_form.chkFavorite->isChecked());
    ingredient.setIsFluid(m_form.chkFluid->isChecked());
    ingredient.setCategories(m_form.txtCategories->property("categoryIds").toString());
    ingredient.setPlural(m_form.txtPlural->text().trimmed());
    ingredient.setPurchaseAs(m_form.txtPurchaseAs->text().trimmed());
    ingredient.setIsPerishable(m_form.chkPerishable->isChecked());
    // The leading number, rounded half to even; more than the record holds is an error.
    ingredient.setLife(Vb::CInt(Vb::Val(m_form.txtLife->text())));
    ingredient.setUPCCode(m_form.txtUPC->text().trimmed());
    ingredient.setNotes(m_form.txtNotes->toPlainText().trimmed());
    writeLookups(ingredient);
    ingredient.setAllergyType(selectedId(m_form.cboAllergy));
    ingredient.setIsHealthy(m_form.chkHealthy->isChecked());
    writeDietValues(ingredient);
}

void IngredientDetails::writeLookups(Ingredient& ingredient)
{
    TW3Lib::Application* application = library().application();
    // The records are the ingredient's to keep.
    const auto record = [application, &ingredient](int kind, const QComboBox* combo) {
        const qint32 id = selectedId(combo);
        QObject* found =
            combo->currentIndex() >= 0 && application ? application->GetItem(kind, id) : nullptr;
        if (found)
            found->setParent(&ingredient);
        return found;
    };
    ingredient.setAisle(
        qobject_cast<TW3Lib::Aisle*>(record(TW3Lib::twItemType::Aisle, m_form.cboAisles)));
    ingredient.setLocation(
        qobject_cast<TW3Lib::Location*>(record(TW3Lib::twItemType::Location, m_form.cboLocations)));
    ingredient.setCategory(qobject_cast<TW3Lib::Category*>(
        record(TW3Lib::twItemType::Category, m_form.cboCategories)));
}

void IngredientDetails::writeDietValues(Ingredient& ingredient)
{
    const QList<QLineEdit*> exchanges = m_form.exchangeBoxes();
    for (int kind = 1; kind <= exchanges.size(); ++kind)
        readNumber(exchanges[kind - 1],
                   [&ingredient, kind](double value) { ingredient.setFoodExchanges(kind, value); });
    readNumber(m_form.txtGIndex,
               [&ingredient](double value) { ingredient.setGlycemicIndex(value); });
    readNumber(m_form.txtGLoad, [&ingredient](double value) { ingredient.setGlycemicLoad(value); });
}

bool IngredientDetails::QueryLeave()
{
    constexpr qint32 kSaveChangesText = 46624;
    try {
        if (!isVisible() || !hasChanged())
            return true;
        const Platform::LifeGuard guard(this);
        const MessageAnswer answer = basIngredients::Message(
            kSaveChangesText, MessageRequest::Icon::Question, MessageRequest::Buttons::YesNoCancel);
        if (!guard.alive())
            return true;
        if (answer == MessageAnswer::Yes)
            return SaveIngredient(true) == 0;
        return answer == MessageAnswer::No;
    } catch (const std::exception&) {
        return true;
    }
}

void IngredientDetails::SaveIngredientAs()
{
    try {
        const Platform::LifeGuard guard(this);
        if (hasChanged()) {
            const MessageAnswer answer = basIngredients::Message(
                7293, MessageRequest::Icon::Question, MessageRequest::Buttons::YesNoCancel);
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
            basIngredients::Message(2504, MessageRequest::Icon::Warning);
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
    } catch (const std::exception&) {
    }
}
