/*
 * Spot checks of the vector, rotation, matrix, colour, plane, gradient and rounding maths, using
 * inputs whose results can be worked out by hand. Results that pass through trigonometry or a
 * matrix inverse are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace engine;

TEST(Math, ZeroVectorNormalisesToZero) {
    EXPECT_EQ(Vector3::zero().Normalized(), Vector3::zero());
    EXPECT_EQ(Vector2::zero().Normalized(), Vector2::zero());
}

TEST(Math, EulerRoundTripAndRotation) {
    Quaternion q = Quaternion::Euler(30, 45, 60);
    Vector3 e = q.EulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
    // These two fix the direction of positive angles: 90 degrees about y turns forward to +x, and
    // 90 about z turns right to +y.
    Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    EXPECT_NEAR(r.x, 1, 1e-5);
    EXPECT_NEAR(r.z, 0, 1e-5);
    Vector3 up = Quaternion::Euler(0, 0, 90) * Vector3::right();
    EXPECT_NEAR(up.y, 1, 1e-5);
}

TEST(Math, LookRotationFacesForward) {
    Vector3 dir = Vector3(1, 2, 3).Normalized();
    Vector3 f = Quaternion::LookRotation(dir) * Vector3::forward();
    EXPECT_NEAR(Vector3::Distance(f, dir), 0, 1e-5);
}

TEST(Math, MatrixInverse) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p(5, -1, 2);
    Vector3 back = m.Inverse().MultiplyPoint(m.MultiplyPoint(p));
    EXPECT_NEAR(Vector3::Distance(back, p), 0, 1e-4);
}

TEST(Math, HtmlColours) {
    struct Case { const char* text; bool ok; Color c; };
    // Short forms double each digit, so "#0f0" is "#00ff00". An eight-digit form ends in alpha: 80
    // hex is 128, hence 128/255. Hex digits without "#" are refused, though colour names need
    // none.
    const Case cases[] = {
        {"#FF0000", true, Color::red()},   {"#0f0", true, Color::green()},
        {"#0000FF80", true, Color(0, 0, 1, 128 / 255.0f)}, {"red", true, Color::red()},
        {"FF0000", false, {}},              {"#12345", false, {}}, {"#GG0000", false, {}}, {"", false, {}},
    };
    for (const auto& c : cases) {
        auto parsed = Color::ParseHtml(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.c) << c.text;
        }
    }
}

TEST(Math, PlaneRaycastAndGradient) {
    Plane plane(Vector3::back(), Vector3::zero());
    float enter = 0;
    ASSERT_TRUE(plane.Raycast(Ray({0, 0, -10}, Vector3::forward()), enter));
    EXPECT_FLOAT_EQ(enter, 10);
    // This ray runs parallel to the plane and never meets it.
    EXPECT_FALSE(plane.Raycast(Ray({0, 0, -10}, Vector3::right()), enter));

    // Colour and alpha have separate keys, each a value followed by its time; alpha falls from 1
    // to 0.
    Gradient g({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5);
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

TEST(Math, RoundIsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
}
