#pragma once

#include <functional>

// What the advisors of the main window ask of the rest of the program before they speak up.
// The program answers from the business library and the network state; tests put their own
// answers in place and restore the previous ones.
struct AdvisorChecks
{
    std::function<bool(int CouponType)> HasCoupons;
    std::function<bool()> HasLowMinimumLevels;
    std::function<bool()> IsOnline;

    // The answers the advisors use now.
    static const AdvisorChecks& current();
    // Puts `checks` in place and gives back those it replaces.
    static AdvisorChecks replace(AdvisorChecks checks);
    // The program's own answers.
    static AdvisorChecks live();
};
