/*
 * Makes the types scripts can reach, finds them by name or C++ type and fills them in. Create
 * makes an empty type and hands back a builder whose calls write straight into it. A name missing
 * from the table is parsed if it ends in a bracket group, and the array or closed generic type it
 * describes is built from registered parts and kept for the next lookup. New types and added
 * bases, interfaces, fields, properties and methods all raise one generation counter, which tells
 * holders of cached lookups to look again. Nothing here takes a lock.
 */
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"

#include "engine/core/Log.h"
#include "engine/reflect/Install.h"
#include "engine/reflect/ReflectError.h"

namespace engine::reflect {

namespace {
// Nesting of generic arguments in a parsed name; deeper names are refused.
constexpr int kMaxNameDepth = 16;
}  // namespace

// Empty and Object fall to the default and give nullptr. During installation a code whose field is
// not filled yet gives nullptr as well.
const Type* BuiltinTypes::ForCode(TypeCode c) const {
    switch (c) {
        case TypeCode::Boolean: return Boolean;
        case TypeCode::Char: return Char;
        case TypeCode::SByte: return SByte;
        case TypeCode::Byte: return Byte;
        case TypeCode::Int16: return Int16;
        case TypeCode::UInt16: return UInt16;
        case TypeCode::Int32: return Int32;
        case TypeCode::UInt32: return UInt32;
        case TypeCode::Int64: return Int64;
        case TypeCode::UInt64: return UInt64;
        case TypeCode::Single: return Single;
        case TypeCode::Double: return Double;
        case TypeCode::Decimal: return Decimal;
        case TypeCode::String: return String;
        default: return nullptr;
    }
}

TypeRegistry& TypeRegistry::Instance() {
    // Never destroyed: type pointers must stay valid through static destruction.
    static TypeRegistry* registry = new TypeRegistry();
    // The flag is set before the installers run, because they may come back here, for instance
    // through Builtins() while gBuiltins is still null. Such a nested call gets the partly filled
    // registry instead of installing again. The installers also stay out of the static's
    // initialiser, since re-entering that is undefined.
    if (!registry->installed_) {
        registry->installed_ = true;
        InstallPlatformTypes(*registry, registry->builtins_);
        InstallCollectionTypes(*registry, registry->builtins_);
        InstallEngineTypes(*registry);
        // Published only after the installers have run, so the shortcuts that skip Instance()
        // never see a half-filled table. The hot types are copied out of it and must therefore
        // come last.
        detail::gBuiltins = &registry->builtins_;
        const BuiltinTypes& b = registry->builtins_;
        detail::gHotTypes = detail::HotTypes{b.Boolean, b.Int32, b.Int64, b.Double, b.Single};
    }
    return *registry;
}

namespace detail {
// Constant-initialised, so a static initialiser in another file that calls Builtins() early reads
// null and goes through the installing path.
const BuiltinTypes* gBuiltins = nullptr;
uint64_t gTypeGeneration = 0;
const BuiltinTypes& InstallAndGetBuiltins() { return TypeRegistry::Instance().Builtins(); }
}  // namespace detail

const Type* TypeOfCpp(const std::type_info& cpp) {
    const Type* t = TypeRegistry::Instance().FindCpp(cpp);
    // The text of cpp.name() depends on the compiler; GCC and Clang give the mangled name.
    if (!t) throw ReflectError(ErrorKind::NotSupported, std::string("Type not registered: ") + cpp.name());
    return t;
}

// The registry owns the type through a unique_ptr, so its address holds however many types follow.
// An unlisted type is owned and counted in AllTypes like the rest, but neither index knows it.
Type* TypeRegistry::NewType(std::string fullName, TypeKind kind, const std::type_info* cpp, bool listed) {
    ++detail::gTypeGeneration;
    auto owned = std::unique_ptr<Type>(new Type());
    Type* t = owned.get();
    types_.push_back(std::move(owned));
    // The search for the last dot starts at the first bracket, so dots inside generic arguments do
    // not count: "System.Collections.Generic.List`1[System.Int32]" splits before "List`1", not
    // before "Int32".
    size_t dot = fullName.rfind('.', fullName.find('['));
    if (fullName.find('[') == std::string::npos) dot = fullName.rfind('.');
    t->namespace_ = dot == std::string::npos ? "" : fullName.substr(0, dot);
    t->name_ = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    // Moved only now, as the namespace and short name above are cut from it.
    t->fullName_ = std::move(fullName);
    t->kind_ = kind;
    t->code_ = kind == TypeKind::String ? TypeCode::String : TypeCode::Object;
    t->cpp_ = cpp;
    // Default bases come from the builtins as they stand at this moment, so the root types must be
    // created and stored before the types that derive from them. Primitives and interfaces get no
    // base here; SetBase can replace any of these.
    if (kind == TypeKind::Struct) t->base_ = builtins_.ValueType;
    else if (kind == TypeKind::Enum) t->base_ = builtins_.Enum;
    else if (kind == TypeKind::Class || kind == TypeKind::String) t->base_ = builtins_.Object;
    else if (kind == TypeKind::Array) t->base_ = builtins_.Array;
    if (listed) {
        byName_[t->fullName_] = t;
        if (cpp) byCpp_[std::type_index(*cpp)] = t;
    }
    return t;
}

TypeBuilder TypeRegistry::Create(std::string fullName, TypeKind kind, const std::type_info* cpp) {
    // One clash is enough to keep the type out of both indexes: a fresh name with a C++ type
    // already in use is not found by that name either.
    bool taken = byName_.count(fullName) > 0 || (cpp && byCpp_.count(std::type_index(*cpp)) > 0);
    if (taken) Log::Error("Type registered twice: " + fullName);
    return TypeBuilder(NewType(std::move(fullName), kind, cpp, !taken));
}

const Type* TypeRegistry::FindCpp(const std::type_info& cpp) const {
    auto it = byCpp_.find(std::type_index(cpp));
    return it == byCpp_.end() ? nullptr : it->second;
}

const Type* TypeRegistry::FindType(std::string_view fullName) {
    auto it = byName_.find(std::string(fullName));
    if (it != byName_.end()) return it->second;
    // Without a closing bracket there is nothing to build, so such a name must match a table entry
    // exactly, spaces included.
    if (fullName.empty() || fullName.back() != ']') return nullptr;
    return ParseName(fullName, 0);
}

// Resolves one name, calling itself for the part before the last bracket group and for each
// generic argument. Every such step costs a level of depth, array suffixes included, which bounds
// the recursion on long names from scripts. Outer spaces are dropped, so "A, B" works as an
// argument list.
const Type* TypeRegistry::ParseName(std::string_view name, int depth) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (depth > kMaxNameDepth || name.empty()) return nullptr;
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) return it->second;
    if (name.back() != ']') return nullptr;
    // Find the "[" that opens the last bracket group.
    int level = 0;
    size_t open = std::string_view::npos;
    // Scanning from the end peels off the outermost suffix first. "List`1[System.Int32][]" opens
    // at the final "[]" and leaves "List`1[System.Int32]" as the element, while in
    // "List`1[System.Int32[]]" the inner pair is skipped as nested.
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] == ']') ++level;
        else if (name[i] == '[' && --level == 0) {
            open = i;
            break;
        }
    }
    if (open == std::string_view::npos || open == 0) return nullptr;
    std::string_view inner = name.substr(open + 1, name.size() - open - 2);
    std::string_view prefix = name.substr(0, open);
    // Empty brackets count as only commas too: "[]" gives rank 1 and "[,]" rank 2.
    bool onlyCommas = inner.find_first_not_of(',') == std::string_view::npos;
    if (onlyCommas) {
        const Type* element = ParseName(prefix, depth + 1);
        return element ? MakeArrayType(element, static_cast<int>(inner.size()) + 1) : nullptr;
    }
    const Type* def = ParseName(prefix, depth + 1);
    if (!def || !def->IsGenericTypeDefinition()) return nullptr;
    std::vector<const Type*> args;
    level = 0;
    size_t start = 0;
    for (size_t i = 0; i <= inner.size(); ++i) {
        // Only commas outside nested brackets split: "A,Y[B,C]" yields "A" and "Y[B,C]". The step
        // at i == inner.size() closes the last argument, and testing it first keeps inner[i] in
        // range. An empty argument, as in "A,,B", fails in ParseName.
        if (i == inner.size() || (inner[i] == ',' && level == 0)) {
            std::string_view part = inner.substr(start, i - start);
            // Accept the bracketed argument form "[[A],[B]]" as well.
            while (part.size() >= 2 && part.front() == '[' && part.back() == ']') part = part.substr(1, part.size() - 2);
            const Type* a = ParseName(part, depth + 1);
            if (!a) return nullptr;
            args.push_back(a);
            start = i + 1;
        } else if (inner[i] == '[') {
            ++level;
        } else if (inner[i] == ']') {
            --level;
        }
    }
    // A wrong argument count or a Void argument throws in MakeGenericType; for a lookup by name
    // that simply means the type is not found.
    try {
        return MakeGenericType(def, args);
    } catch (const ReflectError&) {
        return nullptr;
    }
}

