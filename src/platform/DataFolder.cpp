/*
 * Makes the folder, opens it and locks the descriptor, which the object keeps until its destructor
 * closes it and so releases the lock.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

DataFolder::DataFolder(const std::string& folder) : path(std::filesystem::absolute(folder)) {
    std::filesystem::create_directories(path);
    // Locking the folder itself writes nothing, and leaves no stale lock behind a crash.
    descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path);
    // LOCK_NB fails at once instead of waiting. The descriptor is closed here because no
    // destructor runs after a constructor throws.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error("Emberwatch is already running on " + path);
    }
}

DataFolder::~DataFolder() {
    ::close(descriptor);
}

std::string DataFolder::Standard() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome)
        return std::string(dataHome) + "/emberwatch";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/emberwatch";
}
