/*
 * Shows the units of measure, narrowed to one measure system, and adds or changes the custom ones
 * through a dialog. The system shown is the shared state: the row filter, the caption, the kept
 * setting and the right to add all follow it, and ShowMeasureSystem switches it while the list is
 * in use. Values travel to and from the dialog in the parameter bag, which is filled before the
 * form is raised and read after it is confirmed.
 */
#include "UnitList.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "ResultsModel.h"
#include "basIngredients.h"

#include <Application.h>
#include <Component.h>
#include <Conversion.h>
#include <Hyperlink.h>
#include <Variant.h>
#include <twEnums.h>

#include <QTableView>
#include <cmath>

PANTRIO_COMPONENT("pnlIngredients.UnitList", UnitList);

namespace {

const QString kUnitName = QStringLiteral("Name");
const QString kUnitPlural = QStringLiteral("Plural");
const QString kUnitAbbreviation = QStringLiteral("Abbr");
const QString kUnitFluid = QStringLiteral("Fluid");
const QString kUnitAbstract = QStringLiteral("Abstract");
const QString kUnitListType = QStringLiteral("ListType");
const QString kUnitForm = QStringLiteral("FormAddConversion");
constexpr qint32 kUnitTitle = 4088;
constexpr qint32 kNotACustomUnit = 12075;

// The order of the columns matters: createContent reaches the type and system columns by the
// positions 1 and 2, and layOutList sizes positions 0 and 1.
Panels::ListPanel::Declaration unitListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("UnitList");
    // The list view gives the table's columns: "type" is the measure system, "measure" the
    // measure type.
    declaration.columns = {Panels::ListColumns::text("Quantity", "Name", 7100),
                           Panels::ListColumns::text("Type", "measure", 30129),
                           Panels::ListColumns::text("System", "type", 12052)};
    declaration.defaultSortBy = QStringLiteral("Quantity");
    declaration.emptyTextId = 2424;
    declaration.rowMenu = QStringLiteral("popUnit");
    declaration.settings = {{kUnitListType, Panels::ListSettingKind::Text, QString()}};
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Conversion;
    declaration.titleId = kUnitTitle;
    declaration.titleMenu = QStringLiteral("popUnitListTitle");
    declaration.helpContext = 1048;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::Catalogue unitCatalogue()
{
    return {[](TW3Lib::Application& application) { return application.Conversions(); },
            QStringLiteral("pnlIngredients.UnitList"),
            {12006, 12058, 12004, 12003, 12005}};
}

} // namespace

UnitList::UnitList(QWidget* parent)
    : Panels::CatalogueList(basIngredients::Library(), unitListDeclaration(), unitCatalogue(),
                            parent)
{
}

void UnitList::createContent()
{
    // A name's position in these lists is the stored value it stands for, so the order of the ids
    // must match the enumeration: system 2 (Imperial) reads text 12014. Clearing first keeps the
    // positions right if this runs again.
    m_typeNames.clear();
    m_systemNames.clear();
    for (const qint32 id : {12056, 12053, 12054, 12055})
        m_typeNames << services().text(id);
    for (const qint32 id : {12056, 12013, 12014, 12051})
        m_systemNames << services().text(id);
    // The declaration is made before the object exists, so the functions that turn values into
    // names, which need this object, are added to a copy here. A value outside 0 to 3 shows as an
    // empty text.
    std::vector<Panels::ListColumn> columns = declaration().columns;
    columns[1].text = [this](const QVariant& value) { return m_typeNames.value(Vb::CLng(value)); };
    columns[2].text = [this](const QVariant& value) {
        return m_systemNames.value(Vb::CLng(value));
    };
    columns[1].namedValues = columns[2].namedValues = {0, 1, 2, 3};
    model()->setColumns(columns);
    Panels::CatalogueList::createContent();
}

std::vector<Panels::ListTaskBar> UnitList::taskBars()
{
    // The inner function keeps its own copy of the system because it runs on a later click.
    // Choosing the system already shown does nothing.
    const auto show = [this](int system) {
        return [this, system] { ShowMeasureSystem(system, true); };
    };
    return {{QStringLiteral("barView"),
             11009,
             {{QStringLiteral("itmUnits"), kUnitTitle, {}, show(AllSystems)},
              {QStringLiteral("itmMetric"), 12013, {}, show(Metric)},
              {QStringLiteral("itmImperial"), 4269, {}, show(Imperial)},
              {QStringLiteral("itmUS"), 12051, {}, show(US)},
              {QStringLiteral("itmCustom"), 12056, {}, show(Custom)}}}};
}

// The new system is stored before the rows are rearranged and the commands enabled, because
// rowFilter and addOffered answer from it. Swapping these steps would leave them answering for the
// previous system.
void UnitList::ShowMeasureSystem(int system, bool onlyWhenChanged)
{
    if (onlyWhenChanged && system == m_system)
        return;
    SetCaption(system);
    m_system = system;
    rearrange();
    enableCommands();
}

void UnitList::SetCaption(int system)
{
    // Metric (1) gives the title, " - " and the metric name; all units (-1), or a number beyond 3,
    // leaves the plain title.
    QString caption = services().text(kUnitTitle);
    if (system >= Custom && system <= US)
        caption += QStringLiteral(" - ") + m_systemNames.value(system);
    if (titleLink())
        titleLink()->setText(caption);
}

