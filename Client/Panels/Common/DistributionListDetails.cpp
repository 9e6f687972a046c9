/*
 * Runs the editor for one distribution list as a layer over RecordDetails. The constructor
 * describes the record, its texts, its two sections and its field bindings, and the inherited
 * calls use them to bind, save and delete. Refresh binds the list it is given or a new one, then
 * shows it through m_fields and the members grid. Both work on the list that distributionList()
 * returns, and the grid reaches it only through the DistributionListEditing interface. Command
 * states start at EnableCommands, pass through the grid and come back here in enableListCommands.
 */
#include "DistributionListDetails.h"

#include "DistributionListMembersGrid.h"
#include "basCommon.h"

#include <Application.h>
#include <Category.h>
#include <Component.h>
#include <DistributionList.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

PANTRIO_COMPONENT("pnlCommon.DistributionListDetails", DistributionListDetails);

using Platform::MessageRequest;
using TW3Lib::DistributionList;

namespace {

const QString kListDetailsName = QStringLiteral("DistributionListDetails");
const QString kCommonLibraryName = QStringLiteral("pnlCommon");
constexpr qint32 kListCategoryKind = 13;
constexpr qint32 kListMembersHelp = 1302;
constexpr qint32 kListGeneralHelp = 1301;
constexpr qint32 kListFavourites = 154;

// A free function because its result is an argument of the base constructor, at which point none
// of the panel's own members exist yet.
Panels::RecordEditing distributionListEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::DistributionList;
    editing.recordName = QStringLiteral("DistributionList");
    editing.newQuestion = 5513;
    editing.deleteQuestion = 5514;
    editing.deleteFailed = 5515;
    return editing;
}

} // namespace

// m_form has to stay declared before m_members, since the grid object takes the controls that the
// form has just made. It also receives *this while the panel is still being built, so its
// constructor may keep the reference but not call through it. The grid control is the parent of
// that object and deletes it, so the panel does not.
DistributionListDetails::DistributionListDetails(QWidget* parent)
    : RecordDetails(basCommon::Library(), distributionListEditing(), parent), m_form(this),
      m_members(
          new DistributionListMembersGrid(*this, {m_form.grdMembers, m_form.cmdAdd, m_form.cmdEdit,
                                                  m_form.cmdRemove, m_form.cmdRemoveAll}))
{
    setObjectName(kListDetailsName);
    resize(710, 536);
    setUnansweredFormsCancel(true);
    setQuestions({7103, 46624});
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({7523, 5512, kListFavourites});
    // The print preview of a list keeps the edits while it shows.
    setCompanionPanels({QStringLiteral("pnlCommon_DistributionListDetails"),
                        QStringLiteral("pnlReports_TemplatePreview")});
    // These tags are compared literally in Refresh, ShowSection and sectionChanging, and they
    // serve as the tag of the task item, so a renamed section has to change in all of them.
    addSection(QStringLiteral("Members"), m_form.pbxMembers, kListMembersHelp, m_form.grdMembers);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kListGeneralHelp, m_form.txtName);
    declareFields();
    connectControls();
    OwnParameters();
}

DistributionListDetails::~DistributionListDetails()
{
    // Called here and not left to a base destructor: by then virtual calls would no longer reach
    // overrides of this class such as disposeContent, and m_form and m_fields would be gone.
    Dispose();
}

DistributionList* DistributionListDetails::distributionList() const
{
    // Null both when no record is bound and when the record is of another type, so callers have to
    // test the result.
    return qobject_cast<DistributionList*>(record());
}

// ---- Construction ----------------------------------------------------------------------------

void DistributionListDetails::declareFields()
{
    DistributionListDetailsForm& f = m_form;
    declareNameField(m_fields, f.txtName, m_form.chrome.lnkTitle);
    m_fields.flag(f.chkFavorite, &DistributionList::IsFavorite, &DistributionList::setIsFavorite);
    m_fields.notes(f.txtNotes, &DistributionList::Notes, &DistributionList::setNotes);
    // The box deals in category ids while the list wants an object, so the setter looks the
    // category up. Id 7 fetches category 7 and hands it over; id 0, a negative id or no
    // application skips the lookup and passes null to setCategory.
    m_fields.choice(
        f.cboCategories, &DistributionList::CategoryID, [this](DistributionList& list, qint32 id) {
            TW3Lib::Application* application = library().application();
            QObject* category = id > 0 && application
                                    ? application->GetItem(TW3Lib::twItemType::Category, id)
                                    : nullptr;
            if (category)
                category->setParent(&list); // the list keeps the category it is given
            list.setCategory(qobject_cast<TW3Lib::Category*>(category));
        });
}

