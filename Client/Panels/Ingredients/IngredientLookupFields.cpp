/*
 * Turns what the user types, picks or removes in three lists of the ingredient panel into a
 * selected entry. A check first accepts an entry already shown, then looks for a matching name or
 * id, and as a last step raises an add dialog, saves the new record and selects it. An accepted
 * aisle or location goes on to the advisor methods, which compare it with the one stored on the
 * ingredient. Dialog input and answers travel in the panel's parameter bag, which is cleared
 * before it is filled. Since this object may be gone when a dialog returns, a LifeGuard is tested
 * before members are used again.
 */
#include "IngredientLookupFields.h"

#include "IngredientDetailsForm.h"
#include "IngredientEditing.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "TypeAheadCombo.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <Aisle.h>
#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Location.h>
#include <Options.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QLineEdit>
#include <cmath>
#include <memory>

using Platform::MessageRequest;

namespace {

constexpr qint32 kAisleFailed = 2607;
constexpr qint32 kLocationFailed = 1207;
constexpr qint32 kCategoryFailed = 2014;
constexpr int kAdvisorAisle = 3;
constexpr int kAdvisorCabinet = 4;
constexpr qint32 kCategoryTypeIngredient = 2;
constexpr qint32 kCallerIngredient = 12;

// Save is called by name through the meta-object, so one helper serves records of different
// classes. The status starts as "not inserted": a null record, or one whose Save can't be invoked,
// therefore reads as a failed save and not as a success.
qint32 saveRecord(QObject* record)
{
    qint32 status = TW3Lib::twRecordNotInserted;
    if (record)
        QMetaObject::invokeMethod(record, "Save", Qt::DirectConnection,
                                  Q_RETURN_ARG(qint32, status));
    return status;
}

// With nothing selected the id is 0, which the advisor methods take as "no choice".
qint32 chosenId(const QComboBox* list)
{
    return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}

// The id is read as a property, so the record's class doesn't matter; a missing record gives 0,
// the same value as "none stored".
qint32 storedId(QObject* record)
{
    return record ? record->property("ID").toInt() : 0;
}

// How many records of one kind hold the ingredient (the search gives the count back).
qint32 countOf(TW3Lib::Ingredient& ingredient, qint32 kind)
{
    // The count stays -1 if the search doesn't set it, so callers test for <= 0 and not for 0.
    qint32 count = -1;
    std::unique_ptr<TW3Lib::Search> search(ingredient.GetDetails(kind, &count));
    return count;
}

} // namespace

// The panel is the Qt parent and deletes this object with itself. The form is kept as a reference,
// so it has to outlive this object.
IngredientLookupFields::IngredientLookupFields(IngredientEditing& editing,
                                               const IngredientDetailsForm& form)
    : QObject(&editing.panel()), m_editing(editing), m_panel(editing.panel()), m_form(form),
      m_checks(new Panels::LeaveChecks(this))
{
    connectList(form.cboAisles, form.cmdRemoveAisle);
    connectList(form.cboLocations, form.cmdRemoveLocation);
    connectList(form.cboCategories, form.cmdRemoveCategory);
    m_checks->add(form.cboAisles, [this] { return validateAisle(); });
    m_checks->add(form.cboLocations, [this] { return validateLocation(); });
    m_checks->add(form.cboCategories, [this] { return validateCategory(); });
    connect(form.cmdRemoveAisle, &kvcmctl1::FlatButton::Click, this,
            &IngredientLookupFields::removeAisle);
    connect(form.cmdRemoveLocation, &kvcmctl1::FlatButton::Click, this,
            &IngredientLookupFields::removeLocation);
    // Removing the category just empties the list; unlike an aisle or a location, no advisor hears
    // of it.
    connect(form.cmdRemoveCategory, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.cboCategories->setCurrentIndex(-1);
        m_form.cmdRemoveCategory->setEnabledProperty(false);
    });
    // The names shown and the "categoryIds" property are two forms of one selection. Both have to
    // be emptied together, or selectCategories would hand the old ids to its dialog.
    connect(form.cmdRemoveCategories, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.txtCategories->clear();
        m_form.txtCategories->setProperty("categoryIds", QString());
        m_form.cmdRemoveCategories->setEnabledProperty(false);
    });
    connect(form.cmdSelectCategories, &kvcmctl1::FlatButton::Click, this,
            &IngredientLookupFields::selectCategories);
}

