/*
 * Shows a cooking plan as blocks in a day view, with the procedures and techniques of one recipe
 * in two grids. Refresh takes the target time and the recipe from its parameters, places the
 * recipe through m_plan and then adds the further recipes named in m_shownRecipes. A click on a
 * block refills the grids from that block's recipe, and menu buttons reach their methods through
 * m_commands. Once the panel is hidden, the name of the host's active panel decides whether the
 * grids are emptied.
 */
#include "RecipeCook.h"

#include "LibraryContext.h"
#include "PanelHost.h"
#include "Parameters.h"
#include "basMenu.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Recipe.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <RecipeTechnique.h>
#include <RecipeTechniques.h>
#include <Registry.h>
#include <Swallowed.h>
#include <Technique.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

PANTRIO_COMPONENT("pnlRecipes.RecipeCook", RecipeCook);

namespace {

const QString kCookControl = QStringLiteral("RecipeCook");
const QString kCookPanelName = QStringLiteral("pnlRecipes_RecipeCook");
constexpr int kCookDesignWidth = 710;
constexpr int kCookDesignHeight = 599;
constexpr qint32 kCookHelpContext = 2346;
constexpr qint32 kCookPlannerTitle = 7623;
constexpr qint32 kCookViewText = 9148;
constexpr qint32 kCookItemColour = 11886889;
// The hexadecimal literal is unsigned and lies beyond the positive range of qint32, so the cast is
// needed to keep its bits in a signed colour value.
constexpr qint32 kCookApplicationWorkspace = qint32(0x8000000C);
constexpr int kCookRightButton = 2;
// The panels the planner keeps its grids for while they show in its place.
const QStringList kCookCompanions = {
    QStringLiteral("pnlCommon_Properties"), QStringLiteral("pnlRecipes_RecipeCook"),
    QStringLiteral("pnlCommon_Links"), QStringLiteral("pnlIngredients_NutrientList"),
    QStringLiteral("pnlReports_TemplatePreview")};

// Ties a registry value's name to the flag it stores. Loading and saving walk the same table, so a
// flag added here is both read and written, and the two cannot drift apart.
struct CookWarningSetting
{
    const char* name;
    bool RecipeCook::Warnings::*flag;
};
constexpr CookWarningSetting kCookWarningSettings[] = {
    {"ItemAddWarning", &RecipeCook::Warnings::add},
    {"ItemChangeWarning", &RecipeCook::Warnings::change},
    {"ItemMoveWarning", &RecipeCook::Warnings::move},
    {"ItemRemoveWarning", &RecipeCook::Warnings::remove},
    {"ItemDeleteWarning", &RecipeCook::Warnings::deleteLine},
};

// Worked out at each call, so a panel left open past midnight gets the new day at its next refresh
// without a given target.
QDateTime defaultCookTarget()
{
    return QDateTime(QDate::currentDate(), QTime(12, 30));
}

} // namespace

// m_plan takes a reference to the day view that m_form holds, so m_form has to be constructed
// first; members are built in the order of their declaration in the class, not in the order of
// this list.
RecipeCook::RecipeCook(QWidget* parent)
    : PanelControl(basRecipes::Library(), parent), m_form(this), m_plan(*m_form.dvwPlan)
{
    setObjectName(kCookControl);
    resize(kCookDesignWidth, kCookDesignHeight);
    setAutoFillBackground(true);
    m_plan.setTarget(defaultCookTarget());
    declareCommands();
    connectControls();
    // Until a dialog is there to answer, a request counts as cancelled.
    setUnansweredFormsCancel(true);
    OwnParameters();
}

// Dispose() is called while this class's members and overrides still exist. From the base
// destructor a virtual call would no longer reach RecipeCook.
RecipeCook::~RecipeCook()
{
    Dispose();
}

QString RecipeCook::text(qint32 id) const
{
    return services().text(id);
}

// The recipe the plan is bound to, or null before one is loaded. Clicking a block of a further
// recipe does not change it, and the panel keeps ownership.
QObject* RecipeCook::ActiveObject() const
{
    return m_recipe.get();
}

bool RecipeCook::IsExportable() const
{
    return m_recipe && m_recipe->ID() > 0;
}

// ---- Printing --------------------------------------------------------------------------------

