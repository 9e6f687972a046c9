/*
 * Shows one technique for editing and carries its values between the record and the controls.
 * Refresh binds a given technique or a new one, then fills the boxes through the field table and
 * the grid through the steps helper, which reaches the bound technique by the TechniqueEditing
 * interface. The same table holds the setters and checks for a save, so a new field is declared
 * once, in declareFields. Binding has to come before filling, and the change marks are cleared
 * after it. The two panes are chosen by the tags "Text" and "General", which the task item also
 * carries.
 */
#include "TechniqueDetails.h"

#include "TechniqueSteps.h"
#include "basMealPlans.h"

#include <Application.h>
#include <Category.h>
#include <Component.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <TypeAheadCombo.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

PANTRIO_COMPONENT("pnlMealPlans.TechniqueDetails", TechniqueDetails);

using TW3Lib::Technique;

namespace {

const QString kTechniqueDetailsName = QStringLiteral("TechniqueDetails");
const QString kMealPlansLibraryName = QStringLiteral("pnlMealPlans");
constexpr qint32 kTechniqueCategories = 10;
constexpr qint32 kTechniqueStepsHelp = 2055;
constexpr qint32 kTechniqueGeneralHelp = 2054;

// Gives the shared editor the record's type and name and the text numbers for deleting and saving
// under another name. It is called while the base class is being constructed, so it must not
// depend on the panel.
Panels::RecordEditing techniqueEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::Technique;
    editing.recordName = QStringLiteral("Technique");
    editing.deleteQuestion = 9439;
    editing.deleteFailed = 9440;
    editing.saveAsQuestion = 7293;
    editing.saveAsFailed = 9418;
    return editing;
}

} // namespace

// The form belongs to the base class, so its controls exist when they are handed to the steps
// helper. The field table does not: m_fields is declared after m_steps, and the helper's
// constructor must not lead back to code that uses it.
TechniqueDetails::TechniqueDetails(QWidget* parent)
    : RecordFormEditor(basMealPlans::Library(), techniqueEditing(), parent),
      m_steps(new TechniqueSteps(*this,
                                 {m_form.grdText, m_form.cmdTextAdd, m_form.cmdTextInsert,
                                  m_form.cmdTextEdit, m_form.cmdTextMoveUp, m_form.cmdTextMoveDown,
                                  m_form.cmdTextRemove, m_form.cmdTextRemoveAll}))
{
    setObjectName(kTechniqueDetailsName);
    resize(741, 595);
    setUnansweredFormsCancel(true);
    setQuestions({7103, 9438});
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({7523, 9419, 0});
    // The print preview shows the technique; the edits stay while it does.
    setCompanionPanels({QStringLiteral("pnlMealPlans_TechniqueDetails"),
                        QStringLiteral("pnlReports_TemplatePreview")});
    // The keys "Text" and "General" are the ones ShowSection accepts and the task item holds as
    // its tag, so all three places have to agree.
    addSection(QStringLiteral("Text"), m_form.pbxText, kTechniqueStepsHelp, m_form.grdText);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kTechniqueGeneralHelp,
               m_form.cboCategories);
    declareFields();
    connectControls();
    OwnParameters();
}

// Disposing here, not in a base destructor, matters because virtual calls still reach this class's
// overrides, such as disposeContent, while its own destructor runs.
TechniqueDetails::~TechniqueDetails()
{
    Dispose();
}

// The result is null when no record is bound or the record is of another class, so callers test it
// before use.
Technique* TechniqueDetails::technique() const
{
    return qobject_cast<Technique*>(record());
}

// ---- Construction ----------------------------------------------------------------------------

