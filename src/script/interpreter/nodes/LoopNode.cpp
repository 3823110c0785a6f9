#include "script/interpreter/nodes/LoopNode.h"

#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/nodes/Truth.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ExecutionGuard.h"

namespace WexScript {

Value LoopNode::_Evaluate(ExecutionContext& context) {
    ExecutionContext frame = context.CreateSubContext(true, false);
    switch (loopType) {
        case LoopType::WhileLoop:
            for (;;) {
                ExecutionGuard::Step();
                if (!Truth(ChildValue(Require(condition), frame))) break;
                if (statements) statements->Evaluate(frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
            }
            break;
        case LoopType::ForLoop:
            if (initialization) initialization->Evaluate(frame);
            for (;;) {
                ExecutionGuard::Step();
                if (condition && !Truth(ChildValue(*condition, frame))) break;
                if (statements) statements->Evaluate(frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
                if (increment) increment->Evaluate(frame);
            }
            break;
        case LoopType::DoWhileLoop:
            for (;;) {
                ExecutionGuard::Step();
                if (statements) statements->Evaluate(frame);
                frame.ResumeLoop();
                if (frame.NeedBreak()) break;
                if (!Truth(ChildValue(Require(condition), frame))) break;
            }
            break;
    }
    return Value();
}

}  // namespace WexScript
