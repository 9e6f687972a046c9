#pragma once

#include "DialogFrame.h"

#include <memory>

class vbalGrid;
class vbalImageList;
namespace TW3Lib {
class Search;
}

namespace pnlCookbooks {

// The stored meal plans by name, favourites marked by their icon. OK hands back one "Favorite"
// entry (the meal plan, owned by the bag) per selected row; no selection counts as a cancel.
class frmSelectMealPlan : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmSelectMealPlan(QWidget* parent = nullptr);
    ~frmSelectMealPlan() override;

    bool IsCacheable() const { return false; }
    vbalGrid* grid() const { return m_grid; }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void planFound(qint32 position);
    void loadIcons();

    vbalGrid* m_grid;
    vbalImageList* m_icons;
    std::unique_ptr<TW3Lib::Search> m_search;
};

} // namespace pnlCookbooks
