/*
 * Supplies the run-time collection types of the reflection layer: it registers the generic
 * definitions, fills in their members, and carries out the storage, lookup, comparison, hashing
 * and enumeration behind them. The Fill functions describe the members of one closed type as
 * lambdas, which reach their object through Payload or Checked and then work on its items or
 * entries. Structures pass through CopyIn on the way in and out, and loops over elements charge
 * the work meter before they start. Dictionaries rest on ValueHash and ValueEquals agreeing, and
 * on entries, index and the sequential_ flag changing together. InstallCollectionTypes must have
 * run before the As functions can recognise a list, dictionary or pair.
 */
#include "engine/reflect/Collections.h"

#include <algorithm>

#include "engine/reflect/Convert.h"
#include "engine/reflect/Install.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorkMeter.h"

namespace engine::reflect {

namespace {

[[noreturn]] void ArrayBounds() { throw ReflectError(ErrorKind::IndexOutOfRange, "Index was outside the bounds of the array."); }
[[noreturn]] void ListBounds() {
    throw ReflectError(ErrorKind::IndexOutOfRange,
                       "Index was out of range. Must be non-negative and less than the size of the collection.");
}
[[noreturn]] void TooLarge() { throw ReflectError(ErrorKind::Overflow, "Array dimensions exceeded supported range."); }

bool IsStructure(const Value& v) {
    const Type* t = v.GetType();
    return t && t->Kind() == TypeKind::Struct;
}

// Value-type elements are copied when they enter or leave a collection.
Value CopyIn(const Value& v) {
    const Type* t = v.GetType();
    return t && t->Kind() == TypeKind::Struct ? t->CopyValue(v) : v;
}

ParamInfo P(const char* name, const Type* t) { return ParamInfo{name, TypeRef(t), false, Value()}; }

// A null `ret` leaves the return type empty, which is how the members that return nothing are
// described; their lambdas return an empty Value.
MethodInfo M(std::string name, const Type* ret, std::vector<ParamInfo> params, std::function<Value(const Value&, Args)> fn) {
    MethodInfo m;
    m.name = std::move(name);
    m.returnType = ret ? TypeRef(ret) : TypeRef();
    m.params = std::move(params);
    m.invoke = std::move(fn);
    return m;
}

// Builds a read-only property without index parameters; the Item properties add `indexParams` and
// `set` to the result before registering it.
PropertyInfo Prop(std::string name, const Type* t, std::function<Value(const Value&, Args)> get) {
    PropertyInfo p;
    p.name = std::move(name);
    p.propertyType = TypeRef(t);
    p.get = std::move(get);
    return p;
}

// Has no general definition: only the specialisations below exist, and they must stand before the
// first lambda that uses them. Each passes a pointer that is nullptr on a type mismatch, so
// Checked can tell a null instance from one of the wrong type.
template <class T>
T* Payload(const Value& v);

// The collection behind an instance; a call on anything else fails instead of misreading memory.
template <class T>
T* Checked(const Value& v, T* p) {
    if (v.IsNull()) throw ReflectError(ErrorKind::NullReference, "Object reference not set to an instance of an object.");
    if (!p) throw ReflectError(ErrorKind::Argument, "Object does not match target type.");
    return p;
}
template <>
ListObject* Payload<ListObject>(const Value& v) { return Checked(v, AsList(v)); }
template <>
DictionaryObject* Payload<DictionaryObject>(const Value& v) { return Checked(v, AsDictionary(v)); }
template <>
ArrayObject* Payload<ArrayObject>(const Value& v) { return Checked(v, AsArray(v)); }

int32_t IndexArg(const Value& v) { return static_cast<int32_t>(v.AsInt64()); }

// A member that walks, moves or copies `n` elements charges them first.
void Walk(size_t n) { ChargeWork(static_cast<int64_t>(n) * kUnitsPerElement); }

// Called with the count before one element is added, hence `>=`: at 16777215 elements one more is
// allowed, at 16777216 it fails. Callers check before they change anything, so a refused add
// leaves the collection as it was.
void CheckCount(size_t n) {
    if (static_cast<int64_t>(n) >= kMaxCollectionElements) TooLarge();
}

std::string KeyText(const Value& key) { return Convert::ToText(key); }

// The indexers of lists and dictionaries, plain functions so that
// ContainerIndexerOf can tell them from any other indexer.
Value ListItemGet(const Value& self, Args idx) { return Payload<ListObject>(self)->Get(IndexArg(idx[0])); }
void ListItemSet(const Value& self, Args idx, const Value& v) { Payload<ListObject>(self)->Set(IndexArg(idx[0]), v); }
Value DictionaryItemGet(const Value& self, Args idx) { return Payload<DictionaryObject>(self)->Get(idx[0]); }
// Passes false for `failIfPresent`, so assigning through the indexer replaces an existing value,
// where the Add method fails on a duplicate key.
void DictionaryItemSet(const Value& self, Args idx, const Value& v) { Payload<DictionaryObject>(self)->Put(idx[0], v, false); }

// Runs for one closed list type, with T in args[0]. The lambdas capture Type pointers taken here,
// so nothing is looked up by name when a member is called.
void FillList(TypeBuilder& b, TypeList args) {
    const BuiltinTypes& bt = Builtins();
    const Type* list = b.Get();
    const Type* T = args[0];
    // The cast returns the pointer unchanged: the interface view of a list is the same object.
    b.AddInterface(TypeRegistry::Instance().FindType("System.Collections.IList"), [](void* p) { return p; });
    b.SetToText([list](const Value&) { return list->FullName(); });
    ConstructorInfo c0;
    c0.params = {};
    c0.invoke = [list](Args) { return NewList(list); };
    b.AddConstructor(std::move(c0));
    ConstructorInfo c1;
    c1.params = {P("capacity", bt.Int32)};
    // The capacity is only tested for being negative. Nothing is reserved for it, so a huge value
    // costs no memory here.
    c1.invoke = [list](Args a) {
        if (a[0].AsInt64() < 0) ListBounds();
        return NewList(list);
    };
    b.AddConstructor(std::move(c1));
    b.AddProperty(Prop("Count", bt.Int32, [](const Value& self, Args) {
        return Value::Int32(static_cast<int32_t>(Payload<ListObject>(self)->items.size()));
    }));
    PropertyInfo item = Prop("Item", T, ListItemGet);
    item.indexParams = {P("index", bt.Int32)};
    item.set = ListItemSet;
    b.AddProperty(std::move(item));
    b.AddMethod(M("Add", nullptr, {P("item", T)}, [](const Value& self, Args a) {
        auto* l = Payload<ListObject>(self);
        CheckCount(l->items.size());
        if (IsStructure(a[0])) l->items.push_back(CopyIn(a[0]));
        else l->items.push_back(a[0]);
        return Value();
    }));
    b.AddMethod(M("Insert", nullptr, {P("index", bt.Int32), P("item", T)}, [](const Value& self, Args a) {
        auto* l = Payload<ListObject>(self);
        int32_t i = IndexArg(a[0]);
        // An index equal to the size is valid and appends: with 3 items, 0 to 3 are accepted.
        // RemoveAt uses `>=` instead, as it needs an existing item.
        if (i < 0 || static_cast<size_t>(i) > l->items.size()) ListBounds();
        CheckCount(l->items.size());
        // Only the items from i onwards have to move: inserting at 7 into 10 items charges for 3,
        // appending charges for none.
        Walk(l->items.size() - static_cast<size_t>(i));
        l->items.insert(static_cast<size_t>(i), CopyIn(a[1]));
        return Value();
    }));
    b.AddMethod(M("Remove", bt.Boolean, {P("item", T)}, [](const Value& self, Args a) {
        auto* l = Payload<ListObject>(self);
        // One charge for the whole list covers both the search and the closing of the gap: a match
        // at index 4 of 10 takes 5 comparisons and then moves 5 items. Only the first equal item
        // goes; later duplicates stay.
        Walk(l->items.size());
        for (size_t i = 0; i < l->items.size(); ++i) {
            if (ValueEquals(l->items.Get(i), a[0])) {
                l->items.erase(i);
                return Value::Boolean(true);
            }
        }
        return Value::Boolean(false);
    }));
    b.AddMethod(M("RemoveAt", nullptr, {P("index", bt.Int32)}, [](const Value& self, Args a) {
        auto* l = Payload<ListObject>(self);
        int32_t i = IndexArg(a[0]);
        if (i < 0 || static_cast<size_t>(i) >= l->items.size()) ListBounds();
        Walk(l->items.size() - static_cast<size_t>(i));
        l->items.erase(static_cast<size_t>(i));
        return Value();
    }));
    b.AddMethod(M("Clear", nullptr, {}, [](const Value& self, Args) {
        Payload<ListObject>(self)->items.clear();
        return Value();
    }));
    b.AddMethod(M("Contains", bt.Boolean, {P("item", T)}, [](const Value& self, Args a) {
        const ListItems& items = Payload<ListObject>(self)->items;
        Walk(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            if (ValueEquals(items.Get(i), a[0])) return Value::Boolean(true);
        return Value::Boolean(false);
    }));
    b.AddMethod(M("IndexOf", bt.Int32, {P("item", T)}, [](const Value& self, Args a) {
        auto* l = Payload<ListObject>(self);
        // Charged for the full length even when the match comes early. Text items add their own
        // charge inside ValueEquals.
        Walk(l->items.size());
        for (size_t i = 0; i < l->items.size(); ++i)
            if (ValueEquals(l->items.Get(i), a[0])) return Value::Int32(static_cast<int32_t>(i));
        return Value::Int32(-1);
    }));
    b.AddMethod(M("Reverse", nullptr, {}, [](const Value& self, Args) {
        auto& items = Payload<ListObject>(self)->items;
        Walk(items.size());
        items.reverse();
        return Value();
    }));
    const Type* arrayType = TypeRegistry::Instance().MakeArrayType(T, 1);
    b.AddMethod(M("ToArray", arrayType, {}, [arrayType](const Value& self, Args) {
        auto* l = Payload<ListObject>(self);
        int32_t n = static_cast<int32_t>(l->items.size());
        // NewArray charges for the elements it creates, so there is no separate Walk. The rank-one
        // array takes its single length from a span over the local `n`.
        Value arr = NewArray(arrayType, std::span<const int32_t>(&n, 1));
        auto* a = AsArray(arr);
        for (size_t i = 0; i < l->items.size(); ++i) a->items[i] = CopyIn(l->items.Get(i));
        return arr;
    }));
}

// Closing a dictionary type also closes the list types of its keys and of its values, since Keys
// and Values return real lists. Builtins().ListDef must therefore be set by then.
void FillDictionary(TypeBuilder& b, TypeList args) {
    const BuiltinTypes& bt = Builtins();
    const Type* dict = b.Get();
    const Type* K = args[0];
    const Type* V = args[1];
    TypeRegistry& reg = TypeRegistry::Instance();
    const Type* keysList = reg.MakeGenericType(bt.ListDef, std::vector<const Type*>{K});
    const Type* valuesList = reg.MakeGenericType(bt.ListDef, std::vector<const Type*>{V});
    b.SetToText([dict](const Value&) { return dict->FullName(); });
    ConstructorInfo c0;
    c0.invoke = [dict](Args) { return NewDictionary(dict); };
    b.AddConstructor(std::move(c0));
    b.AddProperty(Prop("Count", bt.Int32, [](const Value& self, Args) {
        return Value::Int32(static_cast<int32_t>(Payload<DictionaryObject>(self)->entries.size()));
    }));
    PropertyInfo item = Prop("Item", V, DictionaryItemGet);
    item.indexParams = {P("key", K)};
    item.set = DictionaryItemSet;
    b.AddProperty(std::move(item));
    // Builds a new list at each read, in entry order. It is a snapshot: later changes to the
    // dictionary do not show in it, and changing it leaves the dictionary alone.
    b.AddProperty(Prop("Keys", keysList, [keysList](const Value& self, Args) {
        Value out = NewList(keysList);
        Walk(Payload<DictionaryObject>(self)->entries.size());
        const DictionaryEntries& entries = Payload<DictionaryObject>(self)->entries;
        for (size_t i = 0; i < entries.size(); ++i) AsList(out)->items.push_back(CopyIn(entries.Key(i)));
        return out;
    }));
    b.AddProperty(Prop("Values", valuesList, [valuesList](const Value& self, Args) {
        Value out = NewList(valuesList);
        Walk(Payload<DictionaryObject>(self)->entries.size());
        const DictionaryEntries& entries = Payload<DictionaryObject>(self)->entries;
        for (size_t i = 0; i < entries.size(); ++i) AsList(out)->items.push_back(CopyIn(entries.ValueAt(i)));
        return out;
    }));
    b.AddMethod(M("Add", nullptr, {P("key", K), P("value", V)}, [](const Value& self, Args a) {
        Payload<DictionaryObject>(self)->Put(a[0], a[1], true);
        return Value();
    }));
    b.AddMethod(M("ContainsKey", bt.Boolean, {P("key", K)}, [](const Value& self, Args a) {
        if (a[0].IsNull()) throw ReflectError(ErrorKind::Argument, "Value cannot be null. (Parameter 'key')");
        // EntryOf only gives a position, so no value is copied for a membership test.
        return Value::Boolean(Payload<DictionaryObject>(self)->EntryOf(a[0]) != EntryIndex::npos);
    }));
    b.AddMethod(M("ContainsValue", bt.Boolean, {P("value", V)}, [](const Value& self, Args a) {
        Walk(Payload<DictionaryObject>(self)->entries.size());
        const DictionaryEntries& entries = Payload<DictionaryObject>(self)->entries;
        for (size_t i = 0; i < entries.size(); ++i)
            if (ValueEquals(entries.ValueAt(i), a[0])) return Value::Boolean(true);
        return Value::Boolean(false);
    }));
    b.AddMethod(M("Remove", bt.Boolean, {P("key", K)}, [](const Value& self, Args a) {
        return Value::Boolean(Payload<DictionaryObject>(self)->Remove(a[0]));
    }));
    b.AddMethod(M("Clear", nullptr, {}, [](const Value& self, Args) {
        Payload<DictionaryObject>(self)->Clear();
        return Value();
    }));
}

void FillKeyValuePair(TypeBuilder& b, TypeList args) {
    const Type* pair = b.Get();
    const Type* K = args[0];
    const Type* V = args[1];
    b.SetCreateDefault([pair, K, V] { return NewKeyValuePair(pair, K->CreateDefault(), V->CreateDefault()); });
    // Copying goes through NewKeyValuePair, which runs CopyIn on the key and value again, so
    // structures nested inside the pair are copied as well and the depth is worked out anew. The
    // second function overwrites an existing pair in place, taking its depth along with its
    // contents.
    b.SetCopy([pair](const Value& v) {
                  auto* kv = AsKeyValuePair(v);
                  return NewKeyValuePair(pair, kv->key, kv->value);
              },
              [](const Value& src, const Value& dest) { *AsKeyValuePair(dest) = *AsKeyValuePair(src); });
    b.SetToText([](const Value& v) {
        auto* kv = AsKeyValuePair(v);
        return "[" + Convert::ToText(kv->key) + ", " + Convert::ToText(kv->value) + "]";
    });
    ConstructorInfo c;
    c.params = {P("key", K), P("value", V)};
    c.invoke = [pair](Args a) { return NewKeyValuePair(pair, a[0], a[1]); };
    b.AddConstructor(std::move(c));
    // Uses Checked directly, as pairs have no Payload specialisation. The copy keeps a caller from
    // altering a structure held inside the pair.
    b.AddProperty(Prop("Key", K, [](const Value& self, Args) { return CopyIn(Checked(self, AsKeyValuePair(self))->key); }));
    b.AddProperty(Prop("Value", V, [](const Value& self, Args) { return CopyIn(Checked(self, AsKeyValuePair(self))->value); }));
}

}  // namespace

size_t ArrayObject::Offset(std::span<const int32_t> index) const {
    if (index.size() != lengths.size()) ArrayBounds();
    // Horner's scheme over the dimensions, with the last index fastest. For lengths {3, 4} and
    // index {2, 1}: 0 * 3 + 2 = 2, then 2 * 4 + 1 = 9. Each index is checked on its own, because
    // {0, 5} would otherwise give 5 and silently land on the element {1, 1}.
    size_t off = 0;
    for (size_t d = 0; d < lengths.size(); ++d) {
        if (index[d] < 0 || index[d] >= lengths[d]) ArrayBounds();
        off = off * static_cast<size_t>(lengths[d]) + static_cast<size_t>(index[d]);
    }
    return off;
}

Value ArrayObject::Get(std::span<const int32_t> index) const { return CopyIn(items[Offset(index)]); }

void ArrayObject::Set(std::span<const int32_t> index, const Value& v) { items[Offset(index)] = CopyIn(v); }

Value ListObject::Get(int32_t i) const {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) ListBounds();
    return CopyIn(items.Get(static_cast<size_t>(i)));
}

void ListObject::Set(int32_t i, const Value& v) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) ListBounds();
    items.Set(static_cast<size_t>(i), CopyIn(v));
}

