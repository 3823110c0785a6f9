#include <gtest/gtest.h>

#include "ScriptHarness.h"

TEST(ScriptSmoke, RunsAScript) {
    auto o = scripttest::Run("int a = 5; $r = a * 2 + 1;");
    EXPECT_EQ(o.result, "System.Int64 11");
    EXPECT_TRUE(o.thrown.empty()) << (o.thrown.empty() ? "" : o.thrown[0]);
    EXPECT_TRUE(o.log.empty());
}
