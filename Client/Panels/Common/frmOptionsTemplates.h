#pragma once

#include "CommonDialogFrame.h"

class TabControl;
class vbalGrid;

namespace Resource {
class Helper;
}

namespace kvcmctl1 {
class FlatButton;
}

// The default print template of each kind of printable record: one file per kind, or none.
// Nothing is stored before OK, and OK stores all nine kinds.
class frmOptionsTemplates : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    static constexpr int kRows = 9;

    explicit frmOptionsTemplates(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    vbalGrid* grid() const { return m_grid; }
    kvcmctl1::FlatButton* addButton() const { return m_add; }
    kvcmctl1::FlatButton* removeButton() const { return m_remove; }
    kvcmctl1::FlatButton* removeAllButton() const { return m_removeAll; }
    QString templateOf(int row) const;
    // Rows count from 0 here (the grid counts from 1). The record kind (twItemType) of a row.
    static int kindOf(int row);

protected:
    void readInputs() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutPage(QWidget* page);
    void fillRows(Resource::Helper* helper);
    int selectedRow() const;
    void setTemplate(int row, const QString& path);
    void addTemplate();
    void removeTemplate();
    void removeAllTemplates();
    void updateButtons();

    TabControl* m_tabs;
    QWidget* m_page;
    vbalGrid* m_grid;
    kvcmctl1::FlatButton* m_add;
    kvcmctl1::FlatButton* m_remove;
    kvcmctl1::FlatButton* m_removeAll;
};
