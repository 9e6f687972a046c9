/*
 * Lists categories and narrows them to one kind, with m_type as the state everything turns on: 0
 * means all kinds, any other value a single kind. loadSettings() reads it, the task pane changes
 * it through FilterByType(), rowFilter() turns it into a row condition and saveSettings() stores
 * it. Kind names are loaded once in createContent() and serve both the Type column and the title.
 * The add and edit steps exchange name and kind with the dialog through the parameter bag, and
 * answeredType() decides which kind an edited category ends up with.
 */
#include "CategoryList.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "ResultsModel.h"
#include "basIngredients.h"

#include <Application.h>
#include <Category.h>
#include <Component.h>
#include <Hyperlink.h>
#include <Variant.h>
#include <twEnums.h>

#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <cmath>

PANTRIO_COMPONENT("pnlIngredients.CategoryList", CategoryList);

namespace {

// Serves as the key of the first column, the default sort and the dialog's entry for the name, so
// the three change together.
const QString kCategoryEntry = QStringLiteral("Category");
const QString kCategoryTypeEntry = QStringLiteral("Type");
const QString kCategoryListType = QStringLiteral("ListType");
constexpr qint32 kCategoryTitle = 4085;
constexpr int kDrinksKind = 1;
constexpr int kLastKindInTitle = 13;

// The names of the kinds 1 to 16; cookbooks (14) have a name of this list's own.
constexpr qint32 kCategoryTypeNameIds[] = {2031,  4087, 43162, 43008, 43163, 4094,  4092,  4346,
                                           45000, 9400, 2037,  4093,  5500,  47300, 45200, 21400};

// The kinds the category dialog offers; it shows any other as drinks.
constexpr int kKindsTheDialogOffers[] = {1, 11, 2, 6, 7, 8, 9, 15, 16, 13};

Panels::ListPanel::Declaration categoryListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("CategoryList");
    declaration.columns = {Panels::ListColumns::text("Category", "Name", 4170),
                           Panels::ListColumns::text("Type", "Type", 30129)};
    declaration.defaultSortBy = kCategoryEntry;
    declaration.emptyTextId = 2420;
    declaration.rowMenu = QStringLiteral("popCategory");
    // The default is empty rather than "0", because loadSettings() treats a missing value as
    // drinks and "0" as all kinds.
    declaration.settings = {{kCategoryListType, Panels::ListSettingKind::Text, QString()}};
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Category;
    declaration.titleId = kCategoryTitle;
    declaration.titleMenu = QStringLiteral("popCategoryListTitle");
    declaration.helpContext = 1033;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::Catalogue categoryCatalogue()
{
    return {[](TW3Lib::Application& application) { return application.Categories(); },
            QStringLiteral("pnlIngredients.CategoryList"),
            {47301, 2021, 2021, 2020, 2014}};
}

} // namespace

CategoryList::CategoryList(QWidget* parent)
    : Panels::CatalogueList(basIngredients::Library(), categoryListDeclaration(),
                            categoryCatalogue(), parent)
{
}

void CategoryList::createContent()
{
    // Emptied first so that a second call cannot append the names again and shift the position,
    // kind - 1, by which they are found.
    m_typeNames.clear();
    for (const qint32 id : kCategoryTypeNameIds)
        m_typeNames << services().text(id);
    // Works on a copy of the declared columns, because the Type column needs a text function bound
    // to this object, which the free declaration function cannot supply.
    std::vector<Panels::ListColumn> columns = declaration().columns;
    columns[1].text = [this](const QVariant& value) { return typeName(Vb::CLng(value)); };
    // Names the values 1 to 16, the kinds for which a text was just loaded.
    for (qint32 kind = 1; kind <= m_typeNames.size(); ++kind)
        columns[1].namedValues << kind;
    model()->setColumns(columns);
    // Runs last, so the base class builds its content on a model whose columns are complete.
    Panels::CatalogueList::createContent();
}

QString CategoryList::typeName(int type) const
{
    // value() returns an empty string for a position outside the list, so kind 0 (position -1) and
    // kind 17 need no check.
    return m_typeNames.value(type - 1);
}

// The first task shows every kind; each of the others one kind.
std::vector<Panels::ListTaskBar> CategoryList::taskBars()
{
    // Each task passes true for onlyIfChanged, so clicking the kind already shown keeps the
    // selected row.
    const auto show = [this](int type) { return [this, type] { FilterByType(type, true); }; };
    // Kinds 3, 4, 5, 14, 15 and 16 have no task of their own; their categories are reached through
    // the task for all kinds.
    const std::pair<const char*, int> kinds[] = {
        {"itmDrinks", 1},      {"itmMeals", 11},
        {"itmIngredients", 2}, {"itmSuppliers", 6},
        {"itmShopLists", 7},   {"itmMenus", 12},
        {"itmMealPlans", 8},   {"itmWines", 9},
        {"itmTechniques", 10}, {"itmDistributionLists", 13}};
    std::vector<Panels::ListTask> tasks = {
        {QStringLiteral("itmCategories"), kCategoryTitle, {}, show(0)}};
    // The ids are stored by kind - 1: itmMeals has kind 11, so it takes position 10, which is text
    // 2037.
    for (const auto& [key, type] : kinds)
        tasks.push_back({QLatin1String(key), kCategoryTypeNameIds[type - 1], {}, show(type)});
    return {{QStringLiteral("barView"), 11009, tasks}};
}

