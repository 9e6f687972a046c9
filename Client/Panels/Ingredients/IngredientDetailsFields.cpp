// The ingredient's fields, each declared once: the control, the record's value shown in it
// and how it goes back. The write order is the record's: the lookups follow the notes.
#include "IngredientDetails.h"

#include "LibraryContext.h"

#include <Aisle.h>
#include <Application.h>
#include <Category.h>
#include <Ingredient.h>
#include <Location.h>
#include <Variant.h>
#include <twEnums.h>

using TW3Lib::Ingredient;

namespace {

using Fields = Panels::DetailsFields<Ingredient>;

// The record of the chosen entry, made for the ingredient to keep; none without a choice.
template <class Record>
Record* chosenRecord(TW3Lib::Application* application, int kind, const QComboBox* list,
                     Ingredient& owner)
{
    if (list->currentIndex() < 0 || !application)
        return nullptr;
    QObject* found = application->GetItem(kind, Fields::chosenId(list));
    if (found)
        found->setParent(&owner);
    return qobject_cast<Record*>(found);
}

} // namespace

void IngredientDetails::declareFields()
{
    const IngredientDetailsForm& f = m_form;
    Fields& fields = m_fields;
    fields.text(f.txtName, &Ingredient::Name, &Ingredient::setName);
    fields.flag(f.chkAlcohol, &Ingredient::IsAlcoholic, &Ingredient::setIsAlcoholic);
    fields.flag(f.chkFavorite, &Ingredient::IsFavorite, &Ingredient::setIsFavorite);
    fields.flag(f.chkFluid, &Ingredient::IsFluid, &Ingredient::setIsFluid);
    // The id list the save writes back; the tag itself holds the caption's text id.
    fields.add(
        f.txtCategories,
        [box = f.txtCategories](Ingredient& ingredient) {
            box->setText(ingredient.GetCategoryNames());
            box->setProperty("categoryIds", ingredient.Categories());
        },
        [box = f.txtCategories](Ingredient& ingredient) {
            ingredient.setCategories(box->property("categoryIds").toString());
        });
    fields.text(f.txtPlural, &Ingredient::Plural, &Ingredient::setPlural);
    fields.text(f.txtPurchaseAs, &Ingredient::PurchaseAs, &Ingredient::setPurchaseAs);
    fields.flag(f.chkPerishable, &Ingredient::IsPerishable, &Ingredient::setIsPerishable);
    fields.add(
        f.txtLife,
        [box = f.txtLife](Ingredient& ingredient) {
            box->setText(QString::number(ingredient.Life()));
            box->setEnabled(ingredient.IsPerishable());
        },
        // The leading number, rounded half to even; more than the record holds is an error.
        [box = f.txtLife](Ingredient& ingredient) {
            ingredient.setLife(Vb::CInt(Vb::Val(box->text())));
        });
    fields.text(f.txtUPC, &Ingredient::UPCCode, &Ingredient::setUPCCode);
    fields.notes(f.txtNotes, &Ingredient::Notes, &Ingredient::setNotes);
    declareLookupFields();
    fields.add(
        f.cboAllergy,
        // "None" is an entry of its own (item data 0).
        [list = f.cboAllergy](Ingredient& ingredient) {
            const qint32 allergy = ingredient.AllergyType();
            list->setCurrentIndex(allergy >= 0 ? list->findData(allergy) : -1);
        },
        [list = f.cboAllergy](Ingredient& ingredient) {
            ingredient.setAllergyType(Fields::chosenId(list));
        });
    fields.flag(f.chkHealthy, &Ingredient::IsHealthy, &Ingredient::setIsHealthy);
    declareDietFields();
}

// The aisle, location and category: the chosen entry's record goes to the ingredient.
void IngredientDetails::declareLookupFields()
{
    const IngredientDetailsForm& f = m_form;
    const auto application = [this] { return library().application(); };
    m_fields.choice(f.cboAisles, &Ingredient::AisleID,
                    [application, list = f.cboAisles](Ingredient& ingredient, qint32) {
                        ingredient.setAisle(chosenRecord<TW3Lib::Aisle>(
                            application(), TW3Lib::twItemType::Aisle, list, ingredient));
                    });
    m_fields.choice(f.cboLocations, &Ingredient::LocationID,
                    [application, list = f.cboLocations](Ingredient& ingredient, qint32) {
                        ingredient.setLocation(chosenRecord<TW3Lib::Location>(
                            application(), TW3Lib::twItemType::Location, list, ingredient));
                    });
    m_fields.choice(f.cboCategories, &Ingredient::CategoryID,
                    [application, list = f.cboCategories](Ingredient& ingredient, qint32) {
                        ingredient.setCategory(chosenRecord<TW3Lib::Category>(
                            application(), TW3Lib::twItemType::Category, list, ingredient));
                    });
}

// The food exchanges, starch (1) to other carbohydrates (7), and the glycemic figures.
void IngredientDetails::declareDietFields()
{
    const QList<QLineEdit*> exchanges = m_form.exchangeBoxes();
    for (int kind = 1; kind <= exchanges.size(); ++kind)
        m_fields.number(
            exchanges[kind - 1],
            [kind](Ingredient& ingredient) { return ingredient.FoodExchanges(kind); },
            [kind](Ingredient& ingredient, double value) {
                ingredient.setFoodExchanges(kind, value);
            });
    m_fields.number(m_form.txtGIndex, &Ingredient::GlycemicIndex, &Ingredient::setGlycemicIndex);
    m_fields.number(m_form.txtGLoad, &Ingredient::GlycemicLoad, &Ingredient::setGlycemicLoad);
}
