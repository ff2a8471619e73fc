/*
 * Turns marked-up text into coloured spans, and makes outside text fit to stand among tags. Parse
 * reads from the front and keeps the open colours on a stack; Strip joins the spans it returns.
 * Plain and Parse share PlainBracket: the first puts a word joiner after each '<', the second
 * drops it again.
 */
#include "platform/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Markup {
namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";
// A '<' followed by a word joiner starts no tag.
constexpr std::string_view PlainBracket = "<\u2060";

/// The colour of the opening tag that `text` starts with, or nothing.
std::string_view LeadingColor(std::string_view text) {
    const size_t end = text.starts_with(OpenTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return {};
    const std::string_view color = text.substr(OpenTag.size(), end - OpenTag.size());
    const auto isColorCharacter = [](unsigned char c) { return c == '#' || std::isalnum(c); };
    // An empty result means no tag, so "<color=>" and "<color=a b>" both show as text.
    return std::all_of(color.begin(), color.end(), isColorCharacter) ? color : std::string_view();
}

} // namespace

std::string Color(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string Plain(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        if (c == '<')
            plain += PlainBracket;
        else
            plain += c;
    }
    return plain;
}

std::string Shortened(std::string_view text, size_t characters) {
    // A character starts at every byte but the continuation bytes of UTF-8, 10xxxxxx.
    size_t counted = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        // With a limit of 2, "abc" stops at 'c' and gives "ab…", while "ab" ends first and comes
        // back whole.
        if (counted++ == characters)
            return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

std::string PlainName(std::string_view name) {
    // Shortened comes first, so that the joiners Plain adds do not count as characters.
    return Plain(Shortened(name, NameCharacters));
}

std::vector<Span> Parse(std::string_view markup) {
    std::vector<Span> spans;
    // The empty colour at the bottom is never popped, so a stray closing tag shows as text.
    std::vector<std::string_view> colors{""};
    while (!markup.empty()) {
        if (const std::string_view color = LeadingColor(markup); !color.empty()) {
            colors.push_back(color);
            markup.remove_prefix(OpenTag.size() + color.size() + 1);
        } else if (colors.size() > 1 && markup.starts_with(CloseTag)) {
            colors.pop_back();
            markup.remove_prefix(CloseTag.size());
        } else {
            // A span starts only where the colour changes: "a<color=red></color>b" gives the
            // single span "ab".
            if (spans.empty() || spans.back().color != colors.back())
                spans.push_back({.color = std::string(colors.back())});
            spans.back().text += markup.front();
            // The '<' itself has just been added; a joiner behind it is skipped along with it.
            markup.remove_prefix(markup.starts_with(PlainBracket) ? PlainBracket.size() : 1);
        }
    }
    return spans;
}

std::string Strip(std::string_view markup) {
    std::string text;
    for (const Span& span : Parse(markup))
        text += span.text;
    return text;
}

} // namespace Markup
