/*
 * Lists coupons in a grid, all of them or one supplier's, with commands to add, edit, flag and
 * delete them and a report for printing. Refresh stores the supplier filter and the panel to go
 * back to, then StartCouponSearch reads the rows and sets up the matching report. A successful
 * save or delete leads to a new search, after which enableCommands fits buttons and menu to the
 * current row. The panel may be gone when a dialog, question or search returns, so a LifeGuard is
 * taken beforehand and asked before members are touched again. The test isExpiring is shared by
 * the row colour, flag icon, remark and the removal of flagged coupons.
 */
#include "CouponList.h"

#include "basSuppliers.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Coupon.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <ListChrome.h>
#include <ListRow.h>
#include <ListStatements.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <ResultsModel.h>
#include <ShoppingList.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <memory>

PANTRIO_COMPONENT("pnlSuppliers.CouponList", pnlSuppliers::CouponList);

namespace {

using Panels::DesignedControls::place;

constexpr qint32 kCouponListTitle = 11200;
constexpr qint32 kAllCouponsStatement = 404501;
constexpr qint32 kSupplierCouponsStatement = 404500;
constexpr qint32 kCouponReport = 17;
constexpr qint32 kSaveFailedText = 11209;
constexpr qint32 kDeleteQuestion = 11210;
constexpr qint32 kDeleteFailedText = 11211;
constexpr int kFlagIcon = 0;
constexpr int kUsedIcon = 1;
constexpr int kListTop = 32;
// Used twice in layOutButtons: below the buttons, and between them and the list.
constexpr int kButtonGap = 10;
const QColor kExpiringColour(255, 0, 0);

// A null or unset expiry gives an invalid QDateTime. Callers test isValid() first, so a coupon
// without a date is neither expiring nor expired.
QDateTime expiryOf(const QVariant& expires)
{
    if (Vb::isNull(expires) || !expires.isValid())
        return {};
    return TW3Lib::basServer::toDateTime(expires);
}

bool expiringRow(const TW3Lib::ListRow& row)
{
    return pnlSuppliers::CouponList::isExpiring(row.value(QStringLiteral("Date_Expires")),
                                                QDateTime::currentDateTime());
}

// Null and unset count as off, and any number but zero as on, so both 1 and -1 set the mark.
bool rowFlag(const TW3Lib::ListRow& row, const char* field)
{
    const QVariant value = row.value(QLatin1String(field));
    return !Vb::isNull(value) && value.isValid() && Vb::CLng(value) != 0;
}

// The default QColor is an invalid colour, which keeps rows that are not expiring apart from the
// red ones.
QColor couponForeground(const TW3Lib::ListRow& row)
{
    return expiringRow(row) ? kExpiringColour : QColor();
}

// The expiry date, with the remark under it while the coupon is expiring.
QString expiresText(const QVariant& value)
{
    const QDateTime when = expiryOf(value);
    if (!when.isValid())
        return {};
    const QString date = QLocale().toString(when.date(), QLocale::ShortFormat);
    using pnlSuppliers::CouponList;
    // The remark needs isExpiring as well, because that test looks at the time and expiryRemark
    // only at the days. At 14:00 on 10 May, an expiry of 11 May 18:00 is more than a day off and
    // shows the date alone, although expiryRemark would have a text for it.
    const QString remark = CouponList::isExpiring(value, QDateTime::currentDateTime())
                               ? CouponList::expiryRemark(value, QDate::currentDate())
                               : QString();
    return remark.isEmpty() ? date : date + QLatin1Char('\n') + remark;
}

std::vector<Panels::ListColumn> couponColumns()
{
    using namespace Panels::ListColumns;
    Panels::ListColumn flag = mark("Flag", "Flag_YN", kFlagIcon, "flag_hdr");
    // Every expiring coupon shows the flag, flagged or not.
    flag.icon = [](const TW3Lib::ListRow& row) {
        // The || binds tighter than the ?:, so either condition gives the icon. Icon 0 is a real
        // icon, so a row without one has to return -1.
        return rowFlag(row, "Flag_YN") || expiringRow(row) ? kFlagIcon : -1;
    };
    Panels::ListColumn used = mark("Used", "Used_YN", kUsedIcon, "");
    Panels::ListColumn coupon = text("Coupon", "Code", 11202);
    coupon.headerAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    Panels::ListColumn expires = date("Expires", "Date_Expires", 1044);
    // Replaces the column's plain date text, so that the remark can follow on a second line.
    expires.text = expiresText;
    std::vector<Panels::ListColumn> columns{flag,
                                            used,
                                            coupon,
                                            text("Notes", "Notes", 11040),
                                            text("Supplier", "Supplier_Name", 11000),
                                            expires};
    // Set on each column, so that the whole row turns red and not just its date.
    for (Panels::ListColumn& column : columns)
        column.foreground = couponForeground;
    return columns;
}

Panels::ListPanel::Declaration couponListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("CouponList");
    declaration.settingsGroup = QStringLiteral("Ingredients");
    declaration.columns = couponColumns();
    declaration.defaultSortBy = QStringLiteral("Coupon");
    declaration.emptyTextId = 2434;
    declaration.rowMenu = QStringLiteral("popCoupon");
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::Coupon;
    declaration.iconPictures = {55007, 16049};
    declaration.titleId = kCouponListTitle;
    declaration.titleMenu = QStringLiteral("popCouponListTitle");
    declaration.helpContext = 1077;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

} // namespace

