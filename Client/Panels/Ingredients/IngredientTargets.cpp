/*
 * Carries the bound ingredient out of its panel: into a shopping list, a supplier or the pantry,
 * to the records related to it, and to a glossary entry. An add command makes sure the ingredient
 * is stored, fills the panel's bag, raises a dialog, builds a line from the answers, saves it and
 * calls showAgain. After a dialog the add commands go on just when the panel still lives and the
 * same ingredient is bound, because either can change while it is open. The related links search
 * by the ingredient's id and open one record directly or several as a list. Saves report success
 * as 0.
 */
#include "IngredientTargets.h"

#include "IngredientDetailsForm.h"
#include "IngredientEditing.h"
#include "IngredientTaskPane.h"
#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "SearchLists.h"
#include "Variant.h"
#include "basIngredients.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Recipe.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <vector>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Ingredient;

namespace {

constexpr qint32 kTargetsNotStored = 2504;
constexpr qint32 kTargetsSaveFirst = 2588;
constexpr qint32 kPantryNotStored = 2573;
constexpr qint32 kListLineSaved = 8196;
constexpr qint32 kListNotSaved = 8197;
constexpr int kTaskSound = 8; // the click of a task pane item

// The hourglass while lines are made and saved; every way out puts the pointer back.
using TargetsBusyPointer = Panels::basPanels::BusyPointer;

// A value a dialog handed back in the bag.
QVariant dialogAnswer(const Parameters& bag, const char* name)
{
    return bag.Item(QString::fromLatin1(name)).Value();
}

// The weight of the bought amount and its unit; 0 for those a dialog could not read.
struct Weighing
{
    double weight = 0;
    qint32 actualUnit = 0;
};

// Values missing from the bag become 0. The supplier and pantry commands take 0 in either one as
// "not weighed" and then add no measure.
Weighing answeredWeighing(const Parameters& bag)
{
    return {Vb::CDbl(bag.valueOr(QStringLiteral("Weight"), 0)),
            Vb::CLng(bag.valueOr(QStringLiteral("ActualUnitID"), 0))};
}

// A null pointer that still has the object type, so a receiver gets an object value that is empty
// and not an invalid variant.
QVariant noObject()
{
    return QVariant::fromValue<QObject*>(nullptr);
}

// A record a dialog handed back; the caller keeps it while it is used when the bag holds it.
QObject* answeredRecord(Parameters& bag, const QString& name,
                        std::vector<std::unique_ptr<QObject>>& kept)
{
    QObject* record = bag.Item(name).Value().value<QObject*>();
    // A record whose parent is the bag would be deleted with it. It is taken out of the bag and
    // put into the caller's list, which frees it at the end of the command; a record with another
    // parent, or none, stays with its owner.
    if (record && record->parent() == &bag) {
        record->setParent(nullptr);
        kept.emplace_back(record);
    }
    return record;
}

// What distinguishes the three related kinds is kept as data, so OpenRelated and openOne can share
// one path. The label is a pointer to a member and is applied to the form when it is read.
struct RelatedRoute
{
    QLabel* IngredientDetailsForm::*count;
    qint32 statement;
    const char* idColumn;
    int kind;
    const char* recordName;
    const char* singleTask; // none for recipes: by the recipe's type
    const char* listTask;
};

RelatedRoute relatedRoute(IngredientTargets::Related kind)
{
    switch (kind) {
    case IngredientTargets::Related::Suppliers:
        return {&IngredientDetailsForm::lblSuppliers,
                40718,
                "supplier_id",
                TW3Lib::twItemType::Supplier,
                "Supplier",
                "TaskSupplierChange",
                "TaskSupplierList"};
    case IngredientTargets::Related::ShoppingLists:
        return {&IngredientDetailsForm::lblLists,
                40716,
                "shopping_id",
                TW3Lib::twItemType::ShoppingList,
                "ShoppingList",
                "TaskShoppingListChange",
                "TaskShoppingList"};
    // Recipes also serve as the default. They name no single task, since openOne derives it from
    // the type of the recipe it loads.
    case IngredientTargets::Related::Recipes:
    default:
        return {&IngredientDetailsForm::lblRecipes,
                40717,
                "recipe_id",
                TW3Lib::twItemType::Recipe,
                "Recipe",
                nullptr,
                "TaskRecipesList"};
    }
}

} // namespace

