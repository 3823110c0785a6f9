#include "script/interpreter/bridge/IndexerAccessNode.h"

#include "engine/reflect/ReflectError.h"
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::ArrayObject;
using engine::reflect::AsArray;
using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;

IndexerAccessNode::~IndexerAccessNode() { ScriptContext::RemoveFromCleanupList(this); }

void IndexerAccessNode::Children(std::vector<const ASTNode*>& out) const {
    out.push_back(variable.get());
    for (const NodePtr& i : indicesExpression) out.push_back(i.get());
}

std::vector<int32_t> IndexerAccessNode::ArrayIndices(ExecutionContext& context) {
    std::vector<int32_t> out;
    out.reserve(indicesExpression.size());
    for (const NodePtr& i : indicesExpression) out.push_back(engine::reflect::Convert::ToInt32(ChildValue(Require(i), context)));
    return out;
}

void IndexerAccessNode::ResolveIndexerProperty(const Type* varType, std::span<const Value> indices) {
    if (_indexerProperty) return;
    std::vector<const Type*> types = TypeConversions::GetTypes(indices);
    _indexerProperty = TypeConversions::ResolveIndexer(varType, types);
    if (!_indexerProperty)
        throw ScriptException("Unresolved indexer on " + varType->FullName() + " with parametters " + TypeList(indices));
}

void IndexerAccessNode::ResolveIndices(ExecutionContext& context, const Value& container, ValueBuffer& out) {
    for (const NodePtr& i : indicesExpression) out.push_made([&] { return ChildValue(Require(i), context); });
    ResolveIndexerProperty(container.GetType(), out);
    const auto& params = _indexerProperty->indexParams;
    const size_t given = out.size();
    for (size_t k = 0; k < given && k < params.size(); ++k) {
        const Type* wanted = params[k].type.Get();
        // Already of its parameter's type (a dictionary's int key): nothing to convert.
        if (!out[k].IsNull() && out[k].GetType() != wanted) out[k] = TypeConversions::ConvertType(out[k], wanted);
    }
    // An index left out takes its parameter's default, as a call does.
    for (size_t k = given; k < params.size(); ++k) out.push_back(params[k].defaultValue);
}

Value IndexerAccessNode::_Evaluate(ExecutionContext& context) {
    Value container = ChildValue(Require(variable), context);
    if (container.IsNull()) {
        if (nullConditional) return Value();
        ThrowNullReference();
    }
    return Read(context, container);
}

// One named result returned (made in the caller's place, not copied out).
Value IndexerAccessNode::Read(ExecutionContext& context, const Value& container) {
    ArrayObject* array = AsArray(container);
    const bool isArray = array != nullptr;
    std::vector<int32_t> intIndices;
    ValueBuffer indices(indicesExpression.size());
    if (isArray) {
        intIndices = ArrayIndices(context);
    } else {
        ResolveIndices(context, container, indices);
        if (!_indexerProperty->CanRead()) throw ReflectError(ErrorKind::Argument, "Property get method not found.");
    }
    // Made in place, not assigned over a null (a copy of a value just made stalls).
    Value value = isArray ? array->Get(intIndices) : _indexerProperty->get(container, indices);
    if (!value.IsNull() && TypeConversions::isStruct(value.GetType())) {
        _arrayCached = container;
        _intIndicesCached = isArray ? std::move(intIndices) : std::vector<int32_t>();
        _indicesCached = isArray ? std::vector<Value>() : std::vector<Value>(indices.data(), indices.data() + indices.size());
        ScriptContext::AddToCLeanupList(this);
    }
    return value;
}

Value IndexerAccessNode::_Set(const Value& value, ExecutionContext& context) {
    Value container = ChildValue(Require(variable), context);
    if (container.IsNull()) ThrowNullReference();
    if (ArrayObject* array = AsArray(container)) {
        std::vector<int32_t> intIndices = ArrayIndices(context);
        const Type* element = container.GetType()->ElementType();
        array->Set(intIndices, TypeConversions::ConvertType(value, element));
        return value;
    }
    return Write(value, context, container);
}

Value IndexerAccessNode::Write(const Value& value, ExecutionContext& context, const Value& container) {
    ValueBuffer indices(indicesExpression.size());
    ResolveIndices(context, container, indices);
    if (!_indexerProperty->CanWrite()) throw ReflectError(ErrorKind::Argument, "Property set method not found.");
    Value converted = TypeConversions::ConvertType(value, _indexerProperty->propertyType.Get());
    _indexerProperty->set(container, indices, converted);
    return converted;
}

void IndexerAccessNode::SetBack(const Value& value) {
    if (_arrayCached.IsNull()) return;
    if (ArrayObject* array = AsArray(_arrayCached)) {
        if (_intIndicesCached.empty()) return;
        array->Set(_intIndicesCached, value);
        Cleanup();
        return;
    }
    if (_indexerProperty && _indexerProperty->CanWrite()) _indexerProperty->set(_arrayCached, _indicesCached, value);
}

void IndexerAccessNode::Cleanup() {
    _arrayCached = Value();
    _intIndicesCached.clear();
    _indicesCached.clear();
}

}  // namespace WexScript
