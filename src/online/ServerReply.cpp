/*
 * Maps a reply, or its absence, to an Outcome: `API::Success` alone gives Ok, and an empty reply
 * returns before anything reads it.
 */
#include "online/ServerReply.h"

#include "platform/Markup.h"

Outcome Util::ServerRefusal(const API::Response& reply) {
    return Outcome::Refused("操作失败:" + Markup::Plain(reply.message));
}

Outcome Util::OutcomeOf(const std::optional<API::Response>& reply, std::string success,
                        std::string unanswered) {
    if (!reply)
        return Outcome::Refused(std::move(unanswered));
    return reply->code == API::Success ? Outcome::Ok(std::move(success)) : ServerRefusal(*reply);
}
