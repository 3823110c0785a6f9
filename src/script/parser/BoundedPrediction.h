#pragma once
// The parser's adaptive prediction with three bounds, so that no input can
// overflow the stack or hold the game for long while the parser looks ahead:
//
// - Closure depth: the run time follows epsilon edges recursively, and when a
//   long nested run ends at one token («!!!…!x», «----…»), it leaves all those
//   rules in one recursion. Past MaxClosureDepth levels the parse fails.
// - Context depth: prediction keeps the rules it entered while looking ahead
//   as a linked stack; merging, comparing and freeing such stacks recurse
//   once per entry, so no stack may grow past MaxContextDepth entries.
// - Work: every token looked ahead and every configuration the closure
//   visits count against a budget shared by all the decisions of one parse
//   (SetBudget); shapes whose
//   prediction cost grows much faster than their length then fail in bounded
//   time instead of taking seconds or minutes.
//
// Besides, the optional "else" is always predicted without the parser's rule
// stack (see adaptivePredict): full-context prediction would give the same
// answer there at many times the cost.
//
// Each bound throws ParseDepthExceeded or ParseBudgetExceeded, which the
// generated rules do not catch: the whole parse unwinds and fails.
// Full-context prediction holds its sets by plain pointers while it steps,
// so a bound that trips there ends the step as if nothing were reachable and
// is raised once the decision has returned.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "antlr4-runtime.h"

namespace WexScript {

class BoundedPrediction : public antlr4::atn::ParserATNSimulator {
public:
    // Recursion levels of the closure, each three native frames. Measured
    // under AddressSanitizer: 2000 levels use under 2 MB of stack.
    static constexpr std::size_t MaxClosureDepth = 2000;

    // Entries of one prediction stack. Full-context prediction starts from the
    // parser's own rule stack (up to ScriptParserBase::MaxRuleDepth), so this
    // leaves that much room on top of it.
    static constexpr std::size_t MaxContextDepth = 6000;

    // Work one parse may do, in units of ~15-45 ns in a release build: a token
    // of cached lookahead counts 2, a closure step 16 or more. Measured in a
    // release build: a cold parse of a 1,000-line configuration script does
    // about 0.2 million, a warm one 0.1 million, and the second, full-context
    // stage after a syntax error in 2,000 such lines 1 million; 40 casts in a
    // row, the most the nesting pre-scan lets through, take 3 million. The
    // slowest shapes found cost at most ~45 ns per unit, so the budget keeps
    // any parse within about a third of a second.
    static constexpr std::uint64_t DefaultWorkBudget = 8'000'000;

    // Takes over the automaton and the shared caches of `replaced`, the
    // simulator the generated parser made; the caller deletes `replaced`.
    BoundedPrediction(antlr4::Parser* parser, antlr4::atn::ParserATNSimulator& replaced);

    // Work left before the parse fails.
    void SetBudget(std::uint64_t steps) { budget_ = steps; }
    std::uint64_t WorkDone() const { return work_; }

    std::size_t adaptivePredict(antlr4::TokenStream* input, std::size_t decision,
                                antlr4::ParserRuleContext* outerContext) override;

protected:
    std::unique_ptr<antlr4::atn::ATNConfigSet> computeReachSet(antlr4::atn::ATNConfigSet* closure, std::size_t t,
                                                               bool fullCtx) override;
    antlr4::dfa::DFAState* getExistingTargetState(antlr4::dfa::DFAState* previousD, std::size_t t) override;
    antlr4::dfa::DFAState* addDFAState(antlr4::dfa::DFA& dfa, antlr4::dfa::DFAState* D) override;
    void closureCheckingStopState(Ref<antlr4::atn::ATNConfig> const& config, antlr4::atn::ATNConfigSet* configs,
                                  antlr4::atn::ATNConfig::Set& closureBusy, bool collectPredicates, bool fullCtx,
                                  int depth, bool treatEofAsEpsilon) override;

    Ref<antlr4::atn::ATNConfig> ruleTransition(Ref<antlr4::atn::ATNConfig> const& config,
                                               antlr4::atn::RuleTransition* t) override;

private:
    void Charge(std::uint64_t steps);

    // Length of the longest path from `context` to the empty stack, without
    // recursion; remembered by context id (ids are never reused).
    std::size_t ContextDepth(const antlr4::atn::PredictionContext* context);

    std::size_t Predict(antlr4::TokenStream* input, std::size_t decision, antlr4::ParserRuleContext* outerContext);

    // The decision of the optional "else" of an if statement, or -1.
    static std::size_t ElseDecision(const antlr4::atn::ATN& atn);

    std::size_t elseDecision_;
    // A bound that tripped where the run time cannot unwind (see
    // computeReachSet), raised again once the decision has returned.
    std::exception_ptr pending_;
    std::size_t closureDepth_ = 0;
    std::uint64_t work_ = 0;
    std::uint64_t budget_ = DefaultWorkBudget;
    std::unordered_map<std::size_t, std::size_t> depthById_;
    struct Visit {
        const antlr4::atn::PredictionContext* context;
        std::size_t nextParent;
        std::size_t deepestParent;
    };
    std::vector<Visit> walk_;
};

}  // namespace WexScript
