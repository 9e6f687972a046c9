/*
 * Turns a fatal processor signal into a readable line on stderr and in a note file that the next
 * start can collect. The first install() prepares everything the handler needs in fixed global
 * buffers, so that handling a signal needs no allocation; the last remove() puts the earlier
 * handlers back. In the handler a signal becomes an ExceptionRecord, buildReport() turns that into
 * text, and the process then ends by the signal's default action. ReportText() uses the same
 * builder for ordinary callers.
 */
#include "CrashReport.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Panels::CrashReport {

namespace {

struct CodeText
{
    quint32 code;
    const char* text;
};

constexpr CodeText kCodes[] = {
    {0x80000001u, "Guard Page Violation"},
    {0x80000002u, "Data Type Misalignment"},
    {0x80000003u, "Breakpoint"},
    {0x80000004u, "Single Step"},
    {0xC0000005u, "Access Violation"},
    {0xC0000006u, "In Page Error"},
    {0xC0000008u, "Invalid Handle"},
    {0xC000001Du, "Illegal Instruction"},
    {0xC0000025u, "Non Continuable Exception"},
    {0xC0000026u, "Invalid Disposition"},
    {0xC000008Cu, "Array Bounds Exceeded"},
    {0xC000008Du, "Float Denormal Operand"},
    {0xC000008Eu, "Divide By Zero"},
    {0xC000008Fu, "Floating Point Inexact Result"},
    {0xC0000090u, "Invalid Operation"},
    {0xC0000091u, "Float Overflow"},
    {0xC0000092u, "Float Stack Check"},
    {0xC0000093u, "Float Underflow"},
    {0xC0000094u, "Integer Divide By Zero"},
    {0xC0000095u, "Integer Overflow"},
    {0xC0000096u, "Privileged Instruction"},
    {0xC00000FDu, "Stack Overflow"},
    {0xC000013Au, "Control-C Exit"},
};

// g_previous is indexed in step with this list: entry i holds the action that kSignals[i] had
// before install().
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

int g_installCount = 0;
struct sigaction g_previous[sizeof(kSignals) / sizeof(kSignals[0])];
// Filled by install(), because building a path with Qt allocates memory, which the handler must
// not do.
char g_noteFolder[4096] = {};
char g_notePath[4096] = {};
// After a stack overflow the normal stack has no room left for a handler, so it runs on this one.
char g_alternateStack[64 * 1024];

// What may run inside a signal handler: no allocation, no locks, only write(2).
void writeAll(int fd, const char* text, size_t length)
{
    // A negative descriptor, as from a failed open, writes nothing. write(2) may take only part of
    // the text, so the loop goes on with the rest and gives up on an error.
    while (fd >= 0 && length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

size_t appendText(char* buffer, size_t used, size_t size, const char* text)
{
    // One byte is kept for the terminator: with size 8 and used 5, "abcd" adds "ab", used becomes
    // 7 and buffer[7] is the zero. Longer text is cut, not overrun.
    while (*text && used + 1 < size)
        buffer[used++] = *text++;
    buffer[used] = '\0';
    return used;
}

size_t appendHex(char* buffer, size_t used, size_t size, quintptr value, int minimumDigits)
{
    // Room for each digit of a pointer-sized value; minimumDigits must not exceed this, and the
    // callers pass 1 or 8.
    char digits[2 * sizeof(quintptr) + 1];
    int count = 0;
    // The digits come lowest first and are copied out backwards. The do loop makes zero give one
    // digit, and 0xABCD with a minimum of 8 becomes "0000ABCD".
    do {
        digits[count++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0 || count < minimumDigits);
    while (count > 0 && used + 1 < size)
        buffer[used++] = digits[--count];
    buffer[used] = '\0';
    return used;
}

const char* textOf(quint32 code)
{
    for (const CodeText& entry : kCodes) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

// Builds the report into a fixed buffer, so the signal handler can use it.
size_t buildReport(const ExceptionRecord& first, char* buffer, size_t size)
{
    const ExceptionRecord* record = &first;
    // The chain has to end in a null pointer; a record that led back to itself would loop for
    // ever.
    while (record->nested)
        record = record->nested;
    size_t used = 0;
    buffer[0] = '\0';
    if (const char* text = textOf(record->code)) {
        used = appendText(buffer, used, size, text);
    } else {
        used = appendText(buffer, used, size, "Unknown (&H");
        used = appendHex(buffer, used, size, record->code, 8);
        return appendText(buffer, used, size, ")");
    }
    // The two information values are read for this code alone; other known codes end with their
    // name.
    if (record->code != 0xC0000005u)
        return used;
    used = appendText(buffer, used, size, ": the instruction at '0x");
    used = appendHex(buffer, used, size, record->address, 1);
    used = appendText(buffer, used, size, "' attempted to '");
    used = appendText(buffer, used, size, record->information[0] != 0 ? "write" : "read");
    used = appendText(buffer, used, size, "' data at address '0x");
    used = appendHex(buffer, used, size, record->information[1], 1);
    return appendText(buffer, used, size, "'");
}

ExceptionRecord recordOf(int signal, const siginfo_t* info, const void* context)
{
    ExceptionRecord record;
    record.address = reinterpret_cast<quintptr>(info ? info->si_addr : nullptr);
    switch (signal) {
    case SIGSEGV: {
        record.code = 0xC0000005u;
        record.informationCount = 2;
        record.information[1] = record.address;
        // For this signal si_addr is the data address, so it moves to information[1]. The address
        // field is for the instruction, which is taken from the saved registers on x86-64 and
        // stays 0 elsewhere.
        record.address = 0;
#if defined(__x86_64__) && defined(REG_ERR)
        // Bit 1 of the page-fault error code is set for a write.
        const auto* machine = static_cast<const ucontext_t*>(context);
        if (machine) {
            record.information[0] = (machine->uc_mcontext.gregs[REG_ERR] & 2) ? 1 : 0;
            record.address = static_cast<quintptr>(machine->uc_mcontext.gregs[REG_RIP]);
        }
#else
        (void)context;
#endif
        break;
    }
    case SIGBUS:
        record.code = 0xC0000006u;
        break;
    case SIGILL:
        record.code = 0xC000001Du;
        break;
    case SIGFPE:
        record.code = info && info->si_code == FPE_FLTDIV   ? 0xC000008Eu
                      : info && info->si_code == FPE_INTOVF ? 0xC0000095u
                                                            : 0xC0000094u;
        break;
    default:
        break;
    }
    return record;
}

void handleSignal(int signal, siginfo_t* info, void* context)
{
    char text[512];
    const ExceptionRecord record = recordOf(signal, info, context);
    const size_t length = buildReport(record, text, sizeof(text));
    // stderr comes first, so the text is out even when the note cannot be created.
    writeAll(STDERR_FILENO, text, length);
    writeAll(STDERR_FILENO, "\n", 1);
    if (g_notePath[0]) {
        ::mkdir(g_noteFolder, 0700); // the folder is made only when there is something to note
        // A new note replaces an older one, and only the user can read it.
        const int note = ::open(g_notePath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        writeAll(note, text, length);
        if (note >= 0)
            ::close(note);
    }
    // Never resume the faulting instruction: the default action ends the process.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

bool copyPath(const QString& path, char* target, size_t size)
{
    const QByteArray bytes = QFile::encodeName(path);
    // A path as long as the buffer is refused, since the copy below includes the terminating zero.
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= size)
        return false;
    std::memcpy(target, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return true;
}

void rememberNotePath()
{
    const QString path = crashNotePath();
    // Cleared first and set only when both paths fit; while it is empty the handler skips the
    // note.
    g_notePath[0] = '\0';
    if (copyPath(QFileInfo(path).path(), g_noteFolder, sizeof(g_noteFolder)))
        copyPath(path, g_notePath, sizeof(g_notePath));
}

} // namespace

QString GetExceptionText(qint32 code)
{
    try {
        // The table holds unsigned codes: -1073741819 becomes 0xC0000005, "Access Violation".
        if (const char* text = textOf(static_cast<quint32>(code)))
            return QString::fromLatin1(text);
        const QString digits =
            QStringLiteral("%1").arg(static_cast<quint32>(code), 8, 16, QLatin1Char('0'));
        return QStringLiteral("Unknown (&H") + digits.toUpper() + QLatin1Char(')');
    } catch (const std::exception&) {
        return QStringLiteral("Error in basError.GetExceptionText");
    }
}

QString ReportText(const ExceptionRecord& record)
{
    char text[512];
    buildReport(record, text, sizeof(text));
    return QString::fromLatin1(text);
}

void install()
{
    // Only the step from 0 to 1 sets the handlers. A second pass would store handleSignal itself
    // as the previous action, and remove() could not restore the real one.
    if (g_installCount++ > 0)
        return;
    rememberNotePath();
    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    ::sigaltstack(&stack, nullptr);
    struct sigaction action
    {
    };
    action.sa_sigaction = handleSignal;
    // SA_SIGINFO passes the address and registers to the handler, and SA_ONSTACK makes it use the
    // alternate stack.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t index = 0; index < sizeof(kSignals) / sizeof(kSignals[0]); ++index)
        ::sigaction(kSignals[index], &action, &g_previous[index]);
}

void remove()
{
    // At zero the count is not lowered, so a surplus remove() does nothing; with two installs the
    // first remove() only counts down.
    if (g_installCount == 0 || --g_installCount > 0)
        return;
    for (size_t index = 0; index < sizeof(kSignals) / sizeof(kSignals[0]); ++index)
        ::sigaction(kSignals[index], &g_previous[index], nullptr);
}

bool isInstalled()
{
    return g_installCount > 0;
}

QString crashNotePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/crash-note.txt");
}

QString takeCrashNote()
{
    QFile note(crashNotePath());
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromLatin1(note.readAll());
    note.close();
    // Removed once read, so a crash is told one time.
    note.remove();
    return text;
}

} // namespace Panels::CrashReport
