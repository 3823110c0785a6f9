// A Value's payload is copied word by word (so that a value just made is
// never loaded back in one wide read): every kind of payload must come
// through copies, moves and assignments whole, whatever the target held.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"

using namespace engine::reflect;

namespace {

struct Sample {
    const char* name;
    std::function<Value()> make;
};

std::vector<Sample> Samples(const engine::Lifetime& life, int& object) {
    engine::Decimal dec;
    EXPECT_EQ(engine::Decimal::Parse("-79228162514264337593543950.335", dec), engine::DecimalStatus::Ok);
    return {
        {"null", [] { return Value(); }},
        {"Int32", [] { return Value::Int32(INT32_MIN); }},
        {"Int64", [] { return Value::Int64(INT64_MAX); }},
        {"Double", [] { return Value::Double(-0.0); }},
        {"Single", [] { return Value::Single(1.5f); }},
        {"Boolean", [] { return Value::Boolean(true); }},
        {"Char", [] { return Value::Char(u'\u20ac'); }},
        {"UInt64", [] { return Value::UInt64(UINT64_MAX); }},
        {"Decimal", [dec] { return Value::Decimal(dec); }},
        {"String", [] { return Value::String("a text long enough to live on the heap"); }},
        {"TypeValue", [] { return Value::TypeValue(Builtins().Int32); }},
        {"Reference", [&life, &object] { return Value::Reference(Builtins().Object, &object, life.Token()); }},
        {"Boxed", [] {
             auto box = std::make_shared<int>(7);
             return Value::Boxed(Builtins().Object, box.get(), box);
         }},
    };
}

// The same payload and hold: equal text, same instance, same owner and life.
void ExpectSame(const Value& got, const Value& want) {
    EXPECT_EQ(got.GetType(), want.GetType());
    EXPECT_TRUE(got.SameInstance(want));
    EXPECT_EQ(got.IsPlain(), want.IsPlain());
    EXPECT_EQ(got.Owner().get(), want.Owner().get());
    EXPECT_EQ(got.Life().IsTied(), want.Life().IsTied());
    EXPECT_EQ(got.Pointer(), want.Pointer());
    if (!want.IsNull()) EXPECT_EQ(Convert::ToText(got), Convert::ToText(want));
    if (want.GetType() == Builtins().Decimal) EXPECT_EQ(got.AsDecimal().Scale(), want.AsDecimal().Scale());
    if (want.GetType() == Builtins().Double) EXPECT_EQ(std::signbit(got.AsDouble()), std::signbit(want.AsDouble()));
}

TEST(ValueCopy, EveryPayloadComesThroughCopiesMovesAndAssignmentsWhole) {
    engine::Lifetime life;
    int object = 0;
    const std::vector<Sample> samples = Samples(life, object);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        const Value original = s.make();
        {
            Value copy(original);
            ExpectSame(copy, original);
            Value moved(std::move(copy));
            ExpectSame(moved, original);
        }
        // Assigned over every other kind: plain and holding targets alike.
        for (const Sample& target : samples) {
            SCOPED_TRACE(target.name);
            Value a = target.make();
            a = original;
            ExpectSame(a, original);
            Value b = target.make();
            Value source = original;
            b = std::move(source);
            ExpectSame(b, original);
        }
        Value reset = s.make();
        reset.Reset();
        EXPECT_TRUE(reset.IsNull());
        EXPECT_TRUE(reset.IsPlain());
    }
}

// A value assigned its own copy, or a copy of something it keeps alive, stays whole.
TEST(ValueCopy, SelfAssignmentKeepsThePayload) {
    engine::Lifetime life;
    int object = 0;
    for (const Sample& s : Samples(life, object)) {
        SCOPED_TRACE(s.name);
        Value v = s.make();
        const Value want = v;
        Value& alias = v;
        v = alias;
        ExpectSame(v, want);
        v = std::move(alias);
        ExpectSame(v, want);
    }
}

}  // namespace
