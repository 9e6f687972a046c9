#pragma once

#include <ListPanel.h>

class QCheckBox;
class QLabel;
namespace kvcmctl1 {
class FlatButton;
}
namespace pnlCabinet {
class CabinetEntryStrip;
}
namespace TW3Lib {
class Cabinet;
class CabinetItem;
} // namespace TW3Lib

// The pantry: one row per pantry item with its amount, place, dates and cost, marked when it
// is low, on a shopping list or expiring, and the total cost of the rows shown. The views (all
// items, the expired ones, those that expire by tomorrow) are the list's filters; the list
// types and a storage location of the task pane narrow the rows shown. The rows follow every
// pantry save through the change feed. Items are added and changed through the stock dialog,
// or, with "Show the entry form" ticked, in the entry strip under the list.
class CabinetList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // twIngredientType as a set of bits: drinks 1, meals 2, both 3.
    enum ListType { Drinks = 1, Meals = 2, AllTypes = 3 };

    explicit CabinetList(QWidget* parent = nullptr);
    ~CabinetList() override;

    bool IsExportable() const { return false; }
    bool IsPrintable() const { return results() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    // The pantry itself, which prints its report.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;

    // The rows of the chosen ingredient types (ListType) and the total of what shows.
    void ApplyListType(int listType);
    // Only the rows stored in a location (by its name); an empty name shows every row again.
    void ShowLocation(const QString& name);

    // The commands of the buttons, menus and tasks.
    void GoTo();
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
    int listType() const { return m_listType; }
    double shownTotal() const { return m_total; }
    QLabel* totalLabel() const { return m_lblTotal; }
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }
    QCheckBox* formCheck() const { return m_chkForm; }
    pnlCabinet::CabinetEntryStrip* entryStrip() const { return m_strip; }

protected:
    void loadSettings() override;
    void saveSettings() override;
    void contentCreating() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    QString rowFilter() const override;
    void listEnded() override;
    void rowAdded(qint32 id) override;
    void rowChanged(qint32 id) override;
    void rowRemoved(qint32 id) override;
    void selectionChanged(int row) override;
    void rowActivated(int row) override;
    void enableCommands() override;
    std::array<qint32, 3> defaultScheme() const override;
    void createContent() override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void declareCommands();
    void placeControls();
    void layOutList();
    void updateTotal();
    // The storage locations that hold stock, one item each, read in one query.
    void fillLocationBar();
    TW3Lib::Cabinet* cabinet() const;
    qint32 selectedIngredientId() const;
    // The panel's bag for the stock entry, on top of what an edit put there.
    void prepareStockBag(int recordMode);
    // Asks the stock dialog with the panel's bag; true when it answered.
    bool askStock(int recordMode);
    // The entry strip takes the stock in place of the dialog while the form is shown.
    bool entersInStrip() const;
    bool stripBusy() const;
    void showForm(bool shown);
    void stripAnswered();
    // The answer in the bag, for a new item or the item of an ingredient.
    void storeNewAnswer();
    void storeEditAnswer(qint32 ingredientId);
    // Writes the dialog's answer into the item and saves the pantry; a failure is told and the
    // item read again, so that the screen shows what is stored.
    bool storeAnswer(TW3Lib::CabinetItem& item, bool isNew);
    void tellSaveFailed(TW3Lib::CabinetItem* item);

    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    kvcmctl1::FlatButton* m_cmdNew = nullptr;
    kvcmctl1::FlatButton* m_cmdEdit = nullptr;
    kvcmctl1::FlatButton* m_cmdDelete = nullptr;
    QLabel* m_lblTotal = nullptr;
    QCheckBox* m_chkForm = nullptr;
    pnlCabinet::CabinetEntryStrip* m_strip = nullptr;
    // The ingredient whose item the strip edits; 0 while it adds one.
    qint32 m_stripIngredientId = 0;
    bool m_showForm = false;
    int m_listType = AllTypes;
    QString m_location;
    double m_total = 0;
};