namespace {
constexpr qint32 kCookingPlanReport = 82;
} // namespace

// The conditions that cost little come first, so the report is looked up only with a stored recipe
// at hand and Word present.
bool RecipeCook::IsPrintable() const
{
    TW3Lib::Application* application = library().application();
    if (!application || !m_recipe || m_recipe->ID() <= 0 || !application->HasWord())
        return false;
    // Asked on every menu update: whether the report's layout is installed is looked up once.
    if (!m_planReportInstalled) {
        std::unique_ptr<QObject> report(
            application->GetItem(TW3Lib::twItemType::Report, kCookingPlanReport));
        // The optional is tested for being filled, not for being true, so a report found missing
        // is remembered as well and not fetched again at the next menu update.
        m_planReportInstalled = report && report->property("Exists").toBool();
    }
    return *m_planReportInstalled;
}

// The returned report stays owned by the panel: it is valid until the next print or until the
// content is disposed of, and the caller must not delete it. The argument plays no part.
QObject* RecipeCook::PrintTo(const QVariant&)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return nullptr;
    const Panels::basPanels::BusyPointer busy;
    // A report keeps the pages of its first print, so every print takes a fresh one.
    m_printedReport.reset();
    Platform::guardCommand("prepare the cooking plan's report", "nothing is printed", [&] {
        m_printedReport.reset(application->GetItem(TW3Lib::twItemType::Report, kCookingPlanReport));
        if (!m_printedReport || !m_recipe)
            return;
        // The engine is reached through the meta-object system, so its type need not be known
        // here. invokeMethod looks AddNamedItem up by name and returns false, without throwing,
        // when there is no such method.
        if (QObject* engine = m_printedReport->property("ActiveReport").value<QObject*>()) {
            QMetaObject::invokeMethod(engine, "AddNamedItem", Q_ARG(QString, "Report"),
                                      Q_ARG(QObject*, m_printedReport.get()));
            QMetaObject::invokeMethod(engine, "AddNamedItem", Q_ARG(QString, "Calendar"),
                                      Q_ARG(QObject*, m_form.dvwPlan));
        }
        // Narrows the report to the bound recipe: ID 7 gives the filter "RecipeID = 7".
        m_printedReport->setProperty("Filter", QStringLiteral("RecipeID = %1").arg(m_recipe->ID()));
    });
    return m_printedReport.get();
}

// ---- Construction ----------------------------------------------------------------------------

void RecipeCook::declareCommands()
{
    // The commands that need no argument share this table. Removing and deleting an item both lead
    // to RemovePlannerItem and differ in its flag, so those two are added on their own below.
    const std::pair<const char*, void (RecipeCook::*)()> commands[] = {
        {"popRecipeCookView_Range", &RecipeCook::ChangeDateRange},
        {"popRecipeCookItem_Goto", &RecipeCook::EditPlannerItem},
        {"popRecipeCookItem_Completed", &RecipeCook::MarkItemCompleted},
        {"popRecipeCookItem_Move", &RecipeCook::MovePlannerItem},
        {"popRecipeCookRecipe_Goto", &RecipeCook::OpenPlannedRecipe},
        {"popRecipeCookRecipe_Nutrients", &RecipeCook::ShowNutrients},
        {"popRecipeCookRecipe_Properties", &RecipeCook::ShowProperties},
        {"popRecipeCookRecipe_Links", &RecipeCook::ShowLinks},
        {"popRecipeCookRecipe_Remove", &RecipeCook::RemovePlannerRecipe},
        {"popRecipeCookRecipeAddItem_Ingredient", &RecipeCook::AddPlannerIngredient},
        {"popRecipeCookRecipeAddItem_Text", &RecipeCook::AddPlannerText},
        {"popRecipeCookRecipeAddRecipe_Favorite", &RecipeCook::AddFavoriteRecipes},
        {"popRecipeCookRecipeAddRecipe_Other", &RecipeCook::AddOtherRecipes},
    };
    // The init capture copies the member pointer out of the structured binding, which C++17 does
    // not let a lambda capture by plain name. The stored command therefore does not depend on this
    // local array.
    for (const auto& [key, command] : commands)
        m_commands.add(QLatin1String(key),
                       std::function<void()>([this, command = command] { (this->*command)(); }));
    m_commands.add(QStringLiteral("popRecipeCookItem_Remove"),
                   std::function<void()>([this] { RemovePlannerItem(false); }));
    m_commands.add(QStringLiteral("popRecipeCookItem_Delete"),
                   std::function<void()>([this] { RemovePlannerItem(true); }));
}

