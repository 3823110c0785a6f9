/*
 * Tests the reflected collections: lists, dictionaries, arrays and key-value pairs, reached
 * through type metadata as well as through their native objects. Types are closed from generic
 * definitions, instances are made as Values, and members are then looked up by name and invoked.
 * Much of the checking is about two views agreeing: what goes in through a reflected member must
 * come out the same through the native storage, an enumeration or a copy. Failures are expected as
 * ReflectError, in places with the exact message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "engine/math/Vector3.h"
#include "engine/reflect/Collections.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/ValueTraits.h"

using namespace engine::reflect;

namespace {

// The number after the backtick in def is the count of type arguments, so args needs that many.
// The name must be registered, since the found type is used at once.
const Type* Closed(const char* def, std::vector<const Type*> args) {
    return TypeRegistry::Instance().FindType(def)->MakeGenericType(args);
}

// Picks the first overload with the right number of arguments and does not look at their types.
// With no match it records a failure and returns a null Value, so the test goes on.
Value Call(const Value& self, const char* name, std::vector<Value> args = {}) {
    auto methods = self.GetType()->GetMethods(name);
    for (const MethodInfo* m : methods)
        if (m->params.size() == args.size()) return m->invoke(self, args);
    ADD_FAILURE() << "no method " << name;
    return Value();
}

TEST(Collections, ListMembers) {
    const Type* listType = Closed("System.Collections.Generic.List`1", {Builtins().Int32});
    // Looks the closed type up again by its full name, which shows that the registry knows it
    // under that name and not only the definition.
    Value list = TypeRegistry::Instance().FindType(listType->FullName())->Constructors()[0].invoke({});
    ASSERT_NE(AsList(list), nullptr);
    Call(list, "Add", {Value::Int32(5)});
    Call(list, "Add", {Value::Int32(7)});
    // The list is now 1, 5, 7; the indexer then turns it into 9, 5, 7.
    Call(list, "Insert", {Value::Int32(0), Value::Int32(1)});
    EXPECT_EQ(listType->GetProperty("Count")->get(list, {}).AsInt64(), 3);
    const PropertyInfo* item = listType->GetIndexers().at(0);
    Value zero[] = {Value::Int32(0)};
    EXPECT_EQ(item->get(list, zero).AsInt64(), 1);
    item->set(list, zero, Value::Int32(9));
    EXPECT_EQ(Call(list, "IndexOf", {Value::Int32(9)}).AsInt64(), 0);
    EXPECT_TRUE(Call(list, "Contains", {Value::Int32(7)}).AsBool());
    EXPECT_TRUE(Call(list, "Remove", {Value::Int32(5)}).AsBool());
    EXPECT_FALSE(Call(list, "Remove", {Value::Int32(5)}).AsBool());
    Value arr = Call(list, "ToArray");
    ASSERT_NE(AsArray(arr), nullptr);
    EXPECT_EQ(arr.GetType()->FullName(), "System.Int32[]");
    // After the removal two items are left, so index 2 is the first one past the end.
    Value far[] = {Value::Int32(2)};
    try {
        item->get(list, far);
        // Reached only if the read did not throw; FAIL then leaves the test.
        FAIL();
    } catch (const ReflectError& e) {
        EXPECT_STREQ(e.what(), "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    EXPECT_TRUE(listType->Interfaces().size() == 1 && listType->Interfaces()[0]->FullName() == "System.Collections.IList");
}

TEST(Collections, DictionaryMembersAndEnumeration) {
    const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().String, Builtins().Int32});
    Value dict = NewDictionary(dictType);
    Call(dict, "Add", {Value::String("a"), Value::Int32(1)});
    Call(dict, "Add", {Value::String("b"), Value::Int32(2)});
    try {
        Call(dict, "Add", {Value::String("a"), Value::Int32(3)});
        FAIL();
    } catch (const ReflectError& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: a");
    }
    const PropertyInfo* item = dictType->GetIndexers().at(0);
    Value key[] = {Value::String("b")};
    EXPECT_EQ(item->get(dict, key).AsInt64(), 2);
    // Where Add refuses a key that exists, the indexer replaces its value.
    item->set(dict, key, Value::Int32(20));
    EXPECT_EQ(item->get(dict, key).AsInt64(), 20);
    Value missing[] = {Value::String("zz")};
    try {
        item->get(dict, missing);
        FAIL();
    } catch (const ReflectError& e) {
        EXPECT_STREQ(e.what(), "The given key 'zz' was not present in the dictionary.");
    }
    EXPECT_TRUE(Call(dict, "ContainsKey", {Value::String("a")}).AsBool());
    std::vector<Value> entries;
    ASSERT_TRUE(TryEnumerate(dict, entries));
    ASSERT_EQ(entries.size(), 2u);
    // Entries come out as closed pair types in the order they were added, so entry 1 is "b" with
    // the value set just above.
    EXPECT_EQ(entries[1].GetType()->FullName(), "System.Collections.Generic.KeyValuePair`2[System.String,System.Int32]");
    EXPECT_EQ(Convert::ToText(entries[1]), "[b, 20]");
    EXPECT_EQ(entries[0].GetType()->GetProperty("Key")->get(entries[0], {}).AsString(), "a");
    EXPECT_TRUE(Call(dict, "Remove", {Value::String("a")}).AsBool());
    EXPECT_EQ(item->get(dict, key).AsInt64(), 20);  // index rebuilt after removal
}

TEST(Collections, ArraysOfAnyRankWithDefaults) {
    const Type* at = TypeRegistry::Instance().MakeArrayType(Builtins().Double, 2);
    int32_t lengths[] = {2, 3};
    Value arr = NewArray(at, lengths);
    ArrayObject* a = AsArray(arr);
    ASSERT_NE(a, nullptr);
    // Storage is flat: 2 x 3 gives six items.
    EXPECT_EQ(a->items.size(), 6u);
    // The last index varies fastest, so {1, 2} is item 1 * 3 + 2 = 5, the one checked below.
    int32_t idx[] = {1, 2};
    // Elements never written hold a zero of the element type, not a null.
    EXPECT_EQ(a->Get(idx).GetType(), Builtins().Double);
    a->Set(idx, Value::Double(4.5));
    EXPECT_EQ(a->items[5].AsDouble(), 4.5);
    int32_t bad[] = {2, 0};
    EXPECT_THROW(a->Get(bad), ReflectError);
    // One index for an array of rank two: the number of indexes must match the rank.
    int32_t oneIndex[] = {0};
    EXPECT_THROW(a->Get(oneIndex), ReflectError);
    EXPECT_EQ(at->GetProperty("Length")->get(arr, {}).AsInt64(), 6);
    int32_t negative[] = {-1, 2};
    EXPECT_THROW(NewArray(at, negative), ReflectError);
    // 2^20 * 2^20 is 2^40, which wraps to 0 in 32 bits, so a count kept in an int would pass as an
    // empty array.
    int32_t huge[] = {1 << 20, 1 << 20};
    EXPECT_THROW(NewArray(at, huge), ReflectError);  // bounded, never allocated
    // Here oneIndex serves as the lengths, {0}: an array of length zero is allowed.
    Value strings = NewArray(TypeRegistry::Instance().MakeArrayType(Builtins().String, 1), oneIndex);
    EXPECT_TRUE(AsArray(strings)->items.empty());
}

TEST(Collections, StructElementsAreCopiedInAndOut) {
    const Type* vec = TypeRegistry::Instance().FindType("Engine.Vector3");
    const Type* at = TypeRegistry::Instance().MakeArrayType(vec, 1);
    int32_t n[] = {1};
    Value arr = NewArray(at, n);
    int32_t i0[] = {0};
    Value v = Box(engine::Vector3(1, 2, 3));
    // Set has to store a copy; if it kept v itself, the write to x below would reach the element.
    AsArray(arr)->Set(i0, v);
    vec->GetField("x")->set(v, Value::Single(50));  // changing the original leaves the element
    Value read = AsArray(arr)->Get(i0);
    EXPECT_EQ(vec->GetField("x")->get(read).AsSingle(), 1.0f);
    vec->GetField("x")->set(read, Value::Single(7));  // changing the read copy leaves the element
    EXPECT_EQ(vec->GetField("x")->get(AsArray(arr)->Get(i0)).AsSingle(), 1.0f);
}

TEST(Collections, MembersRefuseAnInstanceOfAnotherType) {
    const Type* listType = Closed("System.Collections.Generic.List`1", {Builtins().Int32});
    const PropertyInfo* count = listType->GetProperty("Count");
    EXPECT_THROW(count->get(Value::Int32(1), {}), ReflectError);
    EXPECT_THROW(count->get(Value::String("x"), {}), ReflectError);
    // A null instance is refused with the same error type, not dereferenced.
    EXPECT_THROW(count->get(Value(), {}), ReflectError);
    // The check is on the kind of payload, not on the type arguments, so the Count of a list of
    // ints also reads a list of strings.
    Value other = NewList(Closed("System.Collections.Generic.List`1", {Builtins().String}));
    EXPECT_EQ(count->get(other, {}).AsInt64(), 0);  // any closed list holds the same payload
}

TEST(Collections, EnumerateTextAndRefuseOthers) {
    std::vector<Value> out;
    // Text enumerates as its characters. Anything that cannot be enumerated, null included, gives
    // false and not an exception.
    ASSERT_TRUE(TryEnumerate(Value::String("hi"), out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].AsChar(), u'i');
    EXPECT_FALSE(TryEnumerate(Value::Int32(3), out));
    EXPECT_FALSE(TryEnumerate(Value(), out));
}

// Pairs held in object-typed keys are copied with the pair, and copying,
// comparing and writing recurse per level: a chain built in a loop stops at
// the bound with a clean failure, below it everything still works.
TEST(Collections, PairsNestedInPairsAreBounded) {
    const Type* obj = Builtins().Object;
    const Type* pairType = Closed("System.Collections.Generic.KeyValuePair`2", {obj, obj});
    Value chain;
    // Each round wraps the chain as the key of a new pair. The first pair, around a null, has
    // depth 1, so the loop ends exactly at the bound.
    for (int i = 0; i < kMaxPairNesting; ++i) chain = NewKeyValuePair(pairType, chain, Value::Int32(i));
    EXPECT_EQ(AsKeyValuePair(chain)->depth, kMaxPairNesting);
    Value copy = pairType->CopyValue(chain);
    EXPECT_FALSE(copy.SameInstance(chain));
    EXPECT_TRUE(ValueEquals(copy, chain));
    // The key is written first, so nested keys show up as a run of opening brackets.
    EXPECT_EQ(Convert::ToText(copy).substr(0, 4), "[[[[");
    try {
        NewKeyValuePair(pairType, chain, Value());
        ADD_FAILURE() << "a pair one level too deep was made";
    } catch (const ReflectError& e) {
        EXPECT_EQ(std::string(e.what()), "Key-value pairs are nested too deeply.");
    }
    // Nesting through the value counts the same; siblings do not add up.
    EXPECT_THROW(NewKeyValuePair(pairType, Value(), chain), ReflectError);
    Value one = NewKeyValuePair(pairType, Value(), Value());
    // Depth is one more than the deeper side: two pairs of depth 1 give 2, not 3.
    EXPECT_EQ(AsKeyValuePair(NewKeyValuePair(pairType, one, one))->depth, 2);
}

// Structures as dictionary keys hash by their contents, so keys do not all
// share one bucket (each lookup would walk every key); equal keys hash alike.
TEST(Collections, StructureKeysHashByTheirContents) {
    Value a = Box(engine::Vector3(1, 2, 3));
    Value same = Box(engine::Vector3(1, 2, 3));
    EXPECT_FALSE(a.SameInstance(same));
    EXPECT_TRUE(ValueEquals(a, same));
    EXPECT_EQ(ValueHash(a), ValueHash(same));
    std::set<size_t> hashes;
    // Distinct contents must give distinct hashes here, so one collision among the hundred fails
    // the test.
    for (int i = 0; i < 100; ++i) hashes.insert(ValueHash(Box(engine::Vector3(static_cast<float>(i), 0, 0))));
    EXPECT_EQ(hashes.size(), 100u);
    // 0.0 and -0.0 compare equal but differ in their bits, so hashing the raw bytes would break
    // the rule that equal keys hash alike.
    EXPECT_EQ(ValueHash(Box(engine::Vector3(0.0f, 0, 0))), ValueHash(Box(engine::Vector3(-0.0f, 0, 0))));
    // Every NaN is equal to every other as a key, and hashes alike.
    Value nan1 = Value::Double(std::nan("1")), nan2 = Value::Double(std::nan("2"));
    // By floating-point rules a NaN is not equal to itself; as a key it has to be, or an entry
    // stored under it could never be found again.
    EXPECT_TRUE(ValueEquals(nan1, nan2));
    EXPECT_EQ(ValueHash(nan1), ValueHash(nan2));

    const Type* obj = Builtins().Object;
    const Type* pairType = Closed("System.Collections.Generic.KeyValuePair`2", {obj, obj});
    Value p1 = NewKeyValuePair(pairType, Value::Int32(1), Value::String("x"));
    Value p2 = NewKeyValuePair(pairType, Value::Int32(1), Value::String("x"));
    Value p3 = NewKeyValuePair(pairType, Value::Int32(2), Value::String("x"));
    EXPECT_EQ(ValueHash(p1), ValueHash(p2));
    // p3 differs from p1 in the key alone, so the key must take part in the hash.
    EXPECT_NE(ValueHash(p1), ValueHash(p3));
}

}  // namespace

namespace {

Value NewListOf(const Type* element) { return NewList(Closed("System.Collections.Generic.List`1", {element})); }

// Same type and the same payload, NaN and the sign of zero included.
void ExpectIdentical(const Value& got, const Value& want) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next check.
    ASSERT_EQ(got.GetType(), want.GetType());
    if (want.IsNull()) return;
    if (want.GetType() == Builtins().Single) {
        float a = got.AsSingle(), b = want.AsSingle();
        // Compares bits, because == would reject two equal NaNs and accept 0.0 for -0.0.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    } else if (want.GetType() == Builtins().Double) {
        double a = got.AsDouble(), b = want.AsDouble();
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    } else {
        EXPECT_TRUE(got.SameInstance(want));
    }
}

}  // namespace

// Lists of numbers keep their items packed; every item must come back as it
// went in, through the indexer, the native view and a foreach alike.
TEST(Collections, ListItemsComeBackExactlyAsStored) {
    const BuiltinTypes& b = Builtins();
    struct Row {
        const Type* element;
        std::vector<Value> items;
    };
    // The values sit at the edges of each type, where a packed form of the wrong width or sign
    // would show: UINT32_MAX kept as a signed number would come back as -1. The string row holds a
    // null, which must come back as a null.
    const Row rows[] = {
        {b.Int32, {Value::Int32(0), Value::Int32(INT32_MIN), Value::Int32(INT32_MAX)}},
        {b.Int64, {Value::Int64(INT64_MIN), Value::Int64(-1)}},
        {b.UInt64, {Value::UInt64(UINT64_MAX), Value::UInt64(1)}},
        {b.UInt32, {Value::UInt32(UINT32_MAX)}},
        {b.Int16, {Value::Int16(-5)}},
        {b.SByte, {Value::SByte(-128)}},
        {b.Byte, {Value::Byte(255)}},
        {b.Char, {Value::Char(u'\xe9'), Value::Char(0xffff)}},
        {b.Boolean, {Value::Boolean(true), Value::Boolean(false)}},
        {b.Single, {Value::Single(-0.0f), Value::Single(std::nanf("7")), Value::Single(1.5f)}},
        {b.Double, {Value::Double(-0.0), Value::Double(std::nan("9")), Value::Double(1e300)}},
        {b.String, {Value::String("a"), Value()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.element->FullName());
        Value list = NewListOf(row.element);
        for (const Value& v : row.items) Call(list, "Add", {v});
        const PropertyInfo* item = list.GetType()->GetIndexers().at(0);
        Enumeration seen;
        ASSERT_TRUE(seen.Start(list));
        // Stops here on a wrong count, before the loop reads past the end.
        ASSERT_EQ(seen.Count(), row.items.size());
        for (size_t i = 0; i < row.items.size(); ++i) {
            Value at[] = {Value::Int32(static_cast<int32_t>(i))};
            ExpectIdentical(item->get(list, at), row.items[i]);
            ExpectIdentical(seen.At(i), row.items[i]);
            // Third reading of the same item, now from the native storage; ToArray below is a
            // fourth.
            ExpectIdentical(AsList(list)->items.Get(i), row.items[i]);
        }
        Value arr = Call(list, "ToArray");
        for (size_t i = 0; i < row.items.size(); ++i) ExpectIdentical(AsArray(arr)->items[i], row.items[i]);
    }
}

// A list of ints still takes whatever native code or a null stores; the items
// already there keep their values and types.
TEST(Collections, AListOfNumbersTakesOtherValuesAsTheyCome) {
    Value list = NewListOf(Builtins().Int32);
    Call(list, "Add", {Value::Int32(1)});
    Call(list, "Add", {Value::Int32(2)});
    // A null has no place among packed ints, so the list becomes 1, null, 2 and must change how it
    // stores them without disturbing the ints.
    Call(list, "Insert", {Value::Int32(1), Value()});
    // Goes straight to the storage, past the reflected Add, and so brings in a type the list does
    // not declare.
    AsList(list)->items.push_back(Value::Int64(7));
    // The reference stays in use after Clear below, so clearing must empty this object and not
    // replace it.
    ListItems& items = AsList(list)->items;
    ASSERT_EQ(items.size(), 4u);
    ExpectIdentical(items.Get(0), Value::Int32(1));
    ExpectIdentical(items.Get(1), Value());
    ExpectIdentical(items.Get(2), Value::Int32(2));
    ExpectIdentical(items.Get(3), Value::Int64(7));
    EXPECT_EQ(Call(list, "IndexOf", {Value::Int32(2)}).AsInt64(), 2);
    EXPECT_FALSE(Call(list, "Contains", {Value::Int32(7)}).AsBool());  // an Int64 is not an Int32
    Call(list, "Clear");
    Call(list, "Add", {Value::Int32(3)});
    ASSERT_EQ(items.size(), 1u);
    ExpectIdentical(items.Get(0), Value::Int32(3));
    items[0] = Value::Int32(4);  // written in place through the full values
    ExpectIdentical(items.Get(0), Value::Int32(4));
}

// A foreach shares the list's items; whatever changes the list during the
// loop, the loop goes on over the items of its start.
TEST(Collections, AnEnumerationSeesTheItemsOfItsStart) {
    const PropertyInfo* item = Closed("System.Collections.Generic.List`1", {Builtins().Int32})->GetIndexers().at(0);
    Value zero[] = {Value::Int32(0)};
    struct Change {
        const char* name;
        std::function<void(const Value&)> apply;
        std::vector<int64_t> after;
    };
    // The expected values are those after two applications: RemoveAt leaves only 3, Reverse
    // restores the start, and the second Remove finds no 2 to take out.
    const Change changes[] = {
        {"Add", [](const Value& l) { Call(l, "Add", {Value::Int32(4)}); }, {1, 2, 3, 4, 4}},
        {"indexer", [&](const Value& l) { item->set(l, zero, Value::Int32(9)); }, {9, 2, 3}},
        {"Insert", [](const Value& l) { Call(l, "Insert", {Value::Int32(0), Value::Int32(0)}); }, {0, 0, 1, 2, 3}},
        {"RemoveAt", [](const Value& l) { Call(l, "RemoveAt", {Value::Int32(0)}); }, {3}},
        {"Remove", [](const Value& l) { Call(l, "Remove", {Value::Int32(2)}); }, {1, 3}},
        {"Clear", [](const Value& l) { Call(l, "Clear"); }, {}},
        {"Reverse", [](const Value& l) { Call(l, "Reverse"); }, {1, 2, 3}},
        {"a null stored", [](const Value& l) { Call(l, "Add", {Value()}); }, {1, 2, 3, 0, 0}},
        {"native write", [](const Value& l) { AsList(l)->items[1] = Value::Int32(5); }, {1, 5, 3}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Value list = NewListOf(Builtins().Int32);
        for (int i = 1; i <= 3; ++i) Call(list, "Add", {Value::Int32(i)});
        // Two enumerations share the items, so the first change must not write into what either of
        // them still reads.
        Enumeration first, second;
        ASSERT_TRUE(first.Start(list));
        ASSERT_TRUE(second.Start(list));
        c.apply(list);
        c.apply(list);  // the second change finds the items unshared already
        // Started after both changes, this one has to show the new state while the earlier two
        // keep theirs.
        Enumeration later;
        ASSERT_TRUE(later.Start(list));
        for (const Enumeration* e : {&first, &second}) {
            ASSERT_EQ(e->Count(), 3u);
            for (size_t i = 0; i < 3; ++i) ExpectIdentical(e->At(i), Value::Int32(static_cast<int32_t>(i + 1)));
        }
        const ListItems& items = AsList(list)->items;
        ASSERT_EQ(later.Count(), items.size());
        for (size_t i = 0; i < items.size(); ++i) ExpectIdentical(later.At(i), items.Get(i));
        std::vector<int64_t> now;
        // A null is written down as 0, which is why the case that stores nulls expects two zeros
        // at the end.
        for (size_t i = 0; i < items.size(); ++i) now.push_back(items.Get(i).IsNull() ? 0 : items.Get(i).AsInt64());
        EXPECT_EQ(now, c.after);
    }
}

// Structures in a list are copied out by a foreach, one copy per element.
TEST(Collections, AnEnumerationCopiesStructureElements) {
    const Type* vec = TypeRegistry::Instance().FindType("Engine.Vector3");
    Value list = NewListOf(vec);
    Call(list, "Add", {Box(engine::Vector3(1, 2, 3))});
    Enumeration e;
    ASSERT_TRUE(e.Start(list));
    Value first = e.At(0);
    vec->GetField("x")->set(first, Value::Single(50));
    EXPECT_EQ(vec->GetField("x")->get(e.At(0)).AsSingle(), 1.0f);
    // Each At call makes a fresh copy, so even two reads of the same element are separate
    // instances.
    EXPECT_FALSE(e.At(0).SameInstance(e.At(0)));
    EXPECT_EQ(vec->GetField("x")->get(AsList(list)->items.Get(0)).AsSingle(), 1.0f);
}

// The index finds every key after it grew, after removals and a clear;
// missing keys (strides of the table's sizes among them) are not found.
TEST(Collections, ADictionaryIndexFindsExactlyItsKeys) {
    const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Int32, Builtins().Int32});
    Value dict = NewDictionary(dictType);
    DictionaryObject* d = AsDictionary(dict);
    // Keys are multiples of 13, from 0 to 38987, so values between them are known to be missing.
    // The second loop writes -i over the even i, and the entry count must stay at 3000.
    for (int32_t i = 0; i < 3000; ++i) d->Put(Value::Int32(i * 13), Value::Int32(i), false);
    for (int32_t i = 0; i < 3000; i += 2) d->Put(Value::Int32(i * 13), Value::Int32(-i), false);  // replaced, not added
    EXPECT_EQ(d->entries.size(), 3000u);
    EXPECT_EQ(d->index.size(), 3000u);
    for (int32_t i = 0; i < 3000; ++i) {
        FoundValue v = d->Find(Value::Int32(i * 13));
        // Checked before the dereference below; ASSERT ends the test on the first key that is
        // lost.
        ASSERT_TRUE(v) << i;
        EXPECT_EQ(v->AsInt64(), i % 2 == 0 ? -i : i);
        // One more than a multiple of 13 is never a multiple itself, so this key cannot exist.
        EXPECT_EQ(d->Find(Value::Int32(i * 13 + 1)), nullptr);
        EXPECT_EQ(d->Find(Value::Int64(i * 13)), nullptr);  // another type is another key
    }
    // Each size gives keys a fixed stride apart, none of them stored. The largest, 8419 * 39 *
    // 1000 + 1 = 328341001, still fits in an int32_t.
    for (int32_t size : {13, 29, 59, 127, 4201, 8419})
        for (int32_t k = 1; k < 40; ++k) EXPECT_EQ(d->Find(Value::Int32(size * k * 1000 + 1)), nullptr);
    EXPECT_TRUE(d->Remove(Value::Int32(13)));
    EXPECT_FALSE(d->Remove(Value::Int32(13)));
    EXPECT_EQ(d->Find(Value::Int32(13)), nullptr);
    // Key 26 belongs to i = 2, whose value was replaced by -2. It must still be found after the
    // entry before it has gone.
    EXPECT_EQ(d->Find(Value::Int32(26))->AsInt64(), -2);
    EXPECT_EQ(d->entries.Key(1).AsInt64(), 26);  // insertion order kept
    const PropertyInfo* item = dictType->GetIndexers().at(0);
    Value missing[] = {Value::Int32(13)};
    try {
        item->get(dict, missing);
        ADD_FAILURE() << "a removed key was found";
    } catch (const ReflectError& e) {
        EXPECT_STREQ(e.what(), "The given key '13' was not present in the dictionary.");
    }
    Call(dict, "Clear");
    // The index has to be emptied along with the entries, or old keys would lead to entries that
    // no longer exist.
    EXPECT_EQ(d->index.size(), 0u);
    EXPECT_EQ(d->Find(Value::Int32(0)), nullptr);
    d->Put(Value::Int32(5), Value::Int32(6), true);
    EXPECT_EQ(d->Find(Value::Int32(5))->AsInt64(), 6);
}

// A dictionary of ints keeps its entries packed until a value of another
// type arrives; every entry reads back the same before and after.
TEST(Collections, DictionaryEntriesComeBackExactlyAsStored) {
    const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Int32, Builtins().Double});
    Value dict = NewDictionary(dictType);
    DictionaryObject* d = AsDictionary(dict);
    const Value values[] = {Value::Double(-0.0), Value::Double(std::nan("3")), Value::Double(2.5)};
    for (int32_t i = 0; i < 3; ++i) d->Put(Value::Int32(i), values[i], false);
    // Checks the first three entries in three ways: key by position, value by position, and lookup
    // by key. n is the full count, so it can include an entry the loop does not visit.
    auto expectAll = [&](size_t n) {
        ASSERT_EQ(d->entries.size(), n);
        for (int32_t i = 0; i < 3; ++i) {
            ExpectIdentical(d->entries.Key(static_cast<size_t>(i)), Value::Int32(i));
            ExpectIdentical(d->entries.ValueAt(static_cast<size_t>(i)), values[i]);
            ExpectIdentical(*d->Find(Value::Int32(i)), values[i]);
        }
    };
    expectAll(3);
    EXPECT_FALSE(d->Find(Value::Int64(1)));  // another key type is another key
    d->Put(Value::Int32(3), Value(), false);  // a null value: full pairs from now on
    expectAll(4);
    ExpectIdentical(*d->Find(Value::Int32(3)), Value());
    d->entries.Pairs()[0].second = Value::Double(9);  // written in place through the full pairs
    // The lookup sees the direct write, so it must read from the entries themselves and not from a
    // separate copy of the value.
    ExpectIdentical(*d->Find(Value::Int32(0)), Value::Double(9));
    EXPECT_TRUE(d->Remove(Value::Int32(0)));
    // The remaining entries move up, so key 1 is now at position 0 and the index has to follow.
    ExpectIdentical(d->entries.Key(0), Value::Int32(1));
    EXPECT_EQ(d->Find(Value::Int32(0)), nullptr);
}
