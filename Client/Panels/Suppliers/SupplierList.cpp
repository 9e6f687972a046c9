/*
 * Shows the supplier rows in one of three views or for given ids, on top of a list panel base that
 * takes its columns, menus and delete question from the two declarations built here. Refresh reads
 * the settings, works out the view from its parameters and hands it to SetView, which picks a
 * statement, records the view in m_listType and runs the search. That field then decides what the
 * settings keep, which type a new supplier starts with and which statement the report gets. The
 * settings must be read before the view is chosen, since the kept view is the fallback.
 */
#include "SupplierList.h"

#include "basSuppliers.h"

#include <Application.h>
#include <Component.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <ResultsModel.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>

#include <QTableView>
#include <cmath>

PANTRIO_COMPONENT("pnlSuppliers.SupplierList", pnlSuppliers::SupplierList);

namespace {

constexpr qint32 kSupplierListTitle = 4094;
constexpr qint32 kDistributorsTitle = 11018;
constexpr qint32 kManufacturersTitle = 11019;
// The statements are looked up by id through services().text, just like the titles, so their
// wording is not in the code.
constexpr qint32 kAllStatement = 40503;
constexpr qint32 kDistributorsStatement = 40504;
constexpr qint32 kManufacturersStatement = 40505;
constexpr qint32 kIdsStatement = 40506;
constexpr qint32 kDistributorsReportStatement = 40501;
constexpr qint32 kManufacturersReportStatement = 40502;
constexpr qint32 kSupplierListReport = 44;
constexpr qint32 kRefreshHelpContext = 19;
const QString kListTypeSetting = QStringLiteral("ListType");

// The first argument of each column is its key. The default sort and columnWidths name columns by
// these keys, so a key changed here has to change there too.
std::vector<Panels::ListColumn> supplierColumns()
{
    return {Panels::ListColumns::text("Supplier", "Name", 4048),
            Panels::ListColumns::text("Telephone", "Telephone", 15354),
            Panels::ListColumns::text("Email", "EMail", 15356),
            Panels::ListColumns::text("Contact", "Contact", 15353)};
}

Panels::ListPanel::Declaration supplierListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("SupplierList");
    declaration.columns = supplierColumns();
    declaration.defaultSortBy = QStringLiteral("Supplier");
    declaration.emptyTextId = 2435;
    declaration.rowMenu = QStringLiteral("popSupplier");
    // Declared as text although it holds a number: saveSettings writes it with QString::number and
    // loadSettings parses it again.
    declaration.settings = {{kListTypeSetting, Panels::ListSettingKind::Text, QString()}};
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::Supplier;
    declaration.titleId = kSupplierListTitle;
    declaration.titleMenu = QStringLiteral("popSupplierListTitle");
    declaration.helpContext = 1064;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::RecordListing supplierListing()
{
    Panels::RecordListing listing;
    listing.recordName = QStringLiteral("Supplier");
    listing.editTask = QStringLiteral("TaskSupplierChange");
    listing.goToCaption = 11025;
    listing.goToWidth = 153;
    listing.deleteQuestion = 11042;
    listing.selectionEntries = {QStringLiteral("popSupplier_GoTo"),
                                QStringLiteral("popSupplier_Delete")};
    return listing;
}

// The ids of a comma-separated list, each a whole number; anything else is left out, so that
// only numbers reach the statement, and those as bound values.
QVariantList supplierIds(const QString& ids)
{
    QVariantList values;
    for (const QString& part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // From "12, x,,7" come 12 and 7: the empty part is skipped by the split, the space is
        // trimmed off, and x fails the conversion.
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            values.append(id);
    }
    return values;
}

// One question mark for each value, so three ids give "?,?,?". The count has to match the values
// bound beside the statement. An empty list gives an empty text, which is why SetView writes NULL
// instead.
QString placesFor(const QVariantList& values)
{
    QStringList places;
    for (qsizetype i = 0; i < values.size(); ++i)
        places.append(QStringLiteral("?"));
    return places.join(QLatin1Char(','));
}

} // namespace