// The list must be a TypeAheadCombo, as the cast result is used directly. The remove button
// follows both signals because the shown entry can change by typing as well as by a new index.
void IngredientLookupFields::connectList(QComboBox* list, kvcmctl1::FlatButton* remove)
{
    remove->setEnabledProperty(false);
    auto* typing = qobject_cast<TypeAheadCombo*>(list);
    const auto follow = [typing, remove] { remove->setEnabledProperty(typing->shownIndex() >= 0); };
    connect(typing, &TypeAheadCombo::textTyped, this, follow);
    connect(typing, &QComboBox::currentIndexChanged, this, follow);
}

// Aisle names are often numbers: a name that matches wins over an id that does.
int IngredientLookupFields::typedEntry(QComboBox* list, const QString& typed)
{
    // Example: with the entries "Dairy" (id 7) and "7" (id 3), typing 7 picks the second by its
    // name. The id is looked up just when no name equals the text and the text is a number.
    for (int position = 0; position < list->count(); ++position) {
        if (list->itemText(position).compare(typed, Qt::CaseInsensitive) == 0)
            return position;
    }
    return Vb::isNumeric(typed) ? Panels::basCombos::FindComboItem(list, typed) : -1;
}

// Selects the entry the text names; without one no entry stays selected and the text stays
// as typed, for the add dialog and for another try.
bool IngredientLookupFields::chooseTyped(QComboBox* list, const QString& typed)
{
    const int found = typedEntry(list, typed);
    if (found >= 0) {
        list->setCurrentIndex(found);
        return true;
    }
    // Setting the index to -1 empties the edit field of an editable combo box, so the text is
    // taken before and put back after, with its spaces as typed.
    const QString shown = list->currentText();
    list->setCurrentIndex(-1);
    list->setEditText(shown);
    return false;
}

// The guard is needed because resolveTyped can raise a dialog during which the panel closes; the
// list is read afterwards just when this object still lives. An emptied list is accepted too, but
// its chosen id is then 0 and adviseAisle gives no notice for that.
bool IngredientLookupFields::validateAisle()
{
    const Platform::LifeGuard guard(this);
    const bool accepted = resolveTyped(m_form.cboAisles, TW3Lib::twItemType::Aisle, "FormAddAisle",
                                       "Aisle", kAisleFailed);
    if (guard.alive() && accepted)
        adviseAisle(QStringLiteral("Changed"), chosenId(m_form.cboAisles));
    return accepted;
}

// Works as the aisle check does, with the location's dialog and failure text; adviseLocation then
// has its own conditions for a notice.
bool IngredientLookupFields::validateLocation()
{
    const Platform::LifeGuard guard(this);
    const bool accepted = resolveTyped(m_form.cboLocations, TW3Lib::twItemType::Location,
                                       "FormAddLocation", "Location", kLocationFailed);
    if (guard.alive() && accepted)
        adviseLocation(QStringLiteral("Changed"), chosenId(m_form.cboLocations));
    return accepted;
}

// Categories don't go through resolveTyped, since their dialog exchanges a name and a type instead
// of a record. An empty text is accepted without touching the selection, and an exception counts
// as accepted so that the user isn't held in the field.
bool IngredientLookupFields::validateCategory()
{
    try {
        QComboBox* list = m_form.cboCategories;
        const QString typed = list->currentText().trimmed();
        if (typed.isEmpty() || qobject_cast<TypeAheadCombo*>(list)->shownIndex() >= 0)
            return true;
        return chooseTyped(list, typed) || addCategory(typed);
    } catch (const std::exception&) {
        return true;
    }
}

