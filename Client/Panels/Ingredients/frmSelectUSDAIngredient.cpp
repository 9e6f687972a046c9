/*
 * Lets the user find a USDA food or a recipe by search text or by browsing, and returns its name,
 * id and three factors through the bag. The option chosen in the first step steers everything
 * after it: which box takes text, when Next is enabled, which query runs, which titles show and
 * which "Type" is returned. Each result row becomes an item node under its group, with its values
 * joined into a tag; finish splits that tag again, so addRow and finish must agree on the order of
 * the fields.
 */
#include "frmSelectUSDAIngredient.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "Variant.h"
#include "basIngredients.h"

#include <ResultRow.h>
#include <Swallowed.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

using Panels::DesignedControls::place;

namespace {

constexpr QSize kUsdaWindowSize{505, 354};
constexpr qint32 kUsdaCaption = 2800;
constexpr qint32 kUsdaHeaderIcon = 48152;
constexpr qint32 kUsdaHelpContext = 5000; // + the step
constexpr int kUsdaSearchTextLength = 50;
constexpr int kUsdaTagRole = Qt::UserRole;

// The queries by option: with a search text (bound, never pasted) and without one.
constexpr qint32 kUsdaFoodsMatching = 40703;
constexpr qint32 kUsdaAllFoods = 40704;
constexpr qint32 kUsdaRecipesMatching = 40705;
constexpr qint32 kUsdaAllRecipes = 40706;

// Texts of the option step, the searching step and the results step. The option captions and
// the first step's title are this window's own: the ids they share with the glossary wizard
// carry its wording.
constexpr qint32 kUsdaOptionsTitle = 47250;
constexpr qint32 kUsdaOptionsDescription = 2802;
constexpr qint32 kUsdaSearchingFoods = 47253;
constexpr qint32 kUsdaSearchingRecipes = 3058;
constexpr qint32 kUsdaResultsTitle = 30046;
constexpr qint32 kUsdaFoodsFound = 2810;
constexpr qint32 kUsdaRecipesFound = 2812;
constexpr qint32 kUsdaNoFoodFound = 47266;
constexpr qint32 kUsdaNoRecipeFound = 47267;

// The columns of a row, in the order the tag of its item node keeps them after the group.
const char* const kUsdaTagColumns[] = {"Group_Name", "Name",       "ID",
                                       "Fat_Factor", "Pro_Factor", "CHO_Factor"};

QString usdaColumnText(const TW3Lib::ResultRow& row, const char* column)
{
    // A null column becomes empty text, so it still takes its place in the tag and the fields
    // behind it do not shift.
    const QVariant value = row.value(QString::fromLatin1(column));
    return Vb::isNull(value) ? QString() : Vb::CStr(value);
}

} // namespace

frmSelectUSDAIngredient::frmSelectUSDAIngredient(QWidget* parent)
    : Panels::PickerWizard(basIngredients::Library(), kUsdaWindowSize, kUsdaCaption,
                           kUsdaHelpContext, parent)
{
    setObjectName(QStringLiteral("frmSelectUSDAIngredient"));
    buildOptionsStep();
    buildSearchSteps(kUsdaSearchingFoods, 470, "tvwUSDA", QRect(12, 8, 481, 228));
    connectOptions();

    useOwnHelpFile(QStringLiteral("Wizard_Zavazadiz_"));
    showIcon(kUsdaHeaderIcon);
}

frmSelectUSDAIngredient::~frmSelectUSDAIngredient() = default;

