#include "platform/Markup.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(std::string_view piece, size_t times) {
    std::string text;
    for (size_t count = 0; count < times; ++count)
        text += piece;
    return text;
}

TEST(MarkupTest, ANameInASentenceKeepsItsFirstCharactersAndShowsAsTyped) {
    const size_t most = Markup::NameCharacters;
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"阿青", "阿青"},
        {Repeat("夜", most), Repeat("夜", most)},
        {Repeat("夜", most + 1), Repeat("夜", most) + "…"},
        {Repeat("W", 10'000), Repeat("W", most) + "…"},
        // Characters of one, two, three and four bytes count alike, and none is cut in two.
        {Repeat("aé夜😀", 10), Repeat("aé夜😀", most / 4) + "…"},
        {"<color=red>" + Repeat("红", 20), "<color=red>" + Repeat("红", most - 11) + "…"},
    };
    for (const auto& [name, shown] : cases) {
        const std::string result = Markup::PlainName(name);
        EXPECT_EQ(Markup::Strip(result), shown) << name;
        EXPECT_EQ(Markup::Parse(result).size(), shown.empty() ? 0u : 1u) << "no tag of the name is honoured";
    }
}

} // namespace