ContainerIndexer ContainerIndexerOf(const PropertyInfo& p) {
    using Getter = Value (*)(const Value&, Args);
    // `target` gives a pointer only when the std::function holds a plain function pointer of
    // exactly this signature. Wrapping ListItemGet or DictionaryItemGet in a lambda at
    // registration would make this return None.
    const Getter* get = p.get.target<Getter>();
    if (!get) return ContainerIndexer::None;
    if (*get == ListItemGet) return ContainerIndexer::List;
    if (*get == DictionaryItemGet) return ContainerIndexer::Dictionary;
    return ContainerIndexer::None;
}

namespace {
// ValueHash, without a call for the common integer keys.
[[gnu::always_inline]] inline size_t KeyHash(const Value& key) {
    const Type* t = key.GetType();
    const auto& hot = detail::gHotTypes;
    // Must give the same number as ValueHash for these types, since Remove rebuilds the index with
    // ValueHash while lookups come through here. Change one and the other has to follow.
    if (t && (t == hot.Int32 || t == hot.Int64)) return std::hash<const void*>()(t) ^ std::hash<int64_t>()(key.AsInt64());
    return ValueHash(key);
}

// The entry of `key` (hash `h`) in `d`, or EntryIndex::npos.
size_t EntryWithHash(const DictionaryObject& d, const Value& key, size_t h) {
    // The index only narrows the search by hash; KeyEquals settles whether an entry really holds
    // the key, so two keys with one hash stay apart.
    return d.index.Find(h, [&](size_t e) { return d.entries.KeyEquals(e, key); });
}
}  // namespace

