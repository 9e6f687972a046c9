// The main window's advisors: the coupon, pantry and download advisors, each driven by its own
// timer, open the advisor dialog when what they watch needs the user.
#include "AdvisorChecks.h"
#include "AdvisorSchedule.h"
#include "Application.h"
#include "Namespace.h"
#include "Options.h"
#include "Parameters.h"
#include "Swallowed.h"
#include "Ticker.h"
#include "UpdateQuery.h"
#include "UpdateUtility.h"
#include "basMain.h"
#include "frmMainMenu.h"
#include "twEnums.h"

#include <QPointer>

namespace {

constexpr int kAdvisorCoupon = 1;
constexpr int kAdvisorDownload = 5;
constexpr int kAdvisorInventory = 6;
constexpr int kCouponFlagged = 1;
constexpr int kCouponUsed = 2;
constexpr int kCouponExpired = 3;
constexpr int kCouponNotReconciled = 4;
constexpr int kCouponInterval = 300000;
constexpr int kInventoryInterval = 600000;
constexpr int kDownloadInterval = 60000;
const QString kAdvisorDialog = QStringLiteral("pnlAdvisors.Dialog.Advisor");

// Marks an advisor's tick as running; a second tick of the same advisor meanwhile is skipped.
class AdvisorTick
{
public:
    AdvisorTick(int& busy, int advisor) : m_busy(busy), m_bit(1 << advisor)
    {
        m_entered = (m_busy & m_bit) == 0;
        m_busy |= m_bit;
    }
    ~AdvisorTick()
    {
        if (m_entered)
            m_busy &= ~m_bit;
    }
    AdvisorTick(const AdvisorTick&) = delete;
    AdvisorTick& operator=(const AdvisorTick&) = delete;
    bool entered() const { return m_entered; }

private:
    int& m_busy;
    int m_bit;
    bool m_entered;
};

// The support site's version of a database kind as this program has it; "-1" when it cannot
// be read.
QString databaseVersion(int kind)
{
    QString version = QString::number(-1);
    Platform::guardLoadStep("read a database version", "a version that cannot be read is -1", [&] {
        if (TW3Lib::Application* app = basMain::Globals().Application.data())
            if (TW3Lib::Namespace* session = app->Session())
                version = session->Version(kind);
    });
    return version;
}

// Asks the support site for each database kind in turn and then for the program; the first
// answer with rows ends the search. A query that fails counts as "no update".
bool isUpdateAvailable(const QString& host)
{
    for (int kind :
         {TW3Lib::twDatabaseStandard, TW3Lib::twDatabaseCommon, TW3Lib::twDatabaseGlossary,
          TW3Lib::twDatabaseResource, TW3Lib::twDatabaseEmpty}) {
        const QUrl url = AdvisorSchedule::DatabaseUpdateUrl(
            host, AdvisorSchedule::DatabaseKindName(kind), databaseVersion(kind));
        if (UpdateQuery::OpenRowCountSecureFirst(url) > 0)
            return true;
    }
    const QString version = AdvisorSchedule::VersionDigits(
        basMain::VersionMajor(), basMain::VersionMinor(), basMain::VersionRevision());
    const QUrl url =
        AdvisorSchedule::ProgramUpdateUrl(host, basMain::Globals().PackageCode, version);
    return UpdateQuery::OpenRowCountSecureFirst(url) > 0;
}

} // namespace

void frmMainMenu::startAdvisorTimers()
{
    TW3Lib::Application* app = basMain::Globals().Application.data();
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!app || !settings || !app->HasModule(TW3Lib::twModuleAdvisors))
        return;
    auto start = [this](std::unique_ptr<Ticker>& timer, int interval,
                        void (frmMainMenu::*handler)()) {
        timer = std::make_unique<Ticker>();
        connect(timer.get(), &Ticker::ThatTime, this, handler);
        timer->setInterval(interval);
    };
    if (settings->HasAdvisor(kAdvisorCoupon))
        start(m_moTimerCoupons, kCouponInterval, &frmMainMenu::moTimerCoupons_ThatTime);
    if (settings->HasAdvisor(kAdvisorInventory))
        start(m_moTimerInventory, kInventoryInterval, &frmMainMenu::moTimerInventory_ThatTime);
    if (!basMain::Globals().UpdateUtilityPath.trimmed().isEmpty() &&
        settings->HasAdvisor(kAdvisorDownload))
        start(m_moTimerDownload, kDownloadInterval, &frmMainMenu::moTimerDownload_ThatTime);
}

