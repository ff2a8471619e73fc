/*
 * Info, Warning and both forms of Error end in Write, which hands the line to the sink or, without
 * one, to standard error. One mutex guards the sink and the output, so Redirect cannot swap the
 * sink while a line is being written.
 */
#include "platform/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

std::mutex mutex;
Sink redirected;

const char* NameOf(Level level) {
    switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: break;
    }
    return "error";
}

void Write(Level level, std::string_view message) {
    // Held while the sink runs, so a sink must not log or call Redirect itself.
    const std::lock_guard lock(mutex);
    if (redirected)
        redirected(level, message);
    else
        std::fputs(fmt::format("[{}] {}\n", NameOf(level), message).c_str(), stderr);
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

void Error(std::string_view prefix, const std::exception& error) {
    Error(fmt::format("{}{}", prefix, error.what()));
}

void Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

} // namespace Log
