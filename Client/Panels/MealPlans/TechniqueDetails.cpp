#include "TechniqueDetails.h"

#include "TechniqueSteps.h"
#include "basMealPlans.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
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
#include <Results.h>
#include <Swallowed.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <TypeAheadCombo.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

PANTRIO_COMPONENT("pnlMealPlans.TechniqueDetails", TechniqueDetails);

using TW3Lib::Technique;

namespace {

const QString kTechniqueDetailsName = QStringLiteral("TechniqueDetails");
const QString kMealPlansLibraryName = QStringLiteral("pnlMealPlans");
constexpr qint32 kTechniqueCategories = 10;
constexpr qint32 kTechniqueStepsHelp = 2055;
constexpr qint32 kTechniqueGeneralHelp = 2054;
constexpr qint32 kTechniqueTaskColour = 11886889;

// The focus goes to another control of the panel (not to a window or menu in front).
void showTechniqueStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "each step of showing a technique goes on after a failure", step);
}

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

TechniqueDetails::TechniqueDetails(QWidget* parent)
    : RecordDetails(basMealPlans::Library(), techniqueEditing(), parent), m_form(this),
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
    addSection(QStringLiteral("Text"), m_form.pbxText, kTechniqueStepsHelp, m_form.grdText);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kTechniqueGeneralHelp,
               m_form.cboCategories);
    declareFields();
    connectControls();
    OwnParameters();
}

TechniqueDetails::~TechniqueDetails()
{
    Dispose();
}

Technique* TechniqueDetails::technique() const
{
    return qobject_cast<Technique*>(record());
}

// ---- Construction ----------------------------------------------------------------------------

// In the order the technique's setters are called on a save.
void TechniqueDetails::declareFields()
{
    TechniqueDetailsForm& f = m_form;
    m_fields.add(
        f.txtName,
        [this](Technique& record) {
            m_form.txtName->setText(record.Name());
            m_form.chrome.lnkTitle->setText(record.Name());
        },
        [this](Technique& record) { record.setName(m_form.txtName->text().trimmed()); });
    m_fields.entry(f.cboEffort, &Technique::Effort, &Technique::setEffort);
    // A blank time is 0; one that is no whole number of 16 bits is not saved.
    m_fields.add(
        f.txtTime,
        [this](Technique& record) {
            m_form.txtTime->setText(QString::number(record.PreparationTime()));
        },
        [this](Technique& record) {
            if (m_form.txtTime->text().trimmed().isEmpty())
                m_form.txtTime->setText(QStringLiteral("0"));
            record.setPreparationTime(
                static_cast<qint16>(m_form.txtTime->text().trimmed().toInt()));
        },
        [this]() -> qint32 {
            const QString typed = m_form.txtTime->text().trimmed();
            bool whole = true;
            const int minutes = typed.isEmpty() ? 0 : typed.toInt(&whole);
            return whole && minutes >= 0 && minutes <= 32767 ? 0 : 9418;
        });
    m_fields.text(f.txtSource, &Technique::Source, &Technique::setSource);
    m_fields.text(f.txtSite, &Technique::WebSite, &Technique::setWebSite);
    m_fields.text(f.txtTemplate, &Technique::Template, &Technique::setTemplate);
    m_fields.notes(f.txtNotes, &Technique::Notes, &Technique::setNotes);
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

void TechniqueDetails::connectControls()
{
    for (QWidget* box : m_form.selectOnFocus())
        box->installEventFilter(this);
    m_form.cboCategories->installEventFilter(this);
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveTechnique(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &TechniqueDetails::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &TechniqueDetails::showTitleMenu);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this,
            &TechniqueDetails::chooseTemplate);
    connect(m_form.cmdSite, &kvcmctl1::FlatButton::Click, this, &TechniqueDetails::openWebSite);
    connect(m_form.txtSite, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_form.cmdSite->setEnabledProperty(Panels::basPanels::IsURL(text.trimmed()));
    });
    connect(m_form.cboCategories, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.cmdRemoveCategory->setEnabledProperty(index >= 0); });
    connect(m_form.cmdRemoveCategory, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.cboCategories->setCurrentIndex(-1);
        m_form.cboCategories->setEditText(QString());
        m_form.cmdRemoveCategory->setEnabledProperty(false);
    });
}

