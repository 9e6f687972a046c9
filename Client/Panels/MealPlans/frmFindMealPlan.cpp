/*
 * Builds the meal plan find dialog and fills it at opening. The constructor lays out the steps and
 * seven criteria pages and connects the controls last; readInputs() later fills lists, tabs and
 * grids and brings the criteria to their start. Two numberings tie the tables here together: pages
 * count from 1 in the Page enum and from 0 in m_pages and the marks, while m_lists follows
 * ListKind. Enter in a criteria list goes through eventFilter() to addRow(), whose grid rows
 * addListCriteria() turns into conditions of the search. The recipe and wine names stay in
 * searches this dialog owns until releaseSearches().
 */
#include "frmFindMealPlan.h"

#include "Animation.h"
#include "Application.h"
#include "DateBox.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "Options.h"
#include "Query.h"
#include "ResultRow.h"
#include "Results.h"
#include "Search.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"
#include "TypeAheadCombo.h"
#include "UpDown.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basMealPlans.h"
#include "basPanels.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

using Panels::DesignedControls::place;

namespace {

constexpr int kMealFindCaption = 9710;
constexpr int kMealFindTopPicture = 48154;
// Goes to the base dialog and to loadSavedQueries(), so both work with the same kind of saved
// search.
constexpr int kMealFindPlanType = 28;
// The three statements are numbers of texts that services().text() turns into the wording handed
// to NewSearch().
constexpr qint32 kMealCategoriesStatement = 40805;
constexpr qint32 kRecipeNamesStatement = 40806;
constexpr qint32 kWineNamesStatement = 40807;

// The criteria pages in their order: tab key, caption and help topic; the page's number is
// its place in the table plus one.
struct MealFindPage
{
    const char* key;
    int caption;
    qint32 help;
};
// The order must stay that of the Page enum: buildCriteriaStep() fills m_pages by enum value and
// then reads the help topic by place in this table. A swapped row would give a page another page's
// help, tab caption and setting.
constexpr std::array<MealFindPage, 7> kMealFindPages{{{"MealPlan", 9324, 2315},
                                                      {"Recipes", 9551, 2319},
                                                      {"Ingredients", 4013, 2314},
                                                      {"Wines", 45000, 2323},
                                                      {"Nutrition", 2814, 2317},
                                                      {"Modified", 3010, 2316},
                                                      {"Options", 4076, 2318}}};

constexpr int kMealFindLabelWidth = 130;
constexpr Panels::FindDialogFrame::StepTable kMealFindSteps{{{3085, 3086, 2322},
                                                             {3079, 3087, 2313},
                                                             {3089, 9718, 2321},
                                                             {3091, 3092, 2321},
                                                             {3043, 3041, 2320}}};

} // namespace

