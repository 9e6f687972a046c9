#pragma once
// The panel's files are named apart from the business library's ShoppingList.h.

#include <RecordList.h>

namespace TW3Lib {
class ShoppingList;
}

namespace pnlShopping {

// Every stored shopping list with its category and number of lines, a quick find, and Go To,
// New and Delete under the list. A list opens, or a new one starts, in the shopping list editor
// through the task "TaskShoppingListChange"; the rows follow the saves and deletes made there
// through the list's Results.
class ShoppingList : public Panels::RecordList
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

    // Quick asks the quick reconcile dialog, otherwise the reconcile panel takes the list.
    void ReconcileList(bool quick);
    // The export dialog for the current month.
    void ExportLists();
    // Reads the lists of the current statement anew; no row is chosen after.
    void RunSearch();

    QString searchStatement() const { return m_searchSQL; }
    TW3Lib::ShoppingList* currentList() const;

protected:
    void createContent() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    std::array<qint32, 3> defaultScheme() const override;
    // The busy pointer shows while the list is deleted; a failed delete is said in the status.
    qint32 removeRecord(TW3Lib::MainRecord& record) override;
    void deleteRefused(qint32 status) override;
    QList<QPair<QString, int>> columnWidths(int gridWidth) const override;

private:
    void declareCommands();
    // The statement a first parameter asks for; false leaves the statement as it was.
    void takeStatement(const Parameter& first);

    QString m_searchSQL;
};

} // namespace pnlShopping
