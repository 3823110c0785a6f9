// Values nested far deeper than the stack allows to recurse (collections in
// collections, boxed structures and native objects with Value fields) end
// without recursion however they die: as temporaries, replaced, cleared, as
// fields of a native object, or inside one another. Run under the sanitizer
// build too, where stack frames are largest.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/reflect/Collections.h"
#include "engine/reflect/Register.h"

using namespace engine::reflect;

namespace {

// Recursive teardown of this many levels overflows an 8 MB stack many times over.
constexpr int kDepth = 400000;

// A value type holding any value, boxed when it travels as a Value.
struct NestCell {
    Value item;
};

// A native object with a Value field.
class NestSlot {
public:
    Value item;
};

const Type* Closed(const char* def, std::vector<const Type*> args) {
    return TypeRegistry::Instance().FindType(def)->MakeGenericType(args);
}

const Type* ObjectList() { return Closed("System.Collections.Generic.List`1", {Builtins().Object}); }

const Type* CellType() {
    static const Type* t = RegisterStruct<NestCell>("ReflectTest.NestCell").Field("item", &NestCell::item).Get();
    return t;
}

const Type* SlotType() {
    static const Type* t = Register<NestSlot>("ReflectTest.NestSlot").Field("item", &NestSlot::item).Get();
    return t;
}

// Wrappers: each returns a new value holding `inner` one level down.
using Wrap = std::function<Value(Value)>;

Value InList(Value inner) {
    Value v = NewList(ObjectList());
    AsList(v)->items.push_back(std::move(inner));
    return v;
}

Value InArray(Value inner) {
    static const Type* arrayType = TypeRegistry::Instance().MakeArrayType(Builtins().Object, 1);
    int32_t n = 2;
    Value v = NewArray(arrayType, std::span<const int32_t>(&n, 1));
    AsArray(v)->items[0] = std::move(inner);
    AsArray(v)->items[1] = Value::Int32(n);
    return v;
}

Value AsDictionaryValue(Value inner) {
    static const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Int32, Builtins().Object});
    Value v = NewDictionary(dictType);
    AsDictionary(v)->Put(Value::Int32(1), inner, true);
    return v;
}

Value AsDictionaryKey(Value inner) {
    static const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Object, Builtins().Int32});
    Value v = NewDictionary(dictType);
    AsDictionary(v)->Put(inner, Value::Int32(1), true);
    return v;
}

// A pair is a structure and is copied into a pair, so it wraps a list, not another pair.
Value InPairOfList(Value inner) {
    static const Type* pairType = Closed("System.Collections.Generic.KeyValuePair`2", {Builtins().Object, Builtins().Object});
    return NewKeyValuePair(pairType, Value::Int32(0), InList(std::move(inner)));
}

Value InBoxedStruct(Value inner) {
    auto box = std::make_shared<NestCell>();
    box->item = std::move(inner);
    NestCell* p = box.get();
    return Value::Boxed(CellType(), p, std::move(box));
}

Value InNativeObject(Value inner) {
    auto obj = std::make_shared<NestSlot>();
    obj->item = std::move(inner);
    NestSlot* p = obj.get();
    return Value::Boxed(SlotType(), p, std::move(obj));
}

struct Shape {
    const char* name;
    std::vector<Wrap> levels;  // used in turn, innermost first
};

std::vector<Shape> Shapes() {
    return {
        {"list", {InList}},
        {"array", {InArray}},
        {"dictionary value", {AsDictionaryValue}},
        {"dictionary key", {AsDictionaryKey}},
        {"pair of list", {InPairOfList}},
        {"boxed struct", {InBoxedStruct}},
        {"native object", {InNativeObject}},
        {"mixed", {InList, InArray, AsDictionaryValue, InPairOfList, InBoxedStruct, InNativeObject, AsDictionaryKey}},
    };
}

Value Build(const Shape& s, int depth) {
    Value v = Value::String("bottom");
    for (int i = 0; i < depth; ++i) v = s.levels[static_cast<size_t>(i) % s.levels.size()](std::move(v));
    return v;
}

