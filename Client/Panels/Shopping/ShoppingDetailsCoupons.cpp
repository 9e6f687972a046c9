// The shopping list editor's coupon step after a save: the shopping advisor, when the optional
// advisors are installed and the user keeps it on, offers coupons for the list, and the coupon
// dialog gives them to the lines that have none.
#include "ShoppingDetails.h"

#include <Application.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Parameters.h>
#include <ShoppingList.h>
#include <Swallowed.h>
#include <basPanels.h>
#include <twEnums.h>

namespace {

constexpr int kShoppingAdvisor = 0;

} // namespace

namespace pnlShopping {

void ShoppingDetails::ShowCouponAdvisor()
{
    const Panels::basPanels::BusyPointer busy;
    Platform::guardCommand("ShowCouponAdvisor", "the list stays saved without coupons", [&] {
        TW3Lib::Application* application = library().application();
        TW3Lib::ShoppingList* bound = shoppingList();
        if (!application || !bound || !application->HasModule(TW3Lib::twModuleAdvisors) ||
            !application->Options()->HasAdvisor(kShoppingAdvisor))
            return;
        const QPointer<TW3Lib::ShoppingList> shown(bound);
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Advisor"), kShoppingAdvisor);
        bag->Add(QStringLiteral("ShoppingID"), bound->ID());
        const Platform::LifeGuard guard(this);
        if (!raiseForm(QStringLiteral("FormAdvisor")) || !guard.alive() || !shown)
            return;
        // What the advisor answered stays in the bag: the coupon dialog reads its "Coupons".
        OwnParameters()->Add(QStringLiteral("ShoppingList"),
                             QVariant::fromValue<QObject*>(shown.data()));
        raiseForm(QStringLiteral("FormAddCoupon"));
    });
}

} // namespace pnlShopping