// The panel is the Qt parent and the form is held by reference, so both have to outlive this
// object. Removing from the pantry and the title menu have no link here and are called from
// elsewhere.
IngredientTargets::IngredientTargets(IngredientEditing& editing, const IngredientDetailsForm& form)
    : QObject(&editing.panel()), m_editing(editing), m_panel(editing.panel()), m_form(form)
{
    using kvcmctl1::Hyperlink;
    connect(form.lnkSuppliers, &Hyperlink::Click, this,
            [this] { OpenRelated(Related::Suppliers); });
    connect(form.lnkLists, &Hyperlink::Click, this,
            [this] { OpenRelated(Related::ShoppingLists); });
    connect(form.lnkRecipes, &Hyperlink::Click, this, [this] { OpenRelated(Related::Recipes); });
    connect(form.lnkGlossary, &Hyperlink::Click, this, &IngredientTargets::LinkGlossary);
    connect(form.lnkSupplier, &Hyperlink::Click, this, &IngredientTargets::AddIngredientToSupplier);
    connect(form.lnkShopList, &Hyperlink::Click, this,
            &IngredientTargets::AddIngredientToShoppingList);
    connect(form.lnkCabinet, &Hyperlink::Click, this, &IngredientTargets::AddIngredientToPantry);
}

// Clearing first keeps the answers of an earlier dialog from being read as those of the next one.
// The ingredient goes in as a plain pointer and still belongs to its owner.
Parameters* IngredientTargets::dialogBag(Ingredient* bound)
{
    Parameters* bag = m_panel.OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(bound));
    return bag;
}

// Null tells the caller to stop, for whichever reason: nothing bound, not stored yet, the question
// not answered with Yes, a failed save or a closed panel. The user has already been told or asked,
// so callers return without a message.
Ingredient* IngredientTargets::storedIngredient()
{
    Ingredient* bound = m_editing.ingredient();
    if (!bound || bound->ID() <= 0) {
        basIngredients::Services().tell(kTargetsNotStored, MessageRequest::Icon::Information);
        return nullptr;
    }
    if (!m_editing.isChanged())
        return bound;
    const Platform::LifeGuard guard(&m_panel);
    const MessageAnswer answer = basIngredients::Services().ask(
        kTargetsSaveFirst, MessageRequest::Buttons::YesNo, MessageRequest::Icon::Question);
    // The order matters: the guard is tested before the editing object is used, the save runs just
    // after a Yes, and the guard is tested again because the save may outlast the panel.
    if (!guard.alive() || answer != MessageAnswer::Yes || m_editing.saveIngredient(true) != 0 ||
        !guard.alive())
        return nullptr;
    // Read afresh after the save and not taken from the pointer fetched above, so the caller gets
    // the ingredient bound now.
    return m_editing.ingredient();
}

// ---- Shopping list, supplier, pantry ----------------------------------------------------------

