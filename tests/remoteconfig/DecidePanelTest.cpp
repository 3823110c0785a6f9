// Choosing the player's panel with a given draw: kept, moved to the first,
// or drawn in proportion to the odds.
#include <cmath>

#include "ConfigTestSupport.h"
#include "engine/core/Random.h"

namespace {

using Nivra::ConfigManager;

class DecidePanelTest : public cfgtest::ConfigTest {};

TEST_F(DecidePanelTest, InjectedDrawsPickByRunningTotal) {
    struct Case {
        const char* config;
        const char* previous;
        float draw;  // r in [0, sum]; NaN: the draw must not be asked
        const char* decided;
        float sum;   // the sum the draw is given
    };
    const float none = std::nanf("");
    const Case cases[] = {
        {"panel A 30\npanel B 0\npanel C 70", "NotSet", 0, "A", 100},
        {"panel A 30\npanel B 0\npanel C 70", "NotSet", 29.99f, "A", 100},
        {"panel A 30\npanel B 0\npanel C 70", "NotSet", 30, "C", 100},
        {"panel A 30\npanel B 0\npanel C 70", "NotSet", 99.99f, "C", 100},
        {"panel A 30\npanel B 0\npanel C 70", "NotSet", 100, "C", 100},  // r at the sum: the last panel
        {"panel A 30\npanel B 70\npanel C 0", "NotSet", 100, "C", 100},  // ...even with odds 0
        {"panel A 0\npanel B 0", "NotSet", 0, "B", 0},                     // all zero: the last
        {"panel A\npanel B", "NotSet", 150, "B", 200},                      // 100 each by default
        {"panel A 50\npanel A 50\npanel B 0", "NotSet", 60, "A", 100},      // a duplicate takes its own share
        {"panel A 30\npanel B 0\npanel C 70", "B", none, "B", 0},          // a saved panel stays, odds 0 too
        {"panel A 30\npanel B 0\npanel C 70", "Gone", none, "A", 0},       // a saved panel gone: the first
        {"", "NotSet", none, "NotSet", 0},                                  // no panels: unchanged
        {"", "Old", none, "Old", 0},
        {"panel A 20 platform-ios\npanel B 10", "NotSet", 5, "B", 10},     // another platform: odds 0
        {"panel A 20 platform-ios\npanel B 10", "A", none, "A", 0},        // ...but a saved player keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " / " + c.previous);
        ConfigManager::ParseConfig(c.config);
        bool asked = false;
        float given = -1;
        std::string decided = ConfigManager::DecidePanel(c.previous, [&](float sum) {
            asked = true;
            given = sum;
            return c.draw;
        });
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(asked, !std::isnan(c.draw));
        if (asked) EXPECT_EQ(given, c.sum);
    }
}

TEST_F(DecidePanelTest, TheEngineDrawCoversBothEnds) {
    ConfigManager::ParseConfig("panel A 30\npanel B 0\npanel C 70");
    engine::Random::InitState(7);
    int a = 0, b = 0, c = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string p = ConfigManager::DecidePanel("NotSet");
        a += p == "A";
        b += p == "B";
        c += p == "C";
    }
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a / 5000.0, 0.3, 0.03);
    EXPECT_EQ(a + c, 5000);
}

}  // namespace