namespace pnlSuppliers {

CouponList::CouponList(QWidget* parent)
    : Panels::ListPanel(basSuppliers::Library(), couponListDeclaration(), parent)
{
    // The list starts at this height; layOutButtons later reads the grid's position to work out
    // how tall it may be.
    if (chrome())
        chrome()->setListTop(kListTop);
    buildButtons();
    declareCommands();
}

CouponList::~CouponList()
{
    // Called here while this class's members still exist; by the time the base destructor runs
    // they are gone.
    Dispose();
}

// True from 24 hours before the expiry and for every moment after it, so coupons long past count
// too. At 14:00 on 10 May the limit is 14:00 on 11 May: an expiry of 11 May 00:00 is expiring, one
// of 12 May 00:00 is not. DeleteExpiredCoupons uses a stricter rule of its own.
bool CouponList::isExpiring(const QVariant& expires, const QDateTime& now)
{
    const QDateTime when = expiryOf(expires);
    return when.isValid() && when <= now.addDays(1);
}

// Days from the expiry to today: -1 tomorrow, 0 today, 1 yesterday, more days ago.
QString CouponList::expiryRemark(const QVariant& expires, const QDate& today)
{
    const QDateTime when = expiryOf(expires);
    if (!when.isValid())
        return {};
    // Counts calendar days and ignores the time. With today 10 May, an expiry of 7 May gives 3,
    // one of 10 May gives 0 and one of 11 May gives -1.
    const qint64 days = when.date().daysTo(today);
    Panels::PanelServices services = basSuppliers::Services();
    // Two or more days ahead has no remark. expiresText does not get this far, since isExpiring
    // has already ruled such dates out; the check serves direct callers.
    if (days < -1)
        return {};
    if (days == -1)
        return services.text(11215);
    if (days == 0)
        return services.text(11214);
    if (days == 1)
        return services.text(11212);
    // Two days or more past the expiry: the number is put into the text, so 7 May seen on 10 May
    // passes "3".
    return services.text(11213, QString::number(days));
}

// Ties each menu key to its action. The popCoupon keys here must match those in enableCommands,
// which turns the same entries on and off.
void CouponList::declareCommands()
{
    Panels::ListCommands& table = commands();
    table.add(QStringLiteral("popCouponListTitle_QuickFind"), [this] { ShowQuickFind(true); });
    table.add(QStringLiteral("popCoupon_GoTo"), [this] {
        goToRecord("Supplier_ID", TW3Lib::twItemType::Supplier, QStringLiteral("Supplier"),
                   QStringLiteral("TaskSupplierChange"));
    });
    table.add(QStringLiteral("popCoupon_ShopList"), [this] {
        goToRecord("Shopping_ID", TW3Lib::twItemType::ShoppingList, QStringLiteral("ShoppingList"),
                   QStringLiteral("TaskShoppingListChange"));
    });
    table.add(QStringLiteral("popCoupon_Edit"), [this] { EditCoupon(); });
    table.add(QStringLiteral("popCoupon_Add"), [this] { NewCoupon(); });
    table.add(QStringLiteral("popCoupon_Flag"), [this] { SetCouponFlag(true); });
    table.add(QStringLiteral("popCoupon_Clear"), [this] { SetCouponFlag(false); });
    table.add(QStringLiteral("popCoupon_Delete"), [this] { DeleteCoupon(); });
}

void CouponList::contentCreating()
{
    // An expiring coupon's row has room for its remark under the date.
    grid()->setWordWrap(true);
    // Word wrap alone would not make a row taller; sizing to contents gives the two-line rows
    // their height and leaves the others low.
    grid()->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Several rows can be chosen at once, which SetCouponFlag relies on. Edit and Delete still
    // work on the current row only.
    grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

std::array<qint32, 3> CouponList::defaultScheme() const
{
    return {0x9CA2CE, 0xEFEBEF, 0x5259A5};
}

std::vector<Panels::ListTaskBar> CouponList::taskBars()
{
    // Wraps an action so that the click sound plays before it. The action is captured by copy
    // because the returned function is called long after this method has ended.
    const auto task = [this](std::function<void()> action) {
        return [this, action] {
            if (TW3Lib::Application* application = library().application())
                application->PlaySound(TW3Lib::twSoundClickTask);
            action();
        };
    };
    return {
        {QStringLiteral("barCommon"),
         4327,
         {{QStringLiteral("itmExpired"), 11219, {}, task([this] { DeleteExpiredCoupons(); })},
          {QStringLiteral("itmFlagged"), 11218, {}, task([this] { DeleteFlaggedCoupons(); })},
          {QStringLiteral("itmUsed"), 11227, {}, task([this] { DeleteUsedCoupons(); })}}},
        {QStringLiteral("barOther"),
         4328,
         {{QStringLiteral("itmDistributors"), 11045, {}, task([this] { showSupplierList(2); })},
          {QStringLiteral("itmManufacturers"), 11046, {}, task([this] { showSupplierList(3); })}}}};
}

// ---- Navigation ------------------------------------------------------------------------------

void CouponList::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    Q_EMIT Tool(QStringLiteral("pnlSuppliers.CouponList"));
    loadSettings();
    // Cleared first, so a Refresh without a "Supplier" goes back to listing every coupon. The
    // previous panel, by contrast, is kept when none is given.
    m_filterSupplier = nullptr;
    if (parameters) {
        if (parameters->contains(QStringLiteral("Previous")))
            m_previousPanel = Vb::CStr(parameters->valueOr(QStringLiteral("Previous")));
        // A missing value or an object of another type casts to nullptr, which again means no
        // filter.
        m_filterSupplier = qobject_cast<TW3Lib::Supplier*>(
            parameters->valueOr(QStringLiteral("Supplier")).value<QObject*>());
    }
    StartCouponSearch();
}

// Every coupon, or those of the supplier named; the report follows the list.
void CouponList::StartCouponSearch()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The report is fetched anew for each search because the supplier's condition is appended to
    // its SQL below. Using the old one again would pile one condition on another.
    if (m_report)
        m_report->deleteLater();
    m_report = application->GetItem(TW3Lib::twItemType::Report, kCouponReport);
    // As a child of the panel the report is destroyed with it.
    if (m_report)
        m_report->setParent(this);
    QString statement = services().text(kAllCouponsStatement);
    QVariantList values;
    if (m_filterSupplier) {
        const qint32 id = m_filterSupplier->ID();
        // The list's statement gets a "?" and the id is passed beside it in values, while the
        // report has its condition written into its SQL text.
        statement = services().text(kSupplierCouponsStatement, QStringLiteral("?"));
        values = {id};
        if (m_report)
            m_report->setProperty("SQL", m_report->property("SQL").toString() +
                                             TW3Lib::ListStatements::supplierCouponsCondition(id));
    }
    const Platform::LifeGuard guard(this);
    runListSearch(statement, values);
    if (!guard.alive())
        return;
    // The rows have just been replaced, so the old choice is dropped before the commands are set.
    // A caller that wants a row chosen does so afterwards, as listAgain does.
    clearSelectedRow();
    enableCommands();
}

