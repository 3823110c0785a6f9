/*
 * Pins down how URL text is encoded, extended with a query parameter and accepted or refused
 * before use. The encoding tests run tables through percent-encoding and back, and through the
 * query builder. The policy tests judge single addresses first and then pairs, because a redirect
 * depends on where it starts as well as where it leads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/UrlEncoding.h"
#include "engine/net/UrlPolicy.h"

using namespace engine;

namespace {

TEST(UrlEncodingTest, ReservedCharactersAreEncodedUnreservedKept) {
    struct Row {
        const char* value;
        const char* encoded;
    };
    // Hex digits are upper case and a space becomes %20, not a plus. Bytes are encoded one at a
    // time, so a two-byte UTF-8 character gives two escapes.
    const Row rows[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"k&v=1", "k%26v%3D1"},
        {"/path?q#f", "%2Fpath%3Fq%23f"},
        {"100%+", "100%25%2B"},
        {"@:;,!'()*[]$", "%40%3A%3B%2C%21%27%28%29%2A%5B%5D%24"},
        {"\xC3\xA9", "%C3%A9"},  // é, byte by byte
        {"", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(UrlEncoding::PercentEncode(r.value), r.encoded);
        std::string back;
        ASSERT_TRUE(UrlEncoding::PercentDecode(r.encoded, back));
        EXPECT_EQ(back, r.value);
    }
    // Filled beforehand to show that a failed decode leaves the output alone: even the valid "ab"
    // before the cut-off escape in "ab%4" must not reach it.
    std::string out = "kept";
    EXPECT_FALSE(UrlEncoding::PercentDecode("%G1", out));
    EXPECT_FALSE(UrlEncoding::PercentDecode("ab%4", out));
    EXPECT_FALSE(UrlEncoding::PercentDecode("%", out));
    EXPECT_EQ(out, "kept");
}

TEST(UrlEncodingTest, AppendQueryPicksTheSeparatorAndEncodes) {
    struct Row {
        const char* url;
        const char* expected;
    };
    // The separator is ? without a query, & after an existing one, and nothing when the address
    // already ends in either. A fragment stays last, so the parameter goes in before the #.
    const Row rows[] = {
        {"https://h/config.txt", "https://h/config.txt?cb=a%26b"},
        {"https://h/config.txt?v=2", "https://h/config.txt?v=2&cb=a%26b"},
        {"https://h/config.txt?", "https://h/config.txt?cb=a%26b"},
        {"https://h/c?v=2&", "https://h/c?v=2&cb=a%26b"},
        {"https://h/c#top", "https://h/c?cb=a%26b#top"},
    };
    for (const Row& r : rows) EXPECT_EQ(UrlEncoding::AppendQuery(r.url, "cb", "a&b"), r.expected) << r.url;
}

TEST(UrlPolicyTest, HttpsAnywhereHttpOnlyToLoopback) {
    struct Row {
        const char* url;
        bool allowed;
    };
    const Row rows[] = {
        {"https://example.org/config.bin", true},
        {"HTTPS://Example.org", true},
        {"https://user@example.org:8443/a?b=c", true},
        {"http://127.0.0.1:8000/config.txt", true},
        {"http://localhost:8000/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]:8000/x", true},
        {"http://example.org/", false},
        {"http://127.0.0.2/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.1@evil.example/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/relative/path", false},
        {"", false},
        {"https://exa mple.org/", false},
        {"https://example.org/\r\nHost: x", false},
    };
    for (const Row& r : rows) {
        UrlPolicy::Verdict v = UrlPolicy::Check(r.url);
        EXPECT_EQ(v.allowed, r.allowed) << r.url << ": " << v.reason;
        if (!r.allowed) {
            EXPECT_FALSE(v.reason.empty()) << r.url;
        }
    }
    EXPECT_FALSE(UrlPolicy::Check("https://h/" + std::string(UrlPolicy::kMaxUrlLength, 'a')).allowed);
}

TEST(UrlPolicyTest, RedirectsNeverLeaveHttps) {
    EXPECT_TRUE(UrlPolicy::CheckRedirect("https://a.example/", "https://b.example/").allowed);
    EXPECT_TRUE(UrlPolicy::CheckRedirect("http://127.0.0.1/", "https://b.example/").allowed);
    EXPECT_TRUE(UrlPolicy::CheckRedirect("http://127.0.0.1/a", "http://localhost/b").allowed);
    // Plain http to this host passes Check on its own; it is the step down from https that is
    // refused, and the reason must say so.
    UrlPolicy::Verdict down = UrlPolicy::CheckRedirect("https://a.example/", "http://127.0.0.1/");
    EXPECT_FALSE(down.allowed);
    EXPECT_NE(down.reason.find("https to http"), std::string::npos);
    EXPECT_FALSE(UrlPolicy::CheckRedirect("http://127.0.0.1/", "http://example.org/").allowed);
}

}  // namespace
