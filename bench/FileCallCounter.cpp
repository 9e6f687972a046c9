/*
 * Defines functions with the names of the C library's path calls, which add to one process-wide
 * total and then pass the call on unchanged to the next definition of that name. Counting happens
 * only while at least one FileCallCounter lives. A counter notes the total when it is made and
 * reports the growth since, so counters may overlap, and each sees the calls of all threads.
 */
#include "FileCallCounter.h"

#include <atomic>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never set back to zero, as that would spoil the start value of another live counter.
std::atomic<long> calls{0};
// The number of live counters rather than a flag, so the end of an inner counter does not stop an
// outer one.
std::atomic<int> counting{0};

void counted()
{
    // Relaxed order is enough: the number orders no other data between threads.
    if (counting.load(std::memory_order_relaxed) > 0)
        calls.fetch_add(1, std::memory_order_relaxed);
}

// The C library's own function of that name.
template <class Function> Function next(const char* name)
{
    // RTLD_NEXT searches after this object. A plain lookup could find the wrapper itself, which
    // would then call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Callers pass a mode only when a file may be created, and reading an absent argument is
// undefined. O_TMPFILE shares bits with O_DIRECTORY, so all its bits are compared; opening a
// directory must not match.
mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

// The program's definitions stand in for the C library's in every library it loads.
extern "C" {

__attribute__((visibility("default"))) int stat(const char* path, struct stat* info)
{
    counted();
    // Looked up at the first call and kept; the language makes this initialisation safe between
    // threads.
    static const auto real = next<int (*)(const char*, struct stat*)>("stat");
    return real(path, info);
}

__attribute__((visibility("default"))) int stat64(const char* path, struct stat64* info)
{
    counted();
    static const auto real = next<int (*)(const char*, struct stat64*)>("stat64");
    return real(path, info);
}

__attribute__((visibility("default"))) int lstat(const char* path, struct stat* info)
{
    counted();
    static const auto real = next<int (*)(const char*, struct stat*)>("lstat");
    return real(path, info);
}

__attribute__((visibility("default"))) int lstat64(const char* path, struct stat64* info)
{
    counted();
    static const auto real = next<int (*)(const char*, struct stat64*)>("lstat64");
    return real(path, info);
}

__attribute__((visibility("default"))) int statx(int directory, const char* path, int flags,
                                                 unsigned int mask, struct statx* info)
{
    // An empty path with AT_EMPTY_PATH asks about an open descriptor.
    if (!(*path == '\0' && (flags & AT_EMPTY_PATH)))
        counted();
    static const auto real =
        next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return real(directory, path, flags, mask, info);
}

__attribute__((visibility("default"))) int access(const char* path, int mode)
{
    counted();
    static const auto real = next<int (*)(const char*, int)>("access");
    return real(path, mode);
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    counted();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    // Without a creating flag the mode is 0 and the real function ignores it.
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    counted();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int directory, const char* path, int flags, ...)
{
    counted();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    return real(directory, path, flags, mode);
}

__attribute__((visibility("default"))) int openat64(int directory, const char* path, int flags, ...)
{
    counted();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    return real(directory, path, flags, mode);
}

} // extern "C"

namespace Bench {

FileCallCounter::FileCallCounter() : m_start(calls.load())
{
    counting.fetch_add(1);
}

FileCallCounter::~FileCallCounter()
{
    counting.fetch_sub(1);
}

int FileCallCounter::count() const
{
    // With 120 at the start and 150 now, the answer is 30.
    return static_cast<int>(calls.load() - m_start);
}

} // namespace Bench
