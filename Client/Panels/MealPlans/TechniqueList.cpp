#include "TechniqueList.h"

#include "basMealPlans.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <ListChrome.h>
#include <Parameters.h>
#include <ResultsModel.h>
#include <Search.h>
#include <Swallowed.h>
#include <Technique.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QHeaderView>
#include <QTableView>

PANTRIO_COMPONENT("pnlMealPlans.TechniqueList", TechniqueList);

namespace {

using Panels::DesignedControls::place;

// The strip and the grid start under the title: the list has no view line.
constexpr int kTechniqueListTop = 32;
constexpr qint32 kTechniqueInUseText = 9440;
const QString kTechniqueListStatement = QStringLiteral("SELECT * FROM search_techniques");

// twEffortType 1 to 3 as texts 9409 to 9411; any other value shows nothing.
QString techniqueEffortText(const QVariant& value)
{
    const qint32 effort = value.toInt();
    return effort >= 1 && effort <= 3 ? basMealPlans::Services().text(9408 + effort) : QString();
}

std::vector<Panels::ListColumn> techniqueColumns()
{
    Panels::ListColumn effort = Panels::ListColumns::text("Effort", "Effort", 9407);
    effort.text = techniqueEffortText;
    effort.namedValues = {1, 2, 3};
    return {Panels::ListColumns::text("Technique", "Name", 9406),
            Panels::ListColumns::text("Category", "Category", 2000),
            Panels::ListColumns::text("Source", "Source", 30127), effort,
            Panels::ListColumns::text("Time", "Prep_Time", 9408)};
}

Panels::ListPanel::Declaration techniqueListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("TechniqueList");
    declaration.columns = techniqueColumns();
    declaration.emptyTextId = 2432;
    declaration.rowMenu = QStringLiteral("popTechniqueList");
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::Technique;
    declaration.titleId = 9400;
    declaration.titleMenu = QStringLiteral("popTechniqueListTitle");
    declaration.helpContext = 2050;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

bool forceTechniqueRefresh(Parameters* bag)
{
    const QString name = QStringLiteral("ForceRefresh");
    bool force = false;
    if (bag && bag->contains(name))
        Platform::guardLoadStep("read ForceRefresh of the technique list",
                                "a value that is no Boolean searches only for an empty list",
                                [&] { force = Vb::CBool(bag->Item(name).Value()); });
    return force;
}

} // namespace

TechniqueList::TechniqueList(QWidget* parent)
    : Panels::ListPanel(basMealPlans::Library(), techniqueListDeclaration(), parent),
      m_cmdGoTo(place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 420, 105, 21), 9403)),
      m_cmdNew(place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(275, 420, 77, 21), 11026)),
      m_cmdDelete(place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(359, 420, 77, 21), 11024))
{
    if (chrome())
        chrome()->setListTop(kTechniqueListTop);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &TechniqueList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &TechniqueList::NewTechnique);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &TechniqueList::DeleteTechnique);
}

TechniqueList::~TechniqueList()
{
    Dispose();
}

void TechniqueList::declareCommands()
{
    commands().add(QStringLiteral("popTechniqueListTitle_QuickFind"),
                   [this] { ShowQuickFind(true); });
    commands().add(QStringLiteral("popTechniqueList_GoTo"), [this] { GoTo(); });
    commands().add(QStringLiteral("popTechniqueList_Add"), [this] { NewTechnique(); });
    commands().add(QStringLiteral("popTechniqueList_Delete"), [this] { DeleteTechnique(); });
}

void TechniqueList::createContent()
{
    ListPanel::createContent();
    // The time column may be narrower than the list's usual least width (one unit less 18
    // pixels): it fills what the other columns leave, and no scroll bar is needed for it.
    grid()->horizontalHeader()->setDefaultSectionSize(20);
    layOutList();
}

void TechniqueList::Refresh(Parameters* parameters)
{
    Q_EMIT Tool(QStringLiteral("pnlMealPlans.TechniqueList"));
    loadSettings();
    if (model()->rowCount() == 0 || forceTechniqueRefresh(parameters))
        StartTechniqueSearch();
}

void TechniqueList::StartTechniqueSearch()
{
    const Platform::LifeGuard guard(this);
    runListSearch(kTechniqueListStatement);
    if (!guard.alive())
        return;
    clearSelectedRow();
    enableCommands();
}