void CategoryList::FilterByType(int type, bool onlyIfChanged)
{
    if (onlyIfChanged && type == m_type)
        return;
    SetCaption(type);
    // Set before the rows are arranged again, because rowFilter() builds its condition from this
    // member.
    m_type = type;
    rearrange();
    // The old selection may belong to a row that is now filtered out; the commands are enabled
    // afterwards so that they match an empty selection.
    clearSelectedRow();
    enableCommands();
}

void CategoryList::SetCaption(int type)
{
    QString caption = services().text(kCategoryTitle);
    // Kind 6 gives the title, " - " and the supplier name; kind 0 and kinds 14 to 16 leave the
    // plain title.
    if (type >= 1 && type <= kLastKindInTitle)
        caption += QStringLiteral(" - ") + typeName(type);
    if (titleLink())
        titleLink()->setText(caption);
}

QString CategoryList::rowFilter() const
{
    // Kind 6 yields "Type = 6"; an empty condition lets every row through.
    return m_type == 0 ? QString() : QStringLiteral("Type = ") + QString::number(m_type);
}

void CategoryList::listRefilled()
{
    // The kind is the same but the rows are new, so the filter must be applied even without a
    // change.
    FilterByType(m_type, false);
}

// "ListType" keeps the kind shown; nothing kept shows drinks, "0" all kinds.
void CategoryList::loadSettings()
{
    Panels::CatalogueList::loadSettings();
    const QString stored = settings().text(kCategoryListType).trimmed();
    // Stored text is read as a number and rounded. The range check below keeps the conversion to
    // int from overflowing; a value beyond it leaves the current kind as it was.
    const double value = Vb::Val(stored);
    if (stored.isEmpty())
        m_type = kDrinksKind;
    else if (std::abs(value) < 2147483647.0)
        m_type = static_cast<int>(std::lround(value));
    // The rows follow the kind read, also when the list is not filled again.
    if (PanelCreated())
        FilterByType(m_type, false);
}

void CategoryList::saveSettings()
{
    settings().setText(kCategoryListType, QString::number(m_type));
    Panels::CatalogueList::saveSettings();
}

// The name takes four fifths of the grid; the kind the rest.
void CategoryList::layOutList()
{
    // The base class lays out first, since the width set below would otherwise be overwritten by
    // its own.
    Panels::CatalogueList::layOutList();
    // A grid 502 wide gives 100.4, rounded to 100, so the name column becomes 400. A grid of 2 or
    // less rounds to 0 and its column is left alone.
    const int fifth = static_cast<int>(Vb::roundHalfEven(grid()->width() / 5.0));
    if (fifth > 0)
        grid()->setColumnWidth(0, 4 * fifth);
}

std::unique_ptr<TW3Lib::ReferenceRecord> CategoryList::askNew()
{
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(kCategoryEntry, QString());
    // Offers the kind now shown as the starting choice; with all kinds shown this is 0.
    bag->Add(kCategoryTypeEntry, m_type);
    if (!raiseForm(QStringLiteral("FormAddCategory"), Panels::RecordAdd))
        return nullptr;
    TW3Lib::Application* application = library().application();
    // Made only after the dialog was confirmed, so a cancelled dialog leaves no category to
    // dispose of.
    std::unique_ptr<TW3Lib::Category> category(
        application
            ? qobject_cast<TW3Lib::Category*>(application->CreateItem(TW3Lib::twItemType::Category))
            : nullptr);
    if (!category)
        return nullptr;
    category->setName(Vb::CStr(OwnParameters()->valueOr(kCategoryEntry, QString())));
    // With 0 as the kept kind, answeredType() returns the dialog's answer unchanged.
    category->setCategoryType(
        answeredType(OwnParameters()->valueOr(kCategoryTypeEntry, 0), 0, false));
    return category;
}

bool CategoryList::askChange(TW3Lib::ReferenceRecord& item)
{
    auto* category = qobject_cast<TW3Lib::Category*>(&item);
    if (!category)
        return false;
    // Both are noted before the dialog opens, so the answer is weighed against the category as it
    // was.
    const int kept = category->CategoryType();
    const bool system = category->IsSystem();
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(kCategoryEntry, category->Name());
    bag->Add(kCategoryTypeEntry, kept);
    bag->Add(QStringLiteral("System"), system);
    if (!raiseForm(QStringLiteral("FormAddCategory"), Panels::RecordEdit))
        return false;
    // The item is written only after the dialog was confirmed; cancelling leaves it untouched.
    category->setName(Vb::CStr(OwnParameters()->valueOr(kCategoryEntry, QString())));
    category->setCategoryType(
        answeredType(OwnParameters()->valueOr(kCategoryTypeEntry, 0), kept, system));
    return true;
}

// A system category keeps its kind, and so does one whose kind the dialog could only show
// as drinks, unless another kind was chosen.
int CategoryList::answeredType(const QVariant& answer, int keptType, bool system)
{
    const int answered = static_cast<int>(std::lround(Vb::Val(Vb::CStr(answer))));
    // A kept kind of 0 means there is none to protect, as for a new category.
    if (keptType == 0)
        return answered;
    const bool offered =
        std::find(std::begin(kKindsTheDialogOffers), std::end(kKindsTheDialogOffers), keptType) !=
        std::end(kKindsTheDialogOffers);
    // A category of kind 12, which is not offered, stays 12 when the answer is 1 but becomes 11
    // when 11 is chosen. One of kind 2 is offered, so an answer of 1 really makes it drinks.
    if (system || (!offered && answered == kDrinksKind))
        return keptType;
    return answered;
}
