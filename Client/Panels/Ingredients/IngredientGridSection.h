#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class IngredientEditing;
namespace Panels {
class PanelControl;
}
class IngredientDetailsForm;
class Parameters;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class RecordCollectionBase;
}

// What the grid sections of the ingredient panel share: a grid of one collection of the bound
// ingredient, each row keyed by a hidden column; the record of the chosen row as the current
// one; a press that chooses a row and opens the section's popup; removal of the selected rows
// or of all of them. Only the ingredient in memory changes; saving the panel stores it.
class IngredientGridSection : public QObject
{
    Q_OBJECT

public:
    void removeSelected();
    void removeAll();
    // The section's part of the grid commands, buttons and popup items.
    virtual void enableCommands() = 0;
    // The record of the row (none for row 0) becomes the current one.
    void selectRow(int row);

protected:
    // The grid and the controls of a section, and what tells its rows apart.
    struct Layout
    {
        vbalGrid* grid = nullptr;
        QString keyColumn;       // the record's key in its collection
        QString selectionColumn; // a column whose cells show the row's selection
        QString popup;           // the menu file's popup of the grid
        qint32 removeAllQuestion = 0;
        kvcmctl1::FlatButton* edit = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
    };

    IngredientGridSection(IngredientEditing& editing, const IngredientDetailsForm& form,
                          const Layout& layout);

    // The collection the grid shows; none without a bound ingredient.
    virtual TW3Lib::RecordCollectionBase* collection() const = 0;
    // Edits the record of the selected row (a double click on a row while Edit is on).
    virtual void editSelected() = 0;
    // Asks before the rows go; false when the user keeps them.
    virtual bool confirmRemoval(const QList<int>& rows) = 0;
    // Called when a row has become the current one; the section may be gone afterwards.
    virtual void currentChanged() {}

    // The panel's bag emptied for a dialog of the section: the ingredient panel as the caller
    // and, with `fluid`, whether the ingredient is a fluid.
    QPointer<Parameters> dialogBag(bool fluid) const;
    QObject* recordOfRow(int row) const;
    QList<int> selectedRows() const;
    // Enables the popup items by key; an item the menu file lacks is passed over.
    void enablePopupItems(const QList<std::pair<const char*, bool>>& items);

    IngredientEditing& m_editing;
    Panels::PanelControl& m_panel;
    const IngredientDetailsForm& m_form;
    QPointer<QObject> m_current;

private:
    bool gridPressed(int button, int x, int y);
    void removeRows(const QList<int>& rows);

    Layout m_layout;
};