void IngredientTargets::AddIngredientToShoppingList()
{
    // The guard watches the panel, and this object goes with it as its Qt child, so one test
    // covers both.
    const Platform::LifeGuard guard(&m_panel);
    Ingredient* bound = storedIngredient();
    TW3Lib::Application* application = m_panel.library().application();
    if (!bound || !application)
        return;
    // Declared outside the command so that the pointer is put back when the method returns,
    // whichever way the command ends. It is filled after the dialog, so the user doesn't answer
    // under an hourglass.
    std::unique_ptr<TargetsBusyPointer> busy;
    Platform::guardCommand(
        "add the ingredient to a shopping list", "the command ends without a message", [&] {
            Parameters* bag = dialogBag(bound);
            bag->Add(QStringLiteral("MeasureSystem"), application->Options()->MeasureSystem());
            bag->Add(QStringLiteral("CustomMeasures"), m_editing.customMeasures());
            bag->Add(QStringLiteral("OverrideInventory"), false);
            const int aisle = m_form.cboAisles->currentIndex();
            // Without a selected aisle the dialog gets -1, as a 16-bit value.
            bag->Add(QStringLiteral("AisleID"),
                     aisle >= 0 ? QVariant(m_form.cboAisles->itemData(aisle).toInt())
                                : QVariant::fromValue<qint16>(-1));
            const bool answered = m_panel.raiseForm(QStringLiteral("FormAddToShoppingList"), 0);
            // The guard comes first, since the bag may be gone with the panel. An empty bag has no
            // answers to read, and another bound ingredient would make the line belong to the
            // wrong one.
            if (!guard.alive() || !answered || bag->Count() == 0 || m_editing.ingredient() != bound)
                return;
            busy = std::make_unique<TargetsBusyPointer>();
            // The dialog's choice is kept in the editing object, from where the next dialog gets
            // it again.
            m_editing.setCustomMeasures(
                Vb::CBool(bag->Item(QStringLiteral("CustomMeasures")).Value()));
            // Holds the list, supplier and aisle records that came with the bag, and has to live
            // past the save of the list that uses them.
            std::vector<std::unique_ptr<QObject>> kept;
            auto* list = qobject_cast<TW3Lib::ShoppingList*>(
                answeredRecord(*bag, QStringLiteral("ShoppingList"), kept));
            QObject* supplier = answeredRecord(*bag, QStringLiteral("Supplier"), kept);
            QObject* aisleRecord = answeredRecord(*bag, QStringLiteral("Aisle"), kept);
            if (!list)
                return;
            // A quantity may be a fraction as typed ("1/2").
            const double quantity =
                application->ConvertToDecimal(dialogAnswer(*bag, "Quantity"), 2);
            const Weighing weighing = answeredWeighing(*bag);
            list->Ingredients()->Add(
                bound, Vb::CDbl(dialogAnswer(*bag, "Cost")), quantity,
                Vb::CLng(dialogAnswer(*bag, "UnitID")), supplier, aisleRecord,
                Vb::CStr(dialogAnswer(*bag, "Coupon")),
                // A dialog that could not read them leaves the weight and its unit out.
                weighing.weight, weighing.actualUnit,
                Vb::CBool(dialogAnswer(*bag, "OverrideInventory")), false, nullptr);
            if (list->Save() != 0) {
                // The hourglass goes before the message appears, so the user answers it with the
                // normal pointer.
                busy.reset();
                basIngredients::Services().tell(kListNotSaved, MessageRequest::Icon::Warning);
                return;
            }
            emit m_panel.Stat(m_panel.services().text(kListLineSaved), -1);
            // Receivers of the status signal may close the panel, so the guard is tested once
            // more.
            if (guard.alive())
                showAgain();
        });
}

void IngredientTargets::AddIngredientToSupplier()
{
    // The same steps as for a shopping list, but the ingredient itself may change too: it can take
    // over the aisle and gain a measure.
    const Platform::LifeGuard guard(&m_panel);
    Ingredient* bound = storedIngredient();
    TW3Lib::Application* application = m_panel.library().application();
    if (!bound || !application)
        return;
    std::unique_ptr<TargetsBusyPointer> busy;
    Platform::guardCommand("AddIngredientToSupplier", "the command ends where it failed", [&] {
        Parameters* bag = dialogBag(bound);
        bag->Add(QStringLiteral("Fluid"), bound->IsFluid());
        bag->Add(QStringLiteral("CustomMeasures"), m_editing.customMeasures());
        bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
        const bool answered = m_panel.raiseForm(QStringLiteral("FormAddToSupplier"), QVariant());
        if (!guard.alive() || !answered || m_editing.ingredient() != bound)
            return;
        busy = std::make_unique<TargetsBusyPointer>();
        std::vector<std::unique_ptr<QObject>> kept;
        auto* supplier =
            qobject_cast<TW3Lib::Supplier*>(answeredRecord(*bag, QStringLiteral("Supplier"), kept));
        // The cast gives null when the dialog returned no supplier or a record of another kind;
        // the command then ends without a change.
        if (!supplier || !supplier->Ingredients())
            return;
        const qint32 aisle = Vb::CLng(dialogAnswer(*bag, "AisleID"));
        TW3Lib::SupplierIngredient* line = supplier->Ingredients()->Add(
            bound->ID(), aisle, Vb::CDbl(dialogAnswer(*bag, "Cost")),
            dialogAnswer(*bag, "Quantity"), Vb::CLng(dialogAnswer(*bag, "UnitID")));
        // The supplier is saved before the ingredient is touched, so a failed save leaves aisle
        // and measures as they were.
        if (supplier->Save() != 0)
            return;
        // Just an ingredient without an aisle takes the answered one: with AisleID 0 and the
        // answer 4 it becomes 4, while an aisle 2 stays 2.
        if (bound->AisleID() == 0)
            bound->setAisleID(aisle);
        // The measure is an extra. An error in it is swallowed so that the ingredient is still
        // saved and shown again.
        basIngredients::IgnoringErrors([&] {
            const auto [weight, actualUnit] = answeredWeighing(*bag);
            if (line && weight != 0 && actualUnit != 0)
                bound->Measures()->Add(line->UnitID(), weight, actualUnit, line->Cost(), false);
        });
        bound->Save();
        showAgain();
    });
}

