#pragma once

#include "DialogFrame.h"

class QCheckBox;
class vbalGrid;

// Picks ingredients of the catalogue as quick alternatives, from the whole list or from the
// ingredients of the editor's category ("Category"). OK leaves one entry per selected row of
// the list on show, top to bottom, named by the ingredient and holding its id; nothing
// selected counts as a cancel.
class frmSelectAlternative : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmSelectAlternative(QWidget* parent = nullptr);

    QCheckBox* categoryBox() const { return m_chkCategory; }
    vbalGrid* fullList() const { return m_grdIngredients; }
    vbalGrid* categoryList() const { return m_grdFilter; }
    // The list on show: the category's while the box is ticked.
    vbalGrid* shownList() const;

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    vbalGrid* makeList(const char* name);
    void fillLists();
    void categoryToggled(bool sameCategory);

    QCheckBox* m_chkCategory;
    vbalGrid* m_grdIngredients;
    vbalGrid* m_grdFilter;
};
