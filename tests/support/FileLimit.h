#pragma once

#include <sys/resource.h>
#include <unistd.h>

/// Lowers the limit on open files to `left` more than are open now, for as long as it is there.
class FileLimit {
public:
    explicit FileLimit(rlim_t left) {
        getrlimit(RLIMIT_NOFILE, &given);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit lowered = given;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree) + left;
        isLowered = setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~FileLimit() { Restore(); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

    void Restore() const { setrlimit(RLIMIT_NOFILE, &given); }

    bool isLowered = false;

private:
    rlimit given{};
};