void TechniqueDetails::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the technique panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    m_steps->addColumns(helper);
    m_form.cboEffort->clear();
    for (qint32 effort = 1; effort <= 3; ++effort)
        m_form.cboEffort->addItem(helper->Translate(9408 + effort), effort);
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kTechniqueDetailsName, host.hostMenu(),
                                  host.hostIcons(), false);
    if (TW3Lib::Application* application = library().application())
        m_templateFolder = application->Options()->TemplateFolder(TW3Lib::twItemType::Technique);
    m_form.arrange(width(), height());
}

void TechniqueDetails::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_form.chrome.expTasks;
    Resource::Helper* helper = library().helper();
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* common = pane->Bars()->Add(QStringLiteral("barCommon"), helper->Translate(4327));
    common->Items()
        ->Add(QStringLiteral("itmDetails"), helper->Translate(9218), -1, QString(),
              ExplorerBarItem::Link, kTechniqueTaskColour, true)
        ->setTag(QStringLiteral("General"));
    common->Items()->Add(QStringLiteral("itmDelete"), helper->Translate(9415), -1, QString(),
                         ExplorerBarItem::Link, kTechniqueTaskColour, true);
    ExplorerBar* other =
        pane->Bars()->Add(common, QStringLiteral("barOther"), helper->Translate(4328));
    other->Items()->Add(QStringLiteral("itmTechniques"), helper->Translate(9404), -1, QString(),
                        ExplorerBarItem::Link, kTechniqueTaskColour, true);
    pane->setRedraw(true);
}

// The template folder chosen last is kept for the next time.
void TechniqueDetails::disposeContent()
{
    Platform::guardCommand("keeping the technique template folder", "the folder is not kept", [&] {
        if (TW3Lib::Application* application = library().application())
            application->Options()->setTemplateFolder(TW3Lib::twItemType::Technique,
                                                      m_templateFolder);
    });
    m_flatCombos.clear();
    releaseRecord();
}

// ---- Showing a technique -----------------------------------------------------------------------

void TechniqueDetails::Refresh(Parameters* parameters)
{
    keepControls();
    const Platform::LifeGuard guard(this);
    showTechniqueStep("list tool", [this] {
        emit Tool(kMealPlansLibraryName + QStringLiteral(".TechniqueList"));
    });
    if (section() != QLatin1String("Text"))
        ShowSection(QStringLiteral("Text"));
    else if (!guard.yield())
        return;
    showTechniqueStep("template folder", [this] {
        if (TW3Lib::Application* application = library().application())
            m_templateFolder =
                application->Options()->TemplateFolder(TW3Lib::twItemType::Technique);
    });
    showTechniqueStep("categories", [this] { fillCategories(); });
    auto* given = parameters && parameters->Count() > 0 &&
                          parameters->Item(1).Name() == QLatin1String("Technique")
                      ? qobject_cast<Technique*>(parameters->Item(1).Value().value<QObject*>())
                      : nullptr;
    if (given) {
        showTechniqueStep("the technique", [&] {
            if (technique() && technique()->ID() != given->ID())
                Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
            bind(given, false);
            showTechnique(*given);
        });
    } else {
        showTechniqueStep("a new technique", [this] { startNewTechnique(); });
    }
    showTechniqueStep("list results", [&] { takeResults(parameters); });
    m_form.txtName->setFocus();
    m_steps->clearCurrent();
    EnableCommands();
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
    emit Stat(QString(), -1);
}

void TechniqueDetails::fillCategories()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QSignalBlocker quiet(m_form.cboCategories);
    fillLookup(m_form.cboCategories, application->Categories(),
               QStringLiteral("type = %1").arg(kTechniqueCategories));
    m_form.cboCategories->setCurrentIndex(-1);
}

// A technique with steps opens on its steps, one without on its general pane.
void TechniqueDetails::showTechnique(Technique& shown)
{
    m_fields.fill(shown);
    m_form.cmdRemoveCategory->setEnabledProperty(m_form.cboCategories->currentIndex() >= 0);
    m_steps->fill();
    TW3Lib::TechniqueItems* steps = shown.Items();
    ShowSection(steps && steps->Count() > 0 ? QStringLiteral("Text") : QStringLiteral("General"));
}

