#pragma once

#include <cerrno>

/// While it lives, one of this thread's file operations fails, by default as on a full disk: an open, a read,
/// a write, a flush or a rename. The linker sends those calls of the test program here.
class FileFault {
public:
    enum class Lasts { Once, ForGood };

    /// Operations are counted from 0. `withError` is the errno that it sets.
    FileFault(int failingOperation, Lasts howLong, int withError = ENOSPC);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    /// False when there were not that many operations.
    bool HasStruck() const { return operations > failing; }

    /// Counts one operation and tells whether it fails.
    static bool Strikes();

private:
    const int failing;
    const Lasts lasts;
    const int errorNumber;
    int operations = 0;
};
