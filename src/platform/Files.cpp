#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Files {
namespace {

[[noreturn]] void Fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (descriptor < 0)
            Fail(path);
    }
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

void WriteAndFlush(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            Fail(path);
    }
    if (::fsync(file.descriptor) != 0)
        Fail(path);
}

// The new file is already in place, so a folder that cannot be flushed is no reason to report a failure.
void FlushFolderOf(const std::string& path) {
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const ssize_t count = ::read(file.descriptor, chunk.data(), chunk.size())) {
        if (count > 0)
            bytes.append(chunk.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail(path);
    }
    return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    try {
        WriteAndFlush(temporary, bytes);
        Rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail(to);
    FlushFolderOf(to);
}

} // namespace Files