void TechniqueDetails::startNewTechnique()
{
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    TW3Lib::Application* application = library().application();
    auto* made =
        application
            ? qobject_cast<Technique*>(application->CreateItem(TW3Lib::twItemType::Technique))
            : nullptr;
    bind(made, true);
    m_form.chrome.lnkTitle->setText(services().text(9414));
    m_form.cboEffort->setCurrentIndex(0);
    m_form.txtTime->setText(QStringLiteral("0"));
    m_steps->fill();
}

// ---- Sections and the task pane -------------------------------------------------------------

// The tag names the pane to show; the item then offers the other one.
void TechniqueDetails::ShowSection(const QString& tag)
{
    if (tag == QLatin1String("General"))
        showSection(QStringLiteral("General"));
    else if (tag == QLatin1String("Text"))
        showSection(QStringLiteral("Text"));
}

void TechniqueDetails::sectionChanging(const QString& shown)
{
    ExplorerBarItem* item = taskItem("barCommon", "itmDetails");
    if (!item)
        return;
    const bool general = shown == QLatin1String("General");
    item->setText(services().text(general ? 9420 : 9218));
    item->setTag(general ? QStringLiteral("Text") : QStringLiteral("General"));
}

ExplorerBarItem* TechniqueDetails::taskItem(const char* bar, const char* key) const
{
    ExplorerBar* found = m_form.chrome.expTasks->Bars()->Item(QLatin1String(bar));
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

void TechniqueDetails::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    using Run = std::function<void(TechniqueDetails&, ExplorerBarItem&)>;
    static const QHash<QString, Run> items{
        {QStringLiteral("itmDetails"),
         [](TechniqueDetails& panel, ExplorerBarItem& clicked) {
             panel.ShowSection(clicked.Tag());
         }},
        {QStringLiteral("itmDelete"), [](TechniqueDetails& panel, auto&) { panel.DeleteRecord(); }},
        {QStringLiteral("itmTechniques"), [](TechniqueDetails& panel, auto&) {
             emit panel.Task(QStringLiteral("TaskTechniqueList"), nullptr);
         }}};
    Platform::guardCommand("technique task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (const auto found = items.constFind(item->Key()); found != items.constEnd())
            found.value()(*this, *item);
    });
}

void TechniqueDetails::EnableCommands()
{
    const bool stored = technique() && technique()->ID() > 0;
    if (ExplorerBarItem* remove = taskItem("barCommon", "itmDelete"))
        remove->setEnabled(stored);
    m_steps->EnableCommands();
}

void TechniqueDetails::showTitleMenu()
{
    popUpTitleMenu(QStringLiteral("popTechniqueTitle"), m_form.chrome.lnkTitle,
                   {{"Delete", isStored()}});
}

void TechniqueDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popTechniqueTitle_GoTo"),
                 [this] { emit Task(QStringLiteral("TaskTechniqueList"), nullptr); });
    commands.add(QStringLiteral("popTechniqueTitle_SaveAs"), [this] { SaveRecordAs(); });
    commands.add(QStringLiteral("popTechniqueTitle_Add"), [this] { NewRecord(); });
    commands.add(QStringLiteral("popTechniqueTitle_Delete"), [this] { DeleteRecord(); });
    m_steps->declareCommands(commands);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void TechniqueDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    emit Help(library().helpFile, kTechniqueStepsHelp, nullptr, kMealPlansLibraryName);
    if (!guard.alive())
        return;
    Platform::guardLoadStep("flat combos", "the combos keep their own look", [this] {
        TW3Lib::Application* application = library().application();
        if (application && application->Options()->PerformanceFlatCombos())
            attachFlatCombos();
    });
    m_form.txtName->setFocus();
}

void TechniqueDetails::attachFlatCombos()
{
    m_flatCombos.clear();
    for (QComboBox* combo : {static_cast<QComboBox*>(m_form.cboCategories), m_form.cboEffort}) {
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(combo, false, false, QString(), QString());
        m_flatCombos.push_back(std::move(decoration));
    }
}

QWidget* TechniqueDetails::firstControl() const
{
    return m_form.txtName;
}

bool TechniqueDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched != m_form.cboCategories) {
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

void TechniqueDetails::Resize()
{
    DetailsPanel::Resize();
    m_form.arrange(width(), height());
}

void TechniqueDetails::resizeEvent(QResizeEvent* event)
{
    DetailsPanel::resizeEvent(event);
    m_form.arrange(width(), height());
}
