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

/// The first `characters` characters of the text and "…", or the whole text when it is no longer. Tags are
/// counted as characters and left as they are.
std::string Shortened(std::string_view text, size_t characters);

/// A name from a player, a save or a server, put into a sentence that may wrap: as Plain, with its end past
/// `NameCharacters` characters shown as "…", so that a name of any length takes at most two lines of a
/// dialog. The stored name is left as it is.
std::string PlainName(std::string_view name);
inline constexpr size_t NameCharacters = 24;

/// More characters than one line of any label shows of a name in Chinese or in Latin letters, even at its
/// least size; only a line of the narrowest letters ends in its "…" short of its edge. A label lays out the
/// whole of its text before it elides it, so a name that stands on a line of its own is cut to this first,
/// and a name of any length costs what a short one does.
inline constexpr size_t LineCharacters = 200;

std::vector<Span> Parse(std::string_view markup);

/// The text that a player reads, without its colours.
std::string Strip(std::string_view markup);

} // namespace Markup
