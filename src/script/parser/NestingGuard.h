#pragma once
// A linear pre-scan of a script's default-channel tokens that bounds how deep
// its parse can nest, run before the parser sees it.
//
// ScriptParserBase bounds the parser's own rule depth, but the parser's
// adaptive prediction looks ahead before the parser gets there: deciding
// whether «f(...) = 1» is an assignment simulates the whole of «f(...)», and
// when a long run of nesting ends at one token («!!!…!x», «a = b = … = c»
// inside brackets) the run time's closure recursion unwinds it all at once,
// which overflows the stack long before the parser's count would trip.
//
// The estimate sums, over the open brackets ("(", "[", "{"), one per bracket
// plus the nesting opened inside it without a closing token: prefix operators
// and casts in a row, type-argument "<" not yet closed, assignment operators,
// "?" and "??" (reset at "," and ";"), and unbraced statement keywords "if",
// "else", "while", "for", "foreach", "do" (reset where the statement ends).
// It over-counts rather than under-counts; a script over MaxNesting fails to
// parse.
#include <cstddef>
#include <vector>

#include "antlr4-runtime.h"

namespace WexScript {

class NestingGuard {
public:
    // Each unit costs at most ~20 parser rules; 256 units stays well inside
    // what prediction and the parser handle on an 8 MB stack under
    // AddressSanitizer, and far above what configuration scripts use.
    static constexpr std::size_t MaxNesting = 256;

    // The estimate for `tokens` (all channels; only channel 0 is read), or
    // MaxNesting + 1 as soon as the estimate passes MaxNesting.
    static std::size_t Estimate(const std::vector<antlr4::Token*>& tokens);

    static bool WithinLimit(const std::vector<antlr4::Token*>& tokens) { return Estimate(tokens) <= MaxNesting; }
};

}  // namespace WexScript
