// Natives charge their bulk work before doing it, so that the interpreter's
// step budget also bounds a single call on a huge array or text.
#include <gtest/gtest.h>

#include <functional>

#include "engine/reflect/Collections.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueTraits.h"
#include "engine/reflect/WorkMeter.h"

using namespace engine::reflect;

namespace {

int64_t g_units = 0;
int64_t g_limit = INT64_MAX;

void Count(int64_t units) {
    g_units += units;
    if (g_units > g_limit) throw ReflectError(ErrorKind::InvalidOperation, "over");
}

class WorkMeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_units = 0;
        g_limit = INT64_MAX;
        SetWorkMeter(&Count);
    }
    void TearDown() override { SetWorkMeter(nullptr); }

    static Value Call(const Value& self, const char* name, std::vector<Value> args) {
        for (const MethodInfo* m : self.GetType()->GetMethods(name))
            if (m->params.size() == args.size()) return m->invoke(self, args);
        ADD_FAILURE() << "no method " << name;
        return Value();
    }
};

TEST_F(WorkMeterTest, CollectionsChargeTheElementsTheyMakeOrWalk) {
    const Type* arrayType = TypeRegistry::Instance().MakeArrayType(Builtins().Int32, 2);
    int32_t lengths[] = {10, 30};
    NewArray(arrayType, lengths);
    EXPECT_EQ(g_units, 300 * kUnitsPerNewElement);

    const Type* listType = TypeRegistry::Instance().FindType("System.Collections.Generic.List`1")->MakeGenericType(
        std::vector<const Type*>{Builtins().Int32});
    Value list = NewList(listType);
    for (int i = 0; i < 100; ++i) AsList(list)->items.push_back(Value::Int32(i));
    g_units = 0;
    EXPECT_FALSE(Call(list, "Contains", {Value::Int32(-1)}).AsBool());
    EXPECT_GE(g_units, 100 * kUnitsPerElement);
    g_units = 0;
    std::vector<Value> out;
    ASSERT_TRUE(TryEnumerate(list, out));
    EXPECT_EQ(g_units, 100 * kUnitsPerElement);
}

TEST_F(WorkMeterTest, TextIsChargedByItsBytes) {
    std::string big(5000, 'a');
    Value text = Value::String(big);
    EXPECT_EQ(Call(text, "IndexOf", {Value::String("b")}).AsInt64(), -1);
    EXPECT_GE(g_units, 5000);
    g_units = 0;
    Unbox<std::string>(text);  // a text argument is copied for the native
    EXPECT_EQ(g_units, 5000);
    g_units = 0;
    Convert::ChangeType(Value::String("  12  "), Builtins().Int32);
    EXPECT_EQ(g_units, 6);
}

TEST_F(WorkMeterTest, AChargeOverTheLimitStopsTheWorkBeforeItStarts) {
    g_limit = 1000;
    const Type* arrayType = TypeRegistry::Instance().MakeArrayType(Builtins().Int32, 1);
    int32_t huge[] = {1000000};
    EXPECT_THROW(NewArray(arrayType, huge), ReflectError);
    SetWorkMeter(nullptr);  // without a meter nothing is counted
    g_units = 0;
    int32_t small[] = {10};
    NewArray(arrayType, small);
    EXPECT_EQ(g_units, 0);
}

