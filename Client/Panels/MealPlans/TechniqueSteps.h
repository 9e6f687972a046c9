#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class vbalGrid;
namespace Panels {
class ListCommands;
}
namespace kvcmctl1 {
class FlatButton;
}
namespace Resource {
class Helper;
}
namespace TW3Lib {
class TechniqueItem;
}

class TechniqueEditing;

// The steps pane of the technique editor: the grid of the technique's steps in their order,
// each row carrying its step's key, and the commands that add, insert, edit, move and remove
// steps. New and changed step texts come from the step dialog ("FormAddTechnique"); nothing
// is stored here, the technique's save writes the steps.
class TechniqueSteps : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        vbalGrid* grid = nullptr;
        kvcmctl1::FlatButton* add = nullptr;
        kvcmctl1::FlatButton* insert = nullptr;
        kvcmctl1::FlatButton* edit = nullptr;
        kvcmctl1::FlatButton* moveUp = nullptr;
        kvcmctl1::FlatButton* moveDown = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
    };

    TechniqueSteps(TechniqueEditing& editing, const Controls& controls);

    // The columns "Text", "Order" and "Key", made once.
    void addColumns(Resource::Helper* helper);
    // One row per step of the bound technique, in the collection's order.
    void fill();
    // The step commands of the panel's menu.
    void declareCommands(Panels::ListCommands& commands);

    void EditItem(bool isNew, bool insert);
    void MoveUp();
    void MoveDown();
    void RemoveSelected();
    void RemoveAll();
    // The buttons (and the menu entries that follow them) by the grid's state.
    void EnableCommands();

    // The step of the selected row; none without one.
    TW3Lib::TechniqueItem* currentStep() const;
    void clearCurrent();

private:
    void selectionChanged(int row);
    void mouseDown(int button, int x, int y);
    void writeRow(int row, TW3Lib::TechniqueItem& step);
    TW3Lib::TechniqueItem* stepOfRow(int row) const;
    void removeRow(int row);
    void RenumberItems();
    void SortItems();
    // Swaps the selected row's order with its neighbour's, `by` rows away.
    void move(int by);
    int orderOf(int row) const;
    int column(const char* key) const;

    TechniqueEditing& m_editing;
    Controls m_controls;
    QPointer<TW3Lib::TechniqueItem> m_current;
};
