#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class vbalGrid;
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

// The members pane of the distribution list editor: the grid of the list's members in their
// order, each row carrying its member's key, and the commands that add, edit and remove them
// through the member dialog ("FormAddMember"). Nothing is stored here: the list's save writes
// the members.
class DistributionListMembersGrid : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        vbalGrid* grid = nullptr;
        kvcmctl1::FlatButton* add = nullptr;
        kvcmctl1::FlatButton* edit = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
    };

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
    void EnableCommands();

    TW3Lib::DistributionListMember* currentMember() const;
    void clearCurrent();

private:
    void selectionChanged(int row);
    void mouseDown(int button, int x, int y);
    void writeRow(int row, TW3Lib::DistributionListMember& member);
    TW3Lib::DistributionListMember* memberOfRow(int row) const;
    int column(const char* key) const;
    int rowOfKey(const QString& key) const;

    DistributionListEditing& m_editing;
    Controls m_controls;
    vbalImageList* m_icons;
    QPointer<TW3Lib::DistributionListMember> m_current;
};