namespace pnlSuppliers {

SupplierList::SupplierList(QWidget* parent)
    : Panels::RecordList(basSuppliers::Library(), supplierListDeclaration(), supplierListing(),
                         parent)
{
}

SupplierList::~SupplierList()
{
    // Called here and not left to the base class: in a base destructor, virtual calls no longer
    // reach the overrides of this class, such as saveSettings.
    Dispose();
}

std::array<qint32, 3> SupplierList::defaultScheme() const
{
    return {0x9CA2CE, 0xEFEBEF, 0x5259A5};
}

// ---- Navigation ------------------------------------------------------------------------------

void SupplierList::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    // When the guard answers false the refresh ends before any member is touched.
    if (!guard.yield())
        return;
    Q_EMIT Tool(QStringLiteral("pnlSuppliers.SupplierList"));
    raiseHelp(kRefreshHelpContext);
    // Has to run before the fallback below, because m_listType holds the kept view only after
    // this.
    loadSettings();
    // Zero stands for no view asked for; the views themselves count from 1.
    int requested = 0;
    QString ids;
    if (parameters && parameters->Count() > 0) {
        const Parameter& first = parameters->Item(1);
        if (first.Name() == QLatin1String("Type")) {
            // If the value cannot be converted, the assignment is not reached and requested stays
            // 0, so the kept view is used.
            Platform::guardLoadStep("read the view asked for", "the kept view shows",
                                    [&] { requested = Vb::CLng(first.Value()); });
        } else if (first.Name().toLower() == QLatin1String("searchresultsids")) {
            requested = AllSuppliers;
            ids = Vb::CStr(first.Value());
        }
    }
    if (requested == 0)
        requested = m_listType;
    // m_listType still names the view on show at this point. SetView overwrites it, so the
    // comparison has to come first.
    if (model()->rowCount() == 0 || requested != m_listType || !ids.isEmpty() ||
        forceRefresh(parameters))
        SetView(requested, ids);
}

// Given ids win over the view when the statement is picked; the view then only sets the title and
// m_listType.
void SupplierList::SetView(int view, const QString& ids)
{
    showTitle(view);
    QString statement;
    QVariantList values;
    if (!ids.isEmpty()) {
        // For "12,7" the statement text gets "?,?" in its place and the values 12 and 7 travel
        // separately to the search.
        values = supplierIds(ids);
        // No readable id lists no supplier.
        statement = services().text(kIdsStatement,
                                    values.isEmpty() ? QStringLiteral("NULL") : placesFor(values));
    } else if (view == AllSuppliers) {
        statement = services().text(kAllStatement);
    } else if (view == Distributors) {
        statement = services().text(kDistributorsStatement);
    } else if (view == Manufacturers) {
        statement = services().text(kManufacturersStatement);
    }
    m_listType = view;
    if (statement.isEmpty())
        return;
    // The panel may be gone when the search returns, so the guard is asked before the selection
    // and the commands are touched.
    const Platform::LifeGuard guard(this);
    runListSearch(statement, values);
    if (!guard.alive())
        return;
    clearSelectedRow();
    enableCommands();
}

void SupplierList::showTitle(int view)
{
    // Indexed by the view less one, so the order must follow the View enum: Distributors is 2 and
    // takes the second title.
    static const qint32 titles[] = {kSupplierListTitle, kDistributorsTitle, kManufacturersTitle};
    // A view outside the enum would read past the array, and without a title link there is nothing
    // to write to; both leave the title as it is.
    if (view < AllSuppliers || view > Manufacturers || !titleLink())
        return;
    titleLink()->setText(services().text(titles[view - 1]));
}

// "ListType" keeps the view; nothing kept or "0" shows every supplier. It is read once: what
// it holds afterwards is the view shown, and a view asked for since must not fall back.
void SupplierList::loadSettings()
{
    Panels::RecordList::loadSettings();
    if (m_listTypeRead)
        return;
    m_listTypeRead = true;
    const QString stored = settings().text(kListTypeSetting).trimmed();
    const double value = Vb::Val(stored);
    // The bound keeps the cast within the range of int; a number beyond it leaves m_listType
    // unchanged. Halves round to the even neighbour, so "2.5" gives view 2.
    if (stored.isEmpty() || value == 0)
        m_listType = AllSuppliers;
    else if (std::abs(value) < 2147483647.0)
        m_listType = static_cast<int>(Vb::roundHalfEven(value));
}

void SupplierList::saveSettings()
{
    // The view goes into the settings before the base class saves them.
    settings().setText(kListTypeSetting, QString::number(m_listType));
    Panels::RecordList::saveSettings();
}

