/*
 * Gives a supplier its category, its three lists of rows, its printed sheet and a shopping list
 * made from its price list. Each list of rows is made on first use and read through loadRows, with
 * a flag of its own that tells whether the read is done. The other methods reach the rows through
 * those getters and have to expect null from them. SaveAs needs all three lists read before the
 * base class copies; CreateShoppingList fills its list from the price list, saves it and only then
 * hands it over.
 */
#include "Supplier.h"

#include "Aisle.h"
#include "Application.h"
#include "Category.h"
#include "DocumentPrint.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "Options.h"
#include "Scheduler.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "SupplierAisles.h"
#include "SupplierCoupons.h"
#include "SupplierIngredient.h"
#include "SupplierIngredients.h"
#include "Variant.h"
#include "basServer.h"

#include <memory>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Supplier, TW3Lib::Supplier);

namespace TW3Lib {

namespace {

// The supplier the import gives to the wines it makes: a wine must have one.
constexpr qint32 kImportedWinesSupplier = 661;
constexpr qint32 kSupplierListCategory = 123;
// Has to equal the last step number PrintTo passes to progress().
constexpr qint32 kSupplierPrintSteps = 6;

} // namespace

Supplier::Supplier(QObject* parent) : MainRecord(parent) {}

Supplier::~Supplier() = default;

bool Supplier::validate()
{
    return validateName(twErrSupplierNoName);
}

void Supplier::setContactPerson(const QString& contact)
{
    store(column("ContactPerson"), contact);
    // Listeners get the name "Contact", which differs from the property's own name, ContactPerson.
    Q_EMIT PropertyChange(QStringLiteral("Contact"));
}

TW3Lib::Category* Supplier::Category()
{
    return m_category.get(m_application, CategoryID());
}

void Supplier::setCategory(TW3Lib::Category* category)
{
    // The held category and the stored id are both in place before the event goes out, so a
    // listener reading either finds the new one. Null stores id 0.
    m_category.set(category);
    store(column("CategoryID"), category ? category->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("Category"));
}

TW3Lib::SupplierIngredients* Supplier::Ingredients()
{
    if (!m_ingredients) {
        auto* lines = new SupplierIngredients();
        lines->Init(m_application);
        lines->setParentObject(this);
        adoptChildren(lines);
        // Kept in the member before the read starts: a call that arrives while loadRows serves the
        // event loop then finds this list and makes no second one.
        m_ingredients = lines;
        // A supplier not yet stored has no lines to read, also after its first save.
        m_ingredientsRead = ID() <= 0;
    }
    // While the flag is false, each call tries the read again. After a failed read no member may
    // be touched, as the supplier itself may be gone.
    if (!m_ingredientsRead && !loadRows(m_ingredients, m_ingredientsRead))
        return nullptr;
    return m_ingredients;
}

TW3Lib::SupplierAisles* Supplier::Aisles()
{
    if (!m_aisles) {
        auto* aisles = new SupplierAisles();
        aisles->Init(m_application);
        aisles->setParentObject(this);
        adoptChildren(aisles);
        m_aisles = aisles;
        // An id of 0 or less marks a supplier never stored, whose empty list counts as read.
        m_aislesRead = ID() <= 0;
    }
    if (!m_aislesRead && !loadRows(m_aisles, m_aislesRead))
        return nullptr;
    return m_aisles;
}

TW3Lib::SupplierCoupons* Supplier::Coupons()
{
    if (!m_coupons) {
        auto* coupons = new SupplierCoupons();
        coupons->Init(m_application);
        coupons->setParentObject(this);
        adoptChildren(coupons);
        m_coupons = coupons;
        m_couponsRead = ID() <= 0;
    }
    if (!m_couponsRead && !loadRows(m_coupons, m_couponsRead))
        return nullptr;
    return m_coupons;
}

TW3Lib::Aisle* Supplier::GetIngredientAisle(qint32 IngredientID)
{
    try {
        TW3Lib::SupplierIngredients* lines = Ingredients();
        SupplierIngredient* line = lines ? lines->ItemByIngredientID(IngredientID) : nullptr;
        // The id is tested first, so a line without an aisle gives null and Aisle() is not called
        // for it.
        return line && line->AisleID() > 0 ? line->Aisle() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool Supplier::HasIngredient(const QVariant& IngredientID)
{
    TW3Lib::SupplierIngredients* lines = Ingredients();
    // Positions count from 1, so 0 means no line. Nothing is caught here, unlike in
    // GetIngredientAisle: an exception from the conversion or the read reaches the caller.
    return lines && lines->IndexOfIngredient(Vb::CLng(IngredientID)) > 0;
}

bool Supplier::HasAisle(const QVariant& AisleID)
{
    TW3Lib::SupplierAisles* aisles = Aisles();
    return aisles && aisles->IndexOfAisle(Vb::CLng(AisleID)) > 0;
}

// Every list is read before the copy is made, so the copy gets its own rows of all of them:
// coupons read only after the copy would be moved to it, not copied.
qint32 Supplier::SaveAs(const QString& NewName)
{
    try {
        // The comparison is case-sensitive: for a supplier named "Corner Shop", the name "corner
        // shop" counts as new and passes.
        if (ID() <= 0 || NewName == Name())
            return m_status = twRecordNotInserted;
        if (!Ingredients() || !Aisles() || !Coupons())
            return m_status = twRecordNotInserted;
        return MainRecord::SaveAs(NewName);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
}

qint32 Supplier::Delete()
{
    // For the built-in supplier the base class's Delete is not reached; the caller sees the
    // refusal in the returned code and in the status.
    if (ID() != kImportedWinesSupplier)
        return MainRecord::Delete();
    deleteCancelled();
    return m_status = twRecordNotDeleted;
}

qint32 Supplier::PrintTo(int ToWhere)
{
    // Id and key are taken before the run, so fill works from these locals and reads no member of
    // the supplier.
    const qint32 id = ID();
    const QString key = QStringLiteral("SupplierID");
    DocumentPrint print(m_application, Template(), ToWhere, kSupplierPrintSteps);
    // A false from progress() ends fill at once, and the sections after that step are not printed.
    const auto fill = [&](DocumentPrint& document) {
        if (!document.progress(1))
            return false;
        document.section(twSectionSupplierContactDetails, key, id);
        if (!document.progress(2))
            return false;
        document.section(twSectionSupplierIngredientsHeader);
        if (!document.progress(3))
            return false;
        document.section(twSectionSupplierIngredientDetails, key, id,
                         QStringLiteral("ORDER BY Ingredient"));
        if (!document.progress(4))
            return false;
        document.section(twSectionSupplierAislesHeader);
        if (!document.progress(5))
            return false;
        document.section(twSectionSupplierAisleDetails, key, id,
                         QStringLiteral("ORDER BY AisleOrder"));
        return document.progress(6);
    };
    return print.run(fill);
}

TW3Lib::ShoppingList* Supplier::CreateShoppingList(const QString& Name, const QVariant& StartDate)
{
    try {
        // The pointer owns the new list until release(), so each early return and each exception
        // below also deletes it.
        std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::ShoppingList));
        auto* list = qobject_cast<ShoppingList*>(made.get());
        if (!list)
            return nullptr;
        list->setName(Name);
        // The two parts are joined as they are, so the templates path has to end with its own
        // separator.
        list->setTemplate(m_application->Options()->Path(twPathTemplates) +
                          QStringLiteral("Shopping Lists/A4 Standard.dot"));
        list->setCategoryID(kSupplierListCategory);
        // A Null or Empty date leaves the list without an occurrence; of a date with a time, only
        // the date is used.
        if (!Vb::isNull(StartDate) && !Vb::isEmpty(StartDate) && list->Scheduler())
            list->Scheduler()->CreateOneOccurrence(basServer::toDateTime(StartDate).date());
        // The order matters: the list is saved only after at least one line was added to it.
        if (!fillShoppingList(list) || list->Save() != twRecordSuccess)
            return nullptr;
        made.release();
        return list;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Every line of the price list, bought here, in its own package when the ingredient has one.
bool Supplier::fillShoppingList(TW3Lib::ShoppingList* list)
{
    TW3Lib::SupplierIngredients* lines = Ingredients();
    ShoppingListIngredients* listLines = list->Ingredients();
    if (!lines || !listLines)
        return false;
    bool added = false;
    for (int position = 1; position <= lines->Count(); ++position) {
        SupplierIngredient* line = lines->item(position);
        TW3Lib::Ingredient* ingredient = line->Ingredient();
        IngredientMeasures* measures = ingredient->Measures();
        // The measure is looked up by the unit of the price line; when there is none, -1 is passed
        // below for both weight and unit.
        IngredientMeasure* measure = measures ? measures->ItemByUnitID(line->UnitID()) : nullptr;
        // Add stands left of the || so that it runs for each line. With "added" on the left, the
        // first success would skip all later lines. If the second of three lines alone succeeds,
        // the result goes false, true, true.
        added =
            listLines->Add(ingredient, line->Cost(), basServer::ParseQuantity(line->Quantity(), 2),
                           line->UnitID(), this, line->AisleID() > 0 ? line->Aisle() : nullptr,
                           QString(), measure ? measure->Weight() : -1,
                           measure ? measure->ActualUnitID() : -1, false, false) ||
            added;
    }
    // A list that holds nothing is not stored.
    return added;
}

} // namespace TW3Lib