// A typed name the list lacks opens the add dialog of its kind with that name.
bool IngredientLookupFields::resolveTyped(QComboBox* list, int kind, const char* form,
                                          const char* bagName, qint32 failureText)
{
    // The result decides about the focus: true lets it leave, false keeps it in the list. Cases
    // the user can't mend by typing, such as no application, no new record or an exception,
    // therefore return true; a cancelled dialog or a failed save returns false.
    try {
        const QString typed = list->currentText().trimmed();
        if (typed.isEmpty()) {
            list->setCurrentIndex(-1);
            return true;
        }
        if (qobject_cast<TypeAheadCombo*>(list)->shownIndex() >= 0)
            return true;
        if (chooseTyped(list, typed))
            return true;
        TW3Lib::Application* application = m_panel.library().application();
        std::unique_ptr<QObject> record(application ? application->CreateItem(kind) : nullptr);
        if (!record)
            return true;
        // The dialog opens with the name typed, so the user only confirms it.
        record->setProperty("Name", typed);
        const Platform::LifeGuard guard(this);
        Parameters* bag = m_panel.OwnParameters();
        bag->Clear();
        // The bag gets a plain pointer while the local unique_ptr remains the owner, so the record
        // lives through the dialog and the save and is freed on return. The list needs just its
        // name and id.
        bag->Add(QLatin1String(bagName), QVariant::fromValue<QObject*>(record.get()));
        // The guard comes into play before saveAndShow, which uses the list and so must not run
        // once the panel is gone.
        if (!m_panel.raiseForm(QLatin1String(form), 0) || !guard.alive())
            return false;
        return saveAndShow(list, record.get(), failureText);
    } catch (const std::exception&) {
        return true;
    }
}

// The record is created after the dialog is confirmed, from the values in the bag, so cancelling
// leaves nothing to discard.
bool IngredientLookupFields::addCategory(const QString& typed)
{
    TW3Lib::Application* application = m_panel.library().application();
    if (!application)
        return true;
    const Platform::LifeGuard guard(this);
    Parameters* bag = m_panel.OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Category"), typed);
    bag->Add(QStringLiteral("Type"), kCategoryTypeIngredient);
    if (!m_panel.raiseForm(QStringLiteral("FormAddCategory"), 0) || !guard.alive())
        return false;
    std::unique_ptr<QObject> category(application->CreateItem(TW3Lib::twItemType::Category));
    if (!category)
        return true;
    category->setProperty("Name", Vb::CStr(bag->valueOr(QStringLiteral("Category"), typed)));
    // Val turns text without a leading number into 0, so an unreadable type doesn't fail the
    // conversion.
    category->setProperty("CategoryType",
                          Vb::CLng(Vb::Val(Vb::CStr(bag->valueOr(QStringLiteral("Type"), 0)))));
    return saveAndShow(m_form.cboCategories, category.get(), kCategoryFailed);
}

// Both outcomes of the save test the guard first: a message or a new list entry makes sense just
// while the panel exists. False keeps the focus in the list, with the typed text still there for
// another try.
bool IngredientLookupFields::saveAndShow(QComboBox* list, QObject* record, qint32 failureText)
{
    const Platform::LifeGuard guard(this);
    if (saveRecord(record) != TW3Lib::twRecordSuccess) {
        if (guard.alive())
            basIngredients::Services().tell(failureText, MessageRequest::Icon::Warning);
        return false;
    }
    if (!guard.alive())
        return false;
    // Name and id are read after the save, so the entry shows the record as it then stands,
    // including a name that differs from the typed one.
    qobject_cast<TypeAheadCombo*>(list)->addAndSelect(record->property("Name").toString(),
                                                      storedId(record));
    return true;
}

// "Removed" lets adviseAisle accept the chosen id 0, which it would ignore for a change.
void IngredientLookupFields::removeAisle()
{
    m_form.cboAisles->setCurrentIndex(-1);
    m_form.cmdRemoveAisle->setEnabledProperty(false);
    adviseAisle(QStringLiteral("Removed"), 0);
}

void IngredientLookupFields::removeLocation()
{
    m_form.cboLocations->setCurrentIndex(-1);
    m_form.cmdRemoveLocation->setEnabledProperty(false);
    adviseLocation(QStringLiteral("Removed"), 0);
}

