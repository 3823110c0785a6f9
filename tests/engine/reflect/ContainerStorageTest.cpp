// The pieces the interpreter's direct container access relies on: telling a
// list's or a dictionary's own indexer from others, a dictionary store split
// around the caller's counting, and the reuse of big freed storage.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Collections.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/SpareBlocks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorkMeter.h"

using namespace engine::reflect;

namespace {

const Type* Closed(const char* def, std::vector<const Type*> args) {
    return TypeRegistry::Instance().FindType(def)->MakeGenericType(args);
}

TEST(ContainerStorage, TheBuiltInIndexersAreKnownAndNoOther) {
    const Type* list = Closed("System.Collections.Generic.List`1", {Builtins().Int32});
    const Type* dict = Closed("System.Collections.Generic.Dictionary`2", {Builtins().String, Builtins().Double});
    EXPECT_EQ(ContainerIndexerOf(*list->GetIndexers().at(0)), ContainerIndexer::List);
    EXPECT_EQ(ContainerIndexerOf(*dict->GetIndexers().at(0)), ContainerIndexer::Dictionary);
    PropertyInfo other;
    other.get = [](const Value&, Args) { return Value(); };
    EXPECT_EQ(ContainerIndexerOf(other), ContainerIndexer::None);
    EXPECT_EQ(ContainerIndexerOf(PropertyInfo()), ContainerIndexer::None);
    EXPECT_EQ(ContainerIndexerOf(*list->GetProperty("Count")), ContainerIndexer::None);
}

// PrepareStore then Store leaves what Put leaves, over growth, replacements
// and packed or spilled entries; it declines keys that would charge work.
TEST(ContainerStorage, APreparedStoreIsAPut) {
    const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Int32, Builtins().Int32});
    Value a = NewDictionary(dictType), b = NewDictionary(dictType);
    DictionaryObject& da = *AsDictionary(a);
    DictionaryObject& db = *AsDictionary(b);
    auto both = [&](int32_t k, int32_t v) {
        da.Put(Value::Int32(k), Value::Int32(v), false);
        DictionaryObject::StorePlace at;
        ASSERT_TRUE(db.PrepareStore(Value::Int32(k), at));
        db.Store(Value::Int32(k), Value::Int32(v), at);
    };
    for (int32_t i = 0; i < 3000; ++i) both(i * 7919 % 4001, i);
    for (int32_t i = 0; i < 3000; i += 3) both(i, -i);
    da.Put(Value::Int32(-1), Value(), false);  // a null value spills the entries of both
    db.Put(Value::Int32(-1), Value(), false);
    for (int32_t i = 0; i < 500; ++i) both(5000 + i, i);
    ASSERT_EQ(da.entries.size(), db.entries.size());
    for (size_t e = 0; e < da.entries.size(); ++e) {
        EXPECT_EQ(da.entries.Key(e).AsInt64(), db.entries.Key(e).AsInt64());
        EXPECT_EQ(da.entries.ValueAt(e).GetType(), db.entries.ValueAt(e).GetType());
        EXPECT_EQ(da.entries.ValueAt(e).AsInt64(), db.entries.ValueAt(e).AsInt64());
    }
    for (int32_t k = -2; k < 6000; ++k) EXPECT_EQ(da.EntryOf(Value::Int32(k)), db.EntryOf(Value::Int32(k))) << k;

    const Type* textKeys = Closed("System.Collections.Generic.Dictionary`2", {Builtins().String, Builtins().Int32});
    Value t = NewDictionary(textKeys);
    DictionaryObject::StorePlace at;
    EXPECT_FALSE(AsDictionary(t)->PrepareStore(Value::String("key"), at));
    EXPECT_FALSE(AsDictionary(t)->PrepareStore(Value(), at));
    EXPECT_EQ(AsDictionary(t)->entries.size(), 0u);
}

