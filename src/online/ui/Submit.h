#pragma once

#include "online/ServerReply.h"
#include "platform/ui/Controls.h"

/// An action that sends a request, given what is to receive the reply.
using ServerAction = std::function<Outcome(OnReply)>;

/// Runs the action, and keeps the button unusable until its reply has come. Refusals and the reply are
/// toasted; `onSuccess` runs only if the button is still there.
void Submit(const Button& button, const ServerAction& action, std::function<void()> onSuccess);
void SubmitOnClick(const Button& button, ServerAction action, std::function<void()> onSuccess);
