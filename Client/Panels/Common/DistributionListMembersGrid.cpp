/*
 * Keeps the members grid, its buttons and its popup menu in step with the members of the bound
 * list. The Key column ties each row to its member, so rows are matched by key and not by
 * position. Selecting a row sets m_current, on which editing and removing act. A command changes
 * the list's members first, then the rows it touched, and then calls markChanged; nothing is saved
 * here. The list is fetched from DistributionListEditing when needed, because the panel can bind
 * another one.
 */
#include "DistributionListMembersGrid.h"

#include "DistributionListEditing.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <DistributionList.h>
#include <DistributionListMember.h>
#include <DistributionListMembers.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <PanelControl.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <basMenu.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

using Platform::MessageAnswer;

namespace {

constexpr int kMemberTextFlags = 32804;
constexpr int kMemberIconFlags = 262176;
constexpr int kSuspendColumnWidth = 19;
constexpr qint32 kEmailHeader = 5524;
constexpr qint32 kMemberNameHeader = 4273;
constexpr qint32 kDuplicateMemberText = 5516;
constexpr qint32 kRemoveMemberQuestion = 5508;
constexpr qint32 kRemoveAllMembersQuestion = 5509;
const QString kMemberForm = QStringLiteral("FormAddMember");

struct MemberIcon
{
    const char* key;
    qint32 picture;
};
constexpr MemberIcon kMemberIcons[] = {
    {"checkboxoff", 108}, {"checkboxon", 107}, {"checkboxhdr", 106}};

// Redraw stays off for the life of the guard.
class MemberGridRedrawOff
{
public:
    // The destructor switches redraw on whatever it was before, so early returns are covered, but
    // guards must not be nested: the inner one would end the quiet period of the outer.
    explicit MemberGridRedrawOff(vbalGrid* grid) : m_grid(grid) { m_grid->setRedraw(false); }
    ~MemberGridRedrawOff() { m_grid->setRedraw(true); }
    MemberGridRedrawOff(const MemberGridRedrawOff&) = delete;
    MemberGridRedrawOff& operator=(const MemberGridRedrawOff&) = delete;

private:
    vbalGrid* m_grid;
};

} // namespace

// Both this object and its image list are children of the grid and go with it. The panel behind
// m_editing is still under construction here, so the reference is only stored; the handlers use it
// later.
DistributionListMembersGrid::DistributionListMembersGrid(DistributionListEditing& editing,
                                                         const Controls& controls)
    : QObject(controls.grid), m_editing(editing), m_controls(controls),
      m_icons(new vbalImageList(controls.grid))
{
    m_icons->setImageWidth(16);
    m_icons->setImageHeight(16);
    vbalGrid* grid = m_controls.grid;
    connect(grid, &vbalGrid::SelectionChange, this,
            [this](int row, int) { selectionChanged(row); });
    connect(grid, &vbalGrid::DblClick, this, [this](int, int) { EditMember(); });
    connect(grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { mouseDown(button, x, y); });
    // The header of the suspend column carries the check-box picture.
    connect(grid, &vbalGrid::HeaderDraw, this, [this](QPainter* painter) {
        const int position = m_icons->ItemIndex(QStringLiteral("checkboxhdr"));
        if (painter && position > 0)
            m_icons->DrawImage(position, painter, 3, 1);
    });
    // A lambda is needed because AddMember is overloaded and its plain address would be ambiguous;
    // the other three commands have one form each.
    connect(m_controls.add, &kvcmctl1::FlatButton::Click, this, [this] { AddMember(); });
    connect(m_controls.edit, &kvcmctl1::FlatButton::Click, this,
            &DistributionListMembersGrid::EditMember);
    connect(m_controls.remove, &kvcmctl1::FlatButton::Click, this,
            &DistributionListMembersGrid::RemoveMember);
    connect(m_controls.removeAll, &kvcmctl1::FlatButton::Click, this,
            &DistributionListMembersGrid::RemoveAll);
}

TW3Lib::DistributionListMember* DistributionListMembersGrid::currentMember() const
{
    return m_current.data();
}

void DistributionListMembersGrid::clearCurrent()
{
    m_current = nullptr;
}

