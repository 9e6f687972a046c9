// The supplier editor's commands: saving, printing, the shopping list, the lists it leaves
// for, favourite ingredients, the category typed, the template and the web site (new, delete
// and save as are the kit's).
#include "SupplierDetails.h"

#include "SupplierLines.h"

#include <Application.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <ShellOpen.h>
#include <ShoppingList.h>
#include <Supplier.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <TemplateChooser.h>
#include <TypeAheadCombo.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QLineEdit>
#include <QPointer>
#include <QUrl>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Supplier;

namespace {

constexpr qint32 kSupplierNotSaved = -100002;
constexpr qint32 kSupplierNoName = -70;
constexpr qint32 kSupplierCategoryKind = 6;
constexpr int kFavouriteIngredient = 12;

} // namespace

qint32 SupplierDetails::SaveSupplier(bool stay)
{
    Panels::DetailsPanel::SaveSteps steps;
    steps.bound = [this] { return supplier() != nullptr; };
    steps.showAgain = [this] { showSupplier(*supplier()); };
    steps.check = [this] { return m_fields.check(); };
    steps.store = [this] {
        m_fields.write(*supplier());
        return supplier()->Save();
    };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.saved = [this] {
        m_form.chrome.lnkTitle->setText(supplier()->Name());
        EnableCommands();
    };
    steps.notSaved = kSupplierNotSaved;
    return saveEdits(stay, steps);
}

void SupplierDetails::showSaveRefusal(qint32 status)
{
    if (status == kSupplierNoName)
        services().tell(11051, MessageRequest::Icon::Information);
    else
        services().tell(11089, MessageRequest::Icon::Warning);
}

// A failed save prints nothing: the print would not show what the panel shows.
QObject* SupplierDetails::PrintTo(const QVariant&)
{
    QObject* printed = nullptr;
    Platform::guardCommand("printing the supplier", "nothing is printed", [&] {
        const Platform::LifeGuard guard(this);
        if (m_form.txtTemplate->text().trimmed().isEmpty()) {
            if (services().ask(7289, MessageRequest::Buttons::YesNo) != MessageAnswer::Yes ||
                !guard.alive())
                return;
            chooseTemplate();
            if (!guard.alive())
                return;
        }
        const QString chosen = m_form.txtTemplate->text().trimmed();
        if (chosen.isEmpty()) {
            services().tell(7105, MessageRequest::Icon::Information);
            return;
        }
        if (SaveSupplier(true) != 0 || !guard.alive() || !supplier())
            return;
        supplier()->setTemplate(chosen);
        printed = supplier();
        emit Info(Panels::twPrinted);
    });
    return printed;
}

void SupplierDetails::EventRaise(const QString& FormName, Parameters* Parameters, bool* Cancel,
                                 QVariant* RecordMode)
{
    bool cancelled = true;
    QVariant mode = RecordMode ? *RecordMode : QVariant();
    emit Form(FormName, Parameters, &cancelled, &mode);
    if (Cancel)
        *Cancel = cancelled;
    if (RecordMode)
        *RecordMode = mode;
}

void SupplierDetails::CreateSupplierShoppingList()
{
    const Platform::LifeGuard guard(this);
    if (!supplier() || supplier()->ID() <= 0) {
        services().tell(11109, MessageRequest::Icon::Information);
        return;
    }
    if (hasChanged()) {
        if (services().ask(11106, MessageRequest::Buttons::YesNo) != MessageAnswer::Yes ||
            !guard.alive())
            return;
        if (SaveSupplier(true) != 0 || !guard.alive())
            return;
    }
    TW3Lib::SupplierIngredients* lines = supplier() ? supplier()->Ingredients() : nullptr;
    if (!lines || lines->Count() == 0) {
        services().tell(11107, MessageRequest::Icon::Information);
        return;
    }
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("DefaultName"), supplier()->Name());
    const QPointer<Supplier> shown(supplier());
    if (!raiseForm(QStringLiteral("FormCreateShoppingList")) || !guard.alive() || !shown)
        return;
    const Panels::basPanels::BusyPointer busy;
    std::unique_ptr<TW3Lib::ShoppingList> list(shown->CreateShoppingList(
        Vb::CStr(bag->valueOr(QStringLiteral("Name"))), bag->valueOr(QStringLiteral("Date"))));
    if (!guard.alive())
        return;
    if (!list)
        services().tell(8133, MessageRequest::Icon::Warning);
    else
        emit Stat(services().text(8132), 0);
}

