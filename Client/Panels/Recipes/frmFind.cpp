/*
 * Builds the recipe search window on top of CriteriaFindDialog, which supplies the shared steps,
 * lists and search handling. The constructor creates the controls of five steps and then connects
 * them; readInputs later fills the lists, adds the section tabs and resets the criteria. Nine
 * criteria pages are always built, but only those switched on in the options get a tab. Changes in
 * the controls run update methods for the page they sit on, and four list pages collect rows in
 * grids through the shared CriteriaList records.
 */
#include "frmFind.h"

#include "Animation.h"
#include "Application.h"
#include "DateBox.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "LineDialogLayout.h"
#include "MessageSink.h"
#include "Options.h"
#include "Query.h"
#include "RecipeItemDialog.h"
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
#include "basPanels.h"
#include "basRecipes.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>
#include <exception>

using LineDialogLayout::place;

namespace {

// The window title, set in readInputs and also passed to the base class.
constexpr int kFindCaption = 3000;
constexpr int kFindTopPicture = 48154;
constexpr int kRecipeItemType = 3;

// The templates of the simple search by field; the first field searches all the others.
const QList<int> kFindFieldTemplates{40003, 40007, 40011, 40024, 40025, 40026,
                                     40053, 40054, 40055, 40031, 40047, 40051};

// The sections of the criteria step in their order: tab key, caption, section switch.
struct FindSection
{
    const char* key;
    int caption;
    int panel;
    int help;
};
// A row's position is also the index of its page in m_pages, so the two orders must change
// together. The panel number is separate and does not follow that order: Allergies stands fifth
// but asks the options for panel 9.
constexpr std::array<FindSection, 9> kFindSections{{{"Recipe", 4002, 1, 1155},
                                                    {"Meal", 45535, 2, 2210},
                                                    {"Extra", 3095, 3, 2211},
                                                    {"Ingredients", 4013, 4, 1152},
                                                    {"Allergies", 3106, 9, 2328},
                                                    {"Nutrition", 2814, 5, 1156},
                                                    {"Techniques", 9400, 6, 1157},
                                                    {"Modified", 3010, 7, 1153},
                                                    {"Options", 4076, 8, 1154}}};

constexpr int kLabelWidth = 130;
constexpr Panels::FindDialogFrame::StepTable kFindSteps{{{3085, 3086, 1257},
                                                         {3079, 3087, 1155},
                                                         {3089, 3090, 1256},
                                                         {3091, 3092, 1256},
                                                         {3043, 3041, 1258}}};

} // namespace

// The controls are created step by step before connectControls runs, because that method uses
// pointers from all the pages.
frmFind::frmFind(QWidget* parent)
    : Panels::CriteriaFindDialog(basRecipes::Library(), kFindCaption, kFindSteps, kRecipeItemType,
                                 parent)
{
    setObjectName(QStringLiteral("frmFind"));
    // The summary text of each flag, in the order of the flags.
    setCriteriaMarks({4002, 4013, 3010, 4076, 9400, 2814, 7529, 7043, 3106}, ModifiedFlag,
                     OptionsFlag);
    buildChoiceStep();
    buildCriteriaStep();
    buildSearchingStep();
    buildResultStep("lblNote", 18, true);
    buildFinishStep(16);
    connectControls();
}

frmFind::~frmFind()
{
    // Done in the destructor body, while the members of this class that releaseSearches resets
    // still exist.
    releaseSearches();
}

