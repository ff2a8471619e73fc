#pragma once

#include "core/Outcome.h"
#include "heroes/Hero.h"
#include "online/MailModel.h"

/// What the player does with a mail.
namespace Mailbox {

/// The hero that an attachment holds. Its id is 0, to be replaced when it joins, if the server's is in use.
Hero HeroOf(const API::ResponseCDK_HeroItem& record);

/// Moves the hero of the attachment at `index` into the party. The emptied mail stays until it is dropped.
Outcome Take(int64_t mailSerial, size_t index);

} // namespace Mailbox