// Searches again and then chooses the coupon with this id. StartCouponSearch has already set the
// commands for no chosen row, so they are set once more when the id is found. An id of 0 leaves
// nothing chosen, as does one that is no longer listed.
void CouponList::listAgain(qint32 chosenId)
{
    const Platform::LifeGuard guard(this);
    StartCouponSearch();
    if (guard.alive() && chosenId > 0 && selectId(chosenId))
        enableCommands();
}

// The caller gets a pointer to the panel's own report and must not delete or keep it, since the
// next search releases it. It is null when no report could be loaded.
void CouponList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = m_report;
}

// ---- Commands --------------------------------------------------------------------------------

TW3Lib::Coupon* CouponList::currentCoupon() const
{
    return grid()->currentIndex().isValid() ? qobject_cast<TW3Lib::Coupon*>(selectedItem())
                                            : nullptr;
}

void CouponList::NewCoupon()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The new coupon belongs to this method and is freed on every way out, whether it was saved,
    // refused or the panel has gone. The dialog only borrows it through the bag.
    std::unique_ptr<QObject> made(application->CreateItem(TW3Lib::twItemType::Coupon));
    auto* coupon = qobject_cast<TW3Lib::Coupon*>(made.get());
    if (!coupon)
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Coupon"), QVariant::fromValue<QObject*>(coupon));
    // Passes on the supplier the list is filtered by; the pointer is null when all coupons are
    // listed.
    bag->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(m_filterSupplier.data()));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAddCoupon"), Panels::RecordAdd);
    if (!guard.alive())
        return;
    if (answered) {
        // Saving comes before listing, so that the new coupon is among the rows read and can be
        // chosen by its ID.
        if (coupon->Save())
            listAgain(coupon->ID());
        else
            services().tell(kSaveFailedText, Panels::PanelServices::Icon::Warning);
    }
    if (guard.alive())
        enableCommands();
}

