#pragma once

#include <QStringList>

// Memory as a user sees it: the peak resident size of a whole process, not the growth of one
// piece of work inside a process that ran others before it (whose freed memory the work
// reuses unseen). A benchmark program runs itself again with arguments that make it do one
// piece of work and end; the child reports its peak on its way out.
namespace Bench {

// The peak resident size of this process so far (VmHWM), in megabytes.
double ownPeakMegabytes();
// The line a parent reads, printed at the end of a child's work.
void reportPeak();
// Runs this program again with `arguments` and gives the peak in megabytes its child reported;
// fails the benchmark when the child fails or reports none.
double peakOfChild(const QStringList& arguments);

} // namespace Bench