// In the order the technique's setters are called on a save.
void TechniqueDetails::declareFields()
{
    TechniqueDetailsForm& f = m_form;
    declareNameField(m_fields, f.txtName, m_form.chrome.lnkTitle);
    m_fields.entry(f.cboEffort, &Technique::Effort, &Technique::setEffort);
    // A blank time is 0; one that is no whole number of 16 bits is not saved.
    m_fields.add(
        f.txtTime,
        [this](Technique& record) {
            m_form.txtTime->setText(QString::number(record.PreparationTime()));
        },
        [this](Technique& record) {
            // The blank box is rewritten as "0" so that what is shown agrees with what is stored.
            if (m_form.txtTime->text().trimmed().isEmpty())
                m_form.txtTime->setText(QStringLiteral("0"));
            // The narrowing keeps the value only within the range the check below accepts; 40000
            // would turn negative in 16 bits.
            record.setPreparationTime(
                static_cast<qint16>(m_form.txtTime->text().trimmed().toInt()));
        },
        [this]() -> qint32 {
            // Returns 0 for a usable time and the save-failed text otherwise. Blank passes as 0
            // and "45" passes; "1.5" and "abc" fail as no whole numbers, "-5" and "40000" fail the
            // range, and "9999999999" overflows int, which makes toInt report failure.
            const QString typed = m_form.txtTime->text().trimmed();
            bool whole = true;
            const int minutes = typed.isEmpty() ? 0 : typed.toInt(&whole);
            return whole && minutes >= 0 && minutes <= 32767 ? 0 : 9418;
        });
    m_fields.text(f.txtSource, &Technique::Source, &Technique::setSource);
    m_fields.text(f.txtSite, &Technique::WebSite, &Technique::setWebSite);
    m_fields.text(f.txtTemplate, &Technique::Template, &Technique::setTemplate);
    m_fields.notes(f.txtNotes, &Technique::Notes, &Technique::setNotes);
    // The box yields an id but the technique takes an object, so the category is looked up first.
    // An id of 0 or less, a missing application or an object that is no Category makes the setter
    // receive null.
    m_fields.choice(f.cboCategories, &Technique::CategoryID, [this](Technique& record, qint32 id) {
        TW3Lib::Application* application = library().application();
        QObject* category = id > 0 && application
                                ? application->GetItem(TW3Lib::twItemType::Category, id)
                                : nullptr;
        if (category)
            category->setParent(&record); // the technique keeps the category it is given
        record.setCategory(qobject_cast<TW3Lib::Category*>(category));
    });
}

// Done saves with silent off, so a successful save also raises the Done event.
void TechniqueDetails::connectControls()
{
    selectTextOnFocus(m_form.selectOnFocus());
    attachCategoryBox(m_form.cboCategories, m_form.cmdRemoveCategory, kTechniqueCategories);
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveTechnique(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &TechniqueDetails::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &TechniqueDetails::showTitleMenu);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this,
            &TechniqueDetails::chooseTemplate);
    connectWebSite(m_form.txtSite, m_form.cmdSite);
}

// Translation runs before the layout because arrange measures the text of the time caption. A
// missing helper throws at once, since the columns and the effort names below need it.
void TechniqueDetails::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the technique panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    m_steps->addColumns(helper);
    // Emptying the box first keeps a repeated call from doubling the entries. Efforts 1 to 3 get
    // texts 9409 to 9411 and carry their number as item data, so index 0 stands for effort 1.
    m_form.cboEffort->clear();
    for (qint32 effort = 1; effort <= 3; ++effort)
        m_form.cboEffort->addItem(helper->Translate(9408 + effort), effort);
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kTechniqueDetailsName, host.hostMenu(),
                                  host.hostIcons(), false);
    readTemplateFolder();
    m_form.arrange(width(), height());
}

// The first item starts with the tag "General", which fits a panel that opens on its steps;
// sectionChanging swaps text and tag from then on.
void TechniqueDetails::buildTaskPane()
{
    m_form.chrome.fillTaskPane(library().helper(),
                               {{"itmDetails", 9218, "General"}, {"itmDelete", 9415}},
                               {{"itmTechniques", 9404}});
}

void TechniqueDetails::disposeContent()
{
    keepTemplateFolder("keeping the technique template folder");
    releaseRecord();
}

// ---- Showing a technique -----------------------------------------------------------------------

