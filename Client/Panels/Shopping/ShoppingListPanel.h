#pragma once
// The panel's files are named apart from the business library's ShoppingList.h.

#include <ListPanel.h>

namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class ShoppingList;
}

namespace pnlShopping {

// Every stored shopping list with its category and number of lines, a quick find, and Go To,
// New and Delete under the list. A list opens, or a new one starts, in the shopping list editor
// through the task "TaskShoppingListChange"; the rows follow the saves and deletes made there
// through the list's Results.
class ShoppingList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)

public:
    explicit ShoppingList(QWidget* parent = nullptr);
    ~ShoppingList() override;

    int DataType() const { return 32; }
    bool IsExportable() const { return true; }
    // A first parameter "Favorites" lists the favourite lists (or the others), one named
    // "SearchResultsIDs" the lists of those ids; a bag without parameters keeps the rows. The
    // list searches when it has no rows or "ForceRefresh" is true.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;

    void GoTo();
    void NewList();
    void DeleteList();
    // Quick asks the quick reconcile dialog, otherwise the reconcile panel takes the list.
    void ReconcileList(bool quick);
    // The export dialog for the current month.
    void ExportLists();
    // Reads the lists of the current statement anew; no row is chosen after.
    void RunSearch();

    QString searchStatement() const { return m_searchSQL; }
    TW3Lib::ShoppingList* currentList() const;
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    void createContent() override;
    void enableCommands() override;
    void rowActivated(int row) override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    std::array<qint32, 3> defaultScheme() const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void declareCommands();
    void layOutList();
    void chooseRowAfterDelete(int deletedRow);
    // The statement a first parameter asks for; false leaves the statement as it was.
    void takeStatement(const Parameter& first);

    kvcmctl1::FlatButton* m_cmdGoTo;
    kvcmctl1::FlatButton* m_cmdNew;
    kvcmctl1::FlatButton* m_cmdDelete;
    QString m_searchSQL;
};

} // namespace pnlShopping
