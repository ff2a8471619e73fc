/*
 * Keeps log lines in one list, guarded by a mutex because other threads may log too. Nothing is
 * collected before Start, and lines that are taken are gone for later calls.
 */
#include "support/LogWatch.h"

#include "platform/Log.h"

#include <mutex>

namespace LogWatch {
namespace {

struct Line {
    Log::Level level;
    std::string text;
};

std::mutex mutex;
std::vector<Line> lines;

// Both passes run under one lock, so no line can arrive between them and be erased without being
// returned. The predicate must not log, as the redirected log takes the same mutex.
template <class Predicate>
std::vector<std::string> TakeIf(Predicate matches) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> taken;
    for (const Line& line : lines) {
        if (matches(line))
            taken.push_back(line.text);
    }
    std::erase_if(lines, matches);
    return taken;
}

} // namespace

void Start() {
    Log::Redirect([](Log::Level level, std::string_view text) {
        const std::lock_guard lock(mutex);
        lines.push_back({level, std::string(text)});
    });
}

void Clear() {
    TakeIf([](const Line&) { return true; });
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int Take(std::string_view text) {
    const auto holdsText = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(TakeIf(holdsText).size());
}

std::vector<std::string> TakeErrors() {
    return TakeIf([](const Line& line) { return line.level == Log::Level::Error; });
}

} // namespace LogWatch