// Does its own check and save instead of calling storedIngredient, which would ask before saving.
void IngredientTargets::AddIngredientToPantry()
{
    Ingredient* bound = m_editing.ingredient();
    TW3Lib::Application* application = m_panel.library().application();
    if (!bound || !application)
        return;
    if (bound->ID() < 1) {
        basIngredients::Services().tell(kPantryNotStored, MessageRequest::Icon::Information);
        return;
    }
    const Platform::LifeGuard guard(&m_panel);
    std::unique_ptr<TargetsBusyPointer> busy;
    Platform::guardCommand("AddIngredientToPantry", "the command ends where it failed", [&] {
        // Saves only what changed, without asking.
        if (m_editing.saveIngredient(true) != 0 || !guard.alive() ||
            m_editing.ingredient() != bound)
            return;
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(application->Cabinet());
        if (!cabinet)
            return;
        // One reading of the clock serves both dates, so the expiry counts from the very moment
        // given as the purchase. A life of "7" gives seven days later, and a fraction is cut:
        // "1.5" adds one day. An ingredient that isn't perishable gets no expiry date.
        const QDateTime now = QDateTime::currentDateTime();
        Parameters* bag = dialogBag(bound);
        bag->Add(QStringLiteral("Fluid"), m_form.chkFluid->isChecked());
        const int location = m_form.cboLocations->currentIndex();
        // The location goes in just when one is selected; if the bag still has none after the
        // dialog, the item gets 0.
        if (location >= 0)
            bag->Add(QStringLiteral("LocationID"), m_form.cboLocations->itemData(location).toInt());
        bag->Add(QStringLiteral("DatePurchased"), now);
        bag->Add(QStringLiteral("DateExpires"),
                 m_form.chkPerishable->isChecked()
                     ? QVariant(now.addDays(static_cast<qint64>(Vb::Val(m_form.txtLife->text()))))
                     : QVariant());
        bag->Add(QStringLiteral("CustomMeasures"), m_editing.customMeasures());
        bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
        const bool answered = m_panel.raiseForm(QStringLiteral("FormAddToCabinet"), 0);
        if (!guard.alive() || !answered || m_editing.ingredient() != bound)
            return;
        busy = std::make_unique<TargetsBusyPointer>();
        TW3Lib::CabinetItem* item =
            cabinet->Add(bound->ID(), Vb::CDbl(dialogAnswer(*bag, "Cost")),
                         dialogAnswer(*bag, "Quantity"), Vb::CLng(dialogAnswer(*bag, "UnitID")),
                         dialogAnswer(*bag, "DatePurchased"), dialogAnswer(*bag, "DateExpires"),
                         Vb::CLng(bag->valueOr(QStringLiteral("LocationID"), 0)));
        if (!item)
            return;
        // Declared outside the swallowed part, so an answer that can't be converted leaves both
        // values at 0 and the item counts as not weighed.
        Weighing weighing;
        basIngredients::IgnoringErrors([&] { weighing = answeredWeighing(*bag); });
        const auto [weight, actualUnit] = weighing;
        const bool weighed = weight != 0 && actualUnit != 0;
        if (weighed) {
            // Example: an item costing 6 with quantity 3 and weight 250 gives a measure that costs
            // 2 per unit and an actual quantity of 750.
            const double quantity = application->ConvertToDecimal(item->Quantity(), 2);
            // A quantity that reads as none or less gives no cost per unit.
            basIngredients::IgnoringErrors([&] {
                if (quantity > 0)
                    bound->Measures()->Add(item->UnitID(), weight, actualUnit,
                                           item->Cost() / quantity, false);
            });
            item->setActualQuantity(weight * quantity);
            item->setActualUnitID(actualUnit);
        }
        // The cabinet goes first; if it can't be saved, the ingredient with its new measure isn't
        // saved either.
        if (cabinet->Save(0) != 0)
            return;
        // Without a weighing the ingredient has gained nothing since it was saved before the
        // dialog.
        if (weighed)
            bound->Save();
        // The pointer is put back before the guard yields, so the hourglass doesn't stay over it.
        // A false result means the panel must not be used any more.
        busy.reset();
        if (!guard.yield())
            return;
        showAgain();
    });
}

