#pragma once

#include "DialogFrame.h"

class vbalGrid;
class vbalImageList;

namespace pnlShopping {

// The recipes of a shopping list that use the ingredient of a line: one row per parameter of
// the bag, by position. It only shows: OK, Escape and a double click close it with the bag
// emptied and not cancelled; only the close box reports a cancel.
class frmViewRecipes : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmViewRecipes(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    vbalGrid* grid() const { return m_grdRecipes; }

protected:
    void readInputs() override;
    void storeValues() override;
    // Escape closes as OK does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    vbalGrid* m_grdRecipes;
    vbalImageList* m_imglist16;
};

} // namespace pnlShopping
