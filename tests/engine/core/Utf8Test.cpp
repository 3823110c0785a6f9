#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<long> Decode(std::string_view text) {
    std::vector<long> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = engine::utf8::Next(text, i);
        out.push_back(c ? static_cast<long>(*c) : -1);
    }
    return out;
}

TEST(Utf8, RoundTripsEveryEncodedLength) {
    for (char32_t c : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600'}) {
        std::string text;
        engine::utf8::Append(text, c);
        EXPECT_EQ(Decode(text), std::vector<long>{static_cast<long>(c)});
    }
}

TEST(Utf8, MalformedBytesAreSkippedOneAtATime) {
    struct Case {
        std::string text;
        std::vector<long> expected;
    };
    const Case cases[] = {
        {"\x80" "a", {-1, 'a'}},                  // stray continuation byte
        {"\xE2" "a", {-1, 'a'}},                  // truncated: the ASCII after it survives
        {"\xE2\x82", {-1, -1}},                   // cut at the end of the text
        {"\xC3(", {-1, '('}},                     // bad continuation
        {"\xFF" "b", {-1, 'b'}},                  // no sequence starts with it
        {"x\xC3\xA9y", {'x', 0xE9, 'y'}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

}  // namespace