const Type* TypeRegistry::MakeArrayType(const Type* element, int rank) {
    if (!element || rank < 1) return nullptr;
    std::string name = element->FullName() + "[" + std::string(static_cast<size_t>(rank - 1), ',') + "]";
    // The full name is the cache key, so asking again for the same element and rank returns the
    // same pointer.
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    Type* t = NewType(name, TypeKind::Array, nullptr, true);
    // Replaces the split NewType made from the full name. For an array of List`1[System.Int32] the
    // short name becomes "List`1[]", built from the element's own short name.
    t->namespace_ = element->Namespace();
    t->name_ = element->Name() + "[" + std::string(static_cast<size_t>(rank - 1), ',') + "]";
    t->element_ = element;
    t->rank_ = rank;
    TypeBuilder b(t);
    FillArrayType(b);
    return t;
}

const Type* TypeRegistry::MakeGenericType(const Type* def, TypeList args) {
    if (!def || !def->IsGenericTypeDefinition())
        throw ReflectError(ErrorKind::InvalidOperation,
                           (def ? def->FullName() : std::string("null")) + " is not a generic type definition.");
    if (static_cast<int>(args.size()) != def->GenericArity())
        throw ReflectError(ErrorKind::Argument, "The number of generic arguments provided doesn't equal the arity of the generic type definition.");
    std::vector<const Type*> key(args.begin(), args.end());
    for (const Type* a : key)
        if (!a || a == builtins_.Void) throw ReflectError(ErrorKind::Argument, "Invalid generic argument for " + def->FullName());
    // Closed types are cached per definition by argument pointers, not by spelling. A name written
    // with spaces or bracketed arguments misses the name table but still ends at the same type.
    auto found = def->closed_.find(key);
    if (found != def->closed_.end()) return found->second;
    std::string name = def->FullName() + "[";
    for (size_t i = 0; i < key.size(); ++i) name += (i ? "," : "") + key[i]->FullName();
    name += "]";
    Type* t = NewType(name, def->Kind(), nullptr, true);
    t->namespace_ = def->Namespace();
    t->name_ = def->Name();
    t->genericArity_ = def->GenericArity();
    t->genericDefinition_ = def;
    t->genericArgs_ = key;
    // Stored before the closer runs, so a closer that asks for this same closed type, say for a
    // member's type, gets this one instead of recursing without end.
    def->closed_[key] = t;
    TypeBuilder b(t);
    if (def->closer_) def->closer_(b, key);
    return t;
}

