#include "DistributionListDetails.h"

#include "DistributionListMembersGrid.h"
#include "basCommon.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <DistributionList.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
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
constexpr qint32 kListTaskColour = 11886889;
constexpr qint32 kListNotSaved = -100002;
constexpr qint32 kListFavourites = 154;

void showListStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "each step of showing a list goes on after a failure", step);
}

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
    addSection(QStringLiteral("Members"), m_form.pbxMembers, kListMembersHelp, m_form.grdMembers);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kListGeneralHelp, m_form.txtName);
    declareFields();
    connectControls();
    OwnParameters();
}

DistributionListDetails::~DistributionListDetails()
{
    Dispose();
}

DistributionList* DistributionListDetails::distributionList() const
{
    return qobject_cast<DistributionList*>(record());
}

// ---- Construction ----------------------------------------------------------------------------

void DistributionListDetails::declareFields()
{
    DistributionListDetailsForm& f = m_form;
    m_fields.add(
        f.txtName,
        [this](DistributionList& list) {
            m_form.txtName->setText(list.Name());
            m_form.chrome.lnkTitle->setText(list.Name());
        },
        [this](DistributionList& list) { list.setName(m_form.txtName->text().trimmed()); });
    m_fields.flag(f.chkFavorite, &DistributionList::IsFavorite, &DistributionList::setIsFavorite);
    m_fields.notes(f.txtNotes, &DistributionList::Notes, &DistributionList::setNotes);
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
    m_form.txtName->installEventFilter(this);
    m_form.txtNotes->installEventFilter(this);
    m_form.cboCategories->installEventFilter(this);
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this,
            [this] { SaveDistributionList(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &DistributionListDetails::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &DistributionListDetails::showTitleMenu);
    connect(m_form.cboCategories, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.cmdRemoveCategory->setEnabledProperty(index >= 0); });
    connect(m_form.cmdRemoveCategory, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.cboCategories->setCurrentIndex(-1);
        m_form.cboCategories->setEditText(QString());
        m_form.cmdRemoveCategory->setEnabledProperty(false);
    });
}

void DistributionListDetails::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the distribution list panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    m_members->addColumns(helper, !library().resourceFile.isEmpty());
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kListDetailsName, host.hostMenu(), host.hostIcons(),
                                  false);
    m_form.arrange(width(), height());
    m_members->arrangeColumns();
}

void DistributionListDetails::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_form.chrome.expTasks;
    Resource::Helper* helper = library().helper();
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* common = pane->Bars()->Add(QStringLiteral("barCommon"), helper->Translate(4327));
    common->Items()
        ->Add(QStringLiteral("itmDetails"), helper->Translate(9219), -1, QString(),
              ExplorerBarItem::Link, kListTaskColour, true)
        ->setTag(QStringLiteral("General"));
    common->Items()->Add(QStringLiteral("itmDelete"), helper->Translate(5517), -1, QString(),
                         ExplorerBarItem::Link, kListTaskColour, true);
    ExplorerBar* other =
        pane->Bars()->Add(common, QStringLiteral("barOther"), helper->Translate(4328));
    other->Items()->Add(QStringLiteral("itmList"), helper->Translate(5525), -1, QString(),
                        ExplorerBarItem::Link, kListTaskColour, true);
    pane->setRedraw(true);
}

void DistributionListDetails::disposeContent()
{
    m_flatCombos.clear();
    m_members->clearCurrent();
    releaseRecord();
}

// ---- Showing a list ----------------------------------------------------------------------------

void DistributionListDetails::Refresh(Parameters* parameters)
{
    keepControls();
    const Platform::LifeGuard guard(this);
    showListStep("list tool",
                 [this] { emit Tool(kCommonLibraryName + QStringLiteral(".DistributionLists")); });
    if (!guard.alive())
        return;
    if (section() != QLatin1String("Members"))
        ShowSection(QStringLiteral("Members"));
    else if (!guard.yield())
        return;
    showListStep("categories", [this] { fillCategories(); });
    auto* given =
        parameters && parameters->Count() > 0 &&
                parameters->Item(1).Name() == QLatin1String("DistributionList")
            ? qobject_cast<DistributionList*>(parameters->Item(1).Value().value<QObject*>())
            : nullptr;
    if (given) {
        showListStep("the list", [&] {
            if (distributionList() && distributionList()->ID() != given->ID())
                Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
            bind(given, false);
            showList(*given);
        });
    } else {
        showListStep("a new list", [this] { startNewList(); });
    }
    if (!guard.alive())
        return;
    showListStep("list results", [&] { takeResults(parameters); });
    m_form.txtName->setFocus();
    EnableCommands();
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
}

void DistributionListDetails::fillCategories()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QSignalBlocker quiet(m_form.cboCategories);
    fillLookup(m_form.cboCategories, application->Categories(),
               QStringLiteral("type = %1").arg(kListCategoryKind));
    m_form.cboCategories->setCurrentIndex(-1);
}

void DistributionListDetails::showList(DistributionList& shown)
{
    m_fields.fill(shown);
    m_form.cmdRemoveCategory->setEnabledProperty(m_form.cboCategories->currentIndex() >= 0);
    m_members->FillMembers();
}

void DistributionListDetails::startNewList()
{
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    TW3Lib::Application* application = library().application();
    auto* made = application ? qobject_cast<DistributionList*>(
                                   application->CreateItem(TW3Lib::twItemType::DistributionList))
                             : nullptr;
    bind(made, true);
    m_form.chrome.lnkTitle->setText(services().text(5507));
    m_members->FillMembers();
}

// ---- Saving --------------------------------------------------------------------------------