DictionaryObject::DictionaryObject(const Type* key, const Type* value) : keyType(key), valueType(value), entries(key, value) {
    // An empty dictionary with an integer key type starts in position mode: with no entries, the
    // rule that entry i holds key i is met trivially. Other key types use the index from the first
    // entry.
    sequential_ = key && (key == Builtins().Int32 || key == Builtins().Int64);
}

size_t DictionaryObject::EntryOfIndexed(const Value& key) const {
    // An empty dictionary looks nothing up (and charges no hash).
    return entries.size() == 0 ? EntryIndex::npos : EntryWithHash(*this, key, KeyHash(key));
}

Value DictionaryObject::Get(const Value& key) const {
    const size_t e = EntryOf(key);
    if (e == EntryIndex::npos)
        throw ReflectError(ErrorKind::KeyNotFound, "The given key '" + KeyText(key) + "' was not present in the dictionary.");
    Value v = entries.ValueAt(e);
    if (IsStructure(v)) v = CopyIn(v);
    return v;
}

// The lookup for callers that expect misses: an absent key gives an empty FoundValue instead of a
// failure. Unlike Get, it does not run CopyIn on a structure.
FoundValue DictionaryObject::Find(const Value& key) const {
    const size_t e = EntryOf(key);
    return e == EntryIndex::npos ? FoundValue() : FoundValue(entries.ValueAt(e));
}