namespace pnlMealPlans {

frmFindMealPlan::frmFindMealPlan(QWidget* parent)
    : Panels::CriteriaFindDialog(basMealPlans::Library(), kMealFindCaption, kMealFindSteps,
                                 kMealFindPlanType, parent)
{
    setObjectName(QStringLiteral("frmFindMealPlan"));
    // The summary text of each page's mark, in the order of the pages.
    setCriteriaMarks({4346, 4090, 4087, 45000, 2814, 4275, 4076}, ModifiedPage - 1,
                     OptionsPage - 1);
    VbControls::setTag(this, QString::number(kMealFindCaption));
    // Every step is built before connectControls() runs, because that connects boxes such as
    // m_txtName, which are null until their page exists.
    buildChoiceStep();
    buildCriteriaStep();
    buildSearchingStep();
    buildResultStep("Label3", 17, false);
    buildFinishStep();
    connectControls();
}

frmFindMealPlan::~frmFindMealPlan()
{
    releaseSearches();
}

void frmFindMealPlan::buildChoiceStep()
{
    // The qualified name reaches the base dialog's builder, which this method of the same name
    // hides. Its result has to be kept, since fillLists() and attachFlatLooks() work on the boxes
    // in m_choice.
    m_choice = CriteriaFindDialog::buildChoiceStep();
    auto* advanced = place<QLabel>(stepPanel(Choice), "Label9", QRect(34, 180, 442, 60), 9713);
    advanced->setWordWrap(true);
    advanced->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmFindMealPlan::buildCriteriaStep()
{
    QWidget* step = stepPanel(Criteria);
    m_tabAdvanced = place<TabControl>(step, "tabAdvanced", QRect(8, 4, 476, 226));
    m_tabAdvanced->setShowBorder(false);
    m_tabAdvanced->setShowFocusRect(false);
    m_lblCriteria = place<QLabel>(step, "lblCriteria", QRect(10, 236, 472, 18));
    // All seven pages are built, even those the settings leave without a tab, because
    // ClearCriteria() and addMealPlanCriteria() use their boxes without testing for null.
    m_pages[MealPlanPage - 1] = buildMealPlanPage();
    m_pages[RecipesPage - 1] = buildListPage(Recipes, "pbxRecipes");
    m_pages[IngredientsPage - 1] = buildListPage(Ingredients, "pbxIngredients");
    m_pages[WinesPage - 1] = buildListPage(Wines, "pbxWines");
    m_pages[NutritionPage - 1] = buildListPage(Nutrients, "pbxNutrients");
    m_pages[ModifiedPage - 1] = buildModifiedPage();
    m_pages[OptionsPage - 1] = buildOptionsPage();
    for (std::size_t page = 0; page < kMealFindPages.size(); ++page) {
        m_pages.at(page)->setProperty("helpContext", kMealFindPages.at(page).help);
        m_pages.at(page)->hide();
    }
}

// The rows stand 28 pixels apart, from 10 down to 150, and the boxes start at 142 to leave room
// for the labels. A box added here must also be read in updateMealPlanMark() and
// addMealPlanCriteria(), and connected in connectControls(), or it has no effect on the mark or
// the search.
QWidget* frmFindMealPlan::buildMealPlanPage()
{
    QWidget* page = findPage(stepPanel(Criteria), "pbxMealPlan");
    findLabel(page, "lblName", 9324, 10, kMealFindLabelWidth);
    m_txtName = place<QLineEdit>(page, "txtName", QRect(142, 10, 300, 22));
    findLabel(page, "lblCategory", 3013, 38, kMealFindLabelWidth);
    m_cboCategory = findList(page, "cboCategory", QRect(142, 38, 300, 22), true);
    findLabel(page, "lblRating", 7045, 66, kMealFindLabelWidth);
    m_cboRating = findList(page, "cboRating", QRect(142, 66, 150, 22), false);
    findLabel(page, "lblAuthor", 9221, 94, kMealFindLabelWidth);
    m_txtAuthor = place<QLineEdit>(page, "txtAuthor", QRect(142, 94, 300, 22));
    findLabel(page, "lblSource", 9222, 122, kMealFindLabelWidth);
    m_txtSource = place<QLineEdit>(page, "txtSource", QRect(142, 122, 300, 22));
    findLabel(page, "lblServings", 9166, 150, kMealFindLabelWidth);
    m_txtServings = place<QLineEdit>(page, "txtServings", QRect(142, 150, 60, 22));
    return page;
}

QWidget* frmFindMealPlan::buildListPage(ListKind kind, const char* pageName)
{
    // Both tables are indexed by ListKind and must keep its order.
    static const ListPageNames names[ListCount] = {
        {"cboRecipes", "cboRecipesOperators", "cmdRecipeAdd", "cmdRecipeRemove",
         "cmdRecipeRemoveAll", "grdRecipes"},
        {"cboIngredients", "cboOperators", "cmdAdd", "cmdRemove", "cmdRemoveAll", "grdIngredients"},
        {"cboWines", "cboWinesOperators", "cmdWineAdd", "cmdWineRemove", "cmdWineRemoveAll",
         "grdWines"},
        {"cboNutrients", "cboNutrientsOperators", "cmdNutrientAdd", "cmdNutrientRemove",
         "cmdNutrientRemoveAll", "grdNutrients"},
    };
    static const Page pages[ListCount] = {RecipesPage, IngredientsPage, WinesPage, NutritionPage};
    CriteriaList& list = m_lists.at(kind);
    // Marks count from 0, pages from 1. For Wines, kind 2 picks WinesPage, which is 4, so the
    // list's mark is 3, the same one that setPageMark(WinesPage, ...) sets.
    list.mark = pages[kind] - 1;
    // The recipe, ingredient and wine lists ask for a typed entry box; loadNameLists() casts these
    // three to TypeAheadCombo without a check, so their entry kind cannot change alone.
    return CriteriaFindDialog::buildListPage(
        list, pageName, names[kind], kind == Nutrients ? ListEntry::Nutrient : ListEntry::Typed,
        {17, false});
}

// How many plans were found, before the offer to keep the search.
void frmFindMealPlan::buildFinishStep()
{
    // The base step comes first because the count label is placed inside m_pbxFound. The label
    // stays without text until showFoundCount() sets it.
    CriteriaFindDialog::buildFinishStep(40);
    m_lblFoundCount = place<QLabel>(m_pbxFound, "lblFoundCount", QRect(16, 16, 460, 18));
    m_lblFoundCount->setFont(boldFont(m_lblFoundCount));
}

// Opening: the lists, the pages the settings offer, the stored matching, the nutrients and
// the saved searches, and the criteria at their start.
void frmFindMealPlan::readInputs()
{
    const Panels::basPanels::BusyPointer busy;
    // All the steps share one guard, so an exception in one skips those after it. The lines below
    // the guard stand outside it and do not depend on how far the filling came.
    Platform::guardLoadStep(
        "prepare the meal plan find window", "the window opens with what was prepared", [&] {
            showIcon(kMealFindTopPicture);
            loadIcons();
            setWindowTitle(text(kMealFindCaption));
            fillLists();
            addPages();
            attachFlatLooks();
            fillGrids();
            restoreMatching();
            FillCategories();
            loadNutrients(m_lists[Nutrients]);
            loadNameLists();
            loadSavedQueries(kMealFindPlanType, QStringLiteral("name, id DESC"));
            // Comes after the lists are filled, so that no choice or row left by the filling
            // counts as a criterion.
            ClearCriteria();
        });
    m_canFinish = false;
    for (int step = Choice; step <= Finish; ++step)
        stepPanel(step)->hide();
    // Has to follow the filling, which itself changes the controls' values.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
}

void frmFindMealPlan::fillLists()
{
    const auto fill = [this](SortedComboBox* box,
                             std::initializer_list<std::pair<int, int>> entries) {
        box->clear();
        for (const auto& [textId, data] : entries)
            box->AddItem(text(textId), data);
    };
    // The second number is the field the simple search looks in: 1 stands for all fields, and 2 to
    // 7 follow kMealFieldTemplates. Text 4170 carries 3, which is the second template, 40307.
    fill(m_choice.fields,
         {{3081, 1}, {9712, 2}, {4170, 3}, {11040, 4}, {9711, 5}, {9521, 6}, {30127, 7}});
    m_choice.fields->setCurrentIndex(-1);
    fillCriteriaLists(m_lists, m_cboRating);
    // No row may be chosen at the start: any index from 0 up marks the plan's page and adds the
    // rating condition to the search.
    m_cboRating->setCurrentIndex(-1);
}

// One flat look per list box, in the order of the design; three of them explain themselves.
void frmFindMealPlan::attachFlatLooks()
{
    const QList<QComboBox*> boxes{m_choice.queries,
                                  m_choice.fields,
                                  m_cboCategory,
                                  m_cboModify,
                                  m_lists[Ingredients].entry,
                                  m_lists[Ingredients].joins,
                                  m_lists[Nutrients].entry,
                                  m_cboValues,
                                  m_lists[Nutrients].joins,
                                  m_cboRating,
                                  m_lists[Recipes].entry,
                                  m_lists[Recipes].joins,
                                  m_lists[Wines].entry,
                                  m_lists[Wines].joins};
    CriteriaFindDialog::attachFlatLooks(boxes,
                                        {{m_lists[Ingredients].entry, 9288, 9289},
                                         {m_lists[Recipes].entry, 9714, 9715},
                                         {m_lists[Wines].entry, 9716, 9717}},
                                        m_lists);
}

// Other methods address the cells by number, so the column order matters. addListCriteria() reads
// the names from column 1, and addRow() keeps the entry's index in column 2, or in column 4 for
// nutrients, whose columns 2 and 3 hold the comparison and the value.
void frmFindMealPlan::fillGrids()
{
    addListColumns(m_lists[Recipes], "Recipe", 4046);
    addListColumns(m_lists[Ingredients], "Ingredient", 1016);
    addListColumns(m_lists[Wines], "Wine", 45003);
    addNutrientColumns(m_lists[Nutrients]);
    addResultColumns();
}

// The pages the settings offer, in their fixed order.
void frmFindMealPlan::addPages()
{
    // Emptying the tabs first keeps a repeated call from adding the pages twice.
    m_tabAdvanced->Tabs()->Clear();
    TW3Lib::Application* application = library().application();
    for (std::size_t page = 0; page < kMealFindPages.size(); ++page) {
        const MealFindPage& each = kMealFindPages.at(page);
        // Without an application there are no settings to ask, and every page is offered. A
        // skipped page does not shift the others: with setting 4 off, Wines is left out and
        // Nutrition still asks for setting 5.
        if (application && !application->Options()->FindMealPlansPanel(static_cast<int>(page) + 1))
            continue;
        m_tabAdvanced->Tabs()->Add(QLatin1String(each.key), text(each.caption), -1,
                                   m_pages.at(page));
    }
}

// The meal plan categories, read from a private copy: the shared list is never narrowed.
void frmFindMealPlan::FillCategories()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The search is owned here and ends with the method, so the box must be filled from its
    // results before the return.
    std::unique_ptr<TW3Lib::Search> categories(application->NewSearch(
        TW3Lib::twSearchCustom, services().text(kMealCategoriesStatement), true));
    if (!categories)
        return;
    categories->StartSearch(true, false);
    Panels::basCombos::FillCombo(m_cboCategory, categories->Results());
    m_cboCategory->setCurrentIndex(-1);
}

// The four totals, then the nutrients indented by their level; a nutrient that cannot be read
// is left out and the next ones still come.
// The recipe, ingredient and wine boxes complete from lists of names; the ingredients are the
// application's shared list, which the box narrows only while it copies. The recipe and wine
// names are read when the first character is typed, so that opening the window reads none.
void frmFindMealPlan::loadNameLists()
{
    const auto names = [this](std::unique_ptr<TW3Lib::Search>& held,
                              qint32 statement) -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        // The search is made on the first call and kept in the member passed in, so later calls
        // reuse the same results. If none could be made, the member stays empty, the box gets
        // null, and the next call tries again.
        if (!held && application) {
            held.reset(
                application->NewSearch(TW3Lib::twSearchCustom, services().text(statement), true));
            if (held)
                held->StartSearch(true, false);
        }
        return held ? held->Results() : nullptr;
    };
    // The inner function is captured by copy because the box calls it after this method has
    // returned, when a reference to it would dangle.
    static_cast<TypeAheadCombo*>(m_lists[Recipes].entry)->setListSource([this, names] {
        return names(m_recipeNames, kRecipeNamesStatement);
    });
    static_cast<TypeAheadCombo*>(m_lists[Wines].entry)->setListSource([this, names] {
        return names(m_wineNames, kWineNamesStatement);
    });
    // Nothing is held for the ingredients: the application is asked at each call and keeps
    // ownership of the list.
    static_cast<TypeAheadCombo*>(m_lists[Ingredients].entry)
        ->setListSource([this]() -> TW3Lib::Results* {
            TW3Lib::Application* app = library().application();
            return app ? app->Ingredients() : nullptr;
        });
}

