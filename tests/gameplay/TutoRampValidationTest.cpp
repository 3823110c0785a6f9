/*
 * Checks how a drawn stroke, held as Ramp segments linked through PreviousRamp, is judged against
 * a tutorial line. The validator gets the last segment and walks back along the links, so the
 * tests build each stroke from first point to last and pass on its final segment. They cover the
 * lenient and strict rules, the strict check's log, the alignment limit and the walking helpers,
 * including links that form a loop.
 */
#include "GameplayTestSupport.h"
#include "engine/core/Log.h"
#include "gameplay/TutoRampValidation.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class TutoRampValidationTest : public gameplaytest::GameplayTest {
protected:
    // A stroke through the given points; returns its last segment.
    Ramp* Stroke(std::initializer_list<Vector3> points) {
        // One skin serves the whole stroke. The first point only sets prev, so n points give n - 1
        // segments, and fewer than two points return null.
        auto skin = Skin();
        Ramp* last = nullptr;
        const Vector3* prev = nullptr;
        for (const Vector3& p : points) {
            if (prev) last = MakeRamp(*prev, p, skin, last);
            prev = &p;
        }
        return last;
    }
};

struct LineCase {
    const char* name;
    std::vector<Vector3> points;
    bool perfect;
    bool valid;
};

// The line runs from P0 (0, 0) to P1 (5, 0).
TEST_F(TutoRampValidationTest, LenientAndStrictLines) {
    // In the strict cases a start 0.3 from P0 and an end about 0.8 from P1 pass, while an end 1.1
    // short fails. The slope is that of the whole stroke: (4.5, 0.64) rises about 8.1 degrees and
    // fails, (4.2, 0.5) about 6.8 and passes.
    const LineCase cases[] = {
        {"lenient: ends past 3 units, any shape", {{0, 0}, {1, 2}, {-1, 3}, {3.2f, 0.5f}}, false, true},
        {"lenient: ends within 3 units", {{0, 0}, {1, 0}, {2.9f, 0}}, false, false},
        {"strict: a clean trace", {{0.3f, 0}, {1.3f, 0}, {2.3f, 0}, {3.3f, 0}, {4.2f, 0.1f}}, true, true},
        {"strict: starts 1 unit off P0", {{0, 1}, {1, 0.8f}, {2, 0.6f}, {4.5f, 0.2f}}, true, false},
        {"strict: stops short of P1", {{0, 0}, {1, 0}, {2, 0}, {3.9f, 0}}, true, false},
        {"strict: end 8 degrees or more off the line", {{0, 0}, {1, 0.14f}, {2, 0.28f}, {4.5f, 0.64f}}, true, false},
        {"strict: a kink before the last segment", {{0, 0}, {1, 0}, {1.9f, 0.6f}, {2.9f, 0.5f}, {4.5f, 0.3f}}, true,
         false},
        {"strict: going back in x before the last", {{0, 0}, {1, 0}, {0.5f, 0}, {1.5f, 0}, {4.5f, 0}}, true, false},
        {"strict: the last segment is not compared", {{0, 0}, {1, 0}, {2, 0}, {4.2f, 0.5f}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the segments of the previous case before this one's skin and ramps are made.
        gameplaytest::ResetWorld();
        auto skin = Skin();
        Ramp* last = nullptr;
        for (size_t i = 1; i < c.points.size(); ++i) last = MakeRamp(c.points[i - 1], c.points[i], skin, last);
        TutoRampLine line{{0, 0, 0}, {5, 0, 0}, c.perfect};
        EXPECT_EQ(TutoRampValidation::IsTutoRampValid(last, line), c.valid);
    }
}

TEST_F(TutoRampValidationTest, StrictCheckLogsItsFourTestsInOrder) {
    Ramp* last = Stroke({{0, 0}, {1, 0}, {2, 0}, {3.9f, 0}});
    engine::LogCapture log;
    EXPECT_FALSE(TutoRampValidation::IsTutoRampValid(last, {{0, 0, 0}, {5, 0, 0}, true}));
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
        if (l.level == engine::LogLevel::Info) lines.push_back(l.text);
    // All four results are logged although the second is already False, so the check must not stop
    // at the first failure. The texts are compared exactly, leading space included.
    EXPECT_EQ(lines, (std::vector<std::string>{" Good Start ? True", " End reached ? False",
                                                " Ranp is straight ? True", " Ang is good ? True"}));
}

struct AlignCase {
    Vector3 from, to;
    bool aligned;
};

// The cosine is about 0.951 at 18 degrees and 0.948 at 18.5, so the limit lies between them. Its
// sign is ignored, which is why opposite directions pass.
TEST_F(TutoRampValidationTest, PointsAreAlignedWithinAbout18Degrees) {
    const float r = 3.14159265f / 180;
    const AlignCase cases[] = {
        {{1, 0}, {2, 0}, true},
        {{1, 0}, {-3, 0}, true},  // opposite directions count
        {{1, 0}, {std::cos(18 * r), std::sin(18 * r)}, true},
        {{1, 0}, {std::cos(18.5f * r), std::sin(18.5f * r)}, false},
        {{1, 0}, {0, 1}, false},
        {{0, 0}, {1, 0}, false},  // no direction: never aligned, never NaN
    };
    for (const auto& c : cases) EXPECT_EQ(TutoRampValidation::PointsAreAligned(c.from, c.to), c.aligned);
}

TEST_F(TutoRampValidationTest, ChainHelpers) {
    Ramp* last = Stroke({{-2, 1}, {-1, 1}, {0, 1}, {0.5f, 1}});
    EXPECT_VEC3_NEAR(TutoRampValidation::GetChainedRampStartPos(last), Vector3(-2, 1, 0));
    const auto graph = TutoRampValidation::CreateRampGraph(last);
    // Four points make three segments, and the graph leaves out the last one. It starts with the
    // segment nearest the end and finishes with the first of the stroke.
    ASSERT_EQ(graph.size(), 2u);
    EXPECT_EQ(graph[0], last->PreviousRamp.Get());
    EXPECT_EQ(graph[1]->PreviousRamp.Get(), nullptr);
    // Without its last segment this stroke has only one left, so there is nothing to compare and
    // it counts as straight even though it doubles back.
    EXPECT_TRUE(TutoRampValidation::TutoRampIsStraight(Stroke({{0, 0}, {1, 3}, {0, 0}})));  // two segments
    EXPECT_FALSE(TutoRampValidation::IsTutoRampValid(nullptr, {}));
}

TEST_F(TutoRampValidationTest, LoopedLinksDoNotHang) {
    Ramp* a = MakeRamp({0, 0}, {1, 0}, Skin());
    Ramp* b = MakeRamp({1, 0}, {2, 0}, Skin(), a);
    // Now a and b each name the other as previous. From b the walk collects a and stops on meeting
    // b again, hence a size of 1. The two calls after it only have to return.
    a->PreviousRamp = b;
    EXPECT_EQ(TutoRampValidation::CreateRampGraph(b).size(), 1u);
    (void)TutoRampValidation::GetChainedRampStartPos(b);
    (void)TutoRampValidation::TutoRampIsStraight(b);
}

}  // namespace
