#pragma once

#include "online/ServerReply.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

inline constexpr const char* SuccessReply = R"({"code":1000})";
inline constexpr const char* SignedReply = R"({"code":1000,"message":"好","sign":"s1"})";

/// Toasts what came of a request, as the dialogs do.
inline void Toast(const Outcome& outcome) {
    Util::Report(outcome);
}

/// A game that talks to a server whose part the test plays.
class OnlineTest : public GameTest {
protected:
    /// The toasts since the last call.
    std::vector<std::string> TakeToasts() { return std::exchange(prompts->toasts, {}); }
};