void TechniqueDetails::Refresh(Parameters* parameters)
{
    keepControls();
    const Platform::LifeGuard guard(this);
    // The name put together here is the component name of the technique list, the same string that
    // list sends in its own Refresh.
    showStep("list tool",
             [this] { emit Tool(kMealPlansLibraryName + QStringLiteral(".TechniqueList")); });
    // Either branch leaves the step pane in front; a pane already there only needs the yield, and
    // a false result ends the refresh before the members are touched again.
    if (section() != QLatin1String("Text"))
        ShowSection(QStringLiteral("Text"));
    else if (!guard.yield())
        return;
    showStep("template folder", [this] { readTemplateFolder(); });
    // The categories are loaded before a technique is shown, so that its category can be found in
    // the box.
    showStep("categories", [this] { fillCategoryBox(); });
    // A missing parameter or a record that is no Technique gives null here and leads to a new
    // technique.
    if (auto* given = qobject_cast<Technique*>(givenRecord(parameters))) {
        showStep("the technique", [&] {
            bindGiven(given);
            showTechnique(*given);
        });
    } else {
        showStep("a new technique", [this] { startNewTechnique(); });
    }
    // The results are taken once a record is bound, whichever branch bound it.
    showStep("list results", [&] { takeResults(parameters); });
    m_form.txtName->setFocus();
    m_steps->clearCurrent();
    EnableCommands();
    // Filling the boxes may look like editing, so the marks of the controls and of the panel are
    // cleared only after all of it.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
    emit Stat(QString(), -1);
}

// A technique with steps opens on its steps, one without on its general pane.
void TechniqueDetails::showTechnique(Technique& shown)
{
    // The technique must already be bound: the fields are filled from the argument, but the steps
    // helper gets no argument and has to ask the panel for its technique.
    m_fields.fill(shown);
    showCategoryRemovable();
    m_steps->fill();
    TW3Lib::TechniqueItems* steps = shown.Items();
    ShowSection(steps && steps->Count() > 0 ? QStringLiteral("Text") : QStringLiteral("General"));
}

// Binding comes first because the steps are then filled from the new record. The title shows text
// 9414 until there is a name, the effort starts at 1 and the time at 0, and the pane stays on the
// steps that Refresh brought up.
void TechniqueDetails::startNewTechnique()
{
    bindNewRecord();
    m_form.chrome.lnkTitle->setText(services().text(9414));
    m_form.cboEffort->setCurrentIndex(0);
    m_form.txtTime->setText(QStringLiteral("0"));
    m_steps->fill();
}

// ---- Sections and the task pane -------------------------------------------------------------

// The tag names the pane to show; the item then offers the other one.
void TechniqueDetails::ShowSection(const QString& tag)
{
    if (tag == QLatin1String("General") || tag == QLatin1String("Text"))
        showSection(tag);
}

void TechniqueDetails::sectionChanging(const QString& shown)
{
    ExplorerBarItem* item = m_form.chrome.taskItem("barCommon", "itmDetails");
    if (!item)
        return;
    // With "General" in front the item reads text 9420 and holds "Text"; with "Text" in front it
    // reads 9218 and holds "General". A click therefore leads to the pane that is not shown.
    const bool general = shown == QLatin1String("General");
    item->setText(services().text(general ? 9420 : 9218));
    item->setTag(general ? QStringLiteral("Text") : QStringLiteral("General"));
}

// Each key matches an item made in buildTaskPane; a new item needs an entry in both places.
void TechniqueDetails::taskItemClicked(ExplorerBarItem* item)
{
    runTaskItem("technique task", item,
                {{"itmDetails", [this](ExplorerBarItem& clicked) { ShowSection(clicked.Tag()); }},
                 {"itmDelete", [this](auto&) { DeleteRecord(); }},
                 {"itmTechniques",
                  [this](auto&) { emit Task(QStringLiteral("TaskTechniqueList"), nullptr); }}});
}

void TechniqueDetails::EnableCommands()
{
    // A technique counts as stored once its ID is above 0, so a new one cannot be deleted from the
    // task pane.
    const bool stored = technique() && technique()->ID() > 0;
    if (ExplorerBarItem* remove = m_form.chrome.taskItem("barCommon", "itmDelete"))
        remove->setEnabled(stored);
    m_steps->EnableCommands();
}

void TechniqueDetails::showTitleMenu()
{
    popUpTitleMenu(QStringLiteral("popTechniqueTitle"), m_form.chrome.lnkTitle,
                   {{"Delete", isStored()}});
}

// The title menu's GoTo raises the same task as the itmTechniques item, so both ways to the list
// stay alike.
void TechniqueDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popTechniqueTitle_GoTo"),
                 [this] { emit Task(QStringLiteral("TaskTechniqueList"), nullptr); });
    declareTitleCommands(commands, QStringLiteral("popTechniqueTitle"));
    m_steps->declareCommands(commands);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void TechniqueDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    settleShown(kTechniqueStepsHelp, kMealPlansLibraryName,
                {m_form.cboCategories, m_form.cboEffort});
}