void DistributionListMembersGrid::addColumns(Resource::Helper* helper, bool withPictures)
{
    if (helper && withPictures) {
        // Each picture loads in a guarded step of its own, so a failure concerns that picture
        // alone.
        for (const MemberIcon& icon : kMemberIcons) {
            Platform::guardLoadStep("load a member check icon", "the mark shows without it", [&] {
                m_icons->AddFromHandle(helper->LoadPictureFromDLL(icon.picture, 1), 1,
                                       QLatin1String(icon.key));
            });
        }
    }
    vbalGrid* grid = m_controls.grid;
    const MemberGridRedrawOff off(grid);
    // Clear(true) belongs to the setting up of columns. FillMembers calls Clear() without the
    // argument and goes on using the columns added here.
    grid->Clear(true);
    grid->setImageList(m_icons);
    grid->AddColumn(QStringLiteral("Suspend"), QString(), 0, -1, kSuspendColumnWidth);
    grid->AddColumn(QStringLiteral("Email"), helper ? helper->Translate(kEmailHeader) : QString());
    grid->AddColumn(QStringLiteral("Name"),
                    helper ? helper->Translate(kMemberNameHeader) : QString());
    // Holds the member's key, which memberOfRow and rowOfKey read to get from row to member and
    // back.
    grid->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
}

int DistributionListMembersGrid::column(const char* key) const
{
    return m_controls.grid->ColumnIndex(QLatin1String(key));
}

void DistributionListMembersGrid::arrangeColumns()
{
    vbalGrid* grid = m_controls.grid;
    // A grid 445 wide gives half = 222, so Email gets 222 and Name 185. The 38 left over hold the
    // suspend column of 19 and some spare room. Neither text column falls below 40.
    const int half = grid->width() / 2;
    grid->setColumnWidth(column("Email"), qMax(40, half));
    grid->setColumnWidth(column("Name"), qMax(40, half - 37));
}

void DistributionListMembersGrid::FillMembers()
{
    vbalGrid* grid = m_controls.grid;
    const MemberGridRedrawOff off(grid);
    // Emptied before the list is tested, so having no list leaves an empty grid and not the rows
    // of the list before.
    grid->Clear();
    TW3Lib::DistributionList* list = m_editing.distributionList();
    TW3Lib::DistributionListMembers* members = list ? list->Members() : nullptr;
    if (!members)
        return;
    for (TW3Lib::DistributionListMember* member : *members) {
        // Members marked for deletion stay in the collection but get no row, so a row number is no
        // index into the members.
        if (member && !member->ToDelete())
            writeRow(grid->AddRow(), *member);
    }
}

void DistributionListMembersGrid::writeRow(int row, TW3Lib::DistributionListMember& member)
{
    vbalGrid* grid = m_controls.grid;
    // ItemIndex counts from 1 while the cell takes a picture number from 0: position 1 becomes 0,
    // and a picture that was not loaded becomes -1.
    const int icon = m_icons->ItemIndex(member.IsSuspended() ? QStringLiteral("checkboxon")
                                                             : QStringLiteral("checkboxoff"));
    grid->CellDetails(row, column("Suspend"), QVariant(), kMemberIconFlags,
                      icon > 0 ? icon - 1 : -1);
    grid->CellDetails(row, column("Email"), member.EMail(), kMemberTextFlags);
    grid->CellDetails(row, column("Name"), member.Name(), kMemberTextFlags);
    grid->setCellText(row, column("Key"), member.Key());
}

TW3Lib::DistributionListMember* DistributionListMembersGrid::memberOfRow(int row) const
{
    TW3Lib::DistributionList* list = m_editing.distributionList();
    TW3Lib::DistributionListMembers* members = list ? list->Members() : nullptr;
    // Rows count from 1, so 0 and below mean no row, and a number past the last row is refused
    // before the cell is read.
    if (!members || row <= 0 || row > m_controls.grid->Rows())
        return nullptr;
    return members->item(m_controls.grid->CellText(row, column("Key")).toString());
}