// ---- Commands --------------------------------------------------------------------------------

// A new supplier starts as a distributor or a manufacturer in those views.
void SupplierList::addNewRecordValues(Parameters& bag)
{
    // Passed under the same name that Refresh reads, with the view's number as its value; from the
    // view of all suppliers that is 1.
    bag.Add(QStringLiteral("Type"), qint32(m_listType));
}

std::function<void()> SupplierList::viewTask(int view)
{
    // The comparison with m_listType happens at the click and not when the task bar is built, so
    // the item follows later changes of view.
    return [this, view] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (view != m_listType)
            SetView(view);
    };
}

std::vector<Panels::ListTaskBar> SupplierList::taskBars()
{
    std::vector<Panels::ListTaskBar> bars;
    // The numbers given to viewTask are the values of the View enum and must stay paired with the
    // titles beside them.
    bars.push_back({QStringLiteral("barView"),
                    11009,
                    {{QStringLiteral("itmSuppliers"), kSupplierListTitle, {}, viewTask(1)},
                     {QStringLiteral("itmDistributors"), kDistributorsTitle, {}, viewTask(2)},
                     {QStringLiteral("itmManufacturers"), kManufacturersTitle, {}, viewTask(3)}}});
    TW3Lib::Application* application = library().application();
    // The bar for exchanging contacts is added only when the application reports both Outlook and
    // the import and export wizard.
    if (application && application->HasOutlook() &&
        application->HasWizard(TW3Lib::twWizardImportExport)) {
        // Turns a member function into a click handler that plays the sound and then runs the
        // function on this panel, so the two entries differ only in the method they pass.
        const auto exchange = [this](void (SupplierList::*run)()) {
            return [this, run] {
                if (TW3Lib::Application* server = library().application())
                    server->PlaySound(TW3Lib::twSoundClickTask);
                (this->*run)();
            };
        };
        bars.push_back(
            {QStringLiteral("barOutlook"),
             11110,
             {{QStringLiteral("itmExport"), 11069, {}, exchange(&SupplierList::ExportToContacts)},
              {QStringLiteral("itmImport"),
               11070,
               {},
               exchange(&SupplierList::ImportFromContacts)}}});
    }
    const auto coupons = [this] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        Q_EMIT Task(QStringLiteral("TaskCouponList"), nullptr);
    };
    bars.push_back(
        {QStringLiteral("barOther"), 4328, {{QStringLiteral("itmCoupons"), 11083, {}, coupons}}});
    return bars;
}

// The result is set to null before anything can fail, so a caller that passed a pointer finds null
// after an early return and not an old value.
void SupplierList::PrintTo(QObject** printObject)
{
    if (!printObject)
        return;
    *printObject = nullptr;
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const Panels::basPanels::BusyPointer busy;
    QObject* report = application->GetItem(TW3Lib::twItemType::Report, kSupplierListReport);
    if (!report)
        return;
    // As a child of the panel the report is deleted with it, unless it is given another parent.
    report->setParent(this);
    // Only the two narrower views replace the report's statement; for all suppliers it keeps the
    // one it came with.
    if (m_listType == Distributors)
        report->setProperty("SQL", services().text(kDistributorsReportStatement));
    else if (m_listType == Manufacturers)
        report->setProperty("SQL", services().text(kManufacturersReportStatement));
    *printObject = report;
}

// ---- Layout ----------------------------------------------------------------------------------

// The name takes two fifths of the grid, the telephone and the e-mail a fifth each and the
// contact the rest.
QList<QPair<QString, int>> SupplierList::columnWidths(int gridWidth) const
{
    // A width of 503 gives 100.6, rounded to 101. A width of 2 gives 0.4, rounded to 0, and the
    // empty list below then names no widths.
    const int unit = static_cast<int>(Vb::roundHalfEven(gridWidth / 5.0));
    if (unit <= 0)
        return {};
    // At a width of 500 the unit is 100 and the columns get 200, 100, 100 and 82, which leaves 18
    // free. With a unit of 30 the contact would get 12, so the lower limit of 20 applies.
    return {{QStringLiteral("Supplier"), 2 * unit},
            {QStringLiteral("Telephone"), unit},
            {QStringLiteral("Email"), unit},
            {QStringLiteral("Contact"), qMax(unit - 18, 20)}};
}

} // namespace pnlSuppliers