// Puts the four options and their boxes on the first panel. The search for foods starts out
// checked, which is why only the recipe label and box are disabled at the end.
void frmSelectUSDAIngredient::buildOptionsStep()
{
    QWidget* step = stepPanel(0);
    const auto option = [&](const char* name, int top, qint32 textId) {
        auto* button = place<QRadioButton>(step, name, QRect(16, top, 470, 20), textId);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        return button;
    };
    const auto note = [&](const char* name, int top, qint32 textId) {
        auto* label = place<QLabel>(step, name, QRect(34, top, 452, 28), textId);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    // m_optFind is indexed by the Option values, so each button has to go into the slot of its own
    // option.
    m_optFind[SearchIngredients] = option("optFind0", 6, 47251);
    m_optFind[SearchIngredients]->setChecked(true);
    m_lblIngredients = place<QLabel>(step, "lblIngredients", QRect(34, 32, 92, 20), 2804);
    m_txtIngredients = place<QLineEdit>(step, "txtIngredients", QRect(130, 30, 356, 22));
    m_optFind[BrowseIngredients] = option("optFind1", 60, 47252);
    note("Label9", 82, 2806);
    m_optFind[SearchRecipes] = option("optFind2", 120, 2807);
    m_lblRecipes = place<QLabel>(step, "lblRecipes", QRect(34, 146, 92, 20), 2804);
    m_txtRecipes = place<QLineEdit>(step, "txtRecipes", QRect(130, 144, 356, 22));
    m_optFind[BrowseRecipes] = option("optFind3", 176, 2808);
    note("Label1", 198, 2809);
    for (QLineEdit* box : {m_txtIngredients, m_txtRecipes}) {
        box->setMaxLength(kUsdaSearchTextLength);
        box->setAcceptDrops(true);
    }
    m_lblIngredients->setBuddy(m_txtIngredients);
    m_lblRecipes->setBuddy(m_txtRecipes);
    m_lblRecipes->setEnabled(false);
    m_txtRecipes->setEnabled(false);
}

void frmSelectUSDAIngredient::connectOptions()
{
    // The loop relies on the Option values being consecutive, 0 to 3. clicked reports only the
    // user's choice; a button checked by code does not emit it.
    for (int which = SearchIngredients; which <= BrowseRecipes; ++which)
        connect(m_optFind.at(which), &QRadioButton::clicked, this,
                [this, which] { optionChosen(which); });
    connect(m_txtIngredients, &QLineEdit::textChanged, this,
            [this] { searchTextChanged(m_txtIngredients); });
    connect(m_txtRecipes, &QLineEdit::textChanged, this,
            [this] { searchTextChanged(m_txtRecipes); });
}

QString frmSelectUSDAIngredient::tagOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kUsdaTagRole).toString() : QString();
}

// ---- The options -----------------------------------------------------------------------------

void frmSelectUSDAIngredient::readCriteria()
{
    Platform::guardLoadStep("read the criteria of the USDA search",
                            "the search boxes stay as they are", [this] { readBagCriteria(); });
}

void frmSelectUSDAIngredient::readBagCriteria()
{
    ::Parameters* bag = parameters();
    if (!bag || !bag->contains(QStringLiteral("Criteria")))
        return;
    const QString criteria = Vb::CStr(bag->Item(QStringLiteral("Criteria")).Value());
    // The comparison is exact, so "recipe" in lower case or a missing "Caller" leads to the food
    // search.
    const bool recipe =
        Vb::CStr(bag->valueOr(QStringLiteral("Caller"), QString())) == QLatin1String("Recipe");
    (recipe ? m_txtRecipes : m_txtIngredients)->setText(criteria);
    // setChecked emits no clicked signal, so optionChosen does not run here; refreshCriteria
    // brings the boxes and Next in line with the checked button.
    m_optFind[recipe ? SearchRecipes : SearchIngredients]->setChecked(true);
}

std::pair<qint32, qint32> frmSelectUSDAIngredient::stepTitles(int step) const
{
    if (step == 0)
        return {kUsdaOptionsTitle, kUsdaOptionsDescription};
    // Without a single node in the tree nothing was found, and the description says so for foods
    // or for recipes.
    if (nodeCount() == 0)
        return {kUsdaResultsTitle, findsIngredients() ? kUsdaNoFoodFound : kUsdaNoRecipeFound};
    return {kUsdaResultsTitle, findsIngredients() ? kUsdaFoodsFound : kUsdaRecipesFound};
}

qint32 frmSelectUSDAIngredient::searchingText() const
{
    return findsIngredients() ? kUsdaSearchingFoods : kUsdaSearchingRecipes;
}

void frmSelectUSDAIngredient::refreshCriteria()
{
    // Applies the checked option again, whether the user or readBagCriteria checked it.
    optionChosen(chosenOption());
}

int frmSelectUSDAIngredient::chosenOption() const
{
    for (int which = SearchIngredients; which <= BrowseRecipes; ++which) {
        if (m_optFind.at(which)->isChecked())
            return which;
    }
    // With no button checked the food search counts as chosen, so callers get a valid option in
    // every case.
    return SearchIngredients;
}

bool frmSelectUSDAIngredient::findsIngredients() const
{
    // Options 0 and 1 look for foods, 2 and 3 for recipes.
    const int option = chosenOption();
    return option == SearchIngredients || option == BrowseIngredients;
}

