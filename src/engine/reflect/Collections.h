#pragma once
// The script collections: arrays of any element type and rank, and the
// generic List`1, Dictionary`2 and KeyValuePair`2, closed at run time over
// any element types. Elements are Values already of the element type (the
// caller converts); structure elements are copied in and out, as value-type
// elements are.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/reflect/DictionaryEntries.h"
#include "engine/reflect/EntryIndex.h"
#include "engine/reflect/ListItems.h"
#include "engine/reflect/Value.h"

namespace engine::reflect {

class Type;
struct PropertyInfo;

// The most elements one array, list or dictionary may hold: scripts come from
// remote configuration and must not exhaust memory.
constexpr int64_t kMaxCollectionElements = int64_t{1} << 24;

struct ArrayObject {
    const Type* arrayType = nullptr;
    std::vector<int32_t> lengths;  // one per dimension
    std::vector<Value> items;      // row-major, last index fastest

    // Fails with "Index was outside the bounds of the array." (wrong count or range).
    size_t Offset(std::span<const int32_t> index) const;
    Value Get(std::span<const int32_t> index) const;
    void Set(std::span<const int32_t> index, const Value& v);
};

struct ListObject {
    explicit ListObject(const Type* element) : elementType(element), items(element) {}
    const Type* elementType = nullptr;
    ListItems items;

    // What the indexer reads and writes (structures copied); an index out of
    // range fails with the platform's message.
    Value Get(int32_t i) const;
    void Set(int32_t i, const Value& v);
};

// Equality of element values: same type and same contents for numbers, text
// and structures (registered fields), the same instance otherwise.
bool ValueEquals(const Value& a, const Value& b);
size_t ValueHash(const Value& v);

struct ValueHasher {
    size_t operator()(const Value& v) const { return ValueHash(v); }
};
struct ValueEqual {
    bool operator()(const Value& a, const Value& b) const { return ValueEquals(a, b); }
};

// A value found in a dictionary (a value of its own), or none: compares
// equal to nullptr when nothing was found.
class FoundValue {
public:
    FoundValue() = default;
    explicit FoundValue(Value v) : value_(std::move(v)), found_(true) {}
    explicit operator bool() const { return found_; }
    const Value& operator*() const { return value_; }
    const Value* operator->() const { return &value_; }
    bool operator==(std::nullptr_t) const { return !found_; }

private:
    Value value_;
    bool found_ = false;
};

struct DictionaryObject {
    DictionaryObject(const Type* key, const Type* value);
    const Type* keyType = nullptr;
    const Type* valueType = nullptr;
    DictionaryEntries entries;  // insertion order
    EntryIndex index;           // empty while keys are their positions (see FindByPosition)

    // The position of the entry of `key` in `entries`, or EntryIndex::npos.
    size_t EntryOf(const Value& key) const {
        size_t e;
        return FindByPosition(key, e) ? e : EntryOfIndexed(key);
    }
    FoundValue Find(const Value& key) const;
    // What the indexer reads: the value of `key` (a structure copied), or the
    // missing-key failure.
    Value Get(const Value& key) const;
    // Adds or replaces; `failIfPresent` gives the duplicate-key failure.
    void Put(const Value& key, const Value& value, bool failIfPresent);
    bool Remove(const Value& key);
    void Clear();