void DistributionListDetails::connectControls()
{
    selectTextOnFocus({m_form.txtName, m_form.txtNotes});
    // Lets eventFilter see the key presses meant for the notes.
    m_form.txtNotes->installEventFilter(this);
    attachCategoryBox(m_form.cboCategories, m_form.cmdRemoveCategory, kListCategoryKind);
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this,
            [this] { SaveDistributionList(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &DistributionListDetails::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &DistributionListDetails::showTitleMenu);
}

void DistributionListDetails::createContent()
{
    // The translation of the captions needs the helper, so a missing one ends the construction of
    // the content with an exception before anything is filled.
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the distribution list panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    // The columns have to exist before arrangeColumns below, which finds them by key. Pictures are
    // asked for only when a resource file is named.
    m_members->addColumns(helper, !library().resourceFile.isEmpty());
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kListDetailsName, host.hostMenu(), host.hostIcons(),
                                  false);
    // The form goes first because arrangeColumns divides the grid width that this call sets.
    m_form.arrange(width(), height());
    m_members->arrangeColumns();
}

void DistributionListDetails::buildTaskPane()
{
    // The first item starts with the tag "General" because the editor opens on Members: it offers
    // the other pane. sectionChanging turns it round from then on.
    m_form.chrome.fillTaskPane(library().helper(),
                               {{"itmDetails", 9219, "General"}, {"itmDelete", 5517}},
                               {{"itmList", 5525}});
}

void DistributionListDetails::disposeContent()
{
    // The grid's current member comes from the bound list, so it is dropped before the list is
    // released.
    m_members->clearCurrent();
    releaseRecord();
}

// ---- Showing a list ----------------------------------------------------------------------------

void DistributionListDetails::Refresh(Parameters* parameters)
{
    keepControls();
    // The steps below raise signals and may let other code run, which can delete the panel. After
    // such a step the guard is asked before any member is touched again.
    const Platform::LifeGuard guard(this);
    showStep("list tool",
             [this] { emit Tool(kCommonLibraryName + QStringLiteral(".DistributionLists")); });
    if (!guard.alive())
        return;
    // Switching to Members is needed only when another pane shows. Otherwise guard.yield() takes
    // its place, and a false from it ends the refresh.
    if (section() != QLatin1String("Members"))
        ShowSection(QStringLiteral("Members"));
    else if (!guard.yield())
        return;
    // Filled before the list is shown, so that the box has its entries when m_fields.fill sets the
    // list's category.
    showStep("categories", [this] { fillCategoryBox(); });
    if (auto* given = qobject_cast<DistributionList*>(givenRecord(parameters))) {
        showStep("the list", [&] {
            bindGiven(given);
            showList(*given);
        });
    } else {
        showStep("a new list", [this] { startNewList(); });
    }
    if (!guard.alive())
        return;
    showStep("list results", [&] { takeResults(parameters); });
    m_form.txtName->setFocus();
    EnableCommands();
    // Comes last because filling the controls can mark them as changed; cleared any earlier, a
    // list just opened could count as edited.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
}

void DistributionListDetails::showList(DistributionList& shown)
{
    // Used by Refresh and also handed to saveFields as its way to show the list. The category's
    // Remove is judged after the fill, once the box holds this list's category.
    m_fields.fill(shown);
    showCategoryRemovable();
    m_members->FillMembers();
}

void DistributionListDetails::startNewList()
{
    // The new record is bound first because FillMembers reads distributionList(); in the other
    // order it would show the members of the list bound before.
    bindNewRecord();
    m_form.chrome.lnkTitle->setText(services().text(5507));
    m_members->FillMembers();
}

// ---- Saving --------------------------------------------------------------------------------

