/*
 * Checks the reading and writing of HTTP dates: three spellings of one moment must give the same
 * UTC time, near misses must give nothing, and written dates must read back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/net/HttpDate.h"

using namespace engine;

namespace {

TEST(HttpDateTest, TheThreeFormsAndWhatIsRefused) {
    const DateTime expected(1994, 11, 6, 8, 49, 37, 0, DateTimeKind::Utc);
    struct Row {
        const char* text;
        bool parses;
    };
    // The two-digit year 94 is read as 1994, and spaces around the text are ignored. Other rules
    // are strict: the day needs two digits in the first form, the zone must be GMT, and 31
    // February is refused rather than moved into March.
    const Row rows[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", true},
        {"  Sun, 06 Nov 1994 08:49:37 GMT ", true},
        {"Sunday, 06-Nov-94 08:49:37 GMT", true},
        {"Sun Nov  6 08:49:37 1994", true},
        {"Sun, 06 Nov 1994 08:49:37 UTC", false},
        {"Sun, 6 Nov 1994 08:49:37 GMT", false},
        {"Sun, 31 Feb 1994 08:49:37 GMT", false},
        {"Sun, 06 Nov 1994 25:49:37 GMT", false},
        {"06 Nov 1994 08:49:37 GMT", false},
        {"yesterday", false},
        {"", false},
    };
    for (const Row& r : rows) {
        std::optional<DateTime> got = HttpDate::Parse(r.text);
        EXPECT_EQ(got.has_value(), r.parses) << r.text;
        // Guards the dereference, so a wrongly refused row is reported without reading an empty
        // optional.
        if (got && r.parses) {
            EXPECT_EQ(*got, expected) << r.text;
            EXPECT_EQ(got->Kind(), DateTimeKind::Utc);
        }
    }
}

TEST(HttpDateTest, FormatRoundTrips) {
    const DateTime when(2026, 12, 30, 11, 5, 9, 0, DateTimeKind::Utc);
    EXPECT_EQ(HttpDate::Format(when), "Wed, 30 Dec 2026 11:05:09 GMT");
    EXPECT_EQ(HttpDate::Parse(HttpDate::Format(when)), when);
    EXPECT_EQ(HttpDate::Format(DateTime(1994, 11, 6, 8, 49, 37, 0, DateTimeKind::Utc)),
              "Sun, 06 Nov 1994 08:49:37 GMT");
}

}  // namespace
