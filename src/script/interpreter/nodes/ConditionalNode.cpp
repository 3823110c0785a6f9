#include "script/interpreter/nodes/ConditionalNode.h"

#include "script/interpreter/nodes/Condition.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/DeepRelease.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

namespace {

// A declaration anywhere below `node` (walked without recursion: trees may be deep).
bool DeclaresBelow(const ASTNode& node) {
    std::vector<const ASTNode*> todo{&node};
    std::vector<const ASTNode*> children;
    while (!todo.empty()) {
        const ASTNode* n = todo.back();
        todo.pop_back();
        if (!n) continue;
        if (dynamic_cast<const LocalVariableDefinition*>(n)) return true;
        children.clear();
        n->Children(children);
        todo.insert(todo.end(), children.begin(), children.end());
    }
    return false;
}

// A branch run in its parent's frame sees and records the instance of a
// member access as in a frame of its own: starting from none, and dropped
// at its end (also when it fails), the parent's own kept aside.
class OwnCallerInstance {
public:
    explicit OwnCallerInstance(ExecutionContext& context) : _context(context), _kept(std::move(context.callerInstance)) {
        context.callerInstance.Reset();
    }
    ~OwnCallerInstance() {
        DeepRelease::Release(_context.callerInstance);
        _context.callerInstance = std::move(_kept);
    }
    OwnCallerInstance(const OwnCallerInstance&) = delete;
    OwnCallerInstance& operator=(const OwnCallerInstance&) = delete;

private:
    ExecutionContext& _context;
    Value _kept;
};

// The same when the parent has recorded none: what the branch records is dropped at its end.
class EndRecorded {
public:
    explicit EndRecorded(ExecutionContext& context) : _context(context) {}
    ~EndRecorded() {
        if (!_context.callerInstance.IsNull()) DeepRelease::Release(_context.callerInstance);
    }
    EndRecorded(const EndRecorded&) = delete;
    EndRecorded& operator=(const EndRecorded&) = delete;

private:
    ExecutionContext& _context;
};

}  // namespace

bool ConditionalNode::NeedsFrame(const ASTNode& branch, BranchFrame& known) {
    if (known.branch != &branch) {
        known.declares = DeclaresBelow(branch);
        known.branch = &branch;
    }
    return known.declares;
}

Value ConditionalNode::_Evaluate(ExecutionContext& context) {
    RunBranch(context);
    return Value();
}

void ConditionalNode::RunBranch(ExecutionContext& context) {
    const bool taken = Condition(Require(conditionExpression), context);
    const NodePtr& branch = taken ? thenStatement : elseStatement;
    if (branch) {
        if (!NeedsFrame(*branch, taken ? _thenFrame : _elseFrame)) {
            // Nothing to declare: a frame of its own would hold nothing the parent's does not.
            if (context.callerInstance.IsNull()) {
                EndRecorded end(context);
                RunStatement(*branch, context);
                return;
            }
            return RunAside(*branch, context);
        }
        RunInFrame(*branch, context);
    }
}

// Out of line, with the frames they keep: the common branch saves fewer registers.
void ConditionalNode::RunAside(ASTNode& branch, ExecutionContext& context) {
    OwnCallerInstance own(context);
    RunStatement(branch, context);
}

void ConditionalNode::RunInFrame(ASTNode& branch, ExecutionContext& context) {
    ExecutionContext frame = context.CreateSubContext(false, false);
    RunStatement(branch, frame);
}

}  // namespace WexScript
