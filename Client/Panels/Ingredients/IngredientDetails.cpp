#include "IngredientDetails.h"

#include "IngredientAlternativesSection.h"
#include "IngredientDetailsLayout.h"
#include "IngredientGrids.h"
#include "IngredientLookupFields.h"
#include "IngredientMeasuresSection.h"
#include "IngredientTargets.h"
#include "IngredientTaskPane.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Options.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

PANTRIO_COMPONENT("pnlIngredients.IngredientDetails", IngredientDetails);

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Ingredient;

namespace {

const QString kDetailsControl = QStringLiteral("IngredientDetails");
const QString kDetailsLibrary = QStringLiteral("pnlIngredients");
constexpr int kDetailsDesignWidth = 741;
constexpr int kDetailsDesignHeight = 595;
constexpr qint32 kInUse = -100097;
constexpr qint32 kDeleteFailedText = 2598;

} // namespace

const QStringList& IngredientDetails::companionPanels()
{
    static const QStringList names{QStringLiteral("pnlIngredients_IngredientDetails"),
                                   QStringLiteral("pnlCommon_Properties"),
                                   QStringLiteral("pnlCommon_Links"),
                                   QStringLiteral("pnlIngredients_NutrientList"),
                                   QStringLiteral("pnlGlossary_GlossaryDetails"),
                                   QStringLiteral("pnlCommon_Intranet"),
                                   QStringLiteral("pnlReports_TemplatePreview")};
    return names;
}

IngredientDetails::IngredientDetails(QWidget* parent)
    : PanelControl(basIngredients::Library(), parent), m_form(this),
      m_lookups(new IngredientLookupFields(*this, m_form)),
      m_measures(new IngredientMeasuresSection(*this, m_form)),
      m_alternatives(new IngredientAlternativesSection(*this, m_form)),
      m_targets(new IngredientTargets(*this, m_form))
{
    setObjectName(kDetailsControl);
    resize(kDetailsDesignWidth, kDetailsDesignHeight);
    IngredientGrids::ApplyLook(m_form.grdMeasures);
    IngredientGrids::ApplyLook(m_form.grdAlternatives);
    connectControls();
    m_measures->selectRow(0);
    m_alternatives->enableCommands();
    // Escape is the panel's, whichever of its controls has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &IngredientDetails::escapePressed);
    OwnParameters();
}

IngredientDetails::~IngredientDetails()
{
    Dispose();
}

QObject* IngredientDetails::ActiveObject() const
{
    return m_ingredient.data();
}

bool IngredientDetails::IsExportable() const
{
    const Ingredient* bound = ingredient();
    return bound && bound->ID() > 0;
}

Ingredient* IngredientDetails::ingredient() const
{
    return qobject_cast<Ingredient*>(m_ingredient.data());
}

QString IngredientDetails::text(qint32 textId) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(textId) : QString();
}

// ---- Construction ----------------------------------------------------------------------------

void IngredientDetails::connectControls()
{
    for (QWidget* control : m_form.editControls())
        Panels::basPanels::TrackDataChanged(control);
    for (QLineEdit* box : m_form.selectOnFocus())
        box->installEventFilter(this);
    connect(m_form.chkPerishable, &QCheckBox::toggled, this, &IngredientDetails::perishableToggled);
    connect(m_form.txtCategories, &QLineEdit::textChanged, this, [this](const QString& names) {
        m_form.cmdRemoveCategories->setEnabledProperty(!names.trimmed().isEmpty());
    });
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveIngredient(false); });
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &IngredientDetails::taskItemClicked);
    connect(m_form.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            [this] { m_targets->showTitleMenu(); });
}

void IngredientDetails::createContent()
{
    Resource::Helper* helper = library().helper();
    helper->TranslateForm(this);
    m_yes = helper->Translate(3044);
    m_no = helper->Translate(3045);
    Redraw();
    TW3Lib::Application* application = library().application();
    if (!application)
        throw std::runtime_error("the panel has no server");
    if (application->Options()->PerformanceFlatCombos())
        attachFlatCombos();
    IngredientTaskPane::Build(m_form.expTasks, helper);
    IngredientGrids::AddColumns(m_form.grdMeasures, helper);
    IngredientGrids::AddColumns(m_form.grdAlternatives, helper);
    basIngredients::FillAllergyCombo(m_form.cboAllergy);
    loadMenus();
    m_customMeasures = application->Options()->CustomMeasures();
    Panels::basPanels::SetNumbersOnly(m_form.txtLife, true);
    IngredientDetailsLayout::Apply(m_form, width(), height());
}