// On a change the notice needs a choice that differs from the stored aisle.
void IngredientLookupFields::adviseAisle(const QString& action, qint32 chosen)
{
    Platform::guardCommand("adviseAisle", "the command ends where it failed", [&] {
        TW3Lib::Application* application = m_panel.library().application();
        TW3Lib::Ingredient* ingredient = m_editing.ingredient();
        // Module and advisor are tested first, so the two searches below run just when a notice
        // could be shown.
        if (!application || !ingredient || !application->HasModule(TW3Lib::twModuleAdvisors) ||
            !application->Options()->HasAdvisor(kAdvisorAisle))
            return;
        const bool removed = action == QLatin1String("Removed");
        const qint32 stored = storedId(ingredient->Aisle());
        // Example with stored aisle 5: a change to 5 or to 0 ends here, a change to 8 goes on, and
        // a removal goes on whatever was chosen. Without a stored aisle there is nothing to move
        // away from.
        if (ingredient->ID() <= 0 || stored <= 0 || (!removed && (chosen == 0 || chosen == stored)))
            return;
        const qint32 suppliers = countOf(*ingredient, TW3Lib::twItemType::Supplier);
        const qint32 lists = countOf(*ingredient, TW3Lib::twItemType::ShoppingList);
        if (suppliers <= 0 && lists <= 0)
            return;
        Parameters* bag = m_panel.OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Advisor"), kAdvisorAisle);
        bag->Add(QStringLiteral("IngredientID"), ingredient->ID());
        bag->Add(QStringLiteral("Action"), action);
        bag->Add(QStringLiteral("Suppliers"), suppliers);
        bag->Add(QStringLiteral("ShoppingLists"), lists);
        m_panel.raiseForm(QStringLiteral("FormAdvisor"), QVariant());
    });
}

// Follows adviseAisle, but what counts here is that the ingredient is in the cabinet, not how many
// suppliers or lists hold it.
void IngredientLookupFields::adviseLocation(const QString& action, qint32 chosen)
{
    Platform::guardCommand("adviseLocation", "the command ends where it failed", [&] {
        TW3Lib::Application* application = m_panel.library().application();
        TW3Lib::Ingredient* ingredient = m_editing.ingredient();
        if (!application || !ingredient || !application->HasModule(TW3Lib::twModuleAdvisors) ||
            !application->Options()->HasAdvisor(kAdvisorCabinet))
            return;
        const bool removed = action == QLatin1String("Removed");
        const qint32 stored = storedId(ingredient->Location());
        if (ingredient->ID() <= 0 || stored <= 0 ||
            (!removed && (chosen == 0 || chosen == stored)) || !ingredient->IsInCabinet())
            return;
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(application->Cabinet());
        TW3Lib::CabinetItem* item = cabinet ? cabinet->Item(ingredient->ID()) : nullptr;
        // The notice names the place of the cabinet item, which is read separately from the
        // ingredient's own location; without an item or a place the name is empty.
        QObject* place = item ? item->Location() : nullptr;
        Parameters* bag = m_panel.OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Advisor"), kAdvisorCabinet);
        bag->Add(QStringLiteral("IngredientID"), ingredient->ID());
        bag->Add(QStringLiteral("Action"), action);
        bag->Add(QStringLiteral("Location"),
                 place ? place->property("Name").toString() : QString());
        m_panel.raiseForm(QStringLiteral("FormAdvisor"), QVariant());
    });
}

// The ids make a round trip: they go to the dialog under "Categories" and come back under the same
// key. A cancelled dialog leaves the field as it was.
void IngredientLookupFields::selectCategories()
{
    Platform::guardCommand("selectCategories", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        Parameters* bag = m_panel.OwnParameters();
        bag->Clear();
        QComboBox* main = m_form.cboCategories;
        bag->Add(QStringLiteral("Category"),
                 main->currentIndex() >= 0 ? QVariant(main->currentData().toInt()) : QVariant(0));
        bag->Add(QStringLiteral("Categories"),
                 m_form.txtCategories->property("categoryIds").toString());
        bag->Add(QStringLiteral("Caller"), kCallerIngredient);
        if (!m_panel.raiseForm(QStringLiteral("FormSelectCategory"), QVariant()) || !guard.alive())
            return;
        // Names and ids are stored together so that the text shown matches the ids the next dialog
        // starts from.
        m_form.txtCategories->setText(Vb::CStr(bag->valueOr(QStringLiteral("Names"), QString())));
        m_form.txtCategories->setProperty(
            "categoryIds", Vb::CStr(bag->valueOr(QStringLiteral("Categories"), QString())));
    });
}
