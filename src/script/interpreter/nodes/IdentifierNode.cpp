#include "script/interpreter/nodes/IdentifierNode.h"

#include "script/interpreter/nodes/InPlaceStore.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/SceneBridge.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/AssignPlain.h"
#include "script/interpreter/values/TypeConversions.h"
#include "script/interpreter/values/UsingMap.h"

namespace WexScript {

IdentifierNode::IdentifierNode(int line, std::string n)
    : ASTNode(line), name(std::move(n)), _hash(ExecutionContext::NameHash(name)) {
    if (!name.empty() && name[0] == '@') _kind = Kind::AtPath;
    else if (name.find('/') != std::string::npos) _kind = Kind::SlashPath;
    else if (!name.empty() && name[0] == '$') _kind = Kind::Global;
    else _kind = Kind::Plain;
    if (_kind == Kind::Global || _kind == Kind::Plain) _leaf = Leaf::Variable;
}

Value IdentifierNode::FindPath(std::string_view path) const {
    if (SceneBridge::FindByPath) {
        Value found = SceneBridge::FindByPath(path);
        if (!found.IsNull() && found.IsAlive()) return found;
    }
    throw ScriptException(std::string("Invalid ") + SceneBridge::kEngineName + " path " + name);
}

LocalVariable* IdentifierNode::LookUp(const ExecutionContext& context) const {
    // A parameter read in a new call frame of the function it belongs to:
    // kept apart from the search so that this path saves no registers.
    if (LocalVariable* v = context.LaidOutParameter(_lookup.layout, _lookup.slot)) return v;
    // A function's own name read in a new call frame of it: what its parent finds.
    if (!context.MayHold(_hash))
        if (const ExecutionContext* parent = context.ParentContext())
            if (_seenParent == parent->Serial() && _seenEpoch == ExecutionContext::ShadowEpoch()) return _seen;
    return Search(context);
}

LocalVariable* IdentifierNode::Search(const ExecutionContext& context) const {
    // A frame that may not hold the name finds what its parent finds: a new
    // one (an if branch made on each pass of a loop) under the same parent
    // finds the variable found last.
    const ExecutionContext* parent = context.MayHold(_hash) ? nullptr : context.ParentContext();
    if (parent && _seenParent == parent->Serial() && _seenEpoch == ExecutionContext::ShadowEpoch()) return _seen;
    LocalVariable* v = _kind == Kind::Global ? context.Top().FindOwn(name, _hash, _lookup) : context.GetVariable(name, _hash, _lookup);
    if (v) {
        _seenFrom = context.Serial();
        _seenParent = parent ? parent->Serial() : 0;
        _seenEpoch = ExecutionContext::ShadowEpoch();
        _seen = v;
    }
    return v;
}

Value IdentifierNode::_Evaluate(ExecutionContext& context) {
    switch (_kind) {
        case Kind::AtPath: return FindPath(std::string_view(name).substr(1));
        case Kind::SlashPath: return FindPath(name);
        case Kind::Global: {
            LocalVariable* v = FindVariable(context);
            return v ? v->currentValue : Value();
        }
        case Kind::Plain: break;
    }
    if (LocalVariable* v = FindVariable(context)) return v->currentValue;
    if (const Type* t = ResolvedType()) return Value::TypeValue(t);
    if (SceneBridge::FindByName) {
        Value found = SceneBridge::FindByName(name);
        if (!found.IsNull() && found.IsAlive()) return found;
    }
    throw ScriptException("Invalid identifier " + name);
}

bool IdentifierNode::TryStoreInPlace(const Value& value, const ExecutionContext& context, Value& stored) const {
    LocalVariable* v = FindVariable(context);
    if (!v || !value.IsPlain() || !v->currentValue.IsPlain()) return false;
    const Type* from = value.GetType();
    const Type* to = v->variableType;
    const auto& hot = engine::reflect::detail::gHotTypes;
    if (from == to || !from || !to) {
        const bool number = from == hot.Int32 || from == hot.Int64 || from == hot.Double || from == hot.Boolean;
        if (!number && TypeConversions::isStruct(from)) return false;
        AssignPlain(stored, value);
    } else if (const FastNumber n = StoredNumber(NumberOf(value), *v)) {
        // An integer converted exactly to Int32, Int64 or Double, as ConvertType does; anything else takes the ordinary path.
        PutNumber(stored, n);
    } else {
        return false;
    }
    if (!ExecutionGuard::LeafStep()) return false;
    AssignPlain(v->currentValue, stored);
    return true;
}

const Type* IdentifierNode::ResolvedType() const {
    if (_typeGeneration != engine::reflect::TypeGeneration() || _usingGeneration != UsingMap::Generation() || !_typeResolved) {
        _type = TypeConversions::ResolveType(name);
        // Read after the lookup, which may itself make a closed generic type.
        _typeGeneration = engine::reflect::TypeGeneration();
        _usingGeneration = UsingMap::Generation();
        _typeResolved = true;
    }
    return _type;
}

Value IdentifierNode::_Set(const Value& value, ExecutionContext& context) {
    LocalVariable* v = nullptr;
    // A "$" name is a global of the top frame, also when it holds a "/".
    if (!name.empty() && name[0] == '$') {
        v = context.Top().FindOwn(name, _hash, _lookup);
        if (!v) {
            context.DeclareVariable(LocalVariable::Make(name, engine::reflect::Builtins().Object, value), _hash);
            return value;
        }
    } else {
        v = context.GetVariable(name, _hash, _lookup);
        if (!v) throw ScriptException("Cannot set " + name);
    }
    Value converted = TypeConversions::ConvertType(value, v->variableType);
    v->SetValue(converted);
    return converted;
}

}  // namespace WexScript
