#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

ExecutionContext::ExecutionContext(ScriptContext* parentContext) : _top(this), _parentScriptContext(parentContext) {}

ExecutionContext::ExecutionContext(ExecutionContext* parent, bool loop, bool call)
    : _parentContext(parent),
      _top(parent->_top),
      _loopContext(loop),
      _callContext(call),
      _parentScriptContext(parent->_parentScriptContext) {}

ExecutionContext ExecutionContext::CreateSubContext(bool loop, bool call) { return ExecutionContext(this, loop, call); }

void ExecutionContext::DeclareVariable(std::shared_ptr<LocalVariable> variable) {
    ExecutionContext& target = !variable->identifier.empty() && variable->identifier[0] == '$' ? *_top : *this;
    if (!target._localVariables) target._localVariables = std::make_unique<VariableMap>();
    auto it = target._localVariables->find(std::string_view(variable->identifier));
    if (it != target._localVariables->end()) it->second = std::move(variable);
    else {
        std::string key = variable->identifier;
        target._localVariables->emplace(std::move(key), std::move(variable));
    }
}

LocalVariable* ExecutionContext::GetVariable(std::string_view identifier) const {
    for (const ExecutionContext* c = this; c; c = c->_parentContext) {
        if (!c->_localVariables) continue;
        auto it = c->_localVariables->find(identifier);
        if (it != c->_localVariables->end()) return it->second.get();
    }
    return nullptr;
}

std::shared_ptr<LocalVariable> ExecutionContext::GetOwnVariable(std::string_view identifier) const {
    if (!_localVariables) return nullptr;
    auto it = _localVariables->find(identifier);
    return it == _localVariables->end() ? nullptr : it->second;
}

void ExecutionContext::Break() {
    for (ExecutionContext* c = this; c; c = c->_parentContext) {
        c->_break = true;
        if (c->_loopContext) break;
    }
}

void ExecutionContext::Continue() {
    for (ExecutionContext* c = this; c; c = c->_parentContext) {
        c->_continue = true;
        if (c->_loopContext) break;
    }
}

void ExecutionContext::Return(const Value& val) {
    for (ExecutionContext* c = this; c; c = c->_parentContext) {
        c->_break = true;
        if (c->_callContext) {
            c->_returnValue = val;
            break;
        }
    }
}

void ExecutionContext::ResetFlowControl() {
    _returnValue = Value();
    _break = false;
    _continue = false;
}

}  // namespace WexScript
