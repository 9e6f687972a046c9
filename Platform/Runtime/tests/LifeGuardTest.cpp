/*
 * Checks that yield() runs waiting events and tells whether the guarded object outlived them.
 */
#include "LifeGuard.h"

#include <QTimer>
#include <gtest/gtest.h>

using Platform::LifeGuard;

TEST(LifeGuard, SaysWhetherTheObjectLivedThroughTheEventsItServed)
{
    QObject kept;
    const LifeGuard keptGuard(&kept);
    bool served = false;
    QTimer::singleShot(0, &kept, [&] { served = true; });
    EXPECT_TRUE(keptGuard.yield());
    EXPECT_TRUE(served);

    auto* deleted = new QObject;
    const LifeGuard deletedGuard(deleted);
    // Runs during yield(), so the object dies while its guard is waiting.
    QTimer::singleShot(0, deleted, [deleted] { delete deleted; });
    EXPECT_TRUE(deletedGuard.alive());
    EXPECT_FALSE(deletedGuard.yield());
    EXPECT_FALSE(deletedGuard.alive());
}
