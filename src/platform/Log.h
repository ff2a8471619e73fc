#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The game's log. It goes to standard error and may be written from any thread.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Logs an error as `prefix` followed by the exception's text.
void Error(std::string_view prefix, const std::exception& error);

/// Sends all lines to `sink` instead; an empty sink restores standard error.
void Redirect(Sink sink);

/// Runs a callback or a step. What it throws is logged, so that the frame loop goes on.
template <class Action>
void Catching(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error("未处理的异常:", error);
    }
}

} // namespace Log