void RecipeCook::connectControls()
{
    DayView* view = m_form.dvwPlan;
    connect(view, &DayView::ItemClicked, this, &RecipeCook::itemClicked);
    connect(view, &DayView::ItemReminder, this, &RecipeCook::itemReminder);
    connect(view, &DayView::MouseUp, this, &RecipeCook::viewMouseUp);
    // The commands are brought up to date on the press already, and once more in viewMouseUp right
    // before the popup is shown.
    connect(view, &DayView::MouseDown, this, [this] { EnableCommands(); });
    // clicked comes from the user's click and not from setChecked, so clearControls can reset the
    // box without setting off a layout of its own.
    connect(m_form.chkProcedures, &QCheckBox::clicked, this, [this] { arrange(); });
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { emit Done(); });
    connect(m_form.lnkView, &kvcmctl1::Hyperlink::Click, this, &RecipeCook::showViewMenu);
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this, [this](ExplorerBarItem* item) {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (item)
            taskClicked(item->Key());
    });
    connect(m_form.grdTechniques, &vbalGrid::SelectionChange, this, [this](int row, int column) {
        // Rows and columns count from 1; a smaller value means there is no cell to read.
        if (row < 1 || column < 1)
            return;
        QObject* technique = nullptr;
        Platform::guardCommand("read the chosen technique", "the help pane shows none", [&] {
            if (TW3Lib::Application* application = library().application())
                technique = application->GetItem(TW3Lib::twItemType::Technique,
                                                 m_form.grdTechniques->CellItemData(row, 1));
            // The help pane gets the technique as a bare pointer, so the panel becomes its parent
            // and the object outlives this handler.
            if (technique)
                technique->setParent(this);
        });
        // Sent after a failed read too, then with a null technique, so that the pane does not go
        // on showing the one chosen before.
        emit Help(QStringLiteral("CookingPlanner"), -1, technique, library().product());
    });
}

// Helper and application are both required, and the check comes before anything is built, so a
// failure leaves no half-filled panel. The task pane and the grid columns fetch their captions
// through text() themselves and do not rely on TranslateForm.
void RecipeCook::createContent()
{
    Resource::Helper* helper = library().helper();
    if (!helper || !library().application())
        throw std::runtime_error("the panel has no server or texts");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    buildGrids();
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kCookControl, host.hostMenu(), host.hostIcons(),
                                  false);
    loadSettings();
    arrange();
}

// The bars are cleared first, so building the pane again does not double them. The item keys must
// stay the same as those taskClicked compares: a key it does not know does nothing.
void RecipeCook::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_form.expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* common = pane->Bars()->Add(QStringLiteral("barCommon"), text(4327));
    common->Items()->Add(QStringLiteral("itmAdd"), text(4331), -1, QString(), ExplorerBarItem::Link,
                         kCookItemColour, true);
    ExplorerBar* other = pane->Bars()->Add(QStringLiteral("barOther"), text(4328));
    other->Items()->Add(QStringLiteral("itmRecipes"), text(7157), -1, QString(),
                        ExplorerBarItem::Link, kCookItemColour, true);
    pane->setRedraw(true);
}

// Each grid gets a single column, which is why the other methods read and write column 1.
void RecipeCook::buildGrids()
{
    const std::pair<vbalGrid*, std::pair<const char*, qint32>> grids[] = {
        {m_form.grdProcedures, {"Procedure", 7624}}, {m_form.grdTechniques, {"Technique", 9400}}};
    for (const auto& [grid, column] : grids) {
        grid->setRedraw(false);
        grid->Clear(true);
        grid->AddColumn(QLatin1String(column.first), text(column.second));
        grid->setRedraw(true);
    }
}

// Saving runs first and under a guard, so a registry that refuses the write cannot keep the
// recipes and the report from being released.
void RecipeCook::disposeContent()
{
    Platform::guardCommand("save the cooking planner settings", "the old settings stay",
                           [this] { saveSettings(); });
    m_unsavedItems.clear();
    m_unsavedRecipes.clear();
    m_recipe.reset();
    m_clickedRecipe.reset();
    m_printedReport.reset();
    m_shownRecipes.clear();
}

