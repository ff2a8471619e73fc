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

// A folder at the usual name of a temporary file would stop every write, so a few more names are kept.
constexpr int TemporaryNames = 3;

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

// The file must be new, so that the bytes land in no other file through a link.
void WriteAndFlush(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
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

std::string TemporaryName(const std::string& path, int attempt) {
    return attempt == 0 ? path + ".tmp" : path + "." + std::to_string(attempt) + ".tmp";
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
    for (int attempt = 0;; ++attempt) {
        const std::string temporary = TemporaryName(path, attempt);
        // What a cut-off write left goes, and so does a file that would not open for writing. A folder stays,
        // and the write takes the next name.
        ::unlink(temporary.c_str());
        try {
            WriteAndFlush(temporary, bytes);
            Rename(temporary, path);
            return;
        } catch (const std::system_error& error) {
            const bool isInTheWay = error.code() == std::errc::file_exists;
            if (!isInTheWay)
                ::unlink(temporary.c_str());
            if (!isInTheWay || attempt + 1 == TemporaryNames)
                throw;
        }
    }
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail(to);
    FlushFolderOf(to);
}

} // namespace Files
