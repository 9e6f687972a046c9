#pragma once

#include "PantryList.h"

#include <memory>

class QLabel;
namespace pnlCabinet {
class CabinetEntryStrip;
}
namespace TW3Lib {
class Cabinet;
class CabinetItem;
class Report;
} // namespace TW3Lib

// The pantry: one row per pantry item with its amount, place, dates and cost, marked when it
// is low, on a shopping list or expiring, and the total cost of the rows shown. The views (all
// items, the expired ones, those that expire by tomorrow) are the list's filters; the list
// types and a storage location of the task pane narrow the rows shown. The rows follow every
// pantry save through the change feed. Items are added and changed through the stock dialog,
// or, with "Show the entry form" ticked, in the entry strip under the list.
class CabinetList : public PantryList
{
    Q_OBJECT

public:
    explicit CabinetList(QWidget* parent = nullptr);
    ~CabinetList() override;

    // The pantry itself, which prints its report; the stock history report while the history
    // task has the host preview it.
    Q_INVOKABLE void PrintTo(QObject** printObject);

    // Only the rows stored in a location (by its name); an empty name shows every row again.
    void ShowLocation(const QString& name) { ShowPlace(name); }

    // The commands of the buttons, menus and tasks.
    void GoTo() override;
    void NewItem();
    void EditItem();
    void DeleteItem();
    void RemoveAllItems();
    void AddInventoryLevels();
    void AddToShoppingList();
    void CreateShoppingList();
    void ShowHistory();

    // The pantry item of the selected row; nullptr when none.
    TW3Lib::CabinetItem* currentItem() const;
    double shownTotal() const { return m_total; }
    QLabel* totalLabel() const { return m_lblTotal; }
    pnlCabinet::CabinetEntryStrip* entryStrip() const;

protected:
    void contentCreating() override;
    void rowAdded(qint32 id) override;
    void rowChanged(qint32 id) override;
    void rowRemoved(qint32 id) override;
    void newEntry() override { NewItem(); }
    void editEntry() override { EditItem(); }
    void deleteEntry() override { DeleteItem(); }
    void stripAnswered() override;
    void showSelectedInStrip() override;
    void rowSelected(int row) override;
    // The total of what shows follows every narrowing.
    void rowsNarrowed() override { updateTotal(); }
    bool rowChosen() const override;
    std::vector<std::pair<const char*, bool>> menuStates(bool selected) const override;
    // The shopping list made from the pantry and the leftovers wizard.
    std::vector<Panels::ListTaskBar> ownTaskBars() override;

private:
    void declareCommands();
    void placeTotal();
    void updateTotal();
    TW3Lib::Cabinet* cabinet() const;
    qint32 selectedIngredientId() const;
    // The panel's bag for the stock entry, on top of what an edit put there.
    void prepareStockBag(int recordMode);
    // Asks the stock dialog with the panel's bag; true when it answered.
    bool askStock(int recordMode);
    // The answer in the bag, for a new item or the item of an ingredient.
    void storeNewAnswer();
    void storeEditAnswer(qint32 ingredientId);
    // Writes the dialog's answer into the item and saves the pantry; a failure is told and the
    // item read again, so that the screen shows what is stored.
    bool storeAnswer(TW3Lib::CabinetItem& item, bool isNew);
    void tellSaveFailed(TW3Lib::CabinetItem* item);
    // The optional location advisor, after a stock save, when the item lies elsewhere than its
    // ingredient's own storage location.
    void adviseLocation(qint32 ingredientId);
    // The shipped stock history report for one ingredient, previewed by the host.
    void previewHistory(qint32 ingredientId);

    QLabel* m_lblTotal = nullptr;
    // The ingredient whose item the strip edits; 0 while it adds one.
    qint32 m_stripIngredientId = 0;
    std::unique_ptr<TW3Lib::Report> m_historyReport;
    bool m_printingHistory = false;
    double m_total = 0;
};