void DictionaryObject::Put(const Value& key, const Value& value, bool failIfPresent) {
    if (key.IsNull()) throw ReflectError(ErrorKind::Argument, "Value cannot be null. (Parameter 'key')");
    size_t h;
    size_t e = EntryIndex::npos;
    if (entries.size() == 0) {
        WorkMeterPause notLookedUp;  // nothing to look up in: only the index needs the hash
        h = ValueHash(key);
    } else {
        h = KeyHash(key);
        // A true result is final even when `e` is npos: the key is then known to be absent. The
        // index must not be asked in that case, because it is empty in position mode.
        if (!FindByPosition(key, e)) e = EntryWithHash(*this, key, h);
    }
    if (e != EntryIndex::npos) {
        // Checked before anything changes, so a failed Add keeps the old value.
        if (failIfPresent)
            throw ReflectError(ErrorKind::Argument, "An item with the same key has already been added. Key: " + KeyText(key));
        // Only the value changes; the stored key and its place in the insertion order stay.
        entries.SetValue(e, IsStructure(value) ? CopyIn(value) : value);
        return;
    }
    CheckCount(entries.size());
    // NoteAdded must come before MakeRoom, because it may end position mode and MakeRoom reserves
    // index space only outside it. With keys 0, 1, 2 present, adding 3 keeps the mode; adding 7
    // first indexes the three old entries, then makes room in both containers, and index.Add below
    // records the new one.
    NoteAdded(key);
    MakeRoom();
    // The copies are made before the entry is appended, so a copy that fails leaves the entries
    // and the index still matching.
    if (IsStructure(key) || IsStructure(value)) entries.push_back(CopyIn(key), CopyIn(value));
    else entries.push_back(key, value);
    if (!sequential_) index.Add(h);  // room made: cannot fail
}