void frmFind::buildChoiceStep()
{
    // The base class builds the common part and returns its controls. The qualified name is
    // needed: a plain call would find this method again and recurse without end.
    m_choice = CriteriaFindDialog::buildChoiceStep();
    QWidget* step = stepPanel(Choice);
    // The note is the only control this window adds to the shared first step; it wraps inside its
    // fixed 442 by 60 area, starting at the top left.
    auto* advanced = place<QLabel>(step, "lblAdvanced", QRect(34, 180, 442, 60), 3080);
    advanced->setWordWrap(true);
    advanced->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmFind::buildCriteriaStep()
{
    QWidget* step = stepPanel(Criteria);
    m_tabAdvanced = place<TabControl>(step, "tabAdvanced", QRect(8, 4, 476, 226));
    m_tabAdvanced->setShowBorder(false);
    m_tabAdvanced->setShowFocusRect(false);
    // Nine sections share the width of the window: the tabs keep their padding small.
    QFont tabFont = m_tabAdvanced->tabBar()->font();
    // The scale works from the font in use, so a 10 point tab font becomes 8.5 points, and a
    // larger system font still gives larger tabs.
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    m_tabAdvanced->tabBar()->setFont(tabFont);
    m_tabAdvanced->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 3px; margin-right: 0px; border: 1px solid palette(mid);"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: palette(window); }"));
    m_lblCriteria = place<QLabel>(step, "lblCriteria", QRect(10, 236, 472, 18));
    // The index used here must match the row in kFindSections, as the loop below and addSections
    // pair page and row by that index alone.
    m_pages[0] = buildRecipePage();
    m_pages[1] = buildMealPage();
    m_pages[2] = buildExtraPage();
    m_pages[3] = buildListPage(Ingredients, "pbxIngredients");
    m_pages[4] = buildListPage(Allergies, "pbxAllergies");
    m_pages[5] = buildListPage(Nutrients, "pbxNutrients");
    m_pages[6] = buildListPage(Techniques, "pbxTechniques");
    m_pages[7] = buildModifiedPage();
    m_pages[8] = buildOptionsPage();
    for (int section = 0; section < static_cast<int>(kFindSections.size()); ++section) {
        // Each page carries its section's help number as a property and stays hidden until it is
        // needed. A section without a tab still has its controls, so code that touches them needs
        // no null check.
        m_pages[section]->setProperty("helpContext", kFindSections.at(section).help);
        m_pages[section]->hide();
    }
}

QWidget* frmFind::buildRecipePage()
{
    // Rows on the hand-laid pages start at 10 and follow every 28 pixels, with the input column at
    // 142, just right of the 130 pixel labels. A new row should keep to that step.
    QWidget* page = findPage(stepPanel(Criteria), "pbxRecipe");
    findLabel(page, "lblName", 3012, 10, kLabelWidth);
    m_txtName = place<QLineEdit>(page, "txtName", QRect(142, 10, 300, 22));
    findLabel(page, "lblCategory", 3013, 38, kLabelWidth);
    // Category and glass, created with true as the last argument, get their entries from the
    // library in fillLists. Alcohol and explicit, created with false, get fixed texts there.
    m_cboCategory = findList(page, "cboCategory", QRect(142, 38, 300, 22), true);
    findLabel(page, "lblGlass", 3022, 66, kLabelWidth);
    m_cboGlass = findList(page, "cboGlass", QRect(142, 66, 300, 22), true);
    findLabel(page, "lblAlcohol", 3023, 94, kLabelWidth);
    m_cboAlcohol = findList(page, "cboAlcohol", QRect(142, 94, 150, 22), false);
    findLabel(page, "lblExplicit", 3059, 122, kLabelWidth);
    m_cboExplicit = findList(page, "cboExplicit", QRect(142, 122, 150, 22), false);
    findLabel(page, "lblRating", 7045, 150, kLabelWidth);
    m_cboRating = findList(page, "cboRating", QRect(142, 150, 150, 22), false);
    return page;
}

