/*
 * Checks the texts made from exception codes and records, then sends a real fault through the
 * installed handler. The first two tests only compare strings. The last one crashes a child
 * process, and the parent checks its signal, its error output and the note it leaves.
 */
#include "CrashReport.h"
#include "TestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>

using namespace Panels::CrashReport;

namespace {

// The fault the handler must report. Hidden from the undefined-behaviour sanitizer, whose own
// report would end the process before the fault happens.
__attribute__((no_sanitize("undefined"))) void writeToNowhere()
{
    // The volatile target keeps the write from being optimised away.
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

} // namespace

TEST(CrashReport, NamesListedCodesAndSpellsOutOthers)
{
    // Codes with the top bit set are negative as qint32, hence the casts. Unlisted codes appear as
    // eight hex digits: 12345 is 00003039.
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
    // The first value tells the access, 1 for write and 0 for read; the second is the address that
    // was accessed.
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
    // The report follows this pointer and names the division, not the outer code.
    later.nested = &origin;
    EXPECT_EQ(ReportText(later), QStringLiteral("Integer Divide By Zero"));
}

TEST(CrashReportDeathTest, AFaultIsReportedAndTheProcessStillEndsBySignal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The note for the next start goes to a folder of this test only; the child process that
    // runs the statement again finds the same folder through the environment.
    const char* const marker = "PANTRIO_TEST_CRASH_FOLDER";
    // Stays empty in the child, so only the parent owns the folder.
    std::unique_ptr<TestSupport::TempFolder> data;
    QByteArray folder = qgetenv(marker);
    if (folder.isEmpty()) {
        data = std::make_unique<TestSupport::TempFolder>();
        folder = data->path().toUtf8();
        qputenv(marker, folder);
    }
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // Must be set before the child starts, so that it writes the note where the parent looks.
    qputenv("XDG_DATA_HOME", folder);
    EXPECT_EXIT(
        {
            install();
            writeToNowhere();
        },
        testing::KilledBySignal(SIGSEGV),
        "Access Violation: .*attempted to 'write' data at "
        "address '0x0'");
    // Taking the note also removes it, so the second call finds nothing.
    EXPECT_TRUE(takeCrashNote().startsWith(QStringLiteral("Access Violation: ")));
    EXPECT_TRUE(takeCrashNote().isEmpty());
    qputenv("XDG_DATA_HOME", previous);
    qunsetenv(marker);
}