int DistributionListMembersGrid::rowOfKey(const QString& key) const
{
    // Answers 0 when no row has the key, which cannot be mistaken for a row; callers test for a
    // result above 0.
    for (int row = 1; row <= m_controls.grid->Rows(); ++row) {
        if (m_controls.grid->CellText(row, column("Key")).toString() == key)
            return row;
    }
    return 0;
}

int DistributionListMembersGrid::FindMemberRow(const QString& email) const
{
    // Compares exactly, so "Ann" and "ann" count as different. Only the rows shown are searched,
    // hence a member marked for deletion is not found.
    for (int row = 1; row <= m_controls.grid->Rows(); ++row) {
        if (m_controls.grid->CellText(row, column("Email")).toString() == email)
            return row;
    }
    return 0;
}

void DistributionListMembersGrid::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popDistributionListMember_Edit"), [this] { EditMember(); });
    commands.add(QStringLiteral("popDistributionListMember_Add"), [this] { AddMember(); });
    commands.add(QStringLiteral("popDistributionListMember_Delete"), [this] { RemoveMember(); });
}

// ---- Selection and the mouse -----------------------------------------------------------------

void DistributionListMembersGrid::selectionChanged(int row)
{
    // With no row or no list bound the current member is dropped, which also switches Edit and
    // Remove off in the call below.
    m_current = row > 0 && m_editing.distributionList() ? memberOfRow(row) : nullptr;
    EnableCommands();
}

// A click selects the row under it first, so the member menu acts on that row.
void DistributionListMembersGrid::mouseDown(int button, int x, int y)
{
    vbalGrid* grid = m_controls.grid;
    int row = 0;
    int col = 0;
    grid->CellFromPoint(x, y, row, col);
    // A click that hits no row leaves the selection alone and only brings the commands up to date.
    if (row <= 0) {
        EnableCommands();
    } else {
        grid->setSelectedRow(row);
        // Called directly so that m_current and the menu entries are right before the popup opens,
        // whether or not setSelectedRow raises SelectionChange, as when the row was selected
        // already.
        selectionChanged(row);
    }
    if (button == Qt::RightButton)
        Panels::basMenu::ShowPopupAt(grid, m_editing.panel().services().hostMenu(), x, y,
                                     QStringLiteral("popDistributionListMember"));
}

// ---- Commands ------------------------------------------------------------------------------

void DistributionListMembersGrid::AddMember()
{
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    // The bag belongs to the panel and EditMember uses it too, so values left from an earlier form
    // are cleared before this one opens.
    bag->Clear();
    // The panel may be gone by the time the form closes, and this object and the bag with it;
    // hence the test before either is used.
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(kMemberForm, 0);
    if (!guard.alive())
        return;
    // An answered form that left the bag empty adds nothing.
    if (answered && bag->Count() > 0)
        AddMember(bag->valueOr(QStringLiteral("Email")).toString(),
                  bag->valueOr(QStringLiteral("Name")).toString(),
                  bag->valueOr(QStringLiteral("Suspend")).toBool());
    EnableCommands();
}

void DistributionListMembersGrid::AddMember(const QString& email, const QString& name,
                                            bool suspended)
{
    Panels::PanelControl& panel = m_editing.panel();
    // The one test for duplicates. An address already shown is refused with a message that names
    // it, and the list stays as it was.
    if (FindMemberRow(email) > 0) {
        panel.services().tell(kDuplicateMemberText, Panels::PanelServices::Icon::Information,
                              email);
        return;
    }
    TW3Lib::DistributionList* list = m_editing.distributionList();
    TW3Lib::DistributionListMembers* members = list ? list->Members() : nullptr;
    TW3Lib::DistributionListMember* member = members ? members->Add(email, name) : nullptr;
    if (!member)
        return;
    // Set before the row is written, because writeRow picks the check picture from it.
    member->setIsSuspended(suspended);
    m_current = member;
    writeRow(m_controls.grid->AddRow(), *member);
    m_editing.markChanged();
}