// Leaving the supplier offers its unsaved changes for saving first.
void SupplierDetails::leaveFor(const QString& task, Parameters* bag)
{
    const Platform::LifeGuard guard(this);
    if (hasChanged() && (!offerSave(7103) || !guard.alive()))
        return;
    emit Task(task, bag);
}

void SupplierDetails::ShowSupplierList(int type)
{
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Type"), type);
    leaveFor(QStringLiteral("TaskSupplierList"), bag);
}

void SupplierDetails::ShowSupplierCoupons()
{
    if (!supplier())
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(supplier()));
    bag->Add(QStringLiteral("Previous"), QStringLiteral("pnlSuppliers_SupplierDetails"));
    leaveFor(QStringLiteral("TaskCouponList"), bag);
}

// ---- Favourite ingredients --------------------------------------------------------------------

void SupplierDetails::FavoritesAddStarted(int ItemType, bool* Cancel)
{
    m_droppedIngredients.clear();
    const bool refused = ItemType != kFavouriteIngredient || !supplier();
    if (Cancel)
        *Cancel = refused;
}

void SupplierDetails::FavoritesItemAdded(int ItemType, qint32 ItemID)
{
    if (ItemType == kFavouriteIngredient && ItemID > 0)
        m_droppedIngredients << ItemID;
}

// Each ingredient comes with its default measure (else its first), one of it at its cost; one
// without measures has no unit and costs nothing.
void SupplierDetails::FavoritesAddEnded(int ItemType)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::SupplierIngredients* lines = supplier() ? supplier()->Ingredients() : nullptr;
    if (ItemType != kFavouriteIngredient || !application || !lines)
        return;
    const QList<qint32> ids = m_droppedIngredients;
    m_droppedIngredients.clear();
    bool added = false;
    for (qint32 id : ids) {
        if (lines->ItemByIngredientID(id))
            continue;
        std::unique_ptr<TW3Lib::Ingredient> ingredient(qobject_cast<TW3Lib::Ingredient*>(
            application->GetItem(TW3Lib::twItemType::Ingredient, id)));
        if (!ingredient)
            continue;
        TW3Lib::IngredientMeasures* measures = ingredient->Measures();
        TW3Lib::IngredientMeasure* chosen = nullptr;
        for (int index = 1; measures && index <= measures->Count() && !chosen; ++index) {
            auto* measure = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(index));
            if (measure && measure->IsDefault())
                chosen = measure;
        }
        if (!chosen && measures && measures->Count() > 0)
            chosen = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(1));
        const qint32 unitId = chosen ? chosen->UnitID() : 0;
        const double cost = chosen ? chosen->Cost() : 0.0;
        if (lines->Add(id, ingredient->AisleID(), cost, 1, unitId))
            added = true;
    }
    if (added) {
        m_lines->fill();
        setIsChanged(true);
        EnableCommands();
    }
    emit Stat(services().text(8154), 0);
}

// ---- The category, the template and the web site -----------------------------------------------

bool SupplierDetails::validateCategory()
{
    TypeAheadCombo* box = m_form.cboCategories;
    const QString typed = box->currentText().trimmed();
    if (typed.isEmpty() || box->shownIndex() >= 0)
        return true;
    const int exact = box->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) {
        box->setCurrentIndex(exact);
        return true;
    }
    return addTypedCategory(box, typed, kSupplierCategoryKind, m_form.cmdRemoveCategory);
}

void SupplierDetails::chooseTemplate()
{
    Platform::guardCommand("choosing a supplier template", "the template stays as it was", [&] {
        const Panels::TemplateChooser chooser{services().text(11082),
                                              QStringLiteral("Microsoft Word Templates (*.dot)"),
                                              QStringLiteral("*.dot")};
        if (chooser.choose(this, m_form.txtTemplate, m_templateFolder))
            setIsChanged(true);
    });
}

// Only web and mail addresses are opened.
void SupplierDetails::openWebSite()
{
    kvcmnfnc::ShellOpen::openAddress(QUrl(m_form.txtSite->text().trimmed()));
}
