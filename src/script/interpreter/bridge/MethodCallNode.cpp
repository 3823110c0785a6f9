#include "script/interpreter/bridge/MethodCallNode.h"

#include <algorithm>

#include "script/interpreter/bridge/MemberAccessNode.h"
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ValueBuffer.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ICallable.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// A type whose values NumberOf reads.
bool ReadsInPlace(const Type* t) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    return t && (t == hot.Int32 || t == hot.Int64 || t == hot.Double || t == hot.Single || t == hot.Boolean);
}
}  // namespace

void MethodCallNode::Children(std::vector<const ASTNode*>& out) const {
    out.push_back(method.get());
    for (const NodePtr& p : parametters) out.push_back(p.get());
}

std::string MethodCallNode::ErrorContext() const {
    return (_methodInfo ? _methodInfo->ToString() : std::string("Unresolved Method")) + " Params(" +
           std::to_string(parametters.size()) + ")";
}

void MethodCallNode::ResolveMethodInfo(std::span<const Value> paramsValues, const MethodDesc& methodObj, std::span<const Type* const> genericParams) {
    std::vector<const Type*> types = TypeConversions::GetTypes(paramsValues);
    _methodInfo = methodObj.resolveMethod(types, genericParams, nullptr);
}

// Called in a catch block: a script-level call failure wrapping what it caught.
void MethodCallNode::ThrowCallFailed(const Value& target, std::span<const Value> args) {
    throw ScriptException("Script function call failed " + SafeTostring(target, "null") + " with parametters " + TypeList(args),
                          std::current_exception());
}

FunctionNode* MethodCallNode::FunctionOf(const Value& target) {
    // The node that owns itself in the value: the same owner is the same node.
    const void* owner = target.Owner().get();
    if (owner && owner == _function) return _function;
    auto* function = static_cast<FunctionNode*>(target.Pointer());
    if (function && owner == function) _function = function;
    return function;
}

Value MethodCallNode::CallHeld(ExecutionContext& context, std::span<const Value> args, const Value& held) {
    FunctionNode& function = *_function;
    // The call may reassign the variable: the outermost call of the function
    // keeps it alive, as the copy of its value would.
    std::shared_ptr<const void> keep;
    if (!function.Running()) keep = held.Owner();
    try {
        return function.CallIn(context.ParentScriptContext(), args);
    } catch (...) {
        ThrowCallFailed(Value::Reference(FunctionNode::ValueType(), &function), args);
    }
}

const Value* MethodCallNode::HeldFunction(ExecutionContext& context) {
    // A frame that may not hold a plain name finds what its parent finds:
    // in a new call frame, the variable found from that parent last, while
    // no declaration has replaced or hidden one (as a name node's lookup).
    // (Only a plain name's parent is remembered: a serial is never 0.)
    const ExecutionContext* parent = context.ParentContext();
    LocalVariable* v;
    if (parent && parent->Serial() == _heldParent && ExecutionContext::ShadowEpoch() == _heldEpoch && !context.MayHold(_nameHash)) {
        v = _heldVariable;
    } else {
        v = _name->FindVariable(context);
        if (v && _plainName && parent && !context.MayHold(_nameHash)) {
            _heldParent = parent->Serial();
            _heldEpoch = ExecutionContext::ShadowEpoch();
            _heldVariable = v;
        }
    }
    // The name's step counted as its read in place counts it.
    if (v) {
        const Value& held = v->currentValue;
        if (held.Owner().get() == _function && held.GetType() == FunctionNode::ValueType() && ExecutionGuard::LeafStep())
            return &held;
    }
    return nullptr;
}

Value MethodCallNode::Dispatch(ExecutionContext& context, std::span<const Value> args) {
    // A method group named on a variable or a type is found without making
    // the group value (the access counts its steps in place).
    if (MethodDesc* group = _access ? _access->GroupInPlace(context) : nullptr) return CallGroup(context, args, *group);
    // The function this node called before, held by the variable its
    // name finds: called without a copy of the value.
    if (_function && _name)
        if (const Value* held = HeldFunction(context)) return CallHeld(context, args, *held);
    return CallTarget(context, args);
}

