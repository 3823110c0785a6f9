#pragma once
// The base of every syntax node. Evaluate and Set wrap the node's own
// _Evaluate and _Set: a failure writes one error line with the node's line
// number ("Script error at line N Evaluating NodeClass", plus " : " and the
// node's error context) and passes on unchanged, so a failure deep in a tree
// writes one line per enclosing node, innermost first.
//
// Each evaluation counts against the step budget and the nesting bound of
// ScriptLimits. Nodes are shared (std::shared_ptr): a script function held in
// a variable keeps its body alive after its Script is gone.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/interpreter/runtime/ASTNodeBase.h"
#include "script/interpreter/runtime/ExecutionGuard.h"

namespace WexScript {

class ASTNode;
using NodePtr = std::shared_ptr<ASTNode>;

class ASTNode : public ASTNodeBase {
public:
    explicit ASTNode(int lineNumber) : _lineNumber(lineNumber) {}

    // Inline: one native frame per nesting level instead of two.
    Value Evaluate(ExecutionContext& context) {
        try {
            ExecutionGuard::Step();
            ExecutionGuard::Nesting nesting;
            return _Evaluate(context);
        } catch (...) {
            Fail("Evaluating");
        }
    }
    // Evaluate of a node whose _Evaluate is `run` and gives null, for a
    // statement: the same step, nesting and error line, no virtual call.
    template <class Run>
    [[gnu::always_inline]] void RunEvaluated(Run&& run) {
        try {
            ExecutionGuard::Step();
            ExecutionGuard::Nesting nesting;
            run();
        } catch (...) {
            Fail("Evaluating");
        }
    }
    Value Set(const Value& value, ExecutionContext& context) {
        try {
            ExecutionGuard::Step();
            ExecutionGuard::Nesting nesting;
            return _Set(value, context);
        } catch (...) {
            Fail("Setting");
        }
    }

    int LineNumber() const { return _lineNumber; }

    // Leaves a parent may read in place (ChildValue), without a virtual call;
    // Operation: a BinaryOperatorNode arithmetic or comparison over such leaves.
    enum class Leaf : uint8_t { None, Literal, Variable, Operation };
    Leaf LeafKind() const { return _leaf; }
    // Statements a parent whose value is dropped may run in place
    // (RunStatement), without a virtual call: an assignment, a «++» or «--»
    // on a name, a statement list, a return, an if.
    enum class Statement : uint8_t { None, Assignment, PostStep, PreStep, List, Return, If };
    Statement StatementKind() const { return _statement; }
    // Short class name ("AssignmentNode") and full name ("WexScript.AssignmentNode").
    virtual std::string_view NodeName() const = 0;
    std::string FullName() const;

    // Syntax-tree depth (1 for a leaf), set by TreeDepth when the tree is built.
    int Depth() const { return _depth; }
    // Direct children, for the depth computed at build time.
    virtual void Children(std::vector<const ASTNode*>& out) const { (void)out; }

protected:
    Value _Evaluate(ExecutionContext& context) override;
    Value _Set(const Value& value, ExecutionContext& context) override;
    virtual std::string ErrorContext() const { return std::string(); }
    virtual bool MuteErrors() const { return false; }

    static std::string SafeTostring(const Value& val, std::string_view defVal);
    static std::string TypeList(std::span<const Value> paramsValues);
    static std::string ToStringList(std::span<const Type* const> values);

    int _lineNumber = 0;
    Leaf _leaf = Leaf::None;
    Statement _statement = Statement::None;

private:
    friend class TreeDepth;
    void logError(const std::string& err) const;
    // Logs the failure being handled and passes it on (a non-standard one as a ScriptException).
    [[noreturn, gnu::noinline, gnu::cold]] void Fail(const char* action) const;

    int _depth = 1;
};

// The platform's null-reference failure, for a child the builder left absent
// where a node class needs one, and for a null instance.
[[noreturn]] void ThrowNullReference();

// `node` itself, or the null-reference failure when it is absent.
inline ASTNode& Require(const NodePtr& node) {
    if (!node) ThrowNullReference();
    return *node;
}

}  // namespace WexScript