QWidget* frmFind::buildMealPage()
{
    QWidget* page = findPage(stepPanel(Criteria), "pbxMeal");
    findLabel(page, "lblCuisine", 9284, 10, kLabelWidth);
    m_cboCuisine = findList(page, "cboCuisine", QRect(142, 10, 300, 22), true);
    findLabel(page, "lblMealType", 9208, 38, kLabelWidth);
    m_cboMealType = findList(page, "cboMealType", QRect(142, 38, 300, 22), true);
    findLabel(page, "lblCourse", 9209, 66, kLabelWidth);
    m_cboCourse = findList(page, "cboCourse", QRect(142, 66, 300, 22), true);
    findLabel(page, "lblEffort", 9413, 94, kLabelWidth);
    m_cboEffort = findList(page, "cboEffort", QRect(142, 94, 150, 22), false);
    findLabel(page, "lblPoints", 3096, 122, kLabelWidth);
    m_txtPointsFrom = place<QLineEdit>(page, "txtPointsFrom", QRect(142, 122, 60, 22));
    auto* pointsTo = place<QLabel>(page, "lblPointsAnd", QRect(208, 125, 40, 16), 7201);
    m_txtPointsTo = place<QLineEdit>(page, "txtPointsTo", QRect(252, 122, 60, 22));
    // The small label between the two boxes belongs to the second one, so a shortcut key in its
    // text moves the focus to the upper limit.
    pointsTo->setBuddy(m_txtPointsTo);
    return page;
}

QWidget* frmFind::buildExtraPage()
{
    QWidget* page = findPage(stepPanel(Criteria), "pbxExtra");
    findLabel(page, "lblAuthor", 9221, 10, kLabelWidth);
    m_txtAuthor = place<QLineEdit>(page, "txtAuthor", QRect(142, 10, 300, 22));
    findLabel(page, "lblSource", 9222, 38, kLabelWidth);
    m_txtSource = place<QLineEdit>(page, "txtSource", QRect(142, 38, 300, 22));
    findLabel(page, "lblServings", 9166, 66, kLabelWidth);
    // Servings is a typed number although it sits among free text boxes; connectControls gives it
    // the same number check as the two points boxes.
    m_txtServings = place<QLineEdit>(page, "txtServings", QRect(142, 66, 60, 22));
    findLabel(page, "lblSeason", 7046, 94, kLabelWidth);
    m_cboSeason = findList(page, "cboSeason", QRect(142, 94, 200, 22), false);
    findLabel(page, "lblTemperature", 15062, 122, kLabelWidth);
    m_cboTemperature = findList(page, "cboTemperature", QRect(142, 122, 200, 22), false);
    findLabel(page, "lblOccasion", 7059, 150, kLabelWidth);
    m_txtOccasion = place<QLineEdit>(page, "txtOccasion", QRect(142, 150, 300, 22));
    return page;
}

QWidget* frmFind::buildListPage(ListKind kind, const char* pageName)
{
    // The three tables are indexed by ListKind, so their rows must stand in the order of that
    // enum: ingredients, techniques, allergies, nutrients. This differs from the order of the
    // tabs, where techniques come after nutrition.
    static const ListPageNames names[ListCount] = {
        {"cboIngredients", "cboOperators", "cmdAdd", "cmdRemove", "cmdRemoveAll", "grdIngredients"},
        {"cboTechniques", "cboTechniquesOperators", "cmdTechniqueAdd", "cmdTechniqueRemove",
         "cmdTechniqueRemoveAll", "grdTechniques"},
        {"cboAllergy", "cboAllergyOperators", "cmdAllergyAdd", "cmdAllergyRemove",
         "cmdAllergyRemoveAll", "grdAllergies"},
        {"cboNutrients", "cboNutrientsOperators", "cmdNutrientAdd", "cmdNutrientRemove",
         "cmdNutrientRemoveAll", "grdNutrients"},
    };
    static const Flag flags[ListCount] = {IngredientsFlag, TechniquesFlag, AllergiesFlag,
                                          NutritionFlag};
    static const ListEntry entries[ListCount] = {ListEntry::Typed, ListEntry::Typed,
                                                 ListEntry::SortedChoice, ListEntry::Nutrient};
    // The record in m_lists is filled in place by the base class. The mark set here ties the list
    // to its criteria flag, and the entry style decides what kind of input the page gets.
    CriteriaList& list = m_lists.at(kind);
    list.mark = flags[kind];
    return CriteriaFindDialog::buildListPage(list, pageName, names[kind], entries[kind],
                                             {18, true});
}