// A charge that stops the work comes before a dictionary changes, never
// between its entries and its index. (Enough keys that lookups hash.)
TEST_F(WorkMeterTest, ADictionaryStaysWholeWhenTheMeterStopsAChange) {
    const Type* dictType = TypeRegistry::Instance().FindType("System.Collections.Generic.Dictionary`2")->MakeGenericType(
        std::vector<const Type*>{Builtins().String, Builtins().Int32});
    Value dict = NewDictionary(dictType);
    DictionaryObject* d = AsDictionary(dict);
    SetWorkMeter(nullptr);
    for (int i = 0; i < 40; ++i) d->Put(Value::String("key" + std::to_string(i)), Value::Int32(i), false);
    SetWorkMeter(&Count);
    auto lookupCost = [&](const Value& key) {
        g_limit = INT64_MAX;
        g_units = 0;
        d->Find(key);
        int64_t cost = g_units;
        g_units = 0;
        return cost;
    };

    Value added = Value::String("added");
    g_limit = lookupCost(added);  // the lookup fits; indexing the new entry is not charged
    EXPECT_GT(g_limit, 0);
    d->Put(added, Value::Int32(99), false);
    Value removed = Value::String("key7");
    g_limit = lookupCost(removed) + static_cast<int64_t>(d->entries.size()) * kUnitsPerElement;
    EXPECT_TRUE(d->Remove(removed));  // nor is rebuilding the index after the removal

    SetWorkMeter(nullptr);
    EXPECT_EQ(d->entries.size(), 40u);
    EXPECT_EQ(d->index.size(), 40u);
    ASSERT_NE(d->Find(added), nullptr);
    EXPECT_EQ(d->Find(added)->AsInt64(), 99);
    EXPECT_EQ(d->Find(removed), nullptr);
    for (int i = 0; i < 40; ++i)
        if (i != 7) EXPECT_NE(d->Find(Value::String("key" + std::to_string(i))), nullptr) << i;
}

// A foreach's enumeration shares a list instead of copying it, but charges
// what the copy was charged, for every kind of collection.
TEST_F(WorkMeterTest, AnEnumerationChargesWhatTheCopyOfTheElementsCharges) {
    TypeRegistry& reg = TypeRegistry::Instance();
    Value list = NewList(reg.FindType("System.Collections.Generic.List`1")->MakeGenericType(std::vector<const Type*>{Builtins().Int32}));
    for (int i = 0; i < 37; ++i) Call(list, "Add", {Value::Int32(i)});
    int32_t n[] = {21};
    Value array = NewArray(reg.MakeArrayType(Builtins().Double, 1), n);
    Value dict = NewDictionary(reg.FindType("System.Collections.Generic.Dictionary`2")->MakeGenericType(
        std::vector<const Type*>{Builtins().Int32, Builtins().Int32}));
    for (int i = 0; i < 9; ++i) AsDictionary(dict)->Put(Value::Int32(i), Value::Int32(i), false);
    const Value values[] = {list, array, dict, Value::String("some text"), NewList(list.GetType())};
    for (const Value& v : values) {
        SCOPED_TRACE(v.GetType()->FullName());
        g_units = 0;
        std::vector<Value> copy;
        ASSERT_TRUE(TryEnumerate(v, copy));
        const int64_t copied = g_units;
        g_units = 0;
        Enumeration shared;
        ASSERT_TRUE(shared.Start(v));
        EXPECT_EQ(g_units, copied);
        EXPECT_EQ(shared.Count(), copy.size());
    }
    g_limit = 0;  // a charge that stops the loop comes before it starts
    Enumeration stopped;
    EXPECT_THROW(stopped.Start(list), ReflectError);
}

// Text keys are charged by their bytes: the hash of each lookup, and the
// comparison with a key of the same hash; an empty dictionary looks nothing up.
TEST_F(WorkMeterTest, DictionaryLookupsChargeTheirTextKeys) {
    const Type* dictType = TypeRegistry::Instance().FindType("System.Collections.Generic.Dictionary`2")->MakeGenericType(
        std::vector<const Type*>{Builtins().String, Builtins().Int32});
    Value dict = NewDictionary(dictType);
    DictionaryObject* d = AsDictionary(dict);
    struct Step {
        const char* what;
        std::function<void()> run;
        int64_t units;
    };
    const Step steps[] = {
        {"find in an empty dictionary", [&] { d->Find(Value::String("zz")); }, 0},
        {"first key", [&] { d->Put(Value::String("abc"), Value::Int32(1), false); }, 0},
        {"second key", [&] { d->Put(Value::String("defg"), Value::Int32(1), false); }, 4},
        {"replace", [&] { d->Put(Value::String("defg"), Value::Int32(2), false); }, 8},
        {"miss", [&] { d->Find(Value::String("xyzzy")); }, 5},
        {"remove (the index rebuilt)", [&] { d->Remove(Value::String("abc")); }, 3 + 3 + 2 * kUnitsPerElement},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        g_units = 0;
        s.run();
        EXPECT_EQ(g_units, s.units);
    }
}

}  // namespace
