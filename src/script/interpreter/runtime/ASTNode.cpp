#include "script/interpreter/runtime/ASTNode.h"

#include "engine/core/Log.h"
#include "engine/reflect/ReflectError.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// A failure that is no std::exception (thrown by native code) becomes a
// script failure, so the callers' ordinary catch takes it.
constexpr const char* kNativeFailure = "Native code failed with an unknown error";
}  // namespace

void ThrowNullReference() {
    throw engine::reflect::ReflectError(engine::reflect::ErrorKind::NullReference,
                                        "Object reference not set to an instance of an object.");
}

// The failure path stays out of Evaluate and Set, so that their frames, one
// per nesting level of a running script, stay small.
void ASTNode::Fail(const char* action) const {
    std::string line = "Script error at line " + std::to_string(_lineNumber) + " " + action + " " + std::string(NodeName());
    try {
        throw;
    } catch (const std::exception&) {
        logError(line);
        throw;
    } catch (...) {
        logError(line);
        throw ScriptException(kNativeFailure);
    }
}


std::string ASTNode::FullName() const { return "WexScript." + std::string(NodeName()); }

Value ASTNode::_Evaluate(ExecutionContext&) { throw ScriptException("Cannot evaluate " + FullName()); }

Value ASTNode::_Set(const Value&, ExecutionContext&) { throw ScriptException("Cannot set " + FullName()); }

void ASTNode::logError(const std::string& err) const {
    if (MuteErrors()) return;
    std::string context = ErrorContext();
    if (context.empty()) engine::Log::Error(err);
    else engine::Log::Error(err + " : " + context);
}

std::string ASTNode::SafeTostring(const Value& val, std::string_view defVal) {
    return val.IsNull() ? std::string(defVal) : TypeConversions::ToText(val);
}

std::string ASTNode::TypeList(std::span<const Value> paramsValues) {
    std::string out = "(";
    for (size_t i = 0; i < paramsValues.size(); ++i) {
        if (i) out += ", ";
        out += TypeConversions::TypeName(paramsValues[i].GetType());
    }
    return out + ")";
}

std::string ASTNode::ToStringList(std::span<const Type* const> values) {
    std::string out = "(";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += values[i] ? values[i]->FullName() : std::string("null");
    }
    return out + ")";
}

}  // namespace WexScript
