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
// The estimate is in parser rules: each open bracket ("(", "[", "{") counts
// as the ~20 rules a parenthesised expression opens, and inside each bracket
// the nesting opened without a closing token adds to it: prefix operators in
// a row (2 each); casts or call-like "( … )" groups in a row (100 each),
// type-argument "<" not yet closed, assignment operators, "?" and "??"
// (20 each, reset at "," and ";") - their prediction cost grows much faster
// than their length; and unbraced statement keywords "if", "else", "while",
// "for", "foreach", "do" (10 each, reset where the statement ends; "else if"
// counts once). Besides, more than 16 unbraced ifs nested directly in each
// other followed by an "else" are refused. It over-counts rather than
// under-counts; a script over MaxNesting fails to parse.
#include <cstddef>
#include <vector>

#include "antlr4-runtime.h"
#include "script/parser/DefaultTokens.h"

namespace WexScript {

class NestingGuard {
public:
    // About 250 levels of parentheses or chained assignments, 50 casts or
    // 2500 prefix operators in a row, 500 unbraced statements. Measured under AddressSanitizer on an 8 MB
    // stack: prediction unwinding 3000 prefix operators at once fits, 30000
    // does not; and the slowest shapes at the bound still parse in well under
    // a second. Far above what configuration scripts use.
    static constexpr std::size_t MaxNesting = 5000;

    // The estimate for `tokens` (all channels; only channel 0 is read), or
    // MaxNesting + 1 as soon as the estimate passes MaxNesting.
    static std::size_t Estimate(const std::vector<antlr4::Token*>& tokens);

    static bool WithinLimit(const std::vector<antlr4::Token*>& tokens) { return Estimate(tokens) <= MaxNesting; }

    // The same from a text's default-channel lists (EOF is not counted).
    static std::size_t Estimate(const DefaultTokens& on);
    static bool WithinLimit(const DefaultTokens& on) { return Estimate(on) <= MaxNesting; }

private:
    // Over the default-channel types without EOF.
    template <class Type>
    static std::size_t Estimate(const Type* types, std::size_t n);
};

}  // namespace WexScript
