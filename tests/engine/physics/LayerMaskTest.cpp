/*
 * Checks the table that ties layer names to numbers and builds bit masks from names. The table and
 * the log sink are global, so the fixture resets the one and swaps the other around each test,
 * collecting log lines so that a test can count complaints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

using namespace engine;

namespace {

class LayerNames : public ::testing::Test {
protected:
    void SetUp() override {
        LayerMask::ResetForTests();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous_ = Log::SetSink([this](LogLevel, std::string_view text) { logged_.emplace_back(text); });
    }
    void TearDown() override {
        Log::SetSink(previous_);
        LayerMask::ResetForTests();
    }
    std::vector<std::string> logged_;
    Log::Sink previous_;
};

}  // namespace

TEST_F(LayerNames, NamesMapToLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
    EXPECT_TRUE(LayerMask::Define(8, "Floor"));
    EXPECT_EQ(LayerMask::Define("Ramp"), 9) << "first free user layer";
    EXPECT_EQ(LayerMask::Define("Ramp"), 9) << "an existing name keeps its layer";
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Ramp");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Floor", "Ramp"), (1 << 8) | (1 << 9));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Floor")).Contains(8));
    EXPECT_FALSE(LayerMask(LayerMask::GetMask("Floor")).Contains(9));
    // Layers run from 0 to 31, so 32 is outside even a mask with all bits set.
    EXPECT_FALSE(LayerMask(LayerMask::kEverything).Contains(32));
    EXPECT_FALSE(LayerMask(LayerMask::kDefaultRaycastLayers).Contains(2));
}

TEST_F(LayerNames, BadNamesAreLoggedAndRefused) {
    EXPECT_EQ(LayerMask::GetMask("Floor", "Nowhere"), 0);
    // Each unknown name is logged once and adds no bit, so two bad names give two lines and an
    // empty mask.
    EXPECT_EQ(logged_.size(), 2u);
    EXPECT_FALSE(LayerMask::Define(32, "Too far"));
    EXPECT_FALSE(LayerMask::Define(3, ""));
    EXPECT_TRUE(LayerMask::Define(8, "Floor"));
    // The refusal must leave the first entry in place, which the next lookup confirms.
    EXPECT_FALSE(LayerMask::Define(10, "Floor")) << "one name, one layer";
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), 8);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}
