/*
 * Lets a test make a chosen file operation of its own thread fail. A FileFault registers itself
 * for the thread, and each __wrap_ function asks Strikes first: on true it returns -1 with errno
 * set and the real call is not made, otherwise it hands the call to its __real_ twin. With no
 * FileFault on the thread, nothing is counted or failed.
 */
#include "shell/FileFault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace {

thread_local FileFault* current = nullptr;

} // namespace

FileFault::FileFault(int failingOperation, Lasts howLong, int withError)
    : failing(failingOperation), lasts(howLong), errorNumber(withError) {
    current = this;
}

FileFault::~FileFault() {
    current = nullptr;
}

bool FileFault::Strikes() {
    if (!current)
        return false;
    const int operation = current->operations++;
    // With `failing` 2, Once fails operation 2 and lets 0, 1 and 3 pass; ForGood fails 2, 3 and
    // the rest.
    if (current->lasts == Lasts::Once ? operation != current->failing : operation < current->failing)
        return false;
    errno = current->errorNumber;
    return true;
}

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int file, void* bytes, size_t count);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // Callers pass a mode only with O_CREAT; reading one that was not passed would be undefined.
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return FileFault::Strikes() ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_read(int file, void* bytes, size_t count) {
    return FileFault::Strikes() ? -1 : __real_read(file, bytes, count);
}

// A disk fills up in the middle of a file, so the bytes go in portions.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    constexpr size_t Portion = 2048;
    return FileFault::Strikes() ? -1
                                : __real_write(file, bytes, current && count > Portion ? Portion : count);
}

int __wrap_fsync(int file) {
    return FileFault::Strikes() ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return FileFault::Strikes() ? -1 : __real_rename(from, to);
}

} // extern "C"
