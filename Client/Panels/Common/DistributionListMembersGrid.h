#pragma once

#include <OrderedLinesGrid.h>

#include <QPointer>

class vbalImageList;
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
class DistributionListMember;
}

class DistributionListEditing;

// The members pane of the distribution list editor: the grid of the list's members in the order
// they were added and the commands that add, edit and remove them through the member dialog
// ("FormAddMember"). Nothing is stored here: the list's save writes the members.
class DistributionListMembersGrid : public Panels::OrderedLinesGrid
{
    Q_OBJECT

public:
    DistributionListMembersGrid(DistributionListEditing& editing, const Controls& controls);

    // The columns "Suspend", "Email", "Name" and "Key" with the check icons, made once.
    void addColumns(Resource::Helper* helper, bool withPictures);
    // One row per member of the bound list, in the collection's order.
    void FillMembers();
    void declareCommands(Panels::ListCommands& commands);
    // The name and address columns share the grid beside the suspend column.
    void arrangeColumns();

    void AddMember();
    // Adds one member unless its address is in the grid already (letter case counts).
    void AddMember(const QString& email, const QString& name, bool suspended);
    void EditMember();
    void RemoveMember();
    void RemoveAll();
    // The first row (from 1) whose address is exactly that, 0 when none.
    int FindMemberRow(const QString& email) const;
    void EnableCommands() override;

    TW3Lib::DistributionListMember* currentMember() const;
    void clearCurrent();

protected:
    void lineSelected(int row) override;
    void addLine() override { AddMember(); }
    void editSelectedLine() override { EditMember(); }
    void removeSelectedLines() override { RemoveMember(); }
    void removeAllLines() override { RemoveAll(); }

private:
    void writeRow(int row, TW3Lib::DistributionListMember& member);
    TW3Lib::DistributionListMember* memberOfRow(int row) const;

    DistributionListEditing& m_editing;
    vbalImageList* m_icons;
    QPointer<TW3Lib::DistributionListMember> m_current;
};