void CouponList::EditCoupon()
{
    // The coupon comes from the list and may be destroyed while the dialog is open, so a QPointer
    // is held and tested again once the dialog returns.
    QPointer<TW3Lib::Coupon> coupon = currentCoupon();
    if (!coupon)
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Coupon"),
                                 QVariant::fromValue<QObject*>(coupon.data()));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAddCoupon"), Panels::RecordEdit);
    if (!guard.alive() || !coupon)
        return;
    if (answered) {
        if (coupon->Save())
            listAgain(coupon->ID());
        else
            services().tell(kSaveFailedText, Panels::PanelServices::Icon::Warning);
    }
    if (guard.alive())
        enableCommands();
}

void CouponList::DeleteCoupon()
{
    QPointer<TW3Lib::Coupon> coupon = currentCoupon();
    if (!coupon)
        return;
    const Platform::LifeGuard guard(this);
    // Noted before the question and the delete, because chooseRowAfterDelete needs the row's place
    // after the list has been read again.
    const int row = grid()->currentIndex().row();
    const bool confirmed = services().ask(kDeleteQuestion, Panels::PanelServices::Buttons::YesNo,
                                          Panels::PanelServices::Icon::Question,
                                          coupon->Code()) == Platform::MessageAnswer::Yes;
    // The question leaves time for things to change. The delete goes ahead only when the panel and
    // coupon still exist, the answer was yes and the same coupon is still current, so the one
    // named in the question is the one removed.
    if (!guard.alive() || !coupon || !confirmed || currentCoupon() != coupon)
        return;
    if (!coupon->Delete()) {
        if (guard.alive())
            services().tell(kDeleteFailedText, Panels::PanelServices::Icon::Information);
        return;
    }
    if (!guard.alive())
        return;
    StartCouponSearch();
    if (guard.alive())
        chooseRowAfterDelete(row);
    if (guard.alive())
        enableCommands();
}