qint32 DistributionListDetails::SaveDistributionList(bool stayOpen)
{
    // saveFields does the saving and yields the status; this call supplies what is particular to
    // the editor: the fields, how to show the list, how to report a refusal, the title and the
    // command update.
    return saveFields<DistributionList>(
        stayOpen, {&m_fields, [this](DistributionList& shown) { showList(shown); },
                   [this](qint32 status) { showSaveRefusal(status); }, m_form.chrome.lnkTitle,
                   [this] { EnableCommands(); }});
}

void DistributionListDetails::showSaveRefusal(qint32 status)
{
    // Only the missing name has a text of its own, shown as information. Every other status gets
    // the same general warning.
    if (status == TW3Lib::twErrDistributionListNoName)
        services().tell(5510, MessageRequest::Icon::Information);
    else
        services().tell(5511, MessageRequest::Icon::Warning);
}

void DistributionListDetails::PrintTo(QObject** printObject)
{
    // Hands back null, in line with the three print and export properties being false. The caller
    // may also pass no place for the result.
    if (printObject)
        *printObject = nullptr;
}

// ---- Sections and the task pane -------------------------------------------------------------

void DistributionListDetails::ShowSection(const QString& tag)
{
    if (tag == QLatin1String("General") || tag == QLatin1String("Members"))
        showSection(tag);
}

void DistributionListDetails::sectionChanging(const QString& shown)
{
    // The item names the pane that is not shown. On the change to General it gets text 5518 and
    // the tag "Members", so the next click passes "Members" to ShowSection. Without the item there
    // is nothing to relabel.
    ExplorerBarItem* item = m_form.chrome.taskItem("barCommon", "itmDetails");
    if (!item)
        return;
    const bool general = shown == QLatin1String("General");
    item->setText(services().text(general ? 5518 : 9219));
    item->setTag(general ? QStringLiteral("Members") : QStringLiteral("General"));
}

void DistributionListDetails::taskItemClicked(ExplorerBarItem* item)
{
    runTaskItem("distribution list task", item,
                {{"itmDetails", [this](ExplorerBarItem& clicked) { ShowSection(clicked.Tag()); }},
                 {"itmDelete", [this](auto&) { DeleteRecord(); }},
                 {"itmList",
                  [this](auto&) { emit Task(QStringLiteral("TaskDistributionLists"), nullptr); }}});
}

void DistributionListDetails::EnableCommands()
{
    // One call covers everything: the grid sets its buttons and menu entries, then calls
    // enableListCommands for the Delete task.
    m_members->EnableCommands();
}

void DistributionListDetails::enableListCommands()
{
    // An ID above 0 marks a stored list. No bound list and an ID of 0 both switch Delete off.
    if (ExplorerBarItem* remove = m_form.chrome.taskItem("barCommon", "itmDelete"))
        remove->setEnabled(distributionList() && distributionList()->ID() > 0);
}

void DistributionListDetails::showTitleMenu()
{
    popUpTitleMenu(QStringLiteral("popDistributionListTitle"), m_form.chrome.lnkTitle,
                   {{"Delete", isStored()}});
}

void DistributionListDetails::declareCommands(Panels::ListCommands& commands)
{
    // The part before the underscore is the menu name that showTitleMenu pops up, so the two have
    // to change together.
    commands.add(QStringLiteral("popDistributionListTitle_GoTo"),
                 [this] { emit Task(QStringLiteral("TaskDistributionLists"), nullptr); });
    declareTitleCommands(commands, QStringLiteral("popDistributionListTitle"), false);
    m_members->declareCommands(commands);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void DistributionListDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    settleShown(kListMembersHelp, kCommonLibraryName, {m_form.cboCategories});
}

QWidget* DistributionListDetails::firstControl() const
{
    return m_form.txtName;
}

void DistributionListDetails::arrangeForSize()
{
    m_form.arrange(width(), height());
    m_members->arrangeColumns();
}

// Enter in the notes always starts a new line after the last one, wherever the caret was; the
// box itself then adds the line break there.
bool DistributionListDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.txtNotes && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_form.txtNotes->moveCursor(QTextCursor::End);
    }
    // The key is passed on and not swallowed, since the box still has to insert the line break at
    // the caret's new place.
    return RecordDetails::eventFilter(watched, event);
}