void frmFind::connectControls()
{
    setSimpleSearchFields(kFindFieldTemplates, kFindFieldTemplates);
    connectSteps();
    connectDates();
    // These boxes take a whole new value when they are entered.
    selectOnEntry(
        {m_txtAuthor, m_txtSource, m_txtServings, m_txtOccasion, m_txtPointsFrom, m_txtPointsTo});

    // Text boxes report every change, also one made by code, while the activated signal of a combo
    // box comes only from the user. Filling or resetting the combo boxes therefore does not run
    // the update methods through these connections.
    connect(m_txtName, &QLineEdit::textChanged, this, &frmFind::updateRecipeFlag);
    for (QComboBox* box : {m_cboCategory, m_cboGlass, m_cboAlcohol, m_cboExplicit, m_cboRating})
        connect(box, &QComboBox::activated, this, &frmFind::updateRecipeFlag);
    for (QComboBox* box : {m_cboCuisine, m_cboMealType, m_cboCourse, m_cboEffort})
        connect(box, &QComboBox::activated, this, &frmFind::updateMealFlag);
    for (QLineEdit* box : {m_txtPointsFrom, m_txtPointsTo})
        connect(box, &QLineEdit::textChanged, this, &frmFind::updateMealFlag);
    for (QComboBox* box : {m_cboSeason, m_cboTemperature})
        connect(box, &QComboBox::activated, this, &frmFind::updateExtraFlag);
    for (QLineEdit* box : {m_txtAuthor, m_txtSource, m_txtServings, m_txtOccasion})
        connect(box, &QLineEdit::textChanged, this, &frmFind::updateExtraFlag);
    // The three numeric boxes are checked when they are left; a blank one passes, since an empty
    // box sets no condition.
    for (QLineEdit* box : {m_txtPointsFrom, m_txtPointsTo, m_txtServings})
        m_checks->add(box, [this, box] { return numberOrBlank(box); });

    for (int kind = 0; kind < ListCount; ++kind) {
        // The kind is copied into a constant so that each lambda keeps its own value after the
        // loop has moved on.
        const auto which = ListKind(kind);
        connectList(
            m_lists.at(kind), [this, which] { addRow(which); },
            [this, which] { return validateTyped(which); }, which != Allergies);
    }
    // Allergies are chosen from a fixed list and not typed, so Add simply follows whether an entry
    // is selected. An index of -1 means none is.
    connect(m_lists[Allergies].entry, &QComboBox::activated, this, [this] {
        m_lists[Allergies].add->setEnabledProperty(m_lists[Allergies].entry->currentIndex() >= 0);
    });
    // A nutrient row needs both a nutrient and a value, so a change of either one goes through the
    // same method to decide about Add.
    connect(m_lists[Nutrients].entry, &QComboBox::activated, this, &frmFind::updateNutrientAdd);
    connect(m_txtValue, &QLineEdit::textChanged, this, &frmFind::updateNutrientAdd);
    // The percentage switch alone is no criterion: the nutrition flag is set only when the grid
    // already holds at least one row.
    connect(m_chkPercentage, &QCheckBox::clicked, this,
            [this] { setFlag(NutritionFlag, m_lists[Nutrients].grid->Rows() > 0); });
}

// Opening: every list filled, the sections chosen in the settings, the stored matching, the
// nutrients, techniques and saved searches, and the criteria at their start.
void frmFind::readInputs()
{
    // The busy pointer lasts as long as this object, so it covers the whole method and is taken
    // back on every way out, an exception included.
    const Panels::basPanels::BusyPointer busy;
    Platform::guardLoadStep("prepare the find window", "the window opens with what was prepared",
                            [&] {
                                showIcon(kFindTopPicture);
                                loadIcons();
                                setWindowTitle(text(kFindCaption));
                                // The order matters: the lists are filled before restoreMatching
                                // and ResetCriteria set their starting values, as filling clears
                                // the boxes and would lose a selection made earlier.
                                fillLists();
                                addSections();
                                restoreMatching();
                                ResetCriteria();
                            });
    m_canFinish = false;
    // This part stands outside the guard so that it also runs when preparing the window was cut
    // short.
    for (int step = Choice; step <= Finish; ++step)
        stepPanel(step)->hide();
    // Comes last so that the values written while opening do not count as changes by the user.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
}