std::vector<const Type*> TypeRegistry::AllTypes() const {
    std::vector<const Type*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

TypeBuilder& TypeBuilder::SetBase(const Type* base, void* (*toBase)(void*)) {
    ++detail::gTypeGeneration;
    t_->base_ = base;
    t_->toBase_ = toBase;
    return *this;
}

// The interface and its pointer conversion share an index in two parallel lists, so both must be
// appended together.
TypeBuilder& TypeBuilder::AddInterface(const Type* iface, void* (*toInterface)(void*)) {
    ++detail::gTypeGeneration;
    t_->interfaces_.push_back(iface);
    t_->toInterface_.push_back(toInterface);
    return *this;
}

TypeBuilder& TypeBuilder::SetStatic(bool isStatic) {
    t_->isStatic_ = isStatic;
    return *this;
}

FieldInfo& TypeBuilder::AddField(FieldInfo f) {
    ++detail::gTypeGeneration;
    f.declaringType = t_;
    t_->fields_.push_back(std::move(f));
    return t_->fields_.back();
}

PropertyInfo& TypeBuilder::AddProperty(PropertyInfo p) {
    ++detail::gTypeGeneration;
    p.declaringType = t_;
    t_->properties_.push_back(std::move(p));
    return t_->properties_.back();
}

MethodInfo& TypeBuilder::AddMethod(MethodInfo m) {
    ++detail::gTypeGeneration;
    m.declaringType = t_;
    t_->methods_.push_back(std::move(m));
    return t_->methods_.back();
}

void TypeBuilder::MarkPureNumberFunctions() {
    for (MethodInfo& m : t_->methods_)
        if (m.direct) m.pure = true;
}

ConstructorInfo& TypeBuilder::AddConstructor(ConstructorInfo c) {
    c.declaringType = t_;
    t_->constructors_.push_back(std::move(c));
    return t_->constructors_.back();
}

TypeBuilder& TypeBuilder::AddEnumEntry(std::string name, int64_t value) {
    // Each value is also a read-only static field, so scripts write
    // `ScreenType.EndScreen` as they would any static member.
    const Type* t = t_;
    FieldInfo f;
    f.name = name;
    f.fieldType = TypeRef(t);
    f.isStatic = true;
    f.isReadOnly = true;
    // Captures the type pointer rather than the builder, which may be gone when a script reads the
    // field; the type itself is never removed.
    f.get = [t, value](const Value&) { return Value::Enum(t, value); };
    AddField(std::move(f));
    // The name is moved only here, after the field has taken its copy.
    t_->enumEntries_.push_back({std::move(name), value});
    return *this;
}

TypeBuilder& TypeBuilder::SetEnumUnderlying(const Type* underlying) {
    t_->underlying_ = underlying;
    return *this;
}

// Overrides the code NewType chose, which is String for the String kind and Object for everything
// else.
TypeBuilder& TypeBuilder::SetCode(TypeCode code) {
    t_->code_ = code;
    return *this;
}

// MakeGenericType checks the argument count against this arity and runs the closer once per new
// argument list. Types closed earlier are not filled again, so the closer must be set before the
// first closing.
TypeBuilder& TypeBuilder::SetGenericDefinition(int arity, std::function<void(TypeBuilder&, TypeList)> closer) {
    t_->genericArity_ = arity;
    t_->closer_ = std::move(closer);
    return *this;
}

TypeBuilder& TypeBuilder::SetCreateDefault(std::function<Value()> f) {
    t_->createDefault_ = std::move(f);
    return *this;
}

TypeBuilder& TypeBuilder::SetCopy(std::function<Value(const Value&)> copy, std::function<void(const Value&, const Value&)> assign) {
    t_->copy_ = std::move(copy);
    t_->assign_ = std::move(assign);
    return *this;
}

// Value::ObjectReference takes the tag when it makes the reference, and IsAlive later asks with
// the stored tag alone, so the check needs no read of an object that may be gone.
TypeBuilder& TypeBuilder::SetTracker(bool (*isAlive)(uint64_t), uint64_t (*tagOf)(const void*)) {
    t_->isAlive_ = isAlive;
    t_->tagOf_ = tagOf;
    return *this;
}

TypeBuilder& TypeBuilder::SetToText(std::function<std::string(const Value&)> f) {
    t_->toText_ = std::move(f);
    return *this;
}

}  // namespace engine::reflect
