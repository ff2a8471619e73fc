/*
 * Keeps a pointer to the one Machine in use, set by the constructor and cleared by the destructor,
 * for Current to hand out.
 */
#include "platform/Machine.h"

#include <filesystem>
#include <stdexcept>

namespace {

Machine* current = nullptr;

} // namespace

Machine::Machine(Parts parts)
    : app(parts.app), clock(parts.clock), http(parts.http), settings(parts.settings),
      dataDir(std::move(parts.dataDir)), deviceID(std::move(parts.deviceID)) {
    // Checked before the assignment, so a refused second Machine leaves the first one current.
    if (current)
        throw std::logic_error("another Machine is in use");
    current = this;
}

Machine::~Machine() {
    current = nullptr;
}

Machine& Machine::Current() {
    if (!current)
        throw std::logic_error("no Machine has been set up");
    return *current;
}

std::string Machine::DataPath(std::string_view name) const {
    return std::filesystem::path(dataDir) / name;
}

std::string Machine::AssetPath(std::string_view name) {
    // Resolved once, from the program's own place and not the working directory: /opt/game/bin/app
    // gives /opt/game/assets.
    static const auto assets =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return assets / name;
}

void Machine::OpenUrl(std::string_view url) {
    if (!url.empty())
        app.OpenUrl(url);
}
