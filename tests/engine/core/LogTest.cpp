/*
 * Checks that a log capture sees only messages logged while it is the innermost capture, and that
 * a life token follows the owner that issued it.
 */
#include <gtest/gtest.h>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Log, CaptureSeesLevelsAndRestoresSink) {
    {
        LogCapture cap;
        Log::Info("hello");
        Log::Error("bad thing");
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "bad"));
        EXPECT_FALSE(cap.Contains(LogLevel::Info, "bad"));
        EXPECT_EQ(cap.Count(LogLevel::Info), 1u);
    }
    // The inner capture takes its message alone, and once it is destroyed messages reach this one
    // again.
    LogCapture outer;
    { LogCapture inner; Log::Warning("inner"); }
    Log::Warning("outer");
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_TRUE(outer.Contains("outer"));
}

TEST(LifeToken, ExpiresWithOwner) {
    LifeToken untied;
    EXPECT_TRUE(untied.Alive());
    LifeToken t;
    {
        Lifetime life;
        t = life.Token();
        EXPECT_TRUE(t.Alive());
        life.End();
        EXPECT_FALSE(t.Alive());
        EXPECT_FALSE(life.Token().Alive());
    }
    EXPECT_TRUE(t.Expired());
}
