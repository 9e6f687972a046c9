#pragma once

#include <OrderedLinesGrid.h>

#include <QPointer>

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

// The steps pane of the technique editor: the ordered grid of the technique's steps and the
// commands that add, insert, edit, move and remove steps. New and changed step texts come from the
// step dialog ("FormAddTechnique"); nothing is stored here, the technique's save writes the steps.
class TechniqueSteps : public Panels::OrderedLinesGrid
{
    Q_OBJECT

public:
    TechniqueSteps(TechniqueEditing& editing, const Controls& controls);

    // The columns "Text", "Order" and "Key", made once.
    void addColumns(Resource::Helper* helper);
    // One row per step of the bound technique, in the collection's order.
    void fill();
    // The step commands of the panel's menu.
    void declareCommands(Panels::ListCommands& commands);

    void EditItem(bool isNew, bool insert);
    void RemoveSelected();
    void RemoveAll();
    void EnableCommands() override;

    // The step of the selected row; none without one.
    TW3Lib::TechniqueItem* currentStep() const;
    void clearCurrent();

protected:
    void lineSelected(int row) override;
    void addLine() override { EditItem(true, false); }
    void insertLine() override { EditItem(true, true); }
    void editSelectedLine() override { EditItem(false, false); }
    void removeSelectedLines() override { RemoveSelected(); }
    void removeAllLines() override { RemoveAll(); }
    void linesChanged() override;
    void lineNumbered(int row, int order) override;

private:
    void writeRow(int row, TW3Lib::TechniqueItem& step);
    TW3Lib::TechniqueItem* stepOfRow(int row) const;
    void removeRow(int row);

    TechniqueEditing& m_editing;
    QPointer<TW3Lib::TechniqueItem> m_current;
};