// Only the chosen search's box takes text; a box that takes none shows the button face.
void frmSelectUSDAIngredient::optionChosen(int option)
{
    const auto enableBox = [this](QLabel* label, QLineEdit* box, bool enabled) {
        label->setEnabled(enabled);
        box->setEnabled(enabled);
        QPalette colours = box->palette();
        // The colour comes from the window's palette because the box's own Base is overwritten
        // here; taken from the box, the normal colour would be lost after the first disabling.
        colours.setColor(QPalette::Base,
                         palette().color(enabled ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
    };
    enableBox(m_lblIngredients, m_txtIngredients, option == SearchIngredients);
    enableBox(m_lblRecipes, m_txtRecipes, option == SearchRecipes);
    if (option == SearchIngredients || option == SearchRecipes) {
        QLineEdit* box = option == SearchIngredients ? m_txtIngredients : m_txtRecipes;
        // enableBox has to run before this, since Qt gives no focus to a disabled widget.
        box->setFocus();
        // A search needs at least one character that is not a blank; "  " keeps Next disabled.
        button(Next)->setEnabledProperty(!box->text().trimmed().isEmpty());
    } else {
        // Browsing needs no text. Next is enabled before it gets the focus, as a disabled button
        // would not take it.
        button(Next)->setEnabledProperty(true);
        button(Next)->setFocus();
    }
}

void frmSelectUSDAIngredient::searchTextChanged(QLineEdit* box)
{
    // Text set by code into the box of the other option, or on a later step, must not change the
    // state of Next.
    if (currentStep() == 0 && box->isEnabled())
        button(Next)->setEnabledProperty(!box->text().trimmed().isEmpty());
}

// ---- The search and the answer ---------------------------------------------------------------

// The search text goes exactly as typed, bound as the one value; the food search finds every
// word of it in any order.
Panels::PickerWizard::SearchRequest frmSelectUSDAIngredient::searchRequest() const
{
    const int option = chosenOption();
    // Stays empty for the browse options, so text left behind in a box of an option no longer
    // chosen does not narrow the list.
    QString searchText;
    if (option == SearchIngredients)
        searchText = m_txtIngredients->text();
    else if (option == SearchRecipes)
        searchText = m_txtRecipes->text();
    const bool ingredients = findsIngredients();
    // The text decides between matching and all, the option between foods and recipes: "soup"
    // under the recipe search gives 40705, browsing the recipes gives 40706 with empty text.
    const qint32 query = searchText.isEmpty()
                             ? (ingredients ? kUsdaAllFoods : kUsdaAllRecipes)
                             : (ingredients ? kUsdaFoodsMatching : kUsdaRecipesMatching);
    return {query, searchText};
}

// The row's group node (added on its first row) and its item node under it.
void frmSelectUSDAIngredient::addRow(const TW3Lib::ResultRow& row)
{
    // The prefixes keep the two kinds of keys apart: group 12 becomes "G12" and item 12 becomes
    // "I12".
    QTreeWidgetItem* group = groupNode(QStringLiteral("G") + usdaColumnText(row, "Group_ID"),
                                       usdaColumnText(row, "Group_Name"));
    QStringList tag;
    for (const char* column : kUsdaTagColumns)
        tag << usdaColumnText(row, column);
    QTreeWidgetItem* item = addNode(group, QStringLiteral("I") + usdaColumnText(row, "ID"),
                                    usdaColumnText(row, "Name"));
    // A row without its three factors gives "Vegetables|Leeks|12|||", which still splits into six
    // fields. Group nodes get no tag, and finish tells them apart by that.
    item->setData(0, kUsdaTagRole, tag.join(QLatin1Char('|')));
}

// A group node carries no values: the bag is emptied and the window stays open.
void frmSelectUSDAIngredient::finish()
{
    ::Parameters* bag = parameters();
    if (!bag)
        return;
    // The bag loses "Criteria" and "Caller" as well, so the caller finds either the complete
    // answer or nothing.
    bag->Clear();
    QTreeWidgetItem* chosen = chosenNode();
    if (!chosen) {
        reject();
        return;
    }
    const QStringList fields = tagOf(chosen).split(QLatin1Char('|'));
    // A group's empty tag splits into one empty field, so its size is 1 and the method ends here
    // without closing the window.
    if (fields.size() != 6)
        return;
    // Field 0 is the group's name and is not returned. The others follow kUsdaTagColumns: 1 name,
    // 2 id, 3 fat, 4 protein and 5 carbohydrate factor.
    bag->Add(QStringLiteral("Name"), fields.at(1));
    bag->Add(QStringLiteral("Link"), fields.at(2));
    bag->Add(QStringLiteral("FF"), fields.at(3));
    bag->Add(QStringLiteral("PF"), fields.at(4));
    bag->Add(QStringLiteral("CF"), fields.at(5));
    // Read from the option buttons, not from the bag, which no longer holds the caller's entries.
    bag->Add(QStringLiteral("Type"),
             findsIngredients() ? QStringLiteral("USDA") : QStringLiteral("Recipe"));
    accept();
}

// Enter in a search box is swallowed.
bool frmSelectUSDAIngredient::isSearchBox(QObject* watched) const
{
    return watched == m_txtIngredients || watched == m_txtRecipes;
}