void DictionaryObject::IndexAll() {
    WorkMeterPause bookkeeping;  // integer keys: nothing to charge in any case
    // Built in a local and moved in only when complete. If an addition throws, the dictionary
    // keeps its empty index and its flag, and so goes on answering by position.
    EntryIndex all;
    for (size_t i = 0; i < entries.size(); ++i) all.Add(KeyHash(entries.Key(i)));
    index = std::move(all);
    sequential_ = false;
}

void DictionaryObject::MakeRoom() {
    // Doubled: freed storage is kept for reuse (SpareBlocks), so the heap is
    // not given back and faulted in again on every fill.
    if (entries.size() == entries.capacity()) entries.reserve(entries.size() < 16 ? 16 : 2 * entries.size());
    if (!sequential_) index.MakeRoom();
}

namespace {
// Keys hashed and compared without charging work.
bool ChargesNothing(const Value& key) {
    const Type* t = key.GetType();
    return t && t->IsPrimitive() && t->Code() >= TypeCode::Boolean && t->Code() <= TypeCode::Double;
}
}  // namespace

// On success with `entry` at npos, room is ready and Store only appends. The dictionary must not
// change between the two calls, since `at` holds a position and relies on the room made here.
bool DictionaryObject::PrepareStoreSlow(const Value& key, StorePlace& at) {
    // Turned down before the key is hashed, because hashing could already charge work.
    if (!ChargesNothing(key)) return false;
    at.hash = KeyHash(key);
    if (!FindByPosition(key, at.entry)) at.entry = entries.size() == 0 ? EntryIndex::npos : EntryWithHash(*this, key, at.hash);
    if (at.entry != EntryIndex::npos) return true;
    // Tested only for a new key: replacing a value in a full dictionary is still possible.
    if (static_cast<int64_t>(entries.size()) >= kMaxCollectionElements) return false;
    try {
        // Same order as in Put. If NoteAdded succeeds and MakeRoom then throws, the index just
        // built stays in use; it finds the same entries that positions did.
        NoteAdded(key);
        MakeRoom();
    } catch (...) {
        return false;  // no memory: the ordinary store fails as it does
    }
    return true;
}