void TechniqueList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = listSearch();
}

TW3Lib::Technique* TechniqueList::currentTechnique() const
{
    return grid()->currentIndex().isValid() ? qobject_cast<TW3Lib::Technique*>(selectedItem())
                                            : nullptr;
}

// --- Commands ---

void TechniqueList::GoTo()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    TW3Lib::Technique* technique = currentTechnique();
    if (!technique)
        return;
    bag->Add(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(technique));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(QStringLiteral("TaskTechniqueChange"), bag);
}

// Without a technique the editor starts a new one, keeping the list's rows for its save.
void TechniqueList::NewTechnique()
{
    OwnParameters()->ClearAndAdd(QStringLiteral("Results"),
                                 QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(QStringLiteral("TaskTechniqueChange"), OwnParameters());
}

// The row leaves through the list's Results once the technique is deleted. A technique a
// recipe still lists stays, and the user is told why.
void TechniqueList::DeleteTechnique()
{
    TW3Lib::Technique* technique = currentTechnique();
    if (!technique)
        return;
    const Platform::LifeGuard guard(this);
    const int row = grid()->currentIndex().row();
    const bool confirmed = services().ask(9405, Panels::PanelServices::Buttons::YesNo,
                                          Panels::PanelServices::Icon::Question,
                                          technique->Name()) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed || currentTechnique() != technique)
        return;
    const qint32 status = technique->Delete();
    if (!guard.alive())
        return;
    if (status == TW3Lib::twRecordInUse)
        services().tell(kTechniqueInUseText, Panels::PanelServices::Icon::Warning);
    if (status != TW3Lib::twRecordSuccess || !guard.alive())
        return;
    chooseRowAfterDelete(row);
}

// Counted from 1 as the list shows them: the same number when the list still has that many
// rows, else the row before; none when no row is left.
void TechniqueList::chooseRowAfterDelete(int deletedRow)
{
    const int count = model()->rowCount();
    const int row = count == deletedRow + 1 ? deletedRow : deletedRow - 1;
    if (count <= 0 || row < 0 || row >= count)
        clearSelectedRow();
    else
        grid()->setCurrentIndex(model()->index(row, 0));
    enableCommands();
}

void TechniqueList::enableCommands()
{
    ListPanel::enableCommands();
    const bool chosen = currentTechnique() != nullptr;
    m_cmdGoTo->setEnabledProperty(chosen);
    m_cmdDelete->setEnabledProperty(chosen);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    for (const char* key : {"popTechniqueList_GoTo", "popTechniqueList_Delete"}) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(chosen);
    }
}

void TechniqueList::rowActivated(int row)
{
    if (row >= 0)
        GoTo();
}

// --- Layout and events ---

void TechniqueList::Resize()
{
    ListPanel::Resize();
    layOutList();
}

void TechniqueList::ShowQuickFind(bool showHelp)
{
    ListPanel::ShowQuickFind(showHelp);
    layOutList();
}

// The buttons stand under the list; the columns share the grid's width in eighths: two each
// for the name, category and source, one for the effort and one less 18 pixels for the time.
void TechniqueList::layOutList()
{
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdDelete})
        button->move(button->x(), buttonTop);
    QTableView* list = grid();
    const int listHeight = buttonTop - list->y() - 10;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    const int unit = qRound(list->width() / 8.0);
    if (PanelCreated() && unit > 0)
        setColumnWidths({{QStringLiteral("Technique"), 2 * unit},
                         {QStringLiteral("Category"), 2 * unit},
                         {QStringLiteral("Source"), 2 * unit},
                         {QStringLiteral("Effort"), unit},
                         {QStringLiteral("Time"), qMax(unit - 18, 20)}});
    update();
}

void TechniqueList::resizeEvent(QResizeEvent* event)
{
    ListPanel::resizeEvent(event);
    layOutList();
}

void TechniqueList::showEvent(QShowEvent* event)
{
    layOutList();
    ListPanel::showEvent(event);
}

void TechniqueList::hideEvent(QHideEvent* event)
{
    ListPanel::hideEvent(event);
    if (PanelCreated())
        saveSettings();
}