void frmMainMenu::moTimerCoupons_ThatTime()
{
    AdvisorTick tick(m_advisorsBusy, kAdvisorCoupon);
    if (!m_moTimerCoupons || !tick.entered())
        return;
    const auto adviseOnCoupons = [&] {
        const AdvisorChecks& checks = AdvisorChecks::current();
        const bool flagged = checks.HasCoupons(kCouponFlagged);
        const bool used = checks.HasCoupons(kCouponUsed);
        const bool expired = checks.HasCoupons(kCouponExpired);
        const bool notReconciled = checks.HasCoupons(kCouponNotReconciled);
        // Coupons that only wait to be reconciled are no reason to speak up.
        if (!flagged && !used && !expired)
            return;
        QPointer<frmMainMenu> alive(this);
        bool cancel = false;
        showAdvisor({{QStringLiteral("Advisor"), qint32(kAdvisorCoupon)},
                     {QStringLiteral("Flagged"), flagged},
                     {QStringLiteral("Used"), used},
                     {QStringLiteral("Expired"), expired},
                     {QStringLiteral("NotReconciled"), notReconciled}},
                    cancel);
        if (alive && cancel)
            releaseAdvisorTimer(m_moTimerCoupons);
    };
    Platform::guardLoadStep("check the coupons for the advisor",
                            "the timer stays and the advisor tries again at its next tick",
                            adviseOnCoupons);
}

void frmMainMenu::moTimerInventory_ThatTime()
{
    AdvisorTick tick(m_advisorsBusy, kAdvisorInventory);
    if (!m_moTimerInventory || !tick.entered())
        return;
    const auto adviseOnInventory = [&] {
        if (!AdvisorChecks::current().HasLowMinimumLevels())
            return;
        QPointer<frmMainMenu> alive(this);
        bool cancel = false;
        showAdvisor({{QStringLiteral("Advisor"), qint32(kAdvisorInventory)}}, cancel);
        if (alive && cancel)
            releaseAdvisorTimer(m_moTimerInventory);
    };
    Platform::guardLoadStep("check the inventory for the advisor",
                            "the timer stays and the advisor tries again at its next tick",
                            adviseOnInventory);
}

void frmMainMenu::moTimerDownload_ThatTime()
{
    if (!m_moTimerDownload)
        return;
    // The download advisor runs once per start; stopped now, so that its queries, which wait
    // for the support site, never see a second tick.
    m_moTimerDownload->setInterval(0);
    QPointer<frmMainMenu> alive(this);
    const auto adviseOnUpdate = [&] {
        TW3Lib::Options* settings = basMain::ProgramOptions();
        if (settings && AdvisorChecks::current().IsOnline() && isUpdateCheckDue() &&
            isUpdateAvailable(settings->SupportHost()) && alive) {
            bool cancel = false;
            showAdvisor({{QStringLiteral("Advisor"), qint32(kAdvisorDownload)}}, cancel);
            if (!cancel)
                UpdateUtility::RunUpdateUtility(0);
        }
    };
    Platform::guardLoadStep(
        "check for an update for the advisor",
        "the download advisor is done for this run of the program whatever failed", adviseOnUpdate);
    if (alive)
        releaseAdvisorTimer(m_moTimerDownload);
}

bool frmMainMenu::isUpdateCheckDue()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    const QDateTime now = QDateTime::currentDateTime();
    const bool due = AdvisorSchedule::IsCheckDue(settings->UpdateFrequency(),
                                                 settings->UpdateLastChecked(), now);
    // Checked "now", also when no check was due.
    settings->setUpdateLastChecked(now);
    return due;
}

void frmMainMenu::showAdvisor(const QList<std::pair<QString, QVariant>>& entries, bool& cancel)
{
    if (!m_moParameters)
        return;
    m_moParameters->Clear();
    for (const auto& [name, value] : entries)
        m_moParameters->Add(name, value);
    const QVariant emptyRecordMode;
    openDialog(kAdvisorDialog, cancel, m_moParameters.get(), &emptyRecordMode);
}

void frmMainMenu::releaseAdvisorTimer(std::unique_ptr<Ticker>& timer)
{
    if (!timer)
        return;
    timer->setInterval(0);
    // The tick that releases it may still be running inside the timer.
    timer.release()->deleteLater();
}
