#pragma once

#include <functional>

namespace Util {

enum class VersionAnswer { Allowed, TooOld, Unanswered };

/// Asks the server which builds it accepts and stores its answer in Global. A build that is too old is
/// stopped behind the notice that leads to the download page.
void CheckVersion(std::function<void(VersionAnswer)> done);

/// The hourly check during play. A server that does not answer changes nothing.
void ForceCheckVersion();

} // namespace Util