// ---- Settings ---------------------------------------------------------------------------------

// The flags live under the control's own name, whatever instance name the host gives it.
QString RecipeCook::warningsKey() const
{
    return appKey() + QStringLiteral("\\Panels\\") + library().group() + QLatin1Char('\\') +
           kCookControl;
}

void RecipeCook::loadSettings()
{
    const QString key = warningsKey();
    for (const CookWarningSetting& setting : kCookWarningSettings) {
        // Declared inside the loop, so the text of one setting cannot carry over to the next.
        QString stored;
        Platform::Registry::read(Platform::Registry::CurrentUser, key, QLatin1String(setting.name),
                                 stored);
        // A value that is missing or blank leaves the warning on. Otherwise the number decides:
        // "-1" and "1" switch it on, "0" switches it off, and so does a text that does not begin
        // with a number.
        m_warnings.*setting.flag = stored.trimmed().isEmpty() || Vb::Val(stored) != 0;
    }
}

// Writes "-1" for on and "0" for off, the numbers behind Visual Basic's True and False;
// loadSettings reads both back as the same flag.
void RecipeCook::saveSettings()
{
    const QString key = warningsKey();
    for (const CookWarningSetting& setting : kCookWarningSettings)
        Platform::Registry::write(Platform::Registry::CurrentUser, key, QLatin1String(setting.name),
                                  m_warnings.*setting.flag ? QStringLiteral("-1")
                                                           : QStringLiteral("0"));
}

// ---- Refresh ----------------------------------------------------------------------------------

void RecipeCook::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    emit Tool(library().product() + QStringLiteral(".RecipeList"));
    Platform::guardLoadStep("cooking planner settings", "the defaults stay",
                            [this] { loadSettings(); });
    // The recipe has to be the first parameter, counted from 1, and be named "Recipe". The count
    // is tested before entry(1) is asked for, so an empty list takes the branch without a recipe.
    const bool withRecipe = parameters && parameters->Count() > 0 &&
                            parameters->entry(1)->Name() == QLatin1String("Recipe");
    bool loaded = true;
    if (withRecipe) {
        loaded = Platform::guardCommand("load the cooking plan", "the plan stays as it was",
                                        [&] { loadPlan(*parameters); });
    } else {
        // This branch empties the grids and sets the title; it leaves m_recipe and the blocks of
        // the day view as they are.
        clearControls();
        m_form.lnkTitle->setText(text(kCookPlannerTitle));
    }
    if (!loaded)
        return;
    arrange();
    EnableCommands();
}

// Takes the rows out and leaves the columns, so the grids can be filled again without buildGrids.
// The day view is not touched, which lets decideRelease use this while the plan stays.
void RecipeCook::clearControls()
{
    for (vbalGrid* grid : {m_form.grdProcedures, m_form.grdTechniques}) {
        grid->setRedraw(false);
        grid->setRows(0);
        grid->setRedraw(true);
    }
    m_form.chkProcedures->setChecked(false);
}

void RecipeCook::loadPlan(Parameters& parameters)
{
    clearControls();
    // The target comes first because the day shown, the start of the further recipes and the
    // caption of the view link are all read back from m_plan below.
    takeTarget(parameters);
    // The cast gives null for a value that is no recipe. The exception then ends in Refresh's
    // guard, which reports the failure and skips the rest of the refresh.
    auto* given = qobject_cast<TW3Lib::Recipe*>(parameters.entry(1)->Value().value<QObject*>());
    if (!given)
        throw std::invalid_argument("the first parameter is no recipe");
    // Has to be read before m_recipe is replaced; 0 stands for no earlier recipe and so differs
    // from the ID of any stored one.
    const qint32 previousId = m_recipe ? m_recipe->ID() : 0;
    // The given recipe serves for its ID alone. The panel loads an object of its own, so the
    // caller's may go while the plan is shown.
    m_recipe = loadRecipe(given->ID());
    if (!m_recipe)
        throw std::runtime_error("the recipe could not be read");
    DayView* view = m_form.dvwPlan;
    view->setRedraw(false);
    view->setImageList(m_form.imgList16);
    view->setValue(m_plan.target());
    view->Clear();
    view->setRedraw(true);
    view->setRedraw(false);
    // In PlannerTiming a blank start means that there is no common start, unlike the clock text
    // that planFurtherRecipes passes for the recipes it adds.
    m_plan.addRecipe(*m_recipe, PlannerTiming::FixedHour, QString());
    fillGrids(*m_recipe);
    // A list that is given replaces the old one. Without a list, showing recipe 5 again keeps the
    // recipes added to it, while going from recipe 5 to recipe 8 drops them.
    if (parameters.contains(QStringLiteral("Recipes")))
        m_shownRecipes = parameters.Item("Recipes").Value().toStringList();
    else if (previousId != m_recipe->ID())
        // Another recipe without a list of its own: the earlier list belonged to the old one.
        m_shownRecipes.clear();
    planFurtherRecipes(parameters, m_recipe->ID());
    view->setRedraw(true);
    showFirstBlock();
    m_form.lnkView->setText(text(kCookViewText) + QLatin1Char(' ') +
                            QLocale::system().toString(m_plan.target(), QLocale::ShortFormat));
}

