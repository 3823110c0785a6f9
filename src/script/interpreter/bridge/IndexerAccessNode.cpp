#include "script/interpreter/bridge/IndexerAccessNode.h"

#include <algorithm>

#include "engine/reflect/ReflectError.h"
#include "script/interpreter/nodes/ChildValue.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::ArrayObject;
using engine::reflect::AsArray;
using engine::reflect::AsDictionary;
using engine::reflect::AsList;
using engine::reflect::ContainerIndexer;
using engine::reflect::DictionaryObject;
using engine::reflect::ListObject;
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
    _direct = engine::reflect::ContainerIndexerOf(*_indexerProperty);
    if (_direct == ContainerIndexer::None || indicesExpression.size() != 1 || _indexerProperty->indexParams.size() != 1) {
        _direct = ContainerIndexer::None;
        return;
    }
    _directType = varType;
    _keyType = _indexerProperty->indexParams[0].type.Get();
    _valueType = _indexerProperty->propertyType.Get();
}

namespace {

// The list or dictionary behind a container of the direct type (nullptr
// when there is none, and the indexer's own checks must fail).
const DictionaryObject* DictionaryOf(const Value& container) { return AsDictionary(container); }
ListObject* ListOf(const Value& container) { return AsList(container); }

// The number ConvertType gives for `n` as a `to`, where it gives it exactly
// (the same type; an integer as an Int32 in range, an Int64 or a Double);
// kind None otherwise.
[[gnu::always_inline]] inline FastNumber Converted(FastNumber n, const Type* to) {
    const auto& hot = engine::reflect::detail::gHotTypes;
    FastNumber out;
    if (n.kind == NumberKind::None || n.kind == NumberKind::Single || !to) return out;
    if (TypeOf(n.kind) == to) return n;
    if (n.kind != NumberKind::Int32 && n.kind != NumberKind::Int64) return out;
    if (to == hot.Int32 && n.i >= INT32_MIN && n.i <= INT32_MAX) out.kind = NumberKind::Int32;
    else if (to == hot.Int64) out.kind = NumberKind::Int64;
    else if (to == hot.Double) out.kind = NumberKind::Double;
    else return out;
    if (out.kind == NumberKind::Double) out.d = static_cast<double>(n.i);
    else out.i = n.i;
    return out;
}

// The value of a number Converted gave.
[[gnu::always_inline]] inline Value NumberValue(FastNumber n) {
    switch (n.kind) {
        case NumberKind::Int32: return Value::Int32(static_cast<int32_t>(n.i));
        case NumberKind::Int64: return Value::Int64(n.i);
        case NumberKind::Double: return Value::Double(n.d);
        default: return Value::Boolean(n.i != 0);
    }
}

}  // namespace

Value IndexerAccessNode::DirectIndex(ExecutionContext& context) {
    Value index = ChildValue(Require(indicesExpression[0]), context);
    if (!index.IsNull() && index.GetType() != _keyType) index = TypeConversions::ConvertType(index, _keyType);
    return index;
}

inline const Value* IndexerAccessNode::ContainerInPlace(ExecutionContext& context) {
    if (_direct == ContainerIndexer::None || !variable || variable->LeafKind() != Leaf::Variable || indicesExpression.size() != 1 ||
        !indicesExpression[0])
        return nullptr;
    const LocalVariable* v = NameVariable(variable, context);
    return v && v->currentValue.GetType() == _directType ? &v->currentValue : nullptr;
}

inline FastNumber IndexerAccessNode::IndexInPlace(ExecutionContext& context, int& nodes, int& depth) {
    ASTNode& index = *indicesExpression[0];
    nodes = 1;
    depth = 1;
    switch (index.LeafKind()) {
        case Leaf::Literal: return Converted(static_cast<LitteralNode&>(index).number, _keyType);
        case Leaf::Variable:
            if (const LocalVariable* v = NameVariable(indicesExpression[0], context))
                return Converted(NumberOf(v->currentValue), _keyType);
            break;
        case Leaf::Operation: {
            auto& op = static_cast<BinaryOperatorNode&>(index);
            nodes = op.InPlaceNodes();
            depth = op.InPlaceDepth();
            return Converted(op.Compute(context), _keyType);
        }
        case Leaf::None: break;
    }
    return FastNumber();
}

