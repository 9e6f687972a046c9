#include "RegistryAccess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
constexpr quint32 CurrentUser = 0x80000001;
constexpr quint32 LocalMachine = 0x80000002;
} // namespace

TEST(RegistryAccess, ReadsWhatItWroteUnderKeysOfAnyCase)
{
    TestSupport::TempRegistry hives;
    RegistryAccess registry;
    EXPECT_TRUE(registry.WriteValue(LocalMachine, QStringLiteral("SOFTWARE\\Tarnwick\\Update"),
                                    QStringLiteral("CheckOnStart"), QStringLiteral(" 1 "), 0));
    QString value = QStringLiteral("stale");
    EXPECT_TRUE(registry.ReadValue(LocalMachine, QStringLiteral("Software\\tarnwick\\update"),
                                   QStringLiteral("CheckOnStart"), value));
    EXPECT_EQ(value, QStringLiteral(" 1 "));

    // A missing value, and a root that is none, read as an empty text.
    value = QStringLiteral("stale");
    EXPECT_FALSE(registry.ReadValue(CurrentUser, QStringLiteral("Software\\Tarnwick\\Update"),
                                    QStringLiteral("CheckOnStart"), value));
    EXPECT_TRUE(value.isEmpty());
    value = QStringLiteral("stale");
    EXPECT_FALSE(
        registry.ReadValue(0x12345678, QStringLiteral("Software"), QStringLiteral("x"), value));
    EXPECT_TRUE(value.isEmpty());
    EXPECT_FALSE(registry.WriteValue(0x12345678, QStringLiteral("Software"), QStringLiteral("x"),
                                     QStringLiteral("y")));

    EXPECT_TRUE(registry.DeleteKey(LocalMachine, QStringLiteral("software\\TARNWICK")));
    EXPECT_FALSE(registry.ReadValue(LocalMachine, QStringLiteral("SOFTWARE\\Tarnwick\\Update"),
                                    QStringLiteral("CheckOnStart"), value));
}