// A picture that cannot be read leaves its place empty.
void frmFind::fillLists()
{
    // Clears the box before adding, so filling twice leaves no duplicates. The number beside each
    // text id is stored as the item's data and identifies the entry whatever its position in the
    // box.
    const auto fill = [this](SortedComboBox* box,
                             std::initializer_list<std::pair<int, int>> entries) {
        box->clear();
        for (const auto& [textId, data] : entries)
            box->AddItem(text(textId), data);
    };
    // Thirteen fields stand against twelve entries in kFindFieldTemplates, because the first field
    // has no template of its own. A field added here needs its template at the matching place
    // there.
    fill(m_choice.fields, {{3081, 1},
                           {30168, 2},
                           {4170, 3},
                           {4171, 4},
                           {7170, 5},
                           {15981, 6},
                           {7184, 7},
                           {9521, 8},
                           {30127, 9},
                           {4178, 10},
                           {9120, 11},
                           {9141, 12},
                           {9140, 13}});
    fill(m_cboAlcohol, {{3044, 1}, {3045, 2}, {3046, 3}});
    fill(m_cboExplicit, {{3044, 1}, {3045, 2}, {3046, 3}});
    fillCriteriaLists(m_lists, m_cboRating);
    fill(m_cboEffort, {{7263, 1}, {7264, 2}, {7265, 3}});
    // The data are 0, 2, 8, 3 and 12, so neither the position nor a running number can stand in
    // for them.
    fill(m_cboSeason, {{7047, 0}, {7048, 2}, {7049, 8}, {7050, 3}, {7051, 12}});
    fill(m_cboTemperature, {{7053, 1}, {7054, 2}, {7055, 3}, {7056, 4}, {7057, 5}, {7058, 6}});
    auto* allergies = static_cast<SortedComboBox*>(m_lists[Allergies].entry);
    allergies->clear();
    // The names must lie in one unbroken run of text ids: code 1 reads text 2912 and code 25 reads
    // text 2936.
    for (int code = 1; code <= 25; ++code)
        allergies->AddItem(text(2911 + code), code);

    const QList<QComboBox*> boxes{m_choice.queries,
                                  m_choice.fields,
                                  m_cboCategory,
                                  m_cboGlass,
                                  m_cboAlcohol,
                                  m_cboExplicit,
                                  m_cboModify,
                                  m_lists[Ingredients].entry,
                                  m_lists[Ingredients].joins,
                                  m_lists[Techniques].entry,
                                  m_lists[Techniques].joins,
                                  m_lists[Nutrients].entry,
                                  m_cboValues,
                                  m_lists[Nutrients].joins,
                                  m_cboRating,
                                  m_cboCuisine,
                                  m_cboMealType,
                                  m_cboCourse,
                                  m_cboEffort,
                                  m_cboSeason,
                                  m_cboTemperature,
                                  m_lists[Allergies].entry,
                                  m_lists[Allergies].joins};
    // The boxes passed here were created by the build methods, so all of them exist even when
    // their section has no tab.
    attachFlatLooks(
        boxes, {{m_lists[Ingredients].entry, 9288, 9289}, {m_lists[Techniques].entry, 9292, 9293}},
        m_lists);
    TW3Lib::Application* application = library().application();

    // Columns do not depend on the library, so the grids are ready even when there is no
    // application and the lists below stay empty.
    addListColumns(m_lists[Ingredients], "Ingredient", 1016);
    addListColumns(m_lists[Techniques], "Technique", 9406);
    addListColumns(m_lists[Allergies], "Allergy", 3106);
    addNutrientColumns(m_lists[Nutrients]);
    addResultColumns();

    basRecipes::FillRecipeCategories(m_cboCategory);
    if (application) {
        Panels::basCombos::FillCombo(m_cboGlass, application->Glasses());
        loadNutrients(m_lists[Nutrients]);
        Panels::basCombos::FillCombo(m_cboCuisine, application->Cuisines());
        Panels::basCombos::FillCombo(m_cboMealType, application->MealTypes());
        Panels::basCombos::FillCombo(m_cboCourse, application->Courses());
        LoadTechniques();
        auto* ingredients = static_cast<TypeAheadCombo*>(m_lists[Ingredients].entry);
        // The source asks for the application anew on each call and keeps no pointer to the
        // results. When the library has no application by then, the box gets null instead of a
        // list.
        ingredients->setListSource([this]() -> TW3Lib::Results* {
            TW3Lib::Application* app = library().application();
            return app ? app->Ingredients() : nullptr;
        });
        loadSavedQueries(kRecipeItemType, QStringLiteral("name"));
    }
}