// Keys added as 0, 1, 2, ... are found by position until another key, a
// removal or a clear; every lookup answers as a map would, whatever the order.
TEST(ContainerStorage, KeysThatAreTheirPositionsAreFoundAlike) {
    struct Step {
        enum { Put, Remove, Clear } what;
        int64_t key;
    };
    const std::vector<std::vector<Step>> scripts = {
        {{Step::Put, 0}, {Step::Put, 1}, {Step::Put, 2}, {Step::Put, 1}, {Step::Put, 3}},
        {{Step::Put, 0}, {Step::Put, 1}, {Step::Put, 5}, {Step::Put, 2}, {Step::Put, 3}},
        {{Step::Put, 1}, {Step::Put, 0}, {Step::Put, 2}},
        {{Step::Put, -1}, {Step::Put, 0}},
        {{Step::Put, 0}, {Step::Put, 1}, {Step::Put, 2}, {Step::Remove, 2}, {Step::Put, 2}, {Step::Put, 3}},
        {{Step::Put, 0}, {Step::Put, 1}, {Step::Remove, 0}, {Step::Put, 0}, {Step::Put, 2}},
        {{Step::Put, 0}, {Step::Put, 7}, {Step::Clear, 0}, {Step::Put, 0}, {Step::Put, 1}, {Step::Put, 2}},
    };
    for (const Type* keyType : {Builtins().Int32, Builtins().Int64}) {
        const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {keyType, Builtins().Int32});
        auto key = [&](int64_t k) { return keyType == Builtins().Int32 ? Value::Int32(static_cast<int32_t>(k)) : Value::Int64(k); };
        for (size_t n = 0; n < scripts.size(); ++n) {
            SCOPED_TRACE(n);
            Value dict = NewDictionary(dictType);
            DictionaryObject& d = *AsDictionary(dict);
            std::map<int64_t, int32_t> expected;
            int32_t next = 100;
            auto check = [&] {
                ASSERT_EQ(d.entries.size(), expected.size());
                for (int64_t k = -3; k < 12; ++k) {
                    FoundValue v = d.Find(key(k));
                    auto it = expected.find(k);
                    ASSERT_EQ(static_cast<bool>(v), it != expected.end()) << k;
                    if (v) EXPECT_EQ(v->AsInt64(), it->second) << k;
                    // Another integer type is another key.
                    const Value other = keyType == Builtins().Int32 ? Value::Int64(k) : Value::Int32(static_cast<int32_t>(k));
                    EXPECT_EQ(d.Find(other), nullptr) << k;
                }
            };
            for (const Step& s : scripts[n]) {
                if (s.what == Step::Put) {
                    // By turns through Put and through a prepared store.
                    if (next % 2) {
                        d.Put(key(s.key), Value::Int32(next), false);
                    } else {
                        DictionaryObject::StorePlace at;
                        ASSERT_TRUE(d.PrepareStore(key(s.key), at));
                        d.Store(key(s.key), Value::Int32(next), at);
                    }
                    expected[s.key] = next++;
                } else if (s.what == Step::Remove) {
                    EXPECT_TRUE(d.Remove(key(s.key)));
                    expected.erase(s.key);
                } else {
                    d.Clear();
                    expected.clear();
                }
                check();
            }
            // A duplicate still fails as a duplicate, found by position or by the index.
            if (!expected.empty()) {
                EXPECT_THROW(d.Put(key(expected.begin()->first), Value::Int32(0), true), ReflectError);
            }
        }
    }
}

int64_t g_charged = 0;
void CountCharge(int64_t units) { g_charged += units; }

// Looking up a text in a dictionary of integer keys found by position charges its hash, as before.
TEST(ContainerStorage, PositionLookupsChargeWhatTheIndexCharged) {
    const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Int32, Builtins().Int32});
    Value dict = NewDictionary(dictType);
    DictionaryObject& d = *AsDictionary(dict);
    SetWorkMeter(CountCharge);
    g_charged = 0;
    EXPECT_EQ(d.Find(Value::String("abcd")), nullptr);
    EXPECT_EQ(g_charged, 0);  // an empty dictionary looks nothing up
    for (int32_t i = 0; i < 3; ++i) d.Put(Value::Int32(i), Value::Int32(i), false);
    EXPECT_EQ(g_charged, 0);
    EXPECT_EQ(d.Find(Value::String("abcd")), nullptr);
    EXPECT_EQ(g_charged, 4);
    EXPECT_NE(d.Find(Value::Int32(2)), nullptr);
    EXPECT_EQ(g_charged, 4);
    SetWorkMeter(nullptr);
}

