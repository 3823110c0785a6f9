#pragma once
// One section of a switch: its labels and its statements. A section may
// stack several labels («case 1: case 2:»); it is entered when any of them
// matches, or always when one of them is default.
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class SwitchSection {
public:
    // True for a default section; otherwise each label is evaluated anew and
    // compared with "==" until one matches.
    bool CanEnter(const Value& expr, ExecutionContext& context) const;

    NodePtr label;                     // the first case label (none for default)
    std::vector<NodePtr> extraLabels;  // further stacked case labels
    bool isDefault = false;
    NodePtr statements;  // optional
};

}  // namespace WexScript