QString UnitList::rowFilter() const
{
    // Imperial gives "type = 2" and all units give no condition. The view's "type" column holds
    // the measure system, not the measure type.
    return m_system == AllSystems ? QString()
                                  : QStringLiteral("type = ") + QString::number(m_system);
}

void UnitList::listRefilled()
{
    // The system is the one already set, so asking for a change only would return at once and
    // leave the caption and commands as they were.
    ShowMeasureSystem(m_system, false);
}

// "ListType" keeps the system shown; nothing kept shows the metric units.
void UnitList::loadSettings()
{
    Panels::CatalogueList::loadSettings();
    // The range test comes before the cast because converting a double that does not fit an int is
    // undefined. A number that large leaves the system as it was, while an empty setting picks
    // metric, not the member's initial Custom.
    const QString stored = settings().text(kUnitListType).trimmed();
    const double value = Vb::Val(stored);
    if (stored.isEmpty())
        m_system = Metric;
    else if (std::abs(value) < 2147483647.0)
        m_system = static_cast<int>(Vb::roundHalfEven(value));
}

void UnitList::saveSettings()
{
    // Written as a plain number, -1 for all units, which loadSettings reads back.
    settings().setText(kUnitListType, QString::number(m_system));
    Panels::CatalogueList::saveSettings();
}

// The name and the type take a third of the grid each; the system the rest.
void UnitList::layOutList()
{
    Panels::CatalogueList::layOutList();
    // A grid 500 wide gives 167 to each of the first two columns. The base layout runs first so
    // that these widths replace its own; a grid without width keeps what the base set.
    const int third = static_cast<int>(Vb::roundHalfEven(grid()->width() / 3.0));
    if (third <= 0)
        return;
    grid()->setColumnWidth(0, third);
    grid()->setColumnWidth(1, third);
}

void UnitList::refuse()
{
    services().tell(kNotACustomUnit);
}

// Adding depends on the system shown, since a new unit is always custom and would not appear under
// another system's filter.
bool UnitList::mayAdd()
{
    if (m_system == Custom)
        return true;
    refuse();
    return false;
}

// Here the unit's own system decides, not the one shown, so a custom unit listed among all units
// passes. A record that is not a Conversion is refused as well.
bool UnitList::mayChange(TW3Lib::ReferenceRecord& item)
{
    auto* unit = qobject_cast<TW3Lib::Conversion*>(&item);
    if (unit && unit->MeasureSystemType() == Custom)
        return true;
    refuse();
    return false;
}

void UnitList::editRefused()
{
    refuse();
}

std::unique_ptr<TW3Lib::ReferenceRecord> UnitList::askNew()
{
    // Clearing the bag keeps values of an earlier dialog out of this one; the name starts empty.
    OwnParameters()->ClearAndAdd(kUnitName, QString());
    if (!raiseForm(kUnitForm, Panels::RecordAdd))
        return nullptr;
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::Conversion> unit(
        application ? qobject_cast<TW3Lib::Conversion*>(
                          application->CreateItem(TW3Lib::twItemType::Conversion))
                    : nullptr);
    // A null result means there is nothing to add: the dialog was not confirmed, or no unit could
    // be created. Otherwise the caller takes ownership.
    if (!unit)
        return nullptr;
    Parameters* bag = OwnParameters();
    unit->setName(Vb::CStr(bag->valueOr(kUnitName, QString())));
    unit->setPlural(Vb::CStr(bag->valueOr(kUnitPlural, QString())));
    unit->setAbbr(Vb::CStr(bag->valueOr(kUnitAbbreviation, QString())));
    unit->setIsFluid(Vb::CBool(bag->valueOr(kUnitFluid, false)));
    unit->setIsAbstract(Vb::CBool(bag->valueOr(kUnitAbstract, false)));
    // The dialog's answer carries neither value, so a new unit gets them here: the custom system
    // and measure type 0.
    unit->setMeasureSystemType(Custom);
    unit->setMeasureType(0);
    return unit;
}

// The unit keeps its measure type: the dialog does not show it.
bool UnitList::askChange(TW3Lib::ReferenceRecord& item)
{
    auto* unit = qobject_cast<TW3Lib::Conversion*>(&item);
    if (!unit)
        return false;
    // The dialog starts from the unit's present values, and the unit itself is not touched until
    // the form is confirmed, so cancelling leaves it as it was.
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(kUnitName, unit->Name());
    bag->Add(kUnitPlural, unit->Plural());
    bag->Add(kUnitAbbreviation, unit->Abbr());
    bag->Add(kUnitFluid, unit->IsFluid());
    bag->Add(kUnitAbstract, unit->IsAbstract());
    if (!raiseForm(kUnitForm, Panels::RecordEdit))
        return false;
    bag = OwnParameters();
    // An answer missing from the bag falls back to the unit's present value, so that field stays
    // unchanged.
    unit->setName(Vb::CStr(bag->valueOr(kUnitName, unit->Name())));
    unit->setPlural(Vb::CStr(bag->valueOr(kUnitPlural, unit->Plural())));
    unit->setAbbr(Vb::CStr(bag->valueOr(kUnitAbbreviation, unit->Abbr())));
    unit->setIsFluid(Vb::CBool(bag->valueOr(kUnitFluid, unit->IsFluid())));
    unit->setIsAbstract(Vb::CBool(bag->valueOr(kUnitAbstract, unit->IsAbstract())));
    unit->setMeasureSystemType(Custom);
    return true;
}