// Editing does not test the address against the other members.
void DistributionListMembersGrid::EditMember()
{
    // Reached from a double click, the button and the menu, so it checks for itself that there is
    // both a current member and a selected row.
    TW3Lib::DistributionListMember* member = currentMember();
    if (!member || m_controls.grid->SelectedRow() <= 0)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    bag->Clear();
    // The form starts from these values and gives its answers back under the same three names. Its
    // second argument is 1 here and 0 when adding.
    bag->Add(QStringLiteral("Email"), member->EMail());
    bag->Add(QStringLiteral("Name"), member->Name());
    bag->Add(QStringLiteral("Suspend"), member->IsSuspended());
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(kMemberForm, 1);
    if (!guard.alive())
        return;
    // Uses m_current and not the local pointer taken before the form opened, since the member may
    // have gone or changed meanwhile.
    if (answered && m_current) {
        m_current->setEMail(bag->valueOr(QStringLiteral("Email")).toString());
        m_current->setName(bag->valueOr(QStringLiteral("Name")).toString());
        m_current->setIsSuspended(bag->valueOr(QStringLiteral("Suspend")).toBool());
        // The row is looked up again by key, as its number may have shifted while the form was
        // open. With no such row the member is still changed.
        if (const int row = rowOfKey(m_current->Key()); row > 0)
            writeRow(row, *m_current);
        m_editing.markChanged();
    }
    EnableCommands();
}

void DistributionListMembersGrid::RemoveMember()
{
    TW3Lib::DistributionListMember* member = currentMember();
    vbalGrid* grid = m_controls.grid;
    if (!member || grid->SelectedRow() <= 0)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    const Platform::LifeGuard guard(&panel);
    const MessageAnswer answer =
        panel.services().ask(kRemoveMemberQuestion, Panels::PanelServices::Buttons::YesNo,
                             Panels::PanelServices::Icon::Question, member->EMail());
    // Three things can stop the removal: the panel has gone, the answer is not Yes, or no member
    // is current any more.
    if (!guard.alive() || answer != MessageAnswer::Yes || !m_current)
        return;
    // Copied before the member leaves the list, because the row is still to be found by this key
    // afterwards.
    const QString key = m_current->Key();
    if (TW3Lib::DistributionList* list = m_editing.distributionList(); list && list->Members())
        list->Members()->Remove(key);
    if (const int row = rowOfKey(key); row > 0)
        grid->RemoveRow(row);
    m_current = nullptr;
    grid->ClearSelection();
    m_editing.markChanged();
    EnableCommands();
}

void DistributionListMembersGrid::RemoveAll()
{
    vbalGrid* grid = m_controls.grid;
    TW3Lib::DistributionList* list = m_editing.distributionList();
    // With no rows there is nothing to ask about.
    if (!list || grid->Rows() == 0)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    const Platform::LifeGuard guard(&panel);
    const MessageAnswer answer =
        panel.services().ask(kRemoveAllMembersQuestion, Panels::PanelServices::Buttons::YesNo);
    if (!guard.alive() || answer != MessageAnswer::Yes)
        return;
    // Read again after the question, since the pointer from before may no longer be the bound
    // list.
    list = m_editing.distributionList();
    if (list && list->Members())
        list->Members()->Clear();
    grid->Clear();
    m_current = nullptr;
    m_editing.markChanged();
    EnableCommands();
}

void DistributionListMembersGrid::EnableCommands()
{
    vbalGrid* grid = m_controls.grid;
    // Both are required: a selected row whose member was not found must not enable Edit or Remove,
    // nor a current member without a selected row.
    const bool chosen = grid->SelectedRow() > 0 && currentMember();
    m_controls.edit->setEnabledProperty(chosen);
    m_controls.remove->setEnabledProperty(chosen);
    // Remove All needs two rows or more; for a single row Remove does the same job.
    m_controls.removeAll->setEnabledProperty(grid->Rows() >= 2);
    // Stands before the test for the menu, so the panel's Delete task is updated even when the
    // host has none.
    m_editing.enableListCommands();
    vbalCommandBar* menu = m_editing.panel().services().hostMenu();
    if (!menu)
        return;
    // The two entries that need a member follow the same flag as their buttons, and an entry not
    // in the menu is skipped. Add is left as it is.
    for (const char* key : {"popDistributionListMember_Edit", "popDistributionListMember_Delete"})
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(chosen);
}
