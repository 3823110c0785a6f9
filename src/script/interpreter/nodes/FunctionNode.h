#pragma once
// A script function or lambda. Evaluating the node yields the function
// itself as a callable value; calling it opens a frame that is both a loop
// and a call frame, as a child of the root frame of the script context, so a
// function sees the top-level names and its own, never its caller's (there
// are no closures). A default parameter value is evaluated in the new frame,
// where earlier parameters are visible.
//
// A function with an expression body (a lambda «(int a) => a * 2», or a
// declaration with "=>") returns the value of that expression; a block body
// returns what its return statement gives, null without one.
#include <memory>
#include <string>
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ICallable.h"
#include "script/interpreter/runtime/ScriptContext.h"

namespace WexScript {

struct FunctionParam {
    const Type* paramType = nullptr;
    std::string identifier;
    NodePtr defaultValue;  // optional
};

class FunctionNode : public ASTNode, public ICallable, public std::enable_shared_from_this<FunctionNode> {
public:
    explicit FunctionNode(int line);
    std::string_view NodeName() const override { return "FunctionNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    // An entry from native code: arms the step budget when no script runs.
    Value Call(ScriptContext* context, std::span<const Value> paramsValues) override { return CallIn(context, paramsValues); }
    // The same, inline, for a script's call: one native frame less per script call.
    [[gnu::always_inline]] Value CallIn(ScriptContext* context, std::span<const Value> paramsValues) {
        ScriptContext& c = context ? *context : ScriptContext::GlobalContext();
        if (ExecutionGuard::Entered()) return Call(c.RootFrame(), paramsValues);
        ExecutionGuard::Entry entry;
        return Call(c.RootFrame(), paramsValues);
    }
    // Runs with a frame below `context`; counts against the call depth.
    Value Call(ExecutionContext& context, std::span<const Value> paramsValues);

    // Return type (or "void"), " function(", "type name" per parameter, ")".
    std::string ToString() const;

    // The registered type of function values ("WexScript.FunctionNode").
    // Inline: a call node compares a value's type with it on every call.
    static const Type* ValueType() { return s_valueType ? s_valueType : RegisterValueType(); }

    const Type* returnType = nullptr;  // optional
    std::vector<FunctionParam> parametters;
    NodePtr statements;  // optional
    bool expressionBody = false;

    // A call of this function is running (then the node is kept alive by
    // whatever holds the outermost one).
    bool Running() const { return _running != 0; }

private:
    class RunningCall {
    public:
        explicit RunningCall(FunctionNode& f) : _f(f) { ++_f._running; }
        ~RunningCall() { --_f._running; }
        RunningCall(const RunningCall&) = delete;
        RunningCall& operator=(const RunningCall&) = delete;

    private:
        FunctionNode& _f;
    };
    // The body in `frame`, its parameters declared; its result converted to the return type.
    [[gnu::always_inline]] inline Value RunBody(ExecutionContext& frame);
    // A result (taken from where it lies) as the return type wants it.
    [[gnu::always_inline]] inline Value Result(Value& result) const;
    [[gnu::noinline]] Value ConvertResult(const Value& result) const;
    [[gnu::noinline]] static const Type* RegisterValueType();
    static inline const Type* s_valueType = nullptr;
    // A call in a frame of its own making: a parameter left to its default, or names that cannot be laid out.
    [[gnu::noinline]] Value CallUnlaid(ExecutionContext& context, std::span<const Value> paramsValues);
    [[gnu::noinline]] void LayOut();

    // The lookup hash of each parameter name, made at the first call.
    std::vector<size_t> _paramHashes;
    // The frame layout of calls that give every parameter.
    ExecutionContext::CallLayout _layout;
    int _running = 0;

protected:
    Value _Evaluate(ExecutionContext& context) override;
};

}  // namespace WexScript