void RecipeCook::takeTarget(Parameters& parameters)
{
    QDateTime target = defaultCookTarget();
    const QVariant given = parameters.valueOr(QStringLiteral("Target"));
    // canConvert looks at the type alone and accepts any text, so the converted value is checked
    // as well. A text that is no date leaves the default target in place.
    if (given.canConvert<QDateTime>() && given.toDateTime().isValid())
        target = given.toDateTime();
    m_plan.setTarget(target);
}

// The further recipes start all their lines at the target's clock time.
void RecipeCook::planFurtherRecipes(Parameters&, qint32 boundId)
{
    // The date is left out, as a fixed hour is put on the target's day anyway. A target of 18:45
    // gives "18:45:00", a form that readClock accepts.
    const QString start = m_plan.target().toString(QStringLiteral("HH:mm:ss"));
    for (int position = 1; position < m_shownRecipes.size(); ++position) {
        const qint32 id = CookingPlan::recipeIdOf(m_shownRecipes[position]);
        // Skips entries without a usable ID and the bound recipe, which loadPlan has placed
        // already and which would otherwise stand on the plan twice.
        if (id <= 0 || id == boundId)
            continue;
        // The guard sits inside the loop, so one recipe that fails does not hold up those after
        // it. The loaded recipe is destroyed at the end of its turn, so no pointer to it may be
        // kept.
        Platform::guardCommand("plan a further recipe", "it stays off the plan", [&] {
            if (std::unique_ptr<TW3Lib::Recipe> recipe = loadRecipe(id))
                m_plan.addRecipe(*recipe, PlannerTiming::FixedHour, start);
        });
    }
}

// The caller owns the result and must expect null: without an application, when nothing is found,
// or when the item is of another type. Such an item is deleted here, since nobody else would take
// it.
std::unique_ptr<TW3Lib::Recipe> RecipeCook::loadRecipe(qint32 id) const
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return nullptr;
    QObject* loaded = application->GetItem(TW3Lib::twItemType::Recipe, id);
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(loaded);
    if (!recipe)
        delete loaded;
    return std::unique_ptr<TW3Lib::Recipe>(recipe);
}

// ---- The day view -----------------------------------------------------------------------------

// The day opens an hour before the first block of the target's day, so the plan is in view.
void RecipeCook::showFirstBlock()
{
    DayView* view = m_form.dvwPlan;
    QTime first;
    for (DayGroup* group : *view->Groups()) {
        for (DayItem* block : group->Items()->NewEnum()) {
            const QDateTime start = block->StartDateTime();
            // Blocks on other days are left out, such as one that starts the evening before. The
            // validity test lets the first match in: no valid time is less than an invalid QTime,
            // so without it first would stay invalid.
            if (start.date() == m_plan.target().date() &&
                (!first.isValid() || start.time() < first))
                first = start.time();
        }
    }
    // With a first block at 9:40 the hour is 9 and the view opens at 8. Without a block on that
    // day the target's hour is used, so 12:30 opens at 11. The lower bound of 0 serves blocks that
    // start in the first hour after midnight.
    const int hour = first.isValid() ? first.hour() : m_plan.target().time().hour();
    view->verticalScrollBar()->setValue(qMax(0, hour - 1) * DayView::kHourHeight);
}

