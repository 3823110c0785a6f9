// Type lookup, conversion scores and the member choice of the reflection bridge.
#include <array>
#include <unordered_map>

#include "script/interpreter/values/TypeConversions.h"
#include "script/interpreter/values/UsingMap.h"

namespace WexScript {

using engine::reflect::Builtins;
using engine::reflect::TypeCode;
using engine::reflect::TypeRegistry;

namespace {

// Ten below the largest 32-bit value: a score this high is never chosen.
constexpr int32_t kNoMatchBound = 2147483637;

// _typesRank: decimal 0, double 1, float 2, long 3, ulong 4, int 5, uint 6,
// short 7, ushort 8, sbyte 9, byte 10, char 11; -1 for every other type.
int TypeRank(const Type* t) {
    // An enum is turned away before its code is read, so ConversionScore never scores it by rank
    // distance.
    if (!t || t->IsEnum()) return -1;
    switch (t->Code()) {
        case TypeCode::Decimal: return 0;
        case TypeCode::Double: return 1;
        case TypeCode::Single: return 2;
        case TypeCode::Int64: return 3;
        case TypeCode::UInt64: return 4;
        case TypeCode::Int32: return 5;
        case TypeCode::UInt32: return 6;
        case TypeCode::Int16: return 7;
        case TypeCode::UInt16: return 8;
        case TypeCode::SByte: return 9;
        case TypeCode::Byte: return 10;
        case TypeCode::Char: return 11;
        default: return -1;
    }
}

// The table maps each keyword to a member of BuiltinTypes, not to a type pointer, so it can be
// built once while the pointer itself is read from Builtins() on each call. Null means the name is
// no keyword.
const Type* Keyword(std::string_view name) {
    const auto& b = Builtins();
    static const std::unordered_map<std::string_view, const Type* engine::reflect::BuiltinTypes::*> keywords = {
        {"string", &engine::reflect::BuiltinTypes::String}, {"decimal", &engine::reflect::BuiltinTypes::Decimal},
        {"ushort", &engine::reflect::BuiltinTypes::UInt16}, {"byte", &engine::reflect::BuiltinTypes::Byte},
        {"int", &engine::reflect::BuiltinTypes::Int32},     {"ulong", &engine::reflect::BuiltinTypes::UInt64},
        {"double", &engine::reflect::BuiltinTypes::Double}, {"float", &engine::reflect::BuiltinTypes::Single},
        {"char", &engine::reflect::BuiltinTypes::Char},     {"object", &engine::reflect::BuiltinTypes::Object},
        {"short", &engine::reflect::BuiltinTypes::Int16},   {"long", &engine::reflect::BuiltinTypes::Int64},
        {"bool", &engine::reflect::BuiltinTypes::Boolean},  {"uint", &engine::reflect::BuiltinTypes::UInt32},
        {"sbyte", &engine::reflect::BuiltinTypes::SByte},
    };
    auto it = keywords.find(name);
    return it == keywords.end() ? nullptr : b.*(it->second);
}

// Returns the item with the lowest score, the first listed among equals, or null when the list is
// empty or nothing scores below the bound. Reordering the items can therefore change which one is
// chosen.
template <class Item, class ParamsOf>
const Item* ChooseBest(const std::vector<const Item*>& items, TypeList types, ParamsOf paramsOf) {
    int32_t best = kNoMatchBound;
    const Item* chosen = nullptr;
    for (const Item* item : items) {
        int32_t score = TypeConversions::ParamsCompatibilityScore(paramsOf(*item), types);
        if (score < best) {
            best = score;
            chosen = item;
            if (score == 0) break;
        }
    }
    return chosen;
}

}  // namespace

// Keywords are tried first, so a using can never give "int" another meaning. Text such as "int[]"
// is no keyword and goes through the using map to the registry.
const Type* TypeConversions::ResolveType(std::string_view typeName) {
    if (const Type* k = Keyword(typeName)) return k;
    std::string full = UsingMap::ResolveUsing(typeName);
    return TypeRegistry::Instance().FindType(full);
}

const Type* TypeConversions::MakeArrayType(const Type* ta, int v) {
    if (!ta) return nullptr;
    if (ta->IsValueType()) return TypeRegistry::Instance().MakeArrayType(ta, v);
    // The rank becomes commas: v = 1 gives "[]" and v = 3 gives "[,,]". A v of zero or less also
    // gives "[]" here, while the value type branch passes v on unchanged.
    return ResolveType(ta->FullName() + "[" + std::string(static_cast<size_t>(v > 0 ? v - 1 : 0), ',') + "]");
}

// Cost of passing a value of type ta where tb is wanted; lower is better. The order of the checks
// matters, as the first that applies sets the score: a string target costs 10 even where a cast
// exists.
int32_t TypeConversions::ConversionScore(const Type* ta, const Type* tb) {
    if (!tb) return kImpossible;  // an unknown parameter type accepts nothing
    if (ta == tb) return 0;
    // A null ta stands for a null argument, which fits any class-like target at no cost.
    if (!ta) return tb->IsClassLike() ? 0 : kImpossible;
    if (tb->IsString()) return 10;
    if (tb->IsAssignableFrom(ta)) return 1;
    int ra = TypeRank(ta), rb = TypeRank(tb);
    // The distance between ranks: Int32 to Int64 is 5 - 3 = 2, Int32 to Double is 5 - 1 = 4. It is
    // the same in both directions, so narrowing costs no more than widening, and it is at most 11,
    // well below the 50 of a cast.
    if (ra >= 0 && rb >= 0) return ra > rb ? ra - rb : rb - ra;
    if (CanConvertCast(ta, tb)) return 50;
    return kImpossible;
}

// Adds up the scores of the arguments, paired with the parameters by position; one impossible pair
// rules out the whole list. Int32 and Int64 arguments for Int64 and Double parameters give 2 + 2 =
// 4.
int32_t TypeConversions::ParamsCompatibilityScore(std::span<const ParamInfo> parameters, TypeList types) {
    if (types.size() > parameters.size()) return kImpossible;
    if (parameters.empty()) return 0;
    int64_t sum = 0;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i < types.size()) {
            int32_t s = ConversionScore(types[i], parameters[i].type.TryGet());
            if (s == kImpossible) return kImpossible;
            sum += s;
        } else if (!parameters[i].hasDefault) {
            return kImpossible;
        }
    }
    return sum >= kImpossible ? kImpossible : static_cast<int32_t>(sum);
}

