/*
 * Carries out script function calls. Call lays the parameters out in a prepared frame when the
 * argument count fits the layout, and otherwise hands over to CallUnlaid, which declares them one
 * by one and fills in defaults. Both paths end in RunBody, which runs the statements and passes
 * the outcome to Result for the return type. Arguments and results that need no conversion bypass
 * ConvertType on the way.
 */
#include "script/interpreter/nodes/FunctionNode.h"

#include <cstdint>

#include "engine/reflect/Register.h"
#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

// Asking for the type here registers it before the first function value exists.
FunctionNode::FunctionNode(int line) : ASTNode(line) { ValueType(); }

const Type* FunctionNode::RegisterValueType() {
    // The static initializer registers the type once; s_valueType then lets the inline ValueType
    // skip this function.
    static const Type* type = [] {
        ICallable::InterfaceType();
        return engine::reflect::Register<FunctionNode>("WexScript.FunctionNode")
            .Interface<ICallable>()
            .ToText([](const FunctionNode& f) { return f.ToString(); })
            .Get();
    }();
    s_valueType = type;
    return type;
}

void FunctionNode::Children(std::vector<const ASTNode*>& out) const {
    for (const FunctionParam& p : parametters) out.push_back(p.defaultValue.get());
    out.push_back(statements.get());
}

Value FunctionNode::_Evaluate(ExecutionContext&) {
    // A node owned by a shared_ptr hands that owner to the value; one that is not, such as a node
    // on the stack, gives a reference from its bare pointer.
    if (std::shared_ptr<FunctionNode> self = weak_from_this().lock()) return Value::Boxed(ValueType(), this, self);
    return Value::Reference(ValueType(), this);
}

namespace {
// An arithmetic result (Int64) for an int, as ConvertType makes it when it fits.
bool FitsInt32(const Value& v, const Type* want) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    // The type tests come first, as AsInt64 is meant for an Int64 value. For example 2147483647
    // passes, while 2147483648 is left to ConvertType.
    return want == hot.Int32 && v.GetType() == hot.Int64 && v.AsInt64() >= INT32_MIN && v.AsInt64() <= INT32_MAX;
}

[[gnu::noinline]] void SetConverted(ExecutionContext& frame, size_t i, const Type* type, const Value& arg) {
    frame.SetParameter(i, type, TypeConversions::ConvertType(arg, type));
}
}  // namespace

void FunctionNode::LayOut() {
    std::vector<const std::string*> names;
    for (const FunctionParam& p : parametters) names.push_back(&p.identifier);
    _layout.Layout(names);
}

Value FunctionNode::Result(Value& result) const {
    // What ConvertType gives back unchanged is returned as it is.
    if (!returnType || result.IsNull() || result.GetType() == returnType) return std::move(result);
    // Narrowing is exact here because FitsInt32 has checked the range.
    if (FitsInt32(result, returnType)) return Value::Int32(static_cast<int32_t>(result.AsInt64()));
    return ConvertResult(result);
}

Value FunctionNode::RunBody(ExecutionContext& frame) {
    // Without a body the result is null, still converted when a return type is declared.
    if (!statements) return returnType ? TypeConversions::ConvertType(Value(), returnType) : Value();
    if (!expressionBody && statements->StatementKind() == Statement::List) {
        // As a statement list runs anywhere else: its evaluation's value is null.
        RunStatement(*statements, frame);
    } else {
        Value body = statements->Evaluate(frame);
        // An expression body gives its own value unless evaluating it left the frame marked to
        // break; then the frame's returned value is used, as for a block.
        if (expressionBody && !frame.NeedBreak()) return Result(body);
    }
    return Result(frame.ReturnedValue());
}

