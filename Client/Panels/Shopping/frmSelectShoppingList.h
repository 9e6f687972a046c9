#pragma once

#include "DialogFrame.h"

#include <memory>

class vbalGrid;
namespace TW3Lib {
class Search;
}

namespace pnlShopping {

// Lists the stored shopping lists by name, read anew at every opening, and answers the chosen
// one's id as "ShoppingListID"; OK or a double click without a chosen list ends as cancelled
// with the bag emptied.
class frmSelectShoppingList : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmSelectShoppingList(QWidget* parent = nullptr);
    ~frmSelectShoppingList() override;

    bool IsCacheable() const { return false; }
    vbalGrid* grid() const { return m_grdList; }

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void searchStarted(qint32 rows);
    void listFound(qint32 position);

    vbalGrid* m_grdList;
    std::unique_ptr<TW3Lib::Search> m_lists;
};

} // namespace pnlShopping
