#pragma once

#include <QString>
#include <QtGlobal>

namespace Panels {

// The last line of defence of a panel library: a readable text for a processor exception
// that nothing handled, written out before the process ends.
namespace CrashReport {

// The name of an exception code ("Access Violation"), or "Unknown (&H0000ABCD)".
QString GetExceptionText(qint32 code);

// One record of an exception chain: the code, where it happened, its information values and
// the record it arose from (nullptr for the first).
struct ExceptionRecord
{
    quint32 code = 0;
    quintptr address = 0;
    int informationCount = 0;
    quintptr information[2] = {0, 0};
    const ExceptionRecord* nested = nullptr;
};

// The report of a chain: the last record's text; an access violation also says where and
// whether it read or wrote.
QString ReportText(const ExceptionRecord& record);

// Every panel and Dialog installs the handler while it lives; it stays in force until the
// last of them is gone, so releasing one never leaves the others unguarded.
void install();
void remove();
bool isInstalled();

// The note the handler writes for the next start ("" while none), and taking it away.
QString crashNotePath();
QString takeCrashNote();

} // namespace CrashReport
} // namespace Panels