std::vector<const Type*> TypeConversions::GetTypes(std::span<const Value> v) {
    std::vector<const Type*> out;
    out.reserve(v.size());
    for (const Value& x : v) out.push_back(x.GetType());
    return out;
}

namespace {
// With is_transparent and std::equal_to<>, find accepts a string_view directly. Stored strings are
// hashed through the same string_view hash, so both forms of a name agree.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
}  // namespace

std::shared_ptr<MethodDesc> TypeConversions::ResolveMethod(const Type* parentType, std::string_view name) {
    // _methodCache: groups for the life of the application, empty ones included.
    // Keyed by the type itself and then the member name (full type names are
    // unique, so this is the "full name.member" key), looked up without
    // building a text: member access asks on every evaluation.
    using ByName = std::unordered_map<std::string, std::shared_ptr<MethodDesc>, NameHash, std::equal_to<>>;
    static std::unordered_map<const Type*, ByName> cache;
    ByName& byName = cache[parentType];
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    // The overloads are collected on the first request only; methods a type gains later do not
    // show up in a group already cached.
    auto desc = std::make_shared<MethodDesc>(parentType, std::string(name));
    byName.emplace(std::string(name), desc);
    return desc;
}

// With no arguments this finds a constructor whose parameters all have defaults as well as one
// without parameters. Null means no type or no fit.
const ConstructorInfo* TypeConversions::ResolveConstructor(const Type* type, TypeList paramsTypes) {
    if (!type) return nullptr;
    std::vector<const ConstructorInfo*> ctors;
    for (const ConstructorInfo& c : type->Constructors()) ctors.push_back(&c);
    return ChooseBest(ctors, paramsTypes, [](const ConstructorInfo& c) { return std::span<const ParamInfo>(c.params); });
}

// Indexers compete on their index parameters alone; the type of the element plays no part.
const PropertyInfo* TypeConversions::ResolveIndexer(const Type* type, TypeList paramsTypes) {
    if (!type) return nullptr;
    return ChooseBest(type->GetIndexers(), paramsTypes,
                      [](const PropertyInfo& p) { return std::span<const ParamInfo>(p.indexParams); });
}

std::string TypeConversions::ToText(const Value& v) { return engine::reflect::Convert::ToText(v); }

std::string TypeConversions::TypeName(const Type* t) { return t ? t->FullName() : std::string("null"); }

}  // namespace WexScript
