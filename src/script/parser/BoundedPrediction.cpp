#include "script/parser/BoundedPrediction.h"

#include <algorithm>

#include "CSharpParser.h"
#include "script/parser/ParseBudgetExceeded.h"
#include "script/parser/ParseDepthExceeded.h"

namespace WexScript {

using antlr4::atn::ATNConfig;
using antlr4::atn::ATNConfigSet;
using antlr4::atn::PredictionContext;

namespace {
constexpr std::size_t kMaxRememberedDepths = 1 << 16;
// One token of lookahead through the cached automaton (~25-60 ns), and one
// closure step (about eight times as much, before the cost of its stack).
constexpr std::uint64_t kLookaheadStepCost = 2;
constexpr std::uint64_t kClosureStepCost = 16;
}  // namespace

BoundedPrediction::BoundedPrediction(antlr4::Parser* parser, antlr4::atn::ParserATNSimulator& replaced)
    : ParserATNSimulator(parser, replaced.atn, replaced.decisionToDFA, replaced.getSharedContextCache()) {
    setPredictionMode(replaced.getPredictionMode());
    static const std::size_t elseDecision = ElseDecision(atn);
    elseDecision_ = elseDecision;
}

std::size_t BoundedPrediction::ElseDecision(const antlr4::atn::ATN& atn) {
    for (std::size_t d = 0; d < atn.getNumberOfDecisions(); ++d) {
        const antlr4::atn::DecisionState* state = atn.getDecisionState(d);
        if (state->ruleIndex != CSharpParser::RuleSimple_embedded_statement || state->transitions.size() != 2)
            continue;
        const antlr4::misc::IntervalSet first = atn.nextTokens(state->transitions[0]->target);
        if (first.size() == 1 && first.contains(static_cast<ssize_t>(CSharpParser::ELSE))) return d;
    }
    return static_cast<std::size_t>(-1);
}

std::size_t BoundedPrediction::adaptivePredict(antlr4::TokenStream* input, std::size_t decision,
                                               antlr4::ParserRuleContext* outerContext) {
    // Context ids are never reused, so remembered depths stay true; the map
    // is only kept from growing without end.
    if (depthById_.size() > kMaxRememberedDepths) depthById_ = {};
    closureDepth_ = 0;
    if (pending_) std::rethrow_exception(pending_);
    std::size_t alt = 0;
    try {
        alt = Predict(input, decision, outerContext);
    } catch (...) {
        if (pending_) std::rethrow_exception(pending_);  // instead of the no-viable-alternative it caused
        throw;
    }
    if (pending_) std::rethrow_exception(pending_);
    return alt;
}

std::size_t BoundedPrediction::Predict(antlr4::TokenStream* input, std::size_t decision,
                                       antlr4::ParserRuleContext* outerContext) {
    if (decision == elseDecision_ && getPredictionMode() == antlr4::atn::PredictionMode::LL) {
        // "else" or not: the first alternative is "else" followed by an if
        // body, and "else" stands nowhere else in the grammar, so wherever the
        // second alternative (leaving the if) can go on, an outer if's "else"
        // and body, the first can too. The alternatives never split on the
        // rule stack: without it prediction finds the conflict at once and
        // takes the first, which is what full context answers too (the
        // nearest if owns the "else"), or both fail at the same token. Full
        // context would instead follow every statement that may come after
        // the if, once per "else".
        setPredictionMode(antlr4::atn::PredictionMode::SLL);
        struct Restore {
            BoundedPrediction& self;
            ~Restore() { self.setPredictionMode(antlr4::atn::PredictionMode::LL); }
        } restore{*this};
        return ParserATNSimulator::adaptivePredict(input, decision, outerContext);
    }
    return ParserATNSimulator::adaptivePredict(input, decision, outerContext);
}

void BoundedPrediction::Charge(std::uint64_t steps) {
    if (steps > budget_ - work_) {
        work_ = budget_;
        throw ParseBudgetExceeded();
    }
    work_ += steps;
}

void BoundedPrediction::closureCheckingStopState(Ref<ATNConfig> const& config, ATNConfigSet* configs,
                                                 ATNConfig::Set& closureBusy, bool collectPredicates, bool fullCtx,
                                                 int depth, bool treatEofAsEpsilon) {
    // A closure step costs more the deeper the stack it carries: merging,
    // comparing and interning stacks walk them.
    Charge(kClosureStepCost + (config->context ? ContextDepth(config->context.get()) / 64 : 0));
    if (closureDepth_ >= MaxClosureDepth) throw ParseDepthExceeded();
    struct Level {
        std::size_t& depth;
        explicit Level(std::size_t& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(closureDepth_);
    ParserATNSimulator::closureCheckingStopState(config, configs, closureBusy, collectPredicates, fullCtx, depth,
                                                 treatEofAsEpsilon);
}

std::unique_ptr<ATNConfigSet> BoundedPrediction::computeReachSet(ATNConfigSet* closure, std::size_t t, bool fullCtx) {
    if (!fullCtx) return ParserATNSimulator::computeReachSet(closure, t, fullCtx);
    try {
        return ParserATNSimulator::computeReachSet(closure, t, fullCtx);
    } catch (const ParseBudgetExceeded&) {
        pending_ = std::current_exception();
    } catch (const ParseDepthExceeded&) {
        pending_ = std::current_exception();
    }
    return nullptr;
}

antlr4::dfa::DFAState* BoundedPrediction::getExistingTargetState(antlr4::dfa::DFAState* previousD, std::size_t t) {
    Charge(kLookaheadStepCost);
    return ParserATNSimulator::getExistingTargetState(previousD, t);
}

antlr4::dfa::DFAState* BoundedPrediction::addDFAState(antlr4::dfa::DFA& dfa, antlr4::dfa::DFAState* D) {
    // A new state's configurations are compared with the cached states' and
    // their stacks are interned one by one. Counted without failing here:
    // the caller has just made `D` and leaves it to this call to keep or
    // free, so the next step fails instead.
    if (D != nullptr && D->configs) work_ = std::min(budget_, work_ + D->configs->size());
    return ParserATNSimulator::addDFAState(dfa, D);
}

Ref<ATNConfig> BoundedPrediction::ruleTransition(Ref<ATNConfig> const& config, antlr4::atn::RuleTransition* t) {
    // The new stack is the config's plus one entry.
    if (config->context && ContextDepth(config->context.get()) >= MaxContextDepth) throw ParseDepthExceeded();
    return ParserATNSimulator::ruleTransition(config, t);
}

std::size_t BoundedPrediction::ContextDepth(const PredictionContext* context) {
    if (const auto known = depthById_.find(context->id); known != depthById_.end()) return known->second;
    walk_.clear();
    walk_.push_back({context, 0, 0});
    std::size_t result = 0;
    while (!walk_.empty()) {
        Visit& top = walk_.back();
        if (top.nextParent < top.context->size()) {
            // Each parent is owned by its child, which stays on the walk.
            const PredictionContext* parent = top.context->getParent(top.nextParent++).get();
            if (parent == nullptr) continue;  // the empty stack's end
            if (const auto known = depthById_.find(parent->id); known != depthById_.end()) {
                top.deepestParent = std::max(top.deepestParent, known->second);
                continue;
            }
            if (walk_.size() > MaxContextDepth) throw ParseDepthExceeded();
            Charge(1);
            walk_.push_back({parent, 0, 0});
            continue;
        }
        const std::size_t depth = top.context->isEmpty() ? 0 : top.deepestParent + 1;
        depthById_.emplace(top.context->id, depth);
        walk_.pop_back();
        if (walk_.empty()) {
            result = depth;
        } else {
            walk_.back().deepestParent = std::max(walk_.back().deepestParent, depth);
        }
    }
    return result;
}

}  // namespace WexScript