// The rows chosen, from 0; the current row alone when only it is chosen.
QList<int> CouponList::chosenRows() const
{
    QList<int> rows;
    if (QItemSelectionModel* chosen = grid()->selectionModel())
        for (const QModelIndex& index : chosen->selectedRows())
            rows.append(index.row());
    // The selection model gives rows in no promised order; sorting makes the work run from top to
    // bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CouponList::SetCouponFlag(bool flag)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The current coupon's id is kept so that listAgain can choose it again after the new search.
    const qint32 chosenId = selectedId();
    // Rows are turned into ids before anything is saved, so the loop does not depend on row
    // numbers that may shift meanwhile.
    QList<qint32> ids;
    for (int row : chosenRows())
        ids.append(model()->idAt(row));
    const Platform::LifeGuard guard(this);
    for (qint32 id : ids) {
        // Each coupon is loaded by its id and freed at the end of its turn. One that cannot be
        // loaded is passed over and the rest go on.
        std::unique_ptr<QObject> item(application->GetItem(TW3Lib::twItemType::Coupon, id));
        if (auto* coupon = qobject_cast<TW3Lib::Coupon*>(item.get())) {
            coupon->setIsFlagged(flag);
            coupon->Save();
        }
        if (!guard.alive())
            return;
    }
    listAgain(chosenId);
}

// Rows that match are found in the list itself; only the coupons removed touch the database.
void CouponList::removeCoupons(const Removal& removal)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const Panels::ResultsModel* rows = model();
    // The same rule as rowFlag, but read from the model by row number instead of from a ListRow.
    const auto flagAt = [rows](int row, const QString& field) {
        const QVariant value = rows->valueAt(row, field);
        return !Vb::isNull(value) && value.isValid() && Vb::CLng(value) != 0;
    };
    QList<qint32> matching;
    for (int row = rows->rowCount() - 1; row >= 0; --row) {
        if (removal.matches(rows->valueAt(row, QStringLiteral("Date_Expires")),
                            flagAt(row, QStringLiteral("Flag_YN")),
                            flagAt(row, QStringLiteral("Used_YN"))))
            matching.append(rows->idAt(row));
    }
    // Without a match there is nothing to ask, so the user is told and the list stays as it is.
    if (matching.isEmpty()) {
        services().tell(removal.noneText, Panels::PanelServices::Icon::Information);
        return;
    }
    const Platform::LifeGuard guard(this);
    const bool confirmed =
        services().ask(removal.question, Panels::PanelServices::Buttons::YesNo,
                       Panels::PanelServices::Icon::Question) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed)
        return;
    // Works on the ids collected before the question, so a coupon that starts to match while the
    // question is open is left alone.
    for (qint32 id : matching) {
        std::unique_ptr<QObject> item(application->GetItem(TW3Lib::twItemType::Coupon, id));
        if (auto* coupon = qobject_cast<TW3Lib::Coupon*>(item.get()))
            coupon->Delete();
        if (!guard.alive())
            return;
    }
    // The chosen coupon may be among those removed, so 0 is passed and no row is chosen.
    listAgain(0);
}