void RecipeCook::itemClicked(DayGroup* group, DayItem* item)
{
    if (!item)
        return;
    QObject* line = nullptr;
    Platform::guardCommand("show the clicked recipe", "the grids stay as they were", [&] {
        std::unique_ptr<TW3Lib::Recipe> recipe = recipeOf(group);
        if (!recipe)
            return;
        // The line belongs to the recipe it is found in, so the pointer holds only as long as that
        // recipe does; m_clickedRecipe takes the recipe over below for that reason.
        line = CookingPlan::lineOfTag(*recipe, item->Tag());
        fillGrids(*recipe);
        // The help pane shows the line, so its recipe stays until another block is clicked.
        if (m_clickedRecipe)
            m_clickedRecipe.release()->deleteLater();
        m_clickedRecipe = std::move(recipe);
    });
    emit Help(QStringLiteral("CookingPlanner"), -1, line, library().product());
}

void RecipeCook::itemReminder(DayGroup*, DayItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundCapture);
    // The message does not depend on the sound: it goes out without an application too.
    emit Stat(item->Caption(), 48);
}

void RecipeCook::viewMouseUp(qint16 button, qint16, float x, float y)
{
    // button is a set of bits, so it is masked and not compared.
    if (!(button & kCookRightButton))
        return;
    // A selected block gets the menu for items, an empty place the one for the recipe.
    const QString bar = m_form.dvwPlan->SelectedItem() ? QStringLiteral("popRecipeCookItem")
                                                       : QStringLiteral("popRecipeCookRecipe");
    EnableCommands();
    m_form.dvwPlan->setFocus();
    // The mouse position counts from the day view's corner, while the popup is placed in the
    // panel's coordinates. With the view at x = 200, a click at 35 becomes 235.
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), m_form.dvwPlan->x() + x,
                                 m_form.dvwPlan->y() + y, bar);
}

// Replaces the rows of both grids with those of the given recipe, whether it is the bound one or
// that of a clicked block. A recipe without one of the collections leaves that grid empty.
void RecipeCook::fillGrids(TW3Lib::Recipe& recipe)
{
    vbalGrid* procedures = m_form.grdProcedures;
    procedures->setRedraw(false);
    procedures->setRows(0);
    if (TW3Lib::RecipeProcedures* steps = recipe.Procedures()) {
        for (TW3Lib::RecipeProcedure* step : *steps) {
            const int row = procedures->AddRow();
            procedures->setCellText(row, 1, step->Text());
            if (step->ItemType() == TW3Lib::twRecipeHeader) {
                QFont bold = procedures->font();
                bold.setBold(true);
                procedures->setCellFont(row, 1, &bold);
            }
            // The height is fitted after text and font are set, because a bold header is wider and
            // may need more lines.
            procedures->AutoHeightRow(row);
        }
    }
    procedures->setRedraw(true);
    vbalGrid* techniques = m_form.grdTechniques;
    techniques->setRedraw(false);
    techniques->setRows(0);
    if (TW3Lib::RecipeTechniques* used = recipe.Techniques()) {
        for (TW3Lib::RecipeTechnique* technique : *used) {
            const int row = techniques->AddRow();
            techniques->setCellText(row, 1, technique->Technique()->Name());
            // The ID is kept in the cell's item data, where the selection handler reads it to load
            // the technique for the help pane.
            techniques->setCellItemData(row, 1, technique->TechniqueID());
        }
    }
    techniques->setRedraw(true);
    // The number of technique rows has just changed, and arrange decides by it how the controls
    // are laid out.
    arrange();
}

void RecipeCook::showViewMenu()
{
    // The host hands a popup's command to the panel that holds the focus.
    m_form.dvwPlan->setFocus();
    const QWidget* link = m_form.lnkView;
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), link->x(), link->y() + link->height(),
                                 QStringLiteral("popRecipeCookView"));
}