Value MethodCallNode::CallTarget(ExecutionContext& context, std::span<const Value> args) {
    // Alive until the call ends: a group found in it lives there.
    const Value target = ChildValue(Require(method), context);
    if (target.GetType() == FunctionNode::ValueType()) {
        // A script function needs no interface search: its callable part is the node itself.
        if (FunctionNode* function = FunctionOf(target)) {
            try {
                return function->CallIn(context.ParentScriptContext(), args);
            } catch (...) {
                ThrowCallFailed(target, args);
            }
        }
    }
    // A group is never callable: no interface search for it.
    MethodDesc* group = MethodDesc::FromValue(target);
    if (!group) {
        if (ICallable* callable = ICallable::FromValue(target)) {
            try {
                return callable->Call(context.ParentScriptContext(), args);
            } catch (...) {
                ThrowCallFailed(target, args);
            }
        }
        if (target.IsNull()) throw ScriptException("Unresolved Method on null with parametters " + TypeList(args));
        throw ScriptException("Unresolved Method on " + SafeTostring(target, "null") + " with parametters " + TypeList(args));
    }
    return CallGroup(context, args, *group);
}

Value MethodCallNode::_Evaluate(ExecutionContext& context) {
    if (!_accessKnown) {
        _access = dynamic_cast<MemberAccessNode*>(method.get());
        _name = method && method->LeafKind() == Leaf::Variable ? static_cast<IdentifierNode*>(method.get()) : nullptr;
        if (_name) {
            _nameHash = ExecutionContext::NameHash(_name->name);
            _plainName = _name->name.empty() || _name->name[0] != '$';
        }
        _accessKnown = true;
    }
    // A few arguments need no buffer that may grow.
    if (parametters.size() <= kFewArgs) {
        FixedValues<kFewArgs> args;
        for (const NodePtr& p : parametters) args.push_made([&] { return ChildValue(Require(p), context); });
        return Dispatch(context, args);
    }
    return EvaluateMany(context);
}

Value MethodCallNode::EvaluateMany(ExecutionContext& context) {
    ValueBuffer args(parametters.size());
    for (const NodePtr& p : parametters) args.push_made([&] { return ChildValue(Require(p), context); });
    return Dispatch(context, args);
}

bool MethodCallNode::InPlaceShape(int& depth, int& nodes) const {
    const auto* access = dynamic_cast<const MemberAccessNode*>(method.get());
    if (!access || !access->variable || access->variable->LeafKind() != Leaf::Variable || access->hasGenericParametters ||
        parametters.size() > kDirectArgs)
        return false;
    // The access and its name: two steps, the name two levels below this node.
    int below = 2;
    nodes = 1 + 2;
    for (const NodePtr& p : parametters) {
        if (!p) return false;
        switch (p->LeafKind()) {
            case Leaf::Literal:
            case Leaf::Variable: nodes += 1; break;
            case Leaf::Operation: {
                const auto& op = static_cast<const BinaryOperatorNode&>(*p);
                nodes += op.InPlaceNodes();
                below = std::max(below, op.InPlaceDepth());
                break;
            }
            case Leaf::None: return false;
        }
    }
    depth = 1 + below;
    return true;
}

FastNumber MethodCallNode::Compute(ExecutionContext& context) {
    const FastNumber none;
    // Chosen by an earlier evaluation, with all its arguments given (_directArity).
    if (!_inPlace || parametters.size() != _directArity || !_access) return none;
    // The ordinary evaluation leaves no instance recorded; one that holds
    // an object must not be let go before it would be.
    if (!context.callerInstance.IsPlain()) return none;
    uint64_t words[kDirectArgs] = {};
    for (size_t i = 0; i < parametters.size(); ++i) {
        ASTNode& p = *parametters[i];
        FastNumber n;
        switch (p.LeafKind()) {
            case Leaf::Literal: n = NumberOf(static_cast<LitteralNode&>(p).value); break;
            case Leaf::Variable:
                if (LocalVariable* v = static_cast<IdentifierNode&>(p).FindVariable(context)) n = NumberOf(v->currentValue);
                break;
            case Leaf::Operation: n = static_cast<BinaryOperatorNode&>(p).Compute(context); break;
            case Leaf::None: break;
        }
        if (!TypeConversions::NumberWord(n, _paramTypes[i], words[i])) return none;
    }
    MethodDesc* group = _access->StaticGroup(context);
    if (!group || group->overloads.empty()) return none;
    FastNumber result;
    try {
        result = NumberOf(_methodInfo->direct(_methodInfo->directFn, words));
    } catch (...) {
        return none;
    }
    if (result) context.callerInstance.Reset();
    return result;
}