TEST(ContainerStorage, BigFreedBlocksAreReusedWithinBounds) {
    ReleaseSpareBlocks();
    EXPECT_EQ(SpareBytes(), 0u);
    // Small blocks are ordinary allocations, never kept.
    void* small = AllocateBlock(kMinSpareBlock - 1);
    FreeBlock(small, kMinSpareBlock - 1);
    EXPECT_EQ(SpareBytes(), 0u);
    // A big block comes back for a request it fits without wasting more than as much again.
    void* big = AllocateBlock(kMinSpareBlock * 4);
    std::memset(big, 1, kMinSpareBlock * 4);
    FreeBlock(big, kMinSpareBlock * 4);
    EXPECT_EQ(SpareBytes(), kMinSpareBlock * 4);
    void* again = AllocateBlock(kMinSpareBlock * 3);
    EXPECT_EQ(again, big);
    EXPECT_EQ(SpareBytes(), 0u);
    void* other = AllocateBlock(kMinSpareBlock);  // too small for a 4x block: a new one
    FreeBlock(again, kMinSpareBlock * 3);         // freed with the size asked for: the real size is kept
    EXPECT_EQ(SpareBytes(), kMinSpareBlock * 4);
    void* fresh = AllocateBlock(kMinSpareBlock);
    EXPECT_NE(fresh, big);
    FreeBlock(fresh, kMinSpareBlock);
    FreeBlock(other, kMinSpareBlock);
    // The bounds hold, the latest freed kept.
    std::vector<void*> many;
    for (size_t i = 0; i < kMaxSpareBlocks + 4; ++i) many.push_back(AllocateBlock(kMinSpareBlock * (8 + i)));
    for (size_t i = 0; i < many.size(); ++i) FreeBlock(many[i], kMinSpareBlock * (8 + i));
    EXPECT_LE(SpareBytes(), kMaxSpareBytes);
    EXPECT_EQ(AllocateBlock(kMinSpareBlock * (8 + kMaxSpareBlocks + 3)), many.back());
    FreeBlock(many.back(), kMinSpareBlock * (8 + kMaxSpareBlocks + 3));
    void* huge = AllocateBlock(kMaxSpareBytes + 1);  // bigger than all that is kept: freed at once
    FreeBlock(huge, kMaxSpareBytes + 1);
    EXPECT_LE(SpareBytes(), kMaxSpareBytes);
    ReleaseSpareBlocks();
    EXPECT_EQ(SpareBytes(), 0u);
}

// A dictionary filled again after a big one was dropped finds what it stored.
TEST(ContainerStorage, CollectionsOnReusedStorageStartEmpty) {
    const Type* dictType = Closed("System.Collections.Generic.Dictionary`2", {Builtins().Int32, Builtins().Int64});
    const Type* listType = Closed("System.Collections.Generic.List`1", {Builtins().Int64});
    for (int round = 0; round < 3; ++round) {
        Value d = NewDictionary(dictType);
        Value l = NewList(listType);
        for (int32_t i = 0; i < 40000; ++i) {
            AsDictionary(d)->Put(Value::Int32(i), Value::Int64(int64_t{i} * round), false);
            AsList(l)->items.push_back(Value::Int64(i + round));
        }
        ASSERT_EQ(AsDictionary(d)->entries.size(), 40000u);
        for (int32_t i = 0; i < 40000; i += 997) {
            EXPECT_EQ(AsDictionary(d)->Get(Value::Int32(i)).AsInt64(), int64_t{i} * round);
            EXPECT_EQ(AsList(l)->Get(i).AsInt64(), i + round);
        }
        EXPECT_EQ(AsDictionary(d)->EntryOf(Value::Int32(40000)), EntryIndex::npos);
    }
    EXPECT_GT(SpareBytes(), 0u);
}

}  // namespace
