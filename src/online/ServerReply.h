#pragma once

#include "core/API.h"
#include "core/Outcome.h"

#include <functional>
#include <optional>

/// Receives what came of a request that has been sent. An action that sends one returns an Outcome as well,
/// which says only whether it was sent; when that is a refusal, this is never called.
using OnReply = std::function<void(const Outcome&)>;

namespace Util {

/// A refusal that passes on the server's message.
Outcome ServerRefusal(const API::Response& reply);

/// Ok with `success` as its message, or the refusal that fits the reply or the lack of one.
Outcome OutcomeOf(const std::optional<API::Response>& reply, std::string success = {},
                  std::string unanswered = "操作失败,请稍后再试");

} // namespace Util