bool DictionaryObject::Remove(const Value& key) {
    if (key.IsNull()) throw ReflectError(ErrorKind::Argument, "Value cannot be null. (Parameter 'key')");
    const size_t e = EntryOf(key);
    if (e == EntryIndex::npos) return false;
    // Charged before the erase, so a failure here leaves the dictionary untouched.
    ChargeWork(static_cast<int64_t>(entries.size()) * kUnitsPerElement);  // the index is rebuilt
    entries.erase(e);
    // Positions no longer match keys: after removing 0 from 0, 1, 2, key 1 sits at position 0. The
    // mode stays off until Clear, even if every entry is removed.
    sequential_ = false;
    // Rehashing text keys would charge work in the middle of the loop, and a failure there would
    // leave entries that the index does not know.
    WorkMeterPause keepIndexWhole;
    index.clear();
    // Every entry behind the removed one moves down by one, which makes the positions stored in
    // the index stale. It is rebuilt whole, which makes each removal linear in the number of
    // entries.
    for (size_t i = 0; i < entries.size(); ++i) index.Add(ValueHash(entries.Key(i)));
    return true;
}

void DictionaryObject::Clear() {
    entries.clear();
    index.clear();
    // An empty dictionary can count from 0 again, so position mode returns for integer keys even
    // if it was lost earlier. This needs the index to be empty, as it now is.
    sequential_ = keyType && (keyType == Builtins().Int32 || keyType == Builtins().Int64);
}

bool ValueEquals(const Value& a, const Value& b) {
    const Type* t = a.GetType();
    // Types must be identical, with no numeric conversion: an Int32 1 and an Int64 1 differ. Two
    // values without a type, that is two nulls, are equal.
    if (t != b.GetType()) return false;
    if (!t) return true;
    switch (t->Code()) {
        case TypeCode::String:
            // Charges the shorter length, the most characters a comparison could need: texts of 3
            // and 1000 bytes charge 3.
            ChargeWork(static_cast<int64_t>(std::min(a.AsString().size(), b.AsString().size())));
            return a.AsString() == b.AsString();
        // A value that differs from itself is NaN. Two NaNs count as equal here, so that a NaN key
        // can be found again; RealHash gives them one hash to match.
        case TypeCode::Single: return a.AsSingle() == b.AsSingle() || (a.AsSingle() != a.AsSingle() && b.AsSingle() != b.AsSingle());
        case TypeCode::Double: return a.AsDouble() == b.AsDouble() || (a.AsDouble() != a.AsDouble() && b.AsDouble() != b.AsDouble());
        case TypeCode::Decimal: return a.AsDecimal() == b.AsDecimal();
        default: break;
    }
    if (t->IsPrimitive() || t->IsEnum()) return a.AsInt64() == b.AsInt64();  // the payload, as SameInstance compares it
    if (t->Kind() == TypeKind::Struct) {
        // The same instance is equal without a walk through its fields, and so without any charge
        // for text inside it.
        if (a.SameInstance(b)) return true;
        // Pairs are compared by key and value directly. The recursion stays shallow because
        // NewKeyValuePair limits how deeply pairs nest.
        if (auto* ka = AsKeyValuePair(a)) {
            auto* kb = AsKeyValuePair(b);
            return ValueEquals(ka->key, kb->key) && ValueEquals(ka->value, kb->value);
        }
        for (const FieldInfo* f : t->InstanceFields())
            if (!ValueEquals(f->get(a), f->get(b))) return false;
        return true;
    }
    return a.SameInstance(b);
}

