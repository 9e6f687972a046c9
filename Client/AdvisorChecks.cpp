/*
 * Holds the one set of advisor checks that the whole process shares. The set is filled with the
 * live answers at its first use, so a replace() that comes before any current() still hands back
 * working ones. Each live answer looks up its object at the moment it is asked.
 */
#include "AdvisorChecks.h"

#include "Application.h"
#include "Cabinet.h"
#include "Cmn.h"
#include "basMain.h"

namespace {

AdvisorChecks& installed()
{
    static AdvisorChecks checks = AdvisorChecks::live();
    return checks;
}

} // namespace

const AdvisorChecks& AdvisorChecks::current()
{
    return installed();
}

AdvisorChecks AdvisorChecks::replace(AdvisorChecks checks)
{
    AdvisorChecks previous = std::move(installed());
    installed() = std::move(checks);
    return previous;
}

AdvisorChecks AdvisorChecks::live()
{
    AdvisorChecks checks;
    checks.HasCoupons = [](int CouponType) {
        TW3Lib::Application* app = basMain::Globals().Application.data();
        return app && app->HasCoupons(CouponType);
    };
    checks.HasLowMinimumLevels = [] {
        TW3Lib::Application* app = basMain::Globals().Application.data();
        // With no application, or a cabinet of another type, the answer is false and nothing is
        // dereferenced.
        auto* cabinet = app ? qobject_cast<TW3Lib::Cabinet*>(app->Cabinet()) : nullptr;
        return cabinet && cabinet->HasLowMinimumLevels();
    };
    checks.IsOnline = [] {
        kvcmnfnc::Cmn* cmn = basMain::Globals().Cmn.data();
        return cmn && cmn->IsOnline();
    };
    return checks;
}