// Compares dates without the time. On 10 May a coupon of 9 May 23:59 goes and one of 10 May 00:00
// stays, even though both show in red. The two numbers are the text for no match and then the
// question, in the order of Removal's fields; the other two removals follow the same order.
void CouponList::DeleteExpiredCoupons()
{
    // Expired is before today: a coupon that expires today is still valid, as its row says.
    removeCoupons({[](const QVariant& expires, bool, bool) {
                       const QDateTime when = expiryOf(expires);
                       return when.isValid() && when.date() < QDate::currentDate();
                   },
                   11223, 11220});
}

// Expiring coupons show the flag, so they go with the flagged ones.
void CouponList::DeleteFlaggedCoupons()
{
    // This reaches further than the stored flag: at 14:00 on 10 May an unflagged coupon that
    // expires on 11 May at 00:00 is removed as well.
    removeCoupons({[](const QVariant& expires, bool flag, bool) {
                       return flag || isExpiring(expires, QDateTime::currentDateTime());
                   },
                   11224, 11221});
}

void CouponList::DeleteUsedCoupons()
{
    removeCoupons({[](const QVariant&, bool, bool used) { return used; }, 11229, 11228});
}

// The type is 2 from the itmDistributors entry and 3 from itmManufacturers. The bag is emptied
// first, so nothing from an earlier command travels with the task.
void CouponList::showSupplierList(int type)
{
    OwnParameters()->ClearAndAdd(QStringLiteral("Type"), type);
    Q_EMIT Task(QStringLiteral("TaskSupplierList"), OwnParameters());
}

// Reads the id of a linked record from the current row, loads that record and sends it with a task
// under the given name. It does nothing when there is no current row, the record cannot be loaded
// or the id is null, zero or negative, as for a coupon with no Shopping_ID.
void CouponList::goToRecord(const char* field, int itemType, const QString& name,
                            const QString& task)
{
    Parameters* bag = OwnParameters();
    // Emptied before the checks, so that an early return leaves no old values in the bag.
    bag->Clear();
    const int row = grid()->currentIndex().row();
    TW3Lib::Application* application = library().application();
    if (row < 0 || !application)
        return;
    const QVariant id = model()->valueAt(row, QLatin1String(field));
    const qint32 recordId = Vb::isNull(id) || !id.isValid() ? 0 : Vb::CLng(id);
    if (recordId <= 0)
        return;
    QObject* record = application->GetItem(itemType, recordId);
    if (!record)
        return;
    // The bag becomes the record's parent and so its owner, which keeps the record alive after
    // this method returns.
    record->setParent(bag);
    bag->Add(name, QVariant::fromValue(record));
    Q_EMIT Task(task, bag);
}

void CouponList::Finish()
{
    if (m_previousPanel.isEmpty())
        Q_EMIT Done();
    else
        Q_EMIT Back(m_previousPanel);
}

// Runs after each search and selection by this class, and ends with the host menu's entries. The
// base class sets its own commands first.
void CouponList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    TW3Lib::Coupon* coupon = currentCoupon();
    const bool chosen = coupon != nullptr;
    // The buttons are null until buildButtons has run. Edit and Delete are made together, so
    // testing one is enough.
    if (m_cmdEdit) {
        m_cmdEdit->setEnabledProperty(chosen);
        m_cmdDelete->setEnabledProperty(chosen);
    }
    // The order matters: coupon is null when nothing is chosen, and the && then stops before it is
    // used.
    const bool hasList = chosen && coupon->ShoppingListID() > 0;
    // Flag and Clear depend on the list having rows, not on a current coupon, because they work on
    // the whole selection.
    const bool hasRows = model()->rowCount() > 0;
    const std::pair<const char*, bool> entries[] = {
        {"popCoupon_GoTo", chosen},  {"popCoupon_ShopList", hasList}, {"popCoupon_Edit", chosen},
        {"popCoupon_Flag", hasRows}, {"popCoupon_Clear", hasRows},    {"popCoupon_Delete", chosen}};
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    // An entry that the menu does not have is skipped, so the others are still set.
    for (const auto& [key, enabled] : entries)
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(enabled);
}

