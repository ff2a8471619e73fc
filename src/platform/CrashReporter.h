#pragma once

#include <string>
#include <string_view>

/// Stands in for a crash-report service. It sends nothing.
namespace CrashReporter {

/// From now on a fatal signal or an uncaught exception leaves a short report in `reportFile`: `heading`, the
/// cause and the call stack. The program then ends as it would have.
void Start(const std::string& reportFile, std::string_view heading);

} // namespace CrashReporter