void IngredientDetails::attachFlatCombos()
{
    for (QComboBox* combo : m_form.flatCombos()) {
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(combo, false, false, QString(), QString());
        m_flatCombos.push_back(std::move(decoration));
    }
}

void IngredientDetails::loadMenus()
{
    QWidget* host = window();
    auto* icons = host && host != this
                      ? host->findChild<vbalImageList*>(QStringLiteral("imgList16"))
                      : nullptr;
    Panels::basMenu::LoadMenuFile(library(), kDetailsControl, hostMenu(), icons, false);
}

vbalCommandBar* IngredientDetails::hostMenu() const
{
    QWidget* host = window();
    return host && host != this ? host->findChild<vbalCommandBar*>(QStringLiteral("barMenu"))
                                : nullptr;
}

void IngredientDetails::disposeContent()
{
    stopHideTimer();
    if (TW3Lib::Application* application = library().application())
        application->Options()->setCustomMeasures(m_customMeasures);
    m_flatCombos.clear();
    m_ingredient.clear();
    m_ownIngredient.reset();
}

// ---- Showing, hiding and the hide timer ------------------------------------------------------

void IngredientDetails::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    // Back before the tick: nothing is emptied.
    stopHideTimer();
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    emit Help(library().helpFile, 1170, nullptr, kDetailsLibrary);
    m_form.txtName->setFocus();
}

void IngredientDetails::hideEvent(QHideEvent* event)
{
    PanelControl::hideEvent(event);
    startHideTimer();
}

void IngredientDetails::startHideTimer()
{
    stopHideTimer();
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kHideInterval);
    connect(m_hideTimer, &QTimer::timeout, this, &IngredientDetails::hideTick);
    m_hideTimer->start();
}

void IngredientDetails::stopHideTimer()
{
    delete m_hideTimer.data();
}

// While this panel or a companion panel is active the edits stay; once another panel is
// active the controls are emptied. The ingredient stays bound, and is shown again before a
// save, so the empty controls never reach the record.
void IngredientDetails::hideTick()
{
    m_hideTimer->deleteLater();
    m_hideTimer.clear();
    QObject* host = Parent();
    QObject* active = host ? host->property("ActivePanel").value<QObject*>() : nullptr;
    if (active && companionPanels().contains(active->objectName()))
        return;
    const QList<QObject*> controls = VbControls::controls(this);
    Panels::basPanels::ClearPanelControls(controls, true);
    Panels::basPanels::ResetDataChanged(controls);
    m_alternatives->selectRow(0); // the emptied grid has no current alternative
    m_controlsCleared = m_ingredient != nullptr;
}

// ---- Keys and small reactions ----------------------------------------------------------------

void IngredientDetails::escapePressed()
{
    if (!hasChanged()) {
        emit Done();
        return;
    }
    const Platform::LifeGuard guard(this);
    const MessageAnswer answer = basIngredients::Message(7103, MessageRequest::Icon::Question,
                                                         MessageRequest::Buttons::YesNoCancel);
    if (!guard.alive())
        return;
    if (answer == MessageAnswer::Yes)
        SaveIngredient(false);
    else if (answer == MessageAnswer::No)
        emit Done();
    else
        m_form.txtName->setFocus();
}

bool IngredientDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> box(watched);
        QTimer::singleShot(0, this, [box] {
            if (box)
                Panels::basPanels::SelectText(box);
        });
    }
    return PanelControl::eventFilter(watched, event);
}

void IngredientDetails::perishableToggled(bool perishable)
{
    m_form.lblLife->setEnabled(perishable);
    m_form.txtLife->setEnabled(perishable);
    if (perishable)
        m_form.txtLife->setFocus();
}

bool IngredientDetails::hasChanged() const
{
    return m_isChanged || Panels::basPanels::IsDataChanged(
                              VbControls::controls(const_cast<IngredientDetails*>(this)));
}