// Removes without asking; a caller that wants a confirmation has to get it first. The panel is
// refreshed just when the cabinet was saved.
void IngredientTargets::RemoveIngredientFromPantry()
{
    Platform::guardCommand("RemoveIngredientFromPantry", "the command ends where it failed", [&] {
        Ingredient* bound = m_editing.ingredient();
        TW3Lib::Application* application = m_panel.library().application();
        auto* cabinet =
            application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
        if (!bound || !cabinet)
            return;
        cabinet->Remove(bound->ID());
        if (cabinet->Save(0) == 0)
            showAgain();
    });
}

// The figures follow what was stored. Edits the user has not saved stay: then only the pantry
// part is shown again.
void IngredientTargets::showAgain()
{
    Ingredient* bound = m_editing.ingredient();
    if (!bound)
        return;
    if (m_editing.isChanged()) {
        // Three places depend on the same answer: the cabinet items of the task pane, the text of
        // the link and the pantry figures. An error here is swallowed, since the command that led
        // here has already stored its data.
        basIngredients::IgnoringErrors([&] {
            const bool inPantry = bound->IsInCabinet();
            IngredientTaskPane::ShowCabinetItems(m_form.expTasks, inPantry);
            m_form.lnkCabinet->setText(m_panel.services().text(inPantry ? 15070 : 15071));
            m_editing.showPantryFigures();
        });
        return;
    }
    m_editing.showIngredientAgain();
}

// ---- Related records ---------------------------------------------------------------------------

void IngredientTargets::OpenRelated(Related kind)
{
    Platform::guardCommand("OpenRelated", "the command ends where it failed", [&] {
        const RelatedRoute route = relatedRoute(kind);
        Parameters* bag = m_panel.OwnParameters();
        const QString listTask = QLatin1String(route.listTask);
        Ingredient* bound = m_editing.ingredient();
        // "n/a" before an ingredient is shown reads as none.
        if (!bound || Vb::Val((m_form.*route.count)->text()) <= 0) {
            bag->Clear();
            if (kind == Related::Recipes)
                bag->Add(QStringLiteral("searchresultssubset"), QString());
            else
                bag->Add(QStringLiteral("ForceRefresh"), noObject());
            emit m_panel.Task(listTask, bag);
            return;
        }
        std::unique_ptr<TW3Lib::Search> search = SearchLists::Run(
            m_panel.library().application(), route.statement, QString::number(bound->ID()));
        if (!search)
            return;
        search->StartSearch(true, true);
        TW3Lib::Results* rows = search->Results();
        if (!rows)
            return;
        const QString idColumn = QLatin1String(route.idColumn);
        // One hit skips the list and opens the record itself. Any other count goes to the list,
        // even 0, which can occur when the label on the form is older than the data; the ids are
        // then an empty text.
        if (rows->Count() == 1) {
            if (const auto row = TW3Lib::ResultRow::at(rows, 1))
                openOne(kind, Vb::CLng(row.value(idColumn)));
            return;
        }
        QStringList ids;
        // The ids are joined with commas for the list panel: hits 4, 9 and 15 become "4,9,15".
        for (auto row = TW3Lib::ResultRow::first(rows); row; row = TW3Lib::ResultRow::next(rows))
            ids << QString::number(Vb::CLng(row.value(idColumn)));
        bag->Clear();
        bag->Add(QStringLiteral("searchresultsids"), ids.join(QLatin1Char(',')));
        // With ids at hand the refresh entry goes to recipes and is true; in the branch without
        // hits it is the other kinds that get one.
        if (kind == Related::Recipes)
            bag->Add(QStringLiteral("ForceRefresh"), true);
        emit m_panel.Task(listTask, bag);
    });
}