namespace {
// The result depends on the order of mixing, so a structure with fields 1 and 2 does not in
// general hash like one with 2 and 1, as a plain exclusive-or would.
size_t Mix(size_t h, size_t x) { return h ^ (x + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }
// Every NaN hashes alike, as ValueEquals takes them as equal (both zeros already do).
size_t RealHash(double d) { return d != d ? size_t{0x7ff8} : std::hash<double>()(d); }
}  // namespace

// Whatever ValueEquals calls equal must hash alike here, or a dictionary would miss its own keys.
// A new case in one function needs its counterpart in the other. The type goes into the hash
// because values of different types are never equal.
size_t ValueHash(const Value& v) {
    const Type* t = v.GetType();
    if (!t) return 0;
    size_t h = std::hash<const void*>()(t);
    switch (t->Code()) {
        case TypeCode::String:
            ChargeWork(static_cast<int64_t>(v.AsString().size()));
            return h ^ std::hash<std::string>()(v.AsString());
        case TypeCode::Single: return h ^ RealHash(v.AsSingle());
        case TypeCode::Double: return h ^ RealHash(v.AsDouble());
        case TypeCode::Decimal: return h ^ v.AsDecimal().Hash();
        default: break;
    }
    if (t->IsPrimitive() || t->IsEnum()) return h ^ std::hash<int64_t>()(v.AsInt64());
    if (t == Builtins().TypeType) return h ^ std::hash<const void*>()(v.AsType());
    if (t->Kind() == TypeKind::Struct) {
        // By the contents ValueEquals compares: structures as keys must not all
        // share one bucket, or each lookup walks every key.
        if (auto* kv = AsKeyValuePair(v)) return Mix(Mix(h, ValueHash(kv->key)), ValueHash(kv->value));
        for (const FieldInfo* f : t->InstanceFields()) h = Mix(h, ValueHash(f->get(v)));
        return h;
    }
    return h ^ std::hash<const void*>()(v.Pointer());
}

Value NewArray(const Type* arrayType, std::span<const int32_t> lengths) {
    if (!arrayType || !arrayType->IsArray() || static_cast<int>(lengths.size()) != arrayType->ArrayRank())
        throw ReflectError(ErrorKind::Argument, "Array dimensions do not match the array type.");
    int64_t total = 1;
    for (int32_t n : lengths) {
        if (n < 0) throw ReflectError(ErrorKind::Overflow, "Arithmetic operation resulted in an overflow.");
        // Cannot overflow: `total` is at most 2^24 before the step and a length is below 2^31, so
        // the product stays under 2^55. That is why the limit is tested after each dimension and
        // not once at the end. A length of 0 is valid and gives an empty array.
        total *= n;
        if (total > kMaxCollectionElements) TooLarge();
    }
    // Charged before the storage is allocated.
    ChargeWork(total * kUnitsPerNewElement);
    auto arr = std::make_shared<ArrayObject>();
    arr->arrayType = arrayType;
    arr->lengths.assign(lengths.begin(), lengths.end());
    const Type* element = arrayType->ElementType();
    arr->items.reserve(static_cast<size_t>(total));
    if (element->IsValueType()) {
        // Each element gets a default of its own, so structure elements do not share one instance.
        // Elements of other types start as empty Values.
        for (int64_t i = 0; i < total; ++i) arr->items.push_back(element->CreateDefault());
    } else {
        arr->items.resize(static_cast<size_t>(total));
    }
    // Taken before the call, since `arr` is moved from in the same argument list. The Value
    // receives the raw pointer together with its shared owner; the other New functions follow the
    // same pattern.
    ArrayObject* p = arr.get();
    return Value::Boxed(arrayType, p, std::move(arr));
}

Value NewList(const Type* listType) {
    auto l = std::make_shared<ListObject>(listType->GenericArguments().at(0));
    ListObject* p = l.get();
    return Value::Boxed(listType, p, std::move(l));
}

Value NewDictionary(const Type* dictionaryType) {
    auto d = std::make_shared<DictionaryObject>(dictionaryType->GenericArguments().at(0), dictionaryType->GenericArguments().at(1));
    DictionaryObject* p = d.get();
    return Value::Boxed(dictionaryType, p, std::move(d));
}

Value NewKeyValuePair(const Type* pairType, const Value& key, const Value& value) {
    // Finds the deepest pair held directly as key or value. Plain contents give 0 and so a depth
    // of 1; an inner depth of 63 gives 64, the last allowed; 64 fails. Checked before CopyIn, so a
    // chain that is too deep is not copied first.
    int inner = 0;
    for (const Value* v : {&key, &value})
        if (const KeyValuePairObject* p = AsKeyValuePair(*v)) inner = std::max(inner, p->depth);
    if (inner >= kMaxPairNesting) throw ReflectError(ErrorKind::Overflow, "Key-value pairs are nested too deeply.");
    auto kv = std::make_shared<KeyValuePairObject>();
    kv->depth = inner + 1;
    kv->key = CopyIn(key);
    kv->value = CopyIn(value);
    KeyValuePairObject* p = kv.get();
    return Value::Boxed(pairType, p, std::move(kv));
}

namespace {
// The object behind a value of a type closed over `def`, or nullptr.
void* PointerIfClosedOf(const Value& v, const Type* def) {
    // Compares the generic definition, so every closed form matches whatever its arguments.
    // Callers cast the pointer unchecked, which holds only while values of these types are boxed
    // around the matching object, as the New functions do.
    const Type* t = v.GetType();
    return t && t->GenericDefinition() == def ? v.Pointer() : nullptr;
}
}  // namespace

ArrayObject* AsArray(const Value& v) {
    const Type* t = v.GetType();
    return t && t->IsArray() ? static_cast<ArrayObject*>(v.Pointer()) : nullptr;
}

ListObject* AsList(const Value& v) { return static_cast<ListObject*>(PointerIfClosedOf(v, Builtins().ListDef)); }

DictionaryObject* AsDictionary(const Value& v) {
    return static_cast<DictionaryObject*>(PointerIfClosedOf(v, Builtins().DictionaryDef));
}

KeyValuePairObject* AsKeyValuePair(const Value& v) {
    return static_cast<KeyValuePairObject*>(PointerIfClosedOf(v, Builtins().KeyValuePairDef));
}

bool TryEnumerate(const Value& v, std::vector<Value>& out) {
    out.clear();
    // The whole cost is charged before the first element is copied. Dictionary entries use the
    // rate for new elements because each becomes a freshly made pair.
    if (auto* a = AsArray(v)) ChargeWork(static_cast<int64_t>(a->items.size()) * kUnitsPerElement);
    else if (auto* l = AsList(v)) ChargeWork(static_cast<int64_t>(l->items.size()) * kUnitsPerElement);
    else if (auto* d = AsDictionary(v)) ChargeWork(static_cast<int64_t>(d->entries.size()) * kUnitsPerNewElement);
    else if (v.GetType() == Builtins().String) ChargeWork(static_cast<int64_t>(v.AsString().size()));
    if (auto* a = AsArray(v)) {
        for (const Value& e : a->items) out.push_back(CopyIn(e));
        return true;
    }
    if (auto* l = AsList(v)) {
        for (size_t i = 0; i < l->items.size(); ++i) out.push_back(CopyIn(l->items.Get(i)));
        return true;
    }
    if (auto* d = AsDictionary(v)) {
        const Type* pair = TypeRegistry::Instance().MakeGenericType(
            Builtins().KeyValuePairDef, std::vector<const Type*>{d->keyType, d->valueType});
        // Can fail where the dictionary itself did not: a stored pair already at the nesting limit
        // cannot be wrapped in another.
        for (size_t i = 0; i < d->entries.size(); ++i) out.push_back(NewKeyValuePair(pair, d->entries.Key(i), d->entries.ValueAt(i)));
        return true;
    }
    if (v.GetType() == Builtins().String) {
        // Yields one element per UTF-16 unit, so a character outside the basic plane gives two.
        // The charge above counts the UTF-8 bytes instead.
        for (char16_t c : Utf8ToUtf16(v.AsString())) out.push_back(Value::Char(c));
        return true;
    }
    return false;
}

bool Enumeration::Start(const Value& v) {
    // Both stores are emptied so that an Enumeration can be started again. A list left from an
    // earlier start would hide the new items, as Count and At prefer `list_` when it is set.
    list_.reset();
    items_.clear();
    if (auto* l = AsList(v)) {
        ChargeWork(static_cast<int64_t>(l->items.size()) * kUnitsPerElement);
        list_ = l->items;
        return true;
    }
    return TryEnumerate(v, items_);
}

Value Enumeration::At(size_t i) const {
    if (!list_) return items_[i];
    Value v = list_->Get(i);
    if (IsStructure(v)) v = CopyIn(v);  // as TryEnumerate copies it
    return v;
}

void FillArrayType(TypeBuilder& b) {
    const BuiltinTypes& bt = Builtins();
    const Type* t = b.Get();
    b.SetToText([t](const Value&) { return t->FullName(); });
    // Counts the elements of all dimensions together: lengths {3, 4} give 12, while GetLength(1)
    // gives 4.
    b.AddProperty(Prop("Length", bt.Int32, [](const Value& self, Args) {
        return Value::Int32(static_cast<int32_t>(Payload<ArrayObject>(self)->items.size()));
    }));
    b.AddProperty(Prop("Rank", bt.Int32, [](const Value& self, Args) {
        return Value::Int32(static_cast<int32_t>(Payload<ArrayObject>(self)->lengths.size()));
    }));
    b.AddMethod(M("GetLength", bt.Int32, {P("dimension", bt.Int32)}, [](const Value& self, Args a) {
        auto* arr = Payload<ArrayObject>(self);
        // Kept as 64 bits until the range check has passed, so narrowing cannot turn a bad
        // dimension into a valid one.
        int64_t d = a[0].AsInt64();
        if (d < 0 || d >= static_cast<int64_t>(arr->lengths.size())) ArrayBounds();
        return Value::Int32(arr->lengths[static_cast<size_t>(d)]);
    }));
}

// IList has to exist before a list type is closed, because FillList looks it up by name. The
// definitions stored in `b` are what the As functions compare against and what FillDictionary uses
// to form its Keys and Values lists.
void InstallCollectionTypes(TypeRegistry& r, BuiltinTypes& b) {
    r.Create("System.Collections.IList", TypeKind::Interface, nullptr);
    TypeBuilder list = r.Create("System.Collections.Generic.List`1", TypeKind::Class, nullptr);
    list.SetGenericDefinition(1, FillList);
    b.ListDef = list.Get();
    TypeBuilder dict = r.Create("System.Collections.Generic.Dictionary`2", TypeKind::Class, nullptr);
    dict.SetGenericDefinition(2, FillDictionary);
    b.DictionaryDef = dict.Get();
    TypeBuilder pair = r.Create("System.Collections.Generic.KeyValuePair`2", TypeKind::Struct, nullptr);
    pair.SetGenericDefinition(2, FillKeyValuePair);
    b.KeyValuePairDef = pair.Get();
}

}  // namespace engine::reflect