TEST(NestedTeardown, DeepValuesOfEveryShapeEndAsTemporaries) {
    for (const Shape& s : Shapes()) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(Build(s, kDepth).IsNull());  // ends inside the expression
    }
}

TEST(NestedTeardown, DeepValuesEndHoweverTheyDie) {
    const Shape mixed{"list and native object", {InList, InNativeObject}};
    // Replaced, by copy and by move.
    Value v = Build(mixed, kDepth);
    Value other = Value::Int32(4);
    v = other;
    EXPECT_EQ(v.AsInt64(), 4);
    v = Build(mixed, kDepth);
    v = std::move(other);
    EXPECT_EQ(v.AsInt64(), 4);
    // A field of a native object that ends the ordinary way.
    {
        NestSlot holder;
        holder.item = Build(mixed, kDepth);
    }
    // A field set through the registry, then overwritten.
    NestSlot holder;
    const FieldInfo* field = SlotType()->GetField("item");
    ASSERT_NE(field, nullptr);
    Value self = Value::Reference(SlotType(), &holder);
    field->set(self, Build(mixed, kDepth));
    EXPECT_FALSE(holder.item.IsNull());
    field->set(self, Value());
    EXPECT_TRUE(holder.item.IsNull());
}

TEST(NestedTeardown, CollectionMembersDropDeepElements) {
    const Shape list{"list", {InList}};
    Value outer = NewList(ObjectList());
    std::vector<Value>& items = AsList(outer)->items;
    items.push_back(Build(list, kDepth));
    items.push_back(Value::Int32(1));
    items.erase(items.begin());  // the deep value is overwritten by the move down
    ASSERT_EQ(items.size(), 1u);
    items[0] = Build(list, kDepth);
    items.clear();

    Value dict = AsDictionaryValue(Build(list, kDepth));
    AsDictionary(dict)->Put(Value::Int32(1), Value(), false);  // replaces the deep value
    AsDictionary(dict)->Put(Value::Int32(2), Build(list, kDepth), false);
    EXPECT_TRUE(AsDictionary(dict)->Remove(Value::Int32(2)));
    EXPECT_EQ(AsDictionary(dict)->entries.size(), 1u);
}

// Walks the chain of single-item lists down to the first value that is not one.
int ListDepth(const Value& v) {
    int n = 0;
    const Value* at = &v;
    while (ListObject* l = AsList(*at)) {
        if (l->items.size() != 1) return -1;
        at = &l->items[0];
        ++n;
    }
    return at->GetType() == Builtins().String && at->AsString() == "bottom" ? n : -1;
}

TEST(NestedTeardown, SharedInnerLevelsSurviveTheOuterOnes) {
    Shape list{"list", {InList}};
    Value inner = Build(list, 1000);
    Value outer = inner;
    for (int i = 0; i < kDepth; ++i) outer = InList(std::move(outer));
    Value copy = outer;
    outer = Value();
    EXPECT_EQ(ListDepth(copy), kDepth + 1000);  // still held by `copy`
    copy = Value();
    EXPECT_EQ(ListDepth(inner), 1000);
}

// An object whose destructor drops another deep value while the teardown it
// belongs to is running.
class Dropper {
public:
    Value payload;
    ~Dropper() { payload = Value(); }
};

TEST(NestedTeardown, DestructorsThatDropDeepValuesDuringATeardown) {
    Shape list{"list", {InList}};
    Value chain = Value::String("bottom");
    for (int i = 0; i < 200; ++i) {
        auto d = std::make_shared<Dropper>();
        d->payload = Build(list, kDepth / 200);
        Dropper* p = d.get();
        Value level = InArray(std::move(chain));
        AsArray(level)->items[1] = Value::Boxed(Builtins().Object, p, std::move(d));
        chain = InList(std::move(level));
    }
    chain = Value();
    EXPECT_TRUE(chain.IsNull());
}

TEST(NestedTeardown, WorksOnOtherThreads) {
    Shape mixed = Shapes().back();
    Value v = Build(mixed, kDepth);
    std::thread worker([&v] { v = Value(); });
    worker.join();
    EXPECT_TRUE(v.IsNull());
}

}  // namespace
