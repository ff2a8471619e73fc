#pragma once

#include "core/API.h"
#include "core/Enums.h"
#include "core/WebRequest.h"

#include <functional>
#include <optional>
#include <string>

/// The three boards that the server keeps. It decides who is on them, and in what order.
namespace RankBoard {

/// Asks for a board, and remembers it as the one to open next time. The request is kept in `scope`.
void Request(Define::RankType type, std::function<void(const std::optional<API::ResponseRankList>&)> done,
             WebRequest::Scope& scope);

/// What a board shows of the character that is being played.
API::RankData OwnRow();

/// The achievement that this board ranks by: a level, or a boss and its round.
std::string InfoOf(const API::RankData& row, Define::RankType type);

} // namespace RankBoard
