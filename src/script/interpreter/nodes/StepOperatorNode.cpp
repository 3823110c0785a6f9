/*
 * Steps a name's variable in place and counts the enclosing nodes' steps with its own: 1 + 3 = 4
 * for a list's lone «i++».
 */
#include "script/interpreter/nodes/StepOperatorNode.h"

namespace WexScript {

bool StepOperatorNode::RunInPlace(ExecutionContext& context, int64_t outerSteps, int outerLevels) {
    return StepsName() && StepInPlace(NameVariable(expression, context), _step == Step::Increment,
                                      outerSteps + kInPlaceSteps, outerLevels + kInPlaceLevels, nullptr);
}

}  // namespace WexScript
