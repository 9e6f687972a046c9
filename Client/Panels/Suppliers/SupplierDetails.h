#pragma once

#include "SupplierDetailsForm.h"
#include "SupplierEditing.h"

#include <DetailsFields.h>
#include <RecordDetails.h>

class ExplorerBarItem;
class SupplierLines;
namespace TW3Lib {
class Ingredient;
class IngredientMeasure;
class Supplier;
} // namespace TW3Lib

// The supplier editor: what a supplier sells (ingredients with aisle, pack and cost), the
// order in which its aisles are walked, its wine-producer details and its address, contact
// and category, the name above the pages. Everything shown is the bound supplier, stored with
// its lines by Done or Save. The list's Results, handed over with the first supplier shown,
// go to every supplier bound later, so that their saves and deletes reach the list.
class SupplierDetails : public Panels::RecordDetails, private SupplierEditing
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)

public:
    explicit SupplierDetails(QWidget* parent = nullptr);
    ~SupplierDetails() override;

    int DataType() const { return 8; }

    // Binds the supplier of a first parameter named "Supplier"; anything else starts a new
    // supplier, a distributor for "Type" 2 and a manufacturer for 3.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // Saves first (a failed save prints nothing) and hands back the supplier to print.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());
    // Raises Form with the arguments, so that a dialog of the panel can ask for another.
    Q_INVOKABLE void EventRaise(const QString& FormName, Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode);
    // Ingredients dropped from the favourites pane become lines of the supplier.
    Q_INVOKABLE void FavoritesAddStarted(int ItemType, bool* Cancel = nullptr);
    Q_INVOKABLE void FavoritesItemAdded(int ItemType, qint32 ItemID);
    Q_INVOKABLE void FavoritesAddEnded(int ItemType);

    // 0 when saved or unchanged, else the status shown. Without `stay` a save raises Done.
    qint32 SaveSupplier(bool stay);
    void CreateSupplierShoppingList();
    // 1 every supplier, 2 the distributors, 3 the manufacturers.
    void ShowSupplierList(int type);
    void ShowSupplierCoupons();
    // The page a task item's tag names: "General", "Ingredients", "Aisles" or "Vintner".
    void ShowSection(const QString& tag);
    void EnableCommands() override;

    const SupplierDetailsForm& form() const { return m_form; }
    SupplierLines& lines() const { return *m_lines; }
    TW3Lib::Supplier* supplier() const override;

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SaveSupplier(stay); }
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;
    void arrangeForSize() override;

private:
    Panels::PanelControl& panel() override { return *this; }
    void markChanged() override { setIsChanged(true); }

    void declareFields();
    void declareWineryFields();
    void connectControls();
    void buildTaskPane();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();
    void leaveFor(const QString& task, Parameters* bag);

    void showSupplier(TW3Lib::Supplier& shown);
    void startNewSupplier(int type);
    void showSaveRefusal(qint32 status);

    void chooseTemplate();
    static TW3Lib::IngredientMeasure* defaultMeasure(TW3Lib::Ingredient& ingredient);

    SupplierDetailsForm m_form;
    SupplierLines* m_lines;
    Panels::DetailsFields<TW3Lib::Supplier> m_fields;
};