Value FunctionNode::Call(ExecutionContext& context, std::span<const Value> paramsValues) {
    // Both guards undo their counts in destructors, so a call that throws leaves the depth and
    // _running balanced.
    ExecutionGuard::Call depth;
    RunningCall running(*this);
    const size_t count = parametters.size();
    // The layout is made on first need and tested again, since a call that leaves out arguments
    // still has to go to CallUnlaid.
    if (!_layout.Ready(count, paramsValues.size())) [[unlikely]] {
        if (!_layout.LaidOut(count)) LayOut();
        if (!_layout.Fits(paramsValues.size())) return CallUnlaid(context, paramsValues);
    }
    ExecutionContext::CallFrame call(context, _layout);
    ExecutionContext& frame = call.Frame();
    const FunctionParam* params = parametters.data();
    // Indexes paramsValues by parameter without a bounds check, relying on the layout test above.
    for (size_t i = 0; i < count; ++i) {
        const Type* type = params[i].paramType;
        const Value& arg = paramsValues[i];
        // What ConvertType gives back unchanged is stored as it is.
        if (arg.IsNull() || !type || arg.GetType() == type) frame.SetParameter(i, type, arg);
        else if (FitsInt32(arg, type)) frame.SetParameterInt32(i, type, static_cast<int32_t>(arg.AsInt64()));
        else SetConverted(frame, i, type, arg);
    }
    return RunBody(frame);
}

Value FunctionNode::CallUnlaid(ExecutionContext& context, std::span<const Value> paramsValues) {
    ExecutionContext frame = context.CreateSubContext(true, true);
    // Only the number of hashes is compared, so parameter names must stay the same once a call has
    // filled this list.
    if (_paramHashes.size() != parametters.size()) {
        _paramHashes.clear();
        for (const FunctionParam& p : parametters) _paramHashes.push_back(ExecutionContext::NameHash(p.identifier));
    }
    // Values are made where they are kept, not assigned over a null: a copy
    // of a value just made costs a stalled load.
    for (size_t i = 0; i < parametters.size(); ++i) {
        const FunctionParam& p = parametters[i];
        // Arguments beyond the last parameter are never read. With two parameters and one
        // argument, i = 1 is not given and needs a default.
        const bool given = i < paramsValues.size();
        if (!given && !p.defaultValue) throw ScriptException("Missing parametter " + p.identifier + " in call of " + ToString());
        if (given) {
            // What ConvertType gives back unchanged is stored as it is.
            const Value& arg = paramsValues[i];
            if (arg.IsNull() || !p.paramType || arg.GetType() == p.paramType) {
                frame.DeclareVariable(p.identifier, _paramHashes[i], p.paramType, arg);
                continue;
            }
            // An arithmetic result for an int parameter, as ConvertType makes it when it fits.
            const auto& hot = engine::reflect::detail::gHotTypes;
            if (p.paramType == hot.Int32 && arg.GetType() == hot.Int64 && arg.AsInt64() >= INT32_MIN && arg.AsInt64() <= INT32_MAX) {
                frame.DeclareVariable(p.identifier, _paramHashes[i], p.paramType, Value::Int32(static_cast<int32_t>(arg.AsInt64())));
                continue;
            }
        }
        // Evaluated before this parameter is declared but after the earlier ones: for (a, b = a *
        // 2) called with 3, the default of b reads a as 3.
        Value value = given ? TypeConversions::ConvertType(paramsValues[i], p.paramType) : p.defaultValue->Evaluate(frame);
        frame.DeclareVariable(p.identifier, _paramHashes[i], p.paramType, value);
    }
    return RunBody(frame);
}

Value FunctionNode::ConvertResult(const Value& result) const { return TypeConversions::ConvertType(result, returnType); }

// This text also appears in the missing-parameter error. An untyped, unnamed parameter of a
// function without a return type gives "void function(null Anonymous)".
std::string FunctionNode::ToString() const {
    std::string out = (returnType ? returnType->FullName() : std::string("void")) + " function(";
    for (size_t i = 0; i < parametters.size(); ++i) {
        if (i) out += ", ";
        out += parametters[i].paramType ? parametters[i].paramType->FullName() : std::string("null");
        out += " ";
        out += parametters[i].identifier.empty() ? std::string("Anonymous") : parametters[i].identifier;
    }
    return out + ")";
}

}  // namespace WexScript
