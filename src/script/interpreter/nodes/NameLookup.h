#pragma once
// The variable a name leaf (an IdentifierNode read as Leaf::Variable) finds,
// exactly as IdentifierNode::FindVariable finds it, remembered by the node
// that reads it in place. The remembered answer is checked on every lookup
// (ExecutionContext::Remembered) before it is used; the check stays inline
// and the full lookup out of line, so the in-place paths stay small.
#include <cstddef>
#include <optional>
#include <string_view>

#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class NameLookup {
public:
    // `node` must be a Leaf::Variable name (a plain or a "$" name); it is
    // kept alive by the tree that holds both.
    explicit NameLookup(const IdentifierNode& node)
        : _name(node.name), _hash(ExecutionContext::NameHash(node.name)), _global(!node.name.empty() && node.name[0] == '$') {}

    [[gnu::always_inline]] LocalVariable* Find(const ExecutionContext& context) const {
        const ExecutionContext& from = _global ? context.Top() : context;
        if (LocalVariable* v = from.Remembered(_cache, _hash)) return v;
        return FindSlow(context);
    }

private:
    // A "$" name is a global of the top frame; any other name goes up the frame chain.
    [[gnu::noinline]] LocalVariable* FindSlow(const ExecutionContext& context) const {
        if (_global) return context.Top().FindOwn(_name, _hash, _cache);
        return context.GetVariable(_name, _hash, _cache);
    }

    std::string_view _name;
    size_t _hash;
    bool _global;
    mutable ExecutionContext::LookupCache _cache;
};

// The NameLookup of a node's child name, made again if the child was
// replaced (the child is kept alive with it).
class ChildLookup {
public:
    // `child` must be a Leaf::Variable name.
    [[gnu::always_inline]] LocalVariable* Find(const NodePtr& child, const ExecutionContext& context) {
        if (child.get() != _of.get()) Remember(child);
        return _lookup->Find(context);
    }

private:
    [[gnu::noinline]] void Remember(const NodePtr& child) {
        _lookup.emplace(static_cast<const IdentifierNode&>(*child));
        _of = child;
    }
    NodePtr _of;
    std::optional<NameLookup> _lookup;
};

}  // namespace WexScript
