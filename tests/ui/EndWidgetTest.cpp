// The timing dial's tables: grade and ratio of an angle, the tiles it lights,
// on the normal and the easy dial.
#include <gtest/gtest.h>

#include "ui/widgets/EndWidget.h"

namespace Nivra {
namespace {

// Checks the dial's static functions against tables of angles, without a scene, a frame or a
// widget instance. GradeFor turns an angle into a grade, ratio, text key and sound, TilesFor turns
// it into the tiles to light, and ResultName shortens a text key. Many angles sit exactly on a
// limit or just beside it, because grades and tiles treat their limits differently.
struct GradeCase {
    float angle;
    bool easy;
    EndState grade;
    float ratio;
    const char* key;
};

// On the normal dial Perfect lies strictly between 40 and 51, so 40 and 51 themselves are Good.
// Good lies strictly between 17 and 74. An angle of 45 fits both ranges, so testing Good first
// would hide Perfect. The easy dial widens Perfect to 28.5 to 62.5, again without its ends.
TEST(EndWidgetTables, GradesHaveStrictBoundsAndThePerfectTestComesFirst) {
    const GradeCase cases[] = {
        {45, false, EndState::Perfect, 1.2f, "Perfect"},   {40, false, EndState::Good, 0.9f, "Good"},
        {51, false, EndState::Good, 0.9f, "Good"},         {40.01f, false, EndState::Perfect, 1.2f, "Perfect"},
        {17.2f, false, EndState::Good, 0.9f, "Good"},      {17, false, EndState::Normal, 0.8f, "NotBad"},
        {74, false, EndState::Normal, 0.8f, "NotBad"},     {73.9f, false, EndState::Good, 0.9f, "Good"},
        {0, false, EndState::Normal, 0.8f, "NotBad"},      {90, false, EndState::Normal, 0.8f, "NotBad"},
        {30, true, EndState::Perfect, 1.2f, "Perfect"},    {28.5f, true, EndState::Good, 0.9f, "Good"},
        {62.5f, true, EndState::Good, 0.9f, "Good"},       {6, true, EndState::Normal, 0.8f, "NotBad"},
        {84, true, EndState::Good, 0.9f, "Good"},          {85, true, EndState::Normal, 0.8f, "NotBad"},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + (c.easy ? " easy" : " normal"));
        const EndWidget::Grade g = EndWidget::GradeFor(c.angle, c.easy, false);
        EXPECT_EQ(g.state, c.grade);
        EXPECT_FLOAT_EQ(g.ratio, c.ratio);
        EXPECT_STREQ(g.key, c.key);
    }
    // 45 would be Perfect with ratio 1.2 in time; the time-out has to be tested before the angle
    // to give 0.
    const EndWidget::Grade late = EndWidget::GradeFor(45, false, true);
    EXPECT_EQ(late.state, EndState::Fail) << "a time-out fails whatever the angle";
    EXPECT_FLOAT_EQ(late.ratio, 0);
    EXPECT_STREQ(late.key, "TooLate");
    EXPECT_STREQ(late.sound, "BadQTE");
}

// An expected tile list may be empty: on the easy dial 45 lights no numbered tile and only sets
// the last flag.
struct TileCase {
    float angle;
    bool easy;
    EndWidget::Tiles tiles;
};

// A tile owns its lower limit: 85 lights tile 0 and 84.9 tile 1. At exactly 40 the normal dial
// lights tile 4 with its flag although the grade is only Good, since grade limits are strict. The
// easy dial lights tiles 1 and 2, or 6 and 7, in pairs.
TEST(EndWidgetTables, TilesHaveInclusiveLowerBounds) {
    using T = EndWidget::Tiles;
    const TileCase cases[] = {
        {90, false, T{{0}, false, false}},    {85, false, T{{0}, false, false}},   {84.9f, false, T{{1}, false, false}},
        {73.5f, false, T{{1}, false, false}}, {62.5f, false, T{{2}, false, false}}, {51, false, T{{3}, false, false}},
        {40, false, T{{4}, true, false}},     {50.9f, false, T{{4}, true, false}}, {28.5f, false, T{{5}, false, false}},
        {17.5f, false, T{{6}, false, false}}, {17.2f, false, T{{7}, false, false}}, {6, false, T{{7}, false, false}},
        {5.9f, false, T{{8}, false, false}},  {0, false, T{{8}, false, false}},
        {88, true, T{{0}, false, false}},     {80, true, T{{1, 2}, false, false}}, {63, true, T{{1, 2}, false, false}},
        {55, true, T{{}, false, true}},       {45, true, T{{}, false, true}},      {28.5f, true, T{{}, false, true}},
        {20, true, T{{6, 7}, false, false}},  {6, true, T{{6, 7}, false, false}},  {2, true, T{{8}, false, false}},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + (c.easy ? " easy" : " normal"));
        EXPECT_EQ(EndWidget::TilesFor(c.angle, c.easy), c.tiles);
    }
}

// "Not bad !" loses both blanks and the bang but keeps its letter case, giving "Notbad"; a key
// without them comes back unchanged.
TEST(EndWidgetTables, ResultNamesDropBangsAndBlanks) {
    EXPECT_EQ(EndWidget::ResultName("TooLate"), "TooLate");
    EXPECT_EQ(EndWidget::ResultName("Not bad !"), "Notbad");
}

}  // namespace
}  // namespace Nivra
