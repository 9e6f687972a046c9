#include "CrashReport.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace Panels::CrashReport;

TEST(CrashReport, NamesListedCodesAndSpellsOutOthers)
{
    const struct
    {
        qint32 code;
        const char* text;
    } cases[] = {
        {static_cast<qint32>(0xC0000005u), "Access Violation"},
        {static_cast<qint32>(0xC000013Au), "Control-C Exit"},
        {static_cast<qint32>(0x80000001u), "Guard Page Violation"},
        {12345, "Unknown (&H00003039)"},
        {-1, "Unknown (&HFFFFFFFF)"},
        {0, "Unknown (&H00000000)"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(GetExceptionText(entry.code), QString::fromLatin1(entry.text)) << entry.code;
}

TEST(CrashReport, AnAccessViolationSaysWhereAndHowAndANestedChainReportsItsLastRecord)
{
    ExceptionRecord write;
    write.code = 0xC0000005u;
    write.address = 0x1234;
    write.informationCount = 2;
    write.information[0] = 1;
    write.information[1] = 0;
    EXPECT_EQ(ReportText(write),
              QStringLiteral("Access Violation: the instruction at '0x1234' attempted to 'write' "
                             "data at address '0x0'"));

    ExceptionRecord read = write;
    read.information[0] = 0;
    read.information[1] = 0xABCDEF;
    EXPECT_EQ(ReportText(read), QStringLiteral("Access Violation: the instruction at '0x1234' "
                                               "attempted to 'read' data at address '0xABCDEF'"));

    ExceptionRecord origin;
    origin.code = 0xC0000094u;
    ExceptionRecord later;
    later.code = 0xC0000025u;
    later.nested = &origin;
    EXPECT_EQ(ReportText(later), QStringLiteral("Integer Divide By Zero"));
}

TEST(CrashReportDeathTest, AFaultIsReportedAndTheProcessStillEndsBySignal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            install();
            volatile int* nowhere = nullptr;
            *nowhere = 1;
        },
        testing::KilledBySignal(SIGSEGV),
        "Access Violation: .*attempted to 'write' data at "
        "address '0x0'");
}
