#include "script/interpreter/bridge/MemberAccessNode.h"

#include "engine/reflect/ReflectError.h"
#include "engine/reflect/ValueTraits.h"
#include "script/interpreter/bridge/IndexerAccessNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/SceneBridge.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::Builtins;
using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;

std::string MemberAccessNode::ErrorContext() const {
    std::string out = name.empty() ? std::string("(null)") : name;
    if (hasGenericParametters) {
        out += "<";
        for (size_t i = 0; i < genericParametters.size(); ++i) {
            if (i) out += ", ";
            out += genericParametters[i] ? genericParametters[i]->FullName() : std::string("null");
        }
        out += ">";
    }
    return out;
}

void MemberAccessNode::Target(ExecutionContext& context, Value& instance, const Type*& type) {
    if (!variable) throw ScriptException("Unresolved variable for member access " + name);
    Value v = variable->Evaluate(context);
    if (v.IsNull()) ThrowNullReference();
    if (v.GetType() == Builtins().TypeType) {
        instance = Value();
        type = v.AsType();
        if (!type) ThrowNullReference();
        return;
    }
    if (!v.IsAlive()) engine::reflect::ThrowDestroyed(v.GetType());
    instance = v;
    type = v.GetType();
}

const MemberAccessNode::Members& MemberAccessNode::MembersOf(const Type* type) {
    const uint64_t generation = engine::reflect::TypeGeneration();
    if (_members.type != type || _members.generation != generation) {
        _members = Members{};
        _members.type = type;
        _members.generation = generation;
        _members.field = type->GetField(name);
        if (!_members.field) _members.property = type->GetProperty(name);
    }
    return _members;
}

const std::shared_ptr<MethodDesc>& MemberAccessNode::GroupOf(const Type* type) {
    if (!_members.groupResolved) {
        for (const Type* t = type; t; t = t->BaseType()) {
            std::shared_ptr<MethodDesc> group = TypeConversions::ResolveMethod(t, name);
            if (group->overloads.empty()) continue;
            _members.group = std::move(group);
            break;
        }
        _members.groupResolved = true;
    }
    return _members.group;
}

inline MethodDesc* MemberAccessNode::FindGroup(ExecutionContext& context, const Value*& found) {
    found = nullptr;
    if (!variable || variable->LeafKind() != Leaf::Variable) return nullptr;
    const auto& id = static_cast<const IdentifierNode&>(*variable);
    try {
        const Type* type = nullptr;
        if (LocalVariable* v = id.FindVariable(context)) {
            const Value& value = v->currentValue;
            if (value.IsNull()) return nullptr;
            if (value.GetType() == Builtins().TypeType) {
                type = value.AsType();
                if (!type) return nullptr;
            } else {
                if (!value.IsAlive()) return nullptr;
                type = value.GetType();
                found = &value;
            }
        } else {
            type = id.PlainType();
            if (!type) return nullptr;
        }
        if (_members.type == type && _members.generation == engine::reflect::TypeGeneration() && _members.groupResolved)
            return _members.group.get();  // no field or property: the group was looked up after them
        const Members& members = MembersOf(type);
        if (members.field || members.property) return nullptr;
        return GroupOf(type).get();
    } catch (...) {
        // The ordinary evaluation meets the failure again, with its error lines.
        return nullptr;
    }
}

MethodDesc* MemberAccessNode::GroupInPlace(ExecutionContext& context) {
    const Value* found = nullptr;
    MethodDesc* group = FindGroup(context, found);
    // This node's step and its name's, one level deeper.
    if (!group || !ExecutionGuard::LeafSteps(2, 2)) return nullptr;
    if (found) context.callerInstance = *found;
    else context.callerInstance.Reset();
    return group;
}

MethodDesc* MemberAccessNode::StaticGroup(ExecutionContext& context) {
    const Value* found = nullptr;
    MethodDesc* group = FindGroup(context, found);
    return found ? nullptr : group;
}

Value MemberAccessNode::_Evaluate(ExecutionContext& context) {
    Value instance;
    const Type* type = nullptr;
    Target(context, instance, type);
    const Members& members = MembersOf(type);
    if (const FieldInfo* f = members.field) return f->get(instance);
    if (const PropertyInfo* p = members.property) {
        if (!p->CanRead()) throw ReflectError(ErrorKind::Argument, "Property get method not found.");
        return p->get(instance, {});
    }
    if (const std::shared_ptr<MethodDesc>& group = GroupOf(type)) {
        context.callerInstance = std::move(instance);
        return MethodDesc::ToValue(group);
    }
    if (!instance.IsNull() && SceneBridge::GetComponent) {
        Value component;
        if (SceneBridge::GetComponent(instance, name, component)) return component;
    }
    throw ScriptException("Invalid Member " + name + " on " + type->FullName());
}

Value MemberAccessNode::_Set(const Value& value, ExecutionContext& context) {
    Value instance;
    const Type* type = nullptr;
    Target(context, instance, type);
    Value converted;
    const Members& members = MembersOf(type);
    if (const FieldInfo* f = members.field) {
        if (!f->set) throw ReflectError(ErrorKind::Argument, "Cannot set the read-only field " + name + ".");
        converted = TypeConversions::ConvertType(value, f->fieldType.Get());
        f->set(instance, converted);
    } else if (const PropertyInfo* p = members.property) {
        if (!p->CanWrite()) throw ReflectError(ErrorKind::Argument, "Property set method not found.");
        converted = TypeConversions::ConvertType(value, p->propertyType.Get());
        p->set(instance, {}, converted);
    } else {
        throw ScriptException("Cannot set member " + name + " of " + type->FullName());
    }
    WriteBackStruct(instance, context);
    return converted;
}

void MemberAccessNode::WriteBackStruct(const Value& parent, ExecutionContext&) {
    auto* indexer = dynamic_cast<IndexerAccessNode*>(variable.get());
    if (indexer && !parent.IsNull() && TypeConversions::isStruct(parent.GetType())) indexer->SetBack(parent);
}

}  // namespace WexScript