qint32 DistributionListDetails::SaveDistributionList(bool stayOpen)
{
    Panels::DetailsPanel::SaveSteps steps;
    steps.bound = [this] { return distributionList() != nullptr; };
    steps.showAgain = [this] { showList(*distributionList()); };
    steps.check = [this] { return m_fields.check(); };
    steps.store = [this] {
        m_fields.write(*distributionList());
        return distributionList()->Save();
    };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.saved = [this] {
        m_form.chrome.lnkTitle->setText(distributionList()->Name());
        EnableCommands();
    };
    steps.notSaved = kListNotSaved;
    return saveEdits(stayOpen, steps);
}

void DistributionListDetails::showSaveRefusal(qint32 status)
{
    if (status == TW3Lib::twErrDistributionListNoName)
        services().tell(5510, MessageRequest::Icon::Information);
    else
        services().tell(5511, MessageRequest::Icon::Warning);
}

void DistributionListDetails::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = nullptr;
}

bool DistributionListDetails::validateCategory()
{
    TypeAheadCombo* box = m_form.cboCategories;
    const QString typed = box->currentText().trimmed();
    if (typed.isEmpty() || box->shownIndex() >= 0)
        return true;
    const int exact = box->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) {
        box->setCurrentIndex(exact);
        return true;
    }
    return addTypedCategory(box, typed, kListCategoryKind, m_form.cmdRemoveCategory);
}

// ---- Sections and the task pane -------------------------------------------------------------

void DistributionListDetails::ShowSection(const QString& tag)
{
    if (tag == QLatin1String("General") || tag == QLatin1String("Members"))
        showSection(tag);
}

void DistributionListDetails::sectionChanging(const QString& shown)
{
    ExplorerBarItem* item = taskItem("barCommon", "itmDetails");
    if (!item)
        return;
    const bool general = shown == QLatin1String("General");
    item->setText(services().text(general ? 5518 : 9219));
    item->setTag(general ? QStringLiteral("Members") : QStringLiteral("General"));
}

ExplorerBarItem* DistributionListDetails::taskItem(const char* bar, const char* key) const
{
    ExplorerBar* found = m_form.chrome.expTasks->Bars()->Item(QLatin1String(bar));
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

void DistributionListDetails::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    using Run = std::function<void(DistributionListDetails&, ExplorerBarItem&)>;
    static const QHash<QString, Run> items{
        {QStringLiteral("itmDetails"),
         [](DistributionListDetails& panel, ExplorerBarItem& clicked) {
             panel.ShowSection(clicked.Tag());
         }},
        {QStringLiteral("itmDelete"),
         [](DistributionListDetails& panel, auto&) { panel.DeleteRecord(); }},
        {QStringLiteral("itmList"), [](DistributionListDetails& panel, auto&) {
             emit panel.Task(QStringLiteral("TaskDistributionLists"), nullptr);
         }}};
    Platform::guardCommand("distribution list task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (const auto found = items.constFind(item->Key()); found != items.constEnd())
            found.value()(*this, *item);
    });
}

void DistributionListDetails::EnableCommands()
{
    m_members->EnableCommands();
}

void DistributionListDetails::enableListCommands()
{
    if (ExplorerBarItem* remove = taskItem("barCommon", "itmDelete"))
        remove->setEnabled(distributionList() && distributionList()->ID() > 0);
}

void DistributionListDetails::showTitleMenu()
{
    Platform::guardCommand("distribution list title menu", "the menu does not show", [&] {
        vbalCommandBar* menu = services().hostMenu();
        if (!menu)
            return;
        if (CommandBarButton* remove =
                menu->Buttons()->Item(QStringLiteral("popDistributionListTitle_Delete")))
            remove->setEnabled(distributionList() && distributionList()->ID() > 0);
        kvcmctl1::Hyperlink* title = m_form.chrome.lnkTitle;
        Panels::basMenu::ShowPopupAt(this, menu, title->x(), title->y() + title->height(),
                                     QStringLiteral("popDistributionListTitle"));
    });
}

void DistributionListDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popDistributionListTitle_GoTo"),
                 [this] { emit Task(QStringLiteral("TaskDistributionLists"), nullptr); });
    commands.add(QStringLiteral("popDistributionListTitle_Add"), [this] { NewRecord(); });
    commands.add(QStringLiteral("popDistributionListTitle_Delete"), [this] { DeleteRecord(); });
    m_members->declareCommands(commands);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void DistributionListDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    emit Help(library().helpFile, kListMembersHelp, nullptr, kCommonLibraryName);
    if (!guard.alive())
        return;
    Platform::guardLoadStep("flat combos", "the combos keep their own look", [this] {
        TW3Lib::Application* application = library().application();
        if (!application || !application->Options()->PerformanceFlatCombos())
            return;
        m_flatCombos.clear();
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(m_form.cboCategories, false, false, QString(), QString());
        m_flatCombos.push_back(std::move(decoration));
    });
    m_form.txtName->setFocus();
}

QWidget* DistributionListDetails::firstControl() const
{
    return m_form.txtName;
}

bool DistributionListDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn &&
        (watched == m_form.txtName || watched == m_form.txtNotes)) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> box(watched);
        QTimer::singleShot(0, this, [box] {
            if (box)
                Panels::basPanels::SelectText(box);
        });
    } else if (watched == m_form.cboCategories &&
               categoryBoxLeft(event, m_form.cboCategories,
                               [this] { return validateCategory(); })) {
        return true;
    }
    return DetailsPanel::eventFilter(watched, event);
}

void DistributionListDetails::Resize()
{
    DetailsPanel::Resize();
    m_form.arrange(width(), height());
    m_members->arrangeColumns();
}

void DistributionListDetails::resizeEvent(QResizeEvent* event)
{
    DetailsPanel::resizeEvent(event);
    m_form.arrange(width(), height());
    m_members->arrangeColumns();
}
