#include "script/interpreter/nodes/LoopNode.h"

#include "script/interpreter/nodes/Condition.h"
#include "script/interpreter/nodes/RunStatement.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ExecutionGuard.h"

namespace WexScript {

Value LoopNode::_Evaluate(ExecutionContext& context) {
    ExecutionContext frame = context.CreateSubContext(true, false);
    switch (loopType) {
        case LoopType::WhileLoop:
            for (;;) {
                if (!PassCondition(condition, frame)) break;
                if (statements) RunStatement(*statements, frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
            }
            break;
        case LoopType::ForLoop:
            if (initialization) RunStatement(*initialization, frame);
            for (;;) {
                if (!condition) ExecutionGuard::Step();
                else if (!PassCondition(condition, frame)) break;
                if (statements) RunStatement(*statements, frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
                if (increment) RunStatement(*increment, frame);
            }
            break;
        case LoopType::DoWhileLoop:
            for (;;) {
                ExecutionGuard::Step();
                if (statements) RunStatement(*statements, frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
                if (!Condition(Require(condition), frame)) break;
            }
            break;
    }
    return Value();
}

}  // namespace WexScript