void CouponList::rowActivated(int row)
{
    // An activated row without a coupon behind it is ignored.
    if (row >= 0 && currentCoupon())
        EditCoupon();
}

// Escape anywhere in the panel is Done.
void CouponList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepted and not passed to the base class, so that the key does not act a second time
        // elsewhere.
        event->accept();
        Finish();
        return;
    }
    Panels::ListPanel::keyPressEvent(event);
}

// ---- Layout ----------------------------------------------------------------------------------

void CouponList::buildButtons()
{
    // The buttons are 77 wide and 7 apart: 163 + 77 + 7 = 247. Only these x positions last, since
    // layOutButtons replaces the 420 with a height measured from the bottom edge.
    m_cmdOK = place<kvcmctl1::FlatButton>(this, "cmdOK", QRect(163, 420, 77, 21), 9217);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(247, 420, 77, 21), 11026);
    m_cmdEdit = place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(331, 420, 77, 21), 11023);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(415, 420, 77, 21), 11024);
    // Nothing is chosen yet; enableCommands turns both on once there is a current coupon.
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    connect(m_cmdOK, &kvcmctl1::FlatButton::Click, this, &CouponList::Finish);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &CouponList::NewCoupon);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &CouponList::EditCoupon);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &CouponList::DeleteCoupon);
}

// The buttons hang from the bottom edge, the list ends above them, and the columns share the
// grid in sevenths: the code one less 12 pixels, the notes two and a half, the supplier three.
void CouponList::layOutButtons()
{
    // A resize can come before buildButtons has made the buttons.
    if (!m_cmdOK)
        return;
    // For a panel 500 high and buttons 21 high, top is 500 - 21 - 10 = 469. A list that starts at
    // 32 then gets 469 - 32 - 10 = 427.
    const int top = height() - m_cmdNew->height() - kButtonGap;
    for (kvcmctl1::FlatButton* button : {m_cmdOK, m_cmdNew, m_cmdEdit, m_cmdDelete})
        button->move(button->x(), top);
    QTableView* list = grid();
    const int listHeight = top - list->y() - kButtonGap;
    // In a very low panel the height would be negative, and the list then keeps the size it had.
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    // A list 700 wide gives 700 / 7 - 19 = 81. Coupon then gets 69, Supplier 243, and Notes 202,
    // as 202.5 rounds to the even number.
    const int unit = static_cast<int>(Vb::roundHalfEven(list->width() / 7.0 - 19));
    // Above 12 the Coupon column keeps at least one pixel. Columns are sized only once the panel
    // has been created.
    if (unit > 12 && PanelCreated())
        setColumnWidths({{QStringLiteral("Coupon"), unit - 12},
                         {QStringLiteral("Notes"), static_cast<int>(Vb::roundHalfEven(unit * 2.5))},
                         {QStringLiteral("Supplier"), 3 * unit}});
}

void CouponList::resizeEvent(QResizeEvent* event)
{
    Panels::ListPanel::resizeEvent(event);
    // Comes after the base class, because the layout reads the grid's position and width, which
    // the base may have just changed. ShowQuickFind and Resize keep the same order.
    layOutButtons();
}

void CouponList::ShowQuickFind(bool showHelp)
{
    Panels::ListPanel::ShowQuickFind(showHelp);
    layOutButtons();
}

void CouponList::Resize()
{
    Panels::ListPanel::Resize();
    layOutButtons();
}

} // namespace pnlSuppliers
