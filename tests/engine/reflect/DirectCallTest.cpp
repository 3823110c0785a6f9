// A static function over plain numbers is also callable through
// MethodInfo::direct, without its std::function: for the same arguments it
// must give exactly what `invoke` gives (type and bits of the result, or the
// same failure), and it exists for those functions only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/reflect/Register.h"

using namespace engine::reflect;

namespace {

// The "Count" row adds one per call. The comparison test below also calls that row, twice in each
// of six rounds, so a test that checks this counter has to zero it first.
int32_t gCalls = 0;

struct DirectFixture {
    // Doubling in uint32_t wraps where signed overflow would be undefined, and the samples do
    // reach both limits: INT32_MAX gives -2 and INT32_MIN gives 0.
    static int32_t Twice(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) * 2u); }
    static size_t Len(std::string_view s) { return s.size(); }
    int32_t Add(int32_t a) const { return a + 1; }
};

// SetUp calls this before every test, so the static flag keeps the rows from being registered a
// second time.
void RegisterDirectFixtures() {
    static bool done = false;
    if (done) return;
    done = true;
    // The unary plus turns a captureless lambda into a plain function pointer. That is why Count
    // and Mix are expected to have a direct form, while Lambda, passed as a function object, is
    // not.
    Register<DirectFixture>("DirectFixture")
        .Method("Twice", &DirectFixture::Twice)
        .Method("Len", &DirectFixture::Len)
        .Method("Add", &DirectFixture::Add)
        .Method("Count", +[]() { ++gCalls; })
        .Method("Mix", +[](bool b, char16_t c, uint8_t u, int64_t l, double d) { return b ? static_cast<double>(c) + u + static_cast<double>(l) + d : -1.0; }, {Value::Double(0.5)})
        .StaticMethod("Lambda", [](int32_t v) { return v; })
        .Method("Self", [](DirectFixture&, int32_t v) { return v; });
}

// A few values of each number type, edge cases included.
std::vector<Value> Samples(const Type* t) {
    const BuiltinTypes& b = Builtins();
    if (t == b.Boolean) return {Value::Boolean(false), Value::Boolean(true)};
    // Listed by hand because the 64-bit limits in the loop below would not give this type's
    // limits: the low 32 bits of INT64_MIN and INT64_MAX are 0 and -1.
    if (t == b.Int32) return {Value::Int32(0), Value::Int32(-7), Value::Int32(INT32_MIN), Value::Int32(INT32_MAX), Value::Int32(3)};
    if (IsIntegerCode(t->Code())) {
        // Wrapped to the type's width: its minimum, maximum and -1 among them.
        std::vector<Value> out;
        for (int64_t x : {int64_t{0}, int64_t{-7}, INT64_MIN, INT64_MAX, int64_t{97}}) out.push_back(Value::Integer(t, x));
        return out;
    }
    if (t == b.Single)
        return {Value::Single(0), Value::Single(-2.5f), Value::Single(1e30f), Value::Single(std::nanf("")), Value::Single(0.75f)};
    if (t == b.Double)
        return {Value::Double(0), Value::Double(-2.5), Value::Double(1e300), Value::Double(std::nan("")), Value::Double(0.75)};
    // An empty list means there are no samples for this type; the comparison test turns that into
    // a failed assertion instead of skipping the method.
    return {};
}

// The result or the failure, in words, NaN's bits included.
std::string Outcome(const std::function<Value()>& call) {
    // Values and exceptions both become text, so one string comparison covers success and failure
    // alike. The ReflectError handler stands first so that such a failure keeps its own prefix.
    try {
        Value v = call();
        if (v.IsNull()) return "null";
        // With the type name in front, an Int32 5 and an Int64 5 count as different outcomes.
        std::string s = v.GetType()->FullName() + " ";
        // Bits are compared because NaN is unequal to itself, 0.0 equals -0.0, and std::to_string
        // on a floating value keeps just six decimals.
        if (v.GetType() == Builtins().Single) {
            float f = v.AsSingle();
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            return s + std::to_string(bits);
        }
        if (v.GetType() == Builtins().Double) {
            double d = v.AsDouble();
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            return s + std::to_string(bits);
        }
        return s + std::to_string(v.AsInt64());
    } catch (const ReflectError& e) {
        return std::string("ReflectError ") + e.what();
    } catch (const std::exception& e) {
        return std::string("exception ") + e.what();
    }
}

class DirectCallTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterDirectFixtures(); }
    static const Type* T(const char* name) { return TypeRegistry::Instance().FindType(name); }
    // Takes the first method of that name, so it suits names without overloads, and gives null if
    // there is none. The type itself must be registered, since the lookup result is used
    // unchecked.
    static const MethodInfo* M(const char* type, const char* name) {
        auto methods = T(type)->GetMethods(name);
        return methods.empty() ? nullptr : methods[0];
    }
};