    // Put(key, value, false) in two halves, for a caller that counts its own
    // work between the checks and the change. PrepareStore finds the entry
    // or makes room for a new one, and is false (nothing observable done)
    // when the store could fail or charge work: a key that is not a number,
    // boolean or character, the entry limit, no memory. Store then cannot
    // fail, given a key and a value of exactly the key and value types.
    struct StorePlace {
        size_t entry = EntryIndex::npos;
        size_t hash = 0;
    };
    bool PrepareStore(const Value& key, StorePlace& at) {
        // A key by position: present, or the next one with room already there.
        if (FindByPosition(key, at.entry) &&
            (at.entry != EntryIndex::npos || (key.AsInt64() == static_cast<int64_t>(entries.size()) &&
                                              entries.size() < entries.capacity() &&
                                              static_cast<int64_t>(entries.size()) < kMaxCollectionElements)))
            return true;
        return PrepareStoreSlow(key, at);
    }
    void Store(const Value& key, const Value& value, const StorePlace& at) {
        if (at.entry != EntryIndex::npos) {
            entries.SetValue(at.entry, value);
            return;
        }
        entries.push_back(key, value);  // PrepareStore noted it
        if (!sequential_) index.Add(at.hash);
    }

private:
    // Room for one more entry, in the entries and the index (nothing else changes).
    void MakeRoom();
    size_t EntryOfIndexed(const Value& key) const;
    bool PrepareStoreSlow(const Value& key, StorePlace& at);
    // For an integer key type, while entry i holds the key i (keys added as
    // 0, 1, 2, ..., none removed): a key of that type is found by its
    // position, and the index is left empty until that stops. True when
    // the answer (in `e`) came that way.
    bool FindByPosition(const Value& key, size_t& e) const {
        if (!sequential_ || key.GetType() != keyType) return false;
        const int64_t k = key.AsInt64();
        e = k >= 0 && static_cast<uint64_t>(k) < entries.size() ? static_cast<size_t>(k) : EntryIndex::npos;
        return true;
    }
    // Before `key` is added as the next entry: the index of every entry is
    // built when positions stop answering (nothing changes when that fails).
    void NoteAdded(const Value& key) {
        if (sequential_ && (key.GetType() != keyType || key.AsInt64() != static_cast<int64_t>(entries.size()))) IndexAll();
    }
    void IndexAll();
    bool sequential_ = false;
};

// Which built-in indexer a property is: the interpreter does the work of a
// list's or a dictionary's own indexer directly (ListObject::Get, ...).
enum class ContainerIndexer : uint8_t { None, List, Dictionary };
ContainerIndexer ContainerIndexerOf(const PropertyInfo& p);

// How deep pairs may hold pairs (through object-typed keys or values).
// Copying, comparing and writing a pair recurse once per level, and each new
// pair copies the pairs inside it, so a script building a chain in a loop
// must fail long before it overflows the stack or spends quadratic time.
constexpr int kMaxPairNesting = 64;

struct KeyValuePairObject {
    Value key;
    Value value;
    int depth = 1;  // 1 + the depth of the deepest pair held as key or value
};

// A new array of `arrayType` with these lengths, default elements.
Value NewArray(const Type* arrayType, std::span<const int32_t> lengths);
// A new empty list of a closed List`1 type.
Value NewList(const Type* listType);
Value NewDictionary(const Type* dictionaryType);
// Fails with "Key-value pairs are nested too deeply." past kMaxPairNesting.
Value NewKeyValuePair(const Type* pairType, const Value& key, const Value& value);

// The collection behind a value, or nullptr when it is not one.
ArrayObject* AsArray(const Value& v);
ListObject* AsList(const Value& v);
DictionaryObject* AsDictionary(const Value& v);
KeyValuePairObject* AsKeyValuePair(const Value& v);

// The elements a foreach loop visits, taken at the start: array elements in
// storage order, list items, dictionary entries as KeyValuePair values, the
// characters of a text. False for a value that cannot be enumerated.
bool TryEnumerate(const Value& v, std::vector<Value>& out);

// What a foreach visits: the elements TryEnumerate gives, taken at the start
// and charged alike, but a list's items are shared instead of copied (a
// change to the list during the loop copies them then, see ListItems).
class Enumeration {
public:
    // False for a value that cannot be enumerated.
    bool Start(const Value& v);
    size_t Count() const { return list_ ? list_->size() : items_.size(); }
    // Element i (i < Count()); structures come as copies of their own.
    Value At(size_t i) const;

private:
    std::optional<ListItems> list_;
    std::vector<Value> items_;
};

}  // namespace engine::reflect