void frmFindMealPlan::releaseSearches()
{
    m_recipeNames.reset();
    m_wineNames.reset();
    releaseSearch();
}

// Escape closes the window as not cancelled.
void frmFindMealPlan::escapeClosing()
{
    accept();
}

// Enter in an entry box or its connector adds the entry; elsewhere it presses Next or OK.
bool frmFindMealPlan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CriteriaFindDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return CriteriaFindDialog::eventFilter(watched, event);
    // Nutrients are not in this loop, so Enter in their boxes takes the base dialog's way.
    for (ListKind kind : {Recipes, Ingredients, Wines}) {
        const CriteriaList& list = m_lists.at(kind);
        // The key can arrive at the combo box or at the line edit inside it, so both are compared.
        if (watched == list.entry || watched == list.entry->lineEdit()) {
            // Enter is consumed here even while Add is disabled, so a name not yet accepted does
            // not send the user on to the next step. The connector below differs: with Add
            // disabled, its Enter goes on to the base dialog.
            if (list.add->Enabled())
                addRow(kind);
            return true;
        }
        if (watched == list.joins && list.add->Enabled()) {
            addRow(kind);
            return true; // the row is added; the window's Enter does not go on to Next
        }
    }
    return CriteriaFindDialog::eventFilter(watched, event);
}

} // namespace pnlMealPlans