FastNumber IndexerAccessNode::NumberInPlace(ExecutionContext& context, int& nodes, int& depth) {
    const Value* container = ContainerInPlace(context);
    if (!container) return FastNumber();
    int indexNodes = 0, indexDepth = 0;
    const FastNumber index = IndexInPlace(context, indexNodes, indexDepth);
    if (!index) return FastNumber();
    FastNumber out;
    if (_direct == ContainerIndexer::Dictionary) {
        const DictionaryObject* d = DictionaryOf(*container);
        if (!d) return out;
        const size_t e = d->EntryOf(NumberValue(index));  // a number key: nothing charged
        if (e == engine::reflect::EntryIndex::npos) return out;
        out = NumberOf(d->entries.ValueAt(e));
    } else {
        const ListObject* l = ListOf(*container);
        if (!l || index.i < 0 || static_cast<uint64_t>(index.i) >= l->items.size()) return out;
        out = NumberOf(l->items.Get(static_cast<size_t>(index.i)));
    }
    // This node, the container and the index, one level below it.
    nodes = 2 + indexNodes;
    depth = 1 + indexDepth;
    return out;
}

bool IndexerAccessNode::StoreInPlace(FastNumber value, ExecutionContext& context, int64_t steps, int levels, int level) {
    if (_direct != ContainerIndexer::Dictionary) return false;
    const Value* container = ContainerInPlace(context);
    if (!container) return false;
    int indexNodes = 0, indexDepth = 0;
    const FastNumber index = IndexInPlace(context, indexNodes, indexDepth);
    const FastNumber stored = Converted(value, _valueType);
    if (!index || !stored) return false;
    auto* d = const_cast<DictionaryObject*>(DictionaryOf(*container));
    if (!d) return false;
    const Value key = NumberValue(index);
    DictionaryObject::StorePlace at;
    // The Set, the container and the index one level below it.
    if (!d->PrepareStore(key, at) ||
        !ExecutionGuard::LeafSteps(steps + 2 + indexNodes, std::max(levels, level + 1 + indexDepth)))
        return false;
    d->Store(key, NumberValue(stored), at);
    return true;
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
    // A list's or a dictionary's own indexer: its work done here, in the same order.
    if (container.GetType() == _directType) {
        const bool dictionary = _direct == ContainerIndexer::Dictionary;
        const DictionaryObject* d = dictionary ? DictionaryOf(container) : nullptr;
        const ListObject* l = dictionary ? nullptr : ListOf(container);
        if (d || l) {
            Value index = DirectIndex(context);
            Value value = d ? d->Get(index) : l->Get(static_cast<int32_t>(index.AsInt64()));
            if (!value.IsNull() && TypeConversions::isStruct(value.GetType())) {
                _arrayCached = container;
                _intIndicesCached.clear();
                _indicesCached.assign(1, index);
                ScriptContext::AddToCLeanupList(this);
            }
            return value;
        }
    }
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
    if (container.GetType() == _directType) {
        const bool dictionary = _direct == ContainerIndexer::Dictionary;
        DictionaryObject* d = dictionary ? AsDictionary(container) : nullptr;
        ListObject* l = dictionary ? nullptr : ListOf(container);
        if (d || l) {
            Value index = DirectIndex(context);
            Value converted = TypeConversions::ConvertType(value, _valueType);
            if (d) d->Put(index, converted, false);
            else l->Set(static_cast<int32_t>(index.AsInt64()), converted);
            return converted;
        }
    }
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