void IngredientTargets::openOne(Related kind, qint32 id)
{
    const RelatedRoute route = relatedRoute(kind);
    TW3Lib::Application* application = m_panel.library().application();
    // The record is owned here until a task is known, so the early returns below free it.
    std::unique_ptr<QObject> record(application ? application->GetItem(route.kind, id) : nullptr);
    if (!record)
        return;
    QString task = route.singleTask ? QLatin1String(route.singleTask) : QString();
    // A recipe replaces the task from the table with one for its type; if that comes back empty,
    // nothing opens.
    if (auto* recipe = qobject_cast<TW3Lib::Recipe*>(record.get()))
        task = Panels::basPanels::RecipeTask(recipe->RecipeType());
    if (task.isEmpty())
        return;
    Parameters* bag = m_panel.OwnParameters();
    bag->Clear();
    bag->Add(QLatin1String(route.recordName), QVariant::fromValue<QObject*>(record.get()));
    bag->Add(QStringLiteral("Results"), noObject());
    // The panel that opens keeps the record while it shows it: the bag holds it.
    record.release()->setParent(bag);
    emit m_panel.Task(task, bag);
}

void IngredientTargets::LinkGlossary()
{
    Platform::guardCommand("LinkGlossary", "the command ends where it failed", [&] {
        TW3Lib::Application* application = m_panel.library().application();
        if (!application)
            return;
        // Without the glossary there is nothing to pick from, so a message built from several
        // texts takes the place of the dialog.
        if (!application->IsGlossaryInstalled()) {
            const Panels::PanelServices services = m_panel.services();
            services.tellText(services.text(2582) + QStringLiteral("\n\n  ") + services.text(2583) +
                              QStringLiteral("\n  ") + services.text(2584) +
                              QStringLiteral("\n\n") +
                              services.text(2585, QStringLiteral("Pantrio")));
            return;
        }
        const Platform::LifeGuard guard(&m_panel);
        Parameters* bag = m_panel.OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Criteria"), m_form.txtName->text());
        bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
        const bool answered =
            m_panel.raiseForm(QStringLiteral("FormSelectGlossaryIngredient"), QVariant());
        // The guard is asked first, whether or not the dialog was answered, as the form and the
        // editing object are used below.
        if (!guard.yield() || !answered)
            return;
        // Read after the dialog, since the binding may have changed while it was open. Without an
        // ingredient there is nothing to link and the label says no.
        Ingredient* bound = m_editing.ingredient();
        if (!bound) {
            m_form.lnkGlossary->setText(m_editing.yesNo(false));
            return;
        }
        bound->SetGlossary(Vb::CLng(bag->Item(QStringLiteral("GlossaryID")).Value()));
        m_form.lnkGlossary->setText(m_editing.yesNo(true));
        // The link is set on the ingredient in memory and reaches storage with its next save.
        m_editing.markChanged();
    });
}

void IngredientTargets::showTitleMenu()
{
    Platform::guardCommand("showTitleMenu", "the command ends where it failed", [&] {
        vbalCommandBar* menu = m_panel.services().hostMenu();
        if (!menu)
            return;
        if (CommandBarButton* remove =
                menu->Buttons()->Item(QStringLiteral("popIngredientTitle_Delete"))) {
            Ingredient* bound = m_editing.ingredient();
            // Deleting makes sense just for a stored ingredient, so the item is set anew before
            // the menu is shown.
            remove->setEnabled(bound && bound->ID() > 0);
        }
        // The menu opens flush with the left edge of the title and right under it: a title at y 10
        // with height 20 puts it at y 30.
        Panels::basMenu::ShowPopupAt(&m_panel, menu, m_form.lnkTitle->x(),
                                     m_form.lnkTitle->y() + m_form.lnkTitle->height(),
                                     QStringLiteral("popIngredientTitle"));
    });
}
