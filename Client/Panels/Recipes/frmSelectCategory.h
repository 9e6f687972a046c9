#pragma once

#include "RecipeItemDialog.h"

class vbalGrid;

// The additional categories of a record: the categories of the caller's kind ("Caller": 14
// recipe, 61 meal plan, 2 sales menu, 12 ingredient) except its main "Category", with those of
// "Categories" (ids joined by ",") selected. Select leaves the chosen "Categories" and their
// "Names" (joined by ", ") in the bag; selecting nothing counts as a cancel.
class frmSelectCategory : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmSelectCategory(QWidget* parent = nullptr);

    vbalGrid* grid() const { return m_grid; }
    // The category types offered to a caller; none for an unknown caller.
    static QList<qint32> typesOffered(qint32 caller);

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillGrid(qint32 caller, const QVariant& mainCategory, const QStringList& chosen);

    vbalGrid* m_grid;
};
