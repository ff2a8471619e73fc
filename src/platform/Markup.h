#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The markup of the game's texts. `<color=…>…</color>` is the only tag; everything else is plain text.
namespace Markup {

struct Span {
    std::string text;
    /// As written in the tag; empty outside of any.
    std::string color;

    bool operator==(const Span&) const = default;
};

std::string Color(std::string_view color, std::string_view text);

/// Makes text from a player or a server safe to put into a message: it shows as it was typed.
std::string Plain(std::string_view text);

std::vector<Span> Parse(std::string_view markup);

/// The text that a player reads, without its colours.
std::string Strip(std::string_view markup);

} // namespace Markup
