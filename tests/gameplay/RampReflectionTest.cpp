// What patch scripts see of a segment: its derived values are properties.
#include <cmath>

#include "GameplayTestSupport.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"
#include "frame/GameTypes.h"

using namespace Nivra;
using engine::Vector3;

namespace {

class RampReflectionTest : public gameplaytest::GameplayTest {};

// Registration has to come before the lookup, since FindType is asked for the type by its name.
TEST_F(RampReflectionTest, DerivedValuesReadAsPropertiesAndRefuseWrites) {
    RegisterGameTypes();
    const engine::reflect::Type* type = engine::reflect::TypeRegistry::Instance().FindType("Nivra.Ramp");
    ASSERT_NE(type, nullptr);
    // The direction is (-1, 1), so the segment goes backward and its angle is -45.
    Ramp* ramp = MakeRamp({2, 0, 0}, {1, 1, 0}, Skin());
    // UVStart changes after the build and no Refresh follows, so UVEnd has to reflect the new
    // value when read: 0.5 + sqrt(2), about 1.914.
    ramp->UVStart = 0.5f;
    const engine::reflect::Value self = engine::reflect::Value::ObjectReference(type, ramp);

    struct Case {
        const char* name;
        float expected;
    };
    for (const Case& c : {Case{"UVEnd", 0.5f + std::sqrt(2.0f)}, Case{"Angle", -45}}) {
        SCOPED_TRACE(c.name);
        const engine::reflect::PropertyInfo* p = type->GetProperty(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->CanRead());
        // Derived values follow from the ends and UVStart, so a script may read them but not set
        // them.
        EXPECT_FALSE(p->CanWrite());
        EXPECT_NEAR(p->get(self, {}).AsSingle(), c.expected, 1e-4f);
    }
    const engine::reflect::PropertyInfo* backward = type->GetProperty("IsGoingBackward");
    ASSERT_NE(backward, nullptr);
    EXPECT_TRUE(backward->get(self, {}).AsBool());
    EXPECT_NE(type->GetProperty("LeftMostPoint"), nullptr);
    // GetMethods returns a collection for a name, so an empty one means the method is not exposed.
    EXPECT_FALSE(type->GetMethods("SpawnSprinkles").empty());
    EXPECT_FALSE(type->GetMethods("RefreshSprinkles").empty());
}

}  // namespace