TEST_F(DirectCallTest, OnlyStaticFunctionsOverPlainNumbersAreDirect) {
    struct Case {
        const char* type;
        const char* name;
        bool direct;
    };
    const Case cases[] = {
        {"DirectFixture", "Twice", true},   // a static member function
        {"DirectFixture", "Count", true},   // no parameters, no result
        {"DirectFixture", "Mix", true},     // bool, char, byte, long, double
        {"DirectFixture", "Len", false},    // a text parameter
        {"DirectFixture", "Add", false},    // an instance method
        {"DirectFixture", "Lambda", false}, // a function object
        {"DirectFixture", "Self", false},   // a lambda taking the instance
        {"System.Decimal", "op_Addition", false},
    };
    for (const Case& c : cases) {
        const MethodInfo* m = M(c.type, c.name);
        ASSERT_NE(m, nullptr) << c.name;
        // `direct` is the entry point and `directFn` the function handed to it, so a row must have
        // both or neither.
        EXPECT_EQ(m->direct != nullptr, c.direct) << c.type << "." << c.name;
        EXPECT_EQ(m->directFn != nullptr, c.direct) << c.type << "." << c.name;
        // Checked in one direction only: a static method such as Lambda may still have no direct
        // form.
        if (c.direct) EXPECT_TRUE(m->isStatic);
    }
}

TEST_F(DirectCallTest, TheMathRowsGiveWhatTheirInvokersGive) {
    int compared = 0;
    for (const char* typeName : {"Engine.Mathf", "System.Math", "DirectFixture"}) {
        // Each method with a direct form is run both ways on the same arguments, and the two
        // outcome texts must match. For a method without parameters `samples` stays empty,
        // `numbers` stays true and the calls get no arguments.
        for (const MethodInfo& m : T(typeName)->DeclaredMethods()) {
            if (!m.direct) continue;
            std::vector<std::vector<Value>> samples;
            bool numbers = true;
            for (const ParamInfo& p : m.params) {
                samples.push_back(Samples(p.type.Get()));
                numbers = numbers && !samples.back().empty();
            }
            ASSERT_TRUE(numbers) << m.ToString();
            for (size_t k = 0; k < 6; ++k) {
                std::vector<Value> args;
                // Parameter i starts i samples further on, so equal types do not get equal values:
                // two Int32 parameters receive 0 and -7 in round 0, then 3 and 0 in round 4. Lists
                // of different length drift apart, so Mix gets false in round 0 but true in round
                // 5.
                for (size_t i = 0; i < samples.size(); ++i) args.push_back(samples[i][(k + i) % samples[i].size()]);
                const std::string viaInvoke = Outcome([&] { return m.invoke(Value(), args); });
                std::vector<uint64_t> words;
                // The direct form takes no Value objects: each argument is packed into one 64-bit
                // word, in parameter order.
                for (const Value& a : args) words.push_back(DirectWord(a));
                const std::string viaDirect = Outcome([&] { return m.direct(m.directFn, words.data()); });
                EXPECT_EQ(viaDirect, viaInvoke) << m.ToString() << " sample " << k;
                ++compared;
            }
        }
    }
    // Keeps the test from passing on too few rows. The fixture's three direct methods account for
    // 18 comparisons, so at least 14 more methods must come from the two math types.
    EXPECT_GT(compared, 100);
}

TEST_F(DirectCallTest, ADirectCallRunsTheFunctionOnce) {
    const MethodInfo* count = M("DirectFixture", "Count");
    gCalls = 0;
    // Without parameters no words are read, so a null argument pointer will do; a function
    // returning void yields a null Value.
    EXPECT_TRUE(count->direct(count->directFn, nullptr).IsNull());
    EXPECT_EQ(gCalls, 1);
    // A native failure passes on as it is.
    const MethodInfo* abs = nullptr;
    // Abs is overloaded, so the Int32 version is picked by its parameter type and not by position.
    for (const MethodInfo* m : T("Engine.Mathf")->GetMethods("Abs"))
        if (m->params[0].type.Get() == Builtins().Int32) abs = m;
    ASSERT_NE(abs, nullptr);
    // The positive counterpart, 2147483648, is one more than an int32_t can hold, so Abs has to
    // fail here.
    const uint64_t min[] = {DirectWord(Value::Int32(INT32_MIN))};
    EXPECT_THROW(abs->direct(abs->directFn, min), ReflectError);
}

TEST_F(DirectCallTest, AHotSingleIsTheSingleOfTheRegistry) {
    for (float f : {0.0f, -0.0f, 1.5f, -3e38f, std::numeric_limits<float>::infinity()}) {
        Value v = Value::Single(f);
        EXPECT_EQ(v.GetType(), Builtins().Single);
        const float back = v.AsSingle();
        // A plain == would accept 0.0f in place of -0.0f; comparing memory also checks the sign
        // bit.
        EXPECT_EQ(std::memcmp(&f, &back, sizeof f), 0);
        // Two Values made separately from the same number count as one instance, and neither has
        // instance memory to point at.
        EXPECT_TRUE(v.SameInstance(Value::Single(f)));
        EXPECT_EQ(v.Pointer(), nullptr);
    }
}

}  // namespace