void IngredientDetails::resetChanged()
{
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    m_isChanged = false;
}

// ---- Commands --------------------------------------------------------------------------------

void IngredientDetails::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    try {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickMenu);
        const QString key = button->Key();
        if (key == QLatin1String("popIngredientTitle_List")) {
            OwnParameters()->Clear();
            emit Task(QStringLiteral("TaskIngredientList"), OwnParameters());
        } else if (key == QLatin1String("popIngredientTitle_SaveAs")) {
            SaveIngredientAs();
        } else if (key == QLatin1String("popIngredientTitle_Add")) {
            NewIngredient();
        } else if (key == QLatin1String("popIngredientTitle_Delete")) {
            DeleteIngredient();
        } else if (!m_measures->answerButton(key)) {
            m_alternatives->answerButton(key);
        }
    } catch (const std::exception&) {
    }
}

void IngredientDetails::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    try {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (!runTaskItem(item->Key(), item))
            return;
    } catch (const std::exception&) {
    }
    // An action may have left the hourglass up.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// False when the panel went away while the task ran.
bool IngredientDetails::runTaskItem(const QString& key, ExplorerBarItem* item)
{
    const Platform::LifeGuard guard(this);
    if (key == QLatin1String("itmShopList"))
        m_targets->AddIngredientToShoppingList();
    else if (key == QLatin1String("itmSupplier"))
        m_targets->AddIngredientToSupplier();
    else if (key == QLatin1String("itmAdd"))
        m_targets->AddIngredientToPantry();
    else if (key == QLatin1String("itmRemove"))
        m_targets->RemoveIngredientFromPantry();
    else if (key == QLatin1String("itmCabinet"))
        emit Task(QStringLiteral("TaskCabinetList"), nullptr);
    else if (key == QLatin1String("itmInventory"))
        emit Task(QStringLiteral("TaskInventoryList"), nullptr);
    else
        runViewItem(key, item);
    return guard.alive();
}

void IngredientDetails::runViewItem(const QString& key, ExplorerBarItem* item)
{
    if (key == QLatin1String("itmDetails") || key == QLatin1String("itmMeasures") ||
        key == QLatin1String("itmAlternatives") || key == QLatin1String("itmExtra") ||
        key == QLatin1String("itmDieting"))
        ShowSection(item->Tag());
    else if (key == QLatin1String("itmNutrients"))
        OpenNutrientList();
    else if (key == QLatin1String("itmGlossary"))
        ShowGlossary();
    else if (key == QLatin1String("itmIngredients"))
        emit Task(QStringLiteral("TaskIngredientList"), nullptr);
}

void IngredientDetails::NewIngredient()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    if (hasChanged()) {
        const MessageAnswer answer = basIngredients::Message(2579, MessageRequest::Icon::Question,
                                                             MessageRequest::Buttons::YesNoCancel);
        if (!guard.alive() || answer == MessageAnswer::Cancel)
            return;
        if (answer == MessageAnswer::Yes && SaveIngredient(true) != 0)
            return;
    }
    setUpdatesEnabled(false);
    Refresh(nullptr);
    setUpdatesEnabled(true);
}

void IngredientDetails::DeleteIngredient()
{
    Ingredient* bound = ingredient();
    if (!bound)
        return;
    const Platform::LifeGuard guard(this);
    if (basIngredients::Message(2505, MessageRequest::Icon::Question,
                                MessageRequest::Buttons::YesNo,
                                bound->Name()) != MessageAnswer::Yes ||
        !guard.alive())
        return;
    const qint32 status = bound->Delete();
    if (status == kInUse) {
        basIngredients::Message(2506, MessageRequest::Icon::Information);
    } else if (status == 0) {
        emit Info(Panels::twDeleted);
        Refresh(nullptr);
    } else {
        qWarning("pnlIngredients: ingredient %d not deleted (status %d)", bound->ID(), status);
        basIngredients::Message(kDeleteFailedText, MessageRequest::Icon::Warning);
    }
}

// ---- Size ----------------------------------------------------------------------------------

void IngredientDetails::Resize()
{
    PanelControl::Resize();
    IngredientDetailsLayout::Apply(m_form, width(), height());
}

void IngredientDetails::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    IngredientDetailsLayout::Apply(m_form, width(), height());
}
