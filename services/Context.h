#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

/// The endpoints of the local services. Each is a function from a request to its reply that keeps what lasts
/// in the data folder, and nothing in memory but open connections to it, so any number of them may run at
/// once.
namespace Services {

/// What an endpoint knows besides its request.
struct Context {
    std::string dataDir;
    /// When the request came, in seconds since 1970 UTC.
    int64_t now = 0;
};

/// Thrown to turn a request down. The player is shown its text.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's calendar is that of UTC+8.
inline constexpr int64_t ZoneSeconds = 8 * 3600;

} // namespace Services