// Opens the list of recipes through the host, or the menu for adding a recipe at the right edge of
// the task pane. The focus goes to the day view first, for the same reason as in showViewMenu.
void RecipeCook::taskClicked(const QString& key)
{
    if (key == QLatin1String("itmRecipes")) {
        emit Task(QStringLiteral("TaskRecipesList"), nullptr);
    } else if (key == QLatin1String("itmAdd")) {
        m_form.dvwPlan->setFocus();
        const QWidget* pane = m_form.expTasks;
        Panels::basMenu::ShowPopupAt(this, services().hostMenu(), pane->width(), pane->y() + 40,
                                     QStringLiteral("popRecipeCookRecipeAddRecipe"));
    }
}

// ---- Commands, layout and lifecycle -----------------------------------------------------------

void RecipeCook::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    // An exception from a command ends at this guard and does not reach the host that passed the
    // click on.
    Platform::guardCommand("cooking planner command", "the command ends where it failed",
                           [&] { m_commands.run(*button); });
}

// The one place that lays out the controls. It has to run again whenever the panel's size, the
// procedures box or the number of technique rows changes.
void RecipeCook::arrange()
{
    const bool withTechniques = m_form.grdTechniques->Rows() > 0;
    m_form.arrange(width(), height(), withTechniques);
}

void RecipeCook::Resize()
{
    Platform::guardCommand("cooking planner resize", "the panel keeps its size",
                           [this] { PanelControl::Resize(); });
    // Stands outside the guard, so the controls are fitted to the present size even when the base
    // class's resize fails.
    arrange();
}

void RecipeCook::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrange();
}

// The frames are painted on the panel itself, around its child grids, and after the base class so
// that its painting does not cover them. A hidden grid gets no frame, which would otherwise stand
// around nothing.
void RecipeCook::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    QPainter painter(this);
    for (QWidget* grid : {static_cast<QWidget*>(m_form.grdProcedures),
                          static_cast<QWidget*>(m_form.grdTechniques)}) {
        if (grid->isVisible())
            Panels::basPanels::DrawControlFrame(&painter, kCookApplicationWorkspace, grid, false, 0,
                                                0, 0, 0);
    }
}

void RecipeCook::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key and returning keeps Escape from the base class; it closes the planner
        // with the same signal as the OK button.
        event->accept();
        emit Done();
        return;
    }
    PanelControl::keyPressEvent(event);
}

void RecipeCook::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    watchHost();
    // A timer from an earlier hide may still be waiting. It does no harm, since decideRelease
    // finds the panel visible again and returns.
    m_releasePending = false;
    m_form.dvwPlan->setFocus();
    emit Help(library().helpFile, kCookHelpContext, nullptr, library().product());
}

void RecipeCook::hideEvent(QHideEvent* event)
{
    PanelControl::hideEvent(event);
    watchHost();
    // The host names the new active panel before it hides this one.
    m_releasePending = true;
    // The zero timer puts the decision off until the current events are done, so a hide followed
    // at once by a show keeps the grids. As the timer is bound to the panel, it is dropped if the
    // panel is destroyed first.
    QTimer::singleShot(0, this, &RecipeCook::decideRelease);
}

// May be called any number of times: a host that is already watched is left alone, so its signal
// is not connected twice. When the panel has moved to another host, the old connection is cut
// first, or names from both would arrive.
void RecipeCook::watchHost()
{
    Panels::PanelHost* host = Panels::PanelHost::of(this);
    if (!host || m_watchedHost == &host->hostEvents())
        return;
    if (m_watchedHost)
        disconnect(m_watchedHost, nullptr, this, nullptr);
    m_watchedHost = &host->hostEvents();
    connect(&host->hostEvents(), &Panels::PanelHostEvents::activePanelChanged, this,
            &RecipeCook::activePanelChanged);
}

void RecipeCook::activePanelChanged(const QString& name)
{
    m_activePanel = name;
    // Covers a change of panel while the planner is already hidden. Going from the planner to
    // "pnlCommon_Links" keeps the grids; going on from there to a panel outside the list brings no
    // further hide event, so the decision is made here. While a timer is pending, the decision is
    // left to it.
    if (!isVisible() && !m_releasePending)
        decideRelease();
}

// The grids are emptied once another panel than a companion shows; the plan stays.
void RecipeCook::decideRelease()
{
    m_releasePending = false;
    // An empty name means that no active panel has been announced yet, and then the grids are
    // kept.
    if (isVisible() || m_activePanel.isEmpty() || kCookCompanions.contains(m_activePanel))
        return;
    clearControls();
}