Value MethodCallNode::Invoke(ExecutionContext& context, const MethodDesc& group, std::span<const Value> values,
                             std::span<const Value> args) {
    const MethodInfo& m = *_methodInfo;
    try {
        if (m.isStatic) return m.invoke(Value(), values);
        Value instance = context.callerInstance;
        return m.invoke(instance, values);
    } catch (...) {
        throw ScriptException("Method call failed " + group.ToString() + " with parametters " + TypeList(args),
                              std::current_exception());
    }
}


bool MethodCallNode::DirectWords(std::span<const Value> args, uint64_t* words) const {
    // Each argument's payload, converted as ConvertType converts the common
    // numbers; anything else (a null, another conversion) the general way.
    for (size_t i = 0; i < args.size(); ++i) {
        const Value& a = args[i];
        const Type* want = _paramTypes[i];
        if (a.GetType() == want) words[i] = engine::reflect::DirectWord(a);
        else if (!TypeConversions::ConvertWord(a, want, words[i])) return false;
    }
    return true;
}

Value MethodCallNode::CallDirect(const MethodDesc& group, std::span<const Value> args, const uint64_t* words) {
    const MethodInfo& m = *_methodInfo;
    try {
        return m.direct(m.directFn, words);
    } catch (...) {
        throw ScriptException("Method call failed " + group.ToString() + " with parametters " + TypeList(args),
                              std::current_exception());
    }
}

Value MethodCallNode::CallGroup(ExecutionContext& context, std::span<const Value> args, const MethodDesc& group) {
    if (group.overloads.empty()) throw ScriptException("Missing Method " + group.ToString());
    if (args.size() == _directArity) {
        // Resolved before (so are the parameter types); arguments that
        // convert only the general way take the path below.
        uint64_t words[kDirectArgs] = {};
        if (DirectWords(args, words)) return CallDirect(group, args, words);
    } else {
        if (!_methodInfo) {
            std::span<const Type* const> generic;
            if (_access) generic = _access->genericParametters;
            ResolveMethodInfo(args, group, generic);
        }
        if (!_methodInfo)
            throw ScriptException("Unresolved Signature " + group.ToString() + " with parametters " + TypeList(args));
        const MethodInfo& m = *_methodInfo;
        if (_paramTypes.size() != m.params.size()) {
            // Resolved types never change; one never registered is looked up (and fails) each time.
            _paramTypes.clear();
            for (const auto& p : m.params) _paramTypes.push_back(p.type.TryGet());
            bool registered = true;
            for (const Type* t : _paramTypes) registered = registered && t;
            if (m.direct && registered && m.params.size() <= kDirectArgs) _directArity = m.params.size();
            // Only a number result can be an operand in place: others would run the function for nothing.
            _inPlace = m.pure && _directArity == m.params.size() && ReadsInPlace(m.ReturnType());
        }
    }

    const MethodInfo& m = *_methodInfo;
    // Arguments that ConvertType would give back unchanged are passed as they are.
    bool asGiven = args.size() == m.params.size();
    for (size_t i = 0; asGiven && i < args.size(); ++i)
        asGiven = _paramTypes[i] && (args[i].IsNull() || args[i].GetType() == _paramTypes[i]);
    if (asGiven) return Invoke(context, group, args, args);
    ValueBuffer values(m.params.size());
    for (size_t i = 0; i < m.params.size(); ++i) {
        if (i < args.size()) {
            const Type* want = _paramTypes[i] ? _paramTypes[i] : m.params[i].type.Get();
            values.push_made([&] { return TypeConversions::ConvertType(args[i], want); });
        } else {
            values.push_back(m.params[i].defaultValue);
        }
    }
    return Invoke(context, group, values, args);
}

}  // namespace WexScript
