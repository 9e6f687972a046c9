#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class vbalGrid;

namespace kvcmctl1 {
class FlatButton;
}

// A page of names the recipe settings offer (property names, link names): a name box, a grid
// of the names and Add, Remove and Remove all. Selecting a row puts its name into the box and
// remembers the row, so Add rewrites it; otherwise Add rewrites the row of exactly that name
// or adds one at the end.
class NameListPage : public QWidget
{
    Q_OBJECT

public:
    // `pageName` names the page, `item` its controls ("Property": txtPropertyName,
    // grdProperties, cmdPropertyAdd …, with the grid's plural given as `items`).
    NameListPage(const QString& pageName, const QString& item, const QString& items, int titleText,
                 QWidget* parent = nullptr);

    // Shows the names of a text joined with ";": pieces are neither trimmed nor dropped.
    void load(const QString& joinedNames, const QString& header);
    QStringList names() const;
    int rowCount() const;

    // Writes `name` into the remembered row, else into the row of exactly that name, else
    // into a new row at the end; then empties the name box.
    void SaveListEntry(const QString& rememberedRow, const QString& name);
    // Removes every selected row, from the last to the first.
    void RemoveSelectedEntries();
    void removeAll();
    void EnableListButtons();
    // Enter in the name box adds the name instead of confirming the window.
    void enterPressed();

    QLineEdit* nameBox() const { return m_name; }
    vbalGrid* grid() const { return m_grid; }
    kvcmctl1::FlatButton* addButton() const { return m_add; }
    kvcmctl1::FlatButton* removeButton() const { return m_remove; }
    kvcmctl1::FlatButton* removeAllButton() const { return m_removeAll; }
    // The row the name box remembers, as decimal text; empty when none.
    QString rememberedRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    kvcmctl1::FlatButton* makeButton(const QString& name, int textId, int top);
    void setupGrid();
    void fillCell(int row, const QString& name, int textFormat);
    void renumberRows();
    void forgetRow();
    void rowSelected(int row);
    void add();

    QLineEdit* m_name;
    vbalGrid* m_grid;
    kvcmctl1::FlatButton* m_add;
    kvcmctl1::FlatButton* m_remove;
    kvcmctl1::FlatButton* m_removeAll;
};