void frmFind::addSections()
{
    // Removing the old tabs first lets this method run again without doubling them.
    m_tabAdvanced->Tabs()->Clear();
    TW3Lib::Application* application = library().application();
    for (int section = 0; section < static_cast<int>(kFindSections.size()); ++section) {
        const FindSection& each = kFindSections.at(section);
        // Without an application there are no options to ask, and all nine sections are shown.
        if (application && !application->Options()->FindRecipesPanel(each.panel))
            continue;
        // The page is taken by section index and not by tab position. With Meal switched off,
        // Extra becomes the second tab but still gets m_pages[2].
        m_tabAdvanced->Tabs()->Add(QLatin1String(each.key), text(each.caption), -1,
                                   m_pages[section]);
    }
}

// The nutrients after the four totals, indented by their level; a list that cannot be read
// leaves the totals alone.
void frmFind::LoadTechniques()
{
    // The application is used here without a check, so a caller has to make sure that there is
    // one; fillLists calls this inside its own test.
    TW3Lib::Application* application = library().application();
    // The search is kept in a member because the results pointer below comes from it and is used
    // long after this method returns. If no search is created, the pointer is null.
    m_techniqueSearch.reset(application->NewSearch(TW3Lib::twSearchTechniques, QString(), true));
    m_techniques = m_techniqueSearch ? m_techniqueSearch->Results() : nullptr;
    auto* techniques = static_cast<TypeAheadCombo*>(m_lists[Techniques].entry);
    // The lambda reads the member at each call rather than a copy of the pointer, so after
    // releaseSearches the box is handed null and not the results of a search that is gone.
    techniques->setListSource([this] { return m_techniques; });
}

void frmFind::releaseSearches()
{
    // The plain pointer is cleared before the search it came from is destroyed, so that the
    // technique box cannot reach the old results in between. The base class releases its own
    // search last.
    m_techniques = nullptr;
    m_techniqueSearch.reset();
    releaseSearch();
}

// Enter in the ingredient and technique boxes, and in the ingredient join box, adds the entry;
// elsewhere it presses the window's Next or OK.
bool frmFind::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses of the two Enter keys are handled here, the main one and the one on the
    // number pad. The rest goes to the base class, which must keep seeing it.
    if (event->type() != QEvent::KeyPress)
        return CriteriaFindDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return CriteriaFindDialog::eventFilter(watched, event);
    for (ListKind kind : {Ingredients, Techniques}) {
        const CriteriaList& list = m_lists.at(kind);
        // An editable combo box passes typing to its inner line edit, so the event can arrive for
        // either object and both are compared.
        if (watched == list.entry || watched == list.entry->lineEdit()) {
            if (list.add->Enabled())
                addRow(kind);
            // Enter is swallowed here even when Add is disabled and no row was added, so that an
            // unfinished entry does not move the window on to the next step.
            return true;
        }
    }
    // The join box differs from the entry boxes: while Add is disabled the key falls through to
    // the base class and acts as the window's Enter.
    if (watched == m_lists[Ingredients].joins && m_lists[Ingredients].add->Enabled()) {
        addRow(Ingredients);
        return true; // the row is added; the window's Enter does not go on to Next
    }
    return CriteriaFindDialog::eventFilter(watched, event);
}
