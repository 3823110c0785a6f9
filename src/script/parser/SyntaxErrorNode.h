#pragma once
// One error node of a parse tree, copied out: the text of the token that
// recovery skipped (or "<missing ...>" for a conjured one) and its line.
#include <cstddef>
#include <string>

namespace WexScript {

struct SyntaxErrorNode {
    std::string text;
    std::size_t line = 0;

    bool operator==(const SyntaxErrorNode&) const = default;
};

}  // namespace WexScript
