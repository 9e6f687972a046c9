#pragma once

namespace Bench {

// Counts the calls that look a path up in the file system (stat, lstat, statx, access, open
// and their relatives) while it lives, from every library of the process that calls them
// through the C library's entry points. Calls on an open descriptor (fstat) are not counted.
class FileCallCounter
{
public:
    FileCallCounter();
    ~FileCallCounter();
    FileCallCounter(const FileCallCounter&) = delete;
    FileCallCounter& operator=(const FileCallCounter&) = delete;

    int count() const;

private:
    long m_start;
};

} // namespace Bench
