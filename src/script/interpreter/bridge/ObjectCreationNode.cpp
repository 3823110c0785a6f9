#include "script/interpreter/bridge/ObjectCreationNode.h"

#include "engine/reflect/ReflectError.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/runtime/ExecutionContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

using engine::reflect::ErrorKind;
using engine::reflect::ReflectError;

namespace {

[[noreturn]] void OutOfRange() {
    throw ReflectError(ErrorKind::IndexOutOfRange, "Index was out of range. Must be non-negative and less than the size of the collection.");
}

// The nested list of an array initializer at a level below the first.
const std::vector<NodePtr>& Nested(const NodePtr& node) {
    auto* list = dynamic_cast<const ExpressionsListNode*>(node.get());
    if (!list) throw ScriptException("Invalid array initializer: a nested list is expected");
    return list->expressions;
}

}  // namespace

void ObjectCreationNode::Children(std::vector<const ASTNode*>& out) const {
    for (const auto* list : {parametters.get(), arrayInitializer.get(), arrayDimentions.get()})
        if (list)
            for (const NodePtr& n : *list) out.push_back(n.get());
}

std::string ObjectCreationNode::ErrorContext() const {
    std::string out = objectType ? objectType->FullName() : std::string("Unresolved Type");
    if (arrayDimentions && !arrayDimentions->empty()) out += " Dimentions:" + std::to_string(arrayDimentions->size());
    if (arrayInitializer) out += " Initializer:" + std::to_string(arrayInitializer->size());
    return out;
}

Value ObjectCreationNode::_Evaluate(ExecutionContext& context) {
    if (!objectType) ThrowNullReference();
    return objectType->IsArray() ? CreateArray(context) : CreateObject(context);
}

Value ObjectCreationNode::CreateArray(ExecutionContext& context) {
    const int rank = objectType->ArrayRank();
    const Type* element = objectType->ElementType();
    std::vector<int32_t> lengths;
    if (!arrayInitializer) {
        if (!arrayDimentions || static_cast<int>(arrayDimentions->size()) != rank)
            throw ReflectError(ErrorKind::Argument, "The number of array dimensions does not match the array type.");
        for (const NodePtr& d : *arrayDimentions)
            lengths.push_back(engine::reflect::Convert::ToInt32(Require(d).Evaluate(context)));
        for (int32_t n : lengths)
            if (n < 0) throw ReflectError(ErrorKind::Overflow, "Arithmetic operation resulted in an overflow.");
        return engine::reflect::NewArray(objectType, lengths);
    }
    const std::vector<NodePtr>* level = arrayInitializer.get();
    lengths.push_back(static_cast<int32_t>(level->size()));
    for (int d = 1; d < rank; ++d) {
        if (level->empty()) {
            lengths.push_back(0);
            continue;
        }
        level = &Nested(level->front());
        lengths.push_back(static_cast<int32_t>(level->size()));
    }
    Value array = engine::reflect::NewArray(objectType, lengths);
    engine::reflect::ArrayObject* store = engine::reflect::AsArray(array);
    for (int32_t n : lengths)
        if (n == 0) return array;
    // Index tuples with the first index running fastest.
    std::vector<int32_t> index(static_cast<size_t>(rank), 0);
    for (;;) {
        const NodePtr* node = &(*arrayInitializer)[static_cast<size_t>(index[0])];
        for (int d = 1; d < rank; ++d) {
            const std::vector<NodePtr>& nested = Nested(*node);
            if (static_cast<size_t>(index[d]) >= nested.size()) OutOfRange();
            node = &nested[static_cast<size_t>(index[d])];
        }
        store->Set(index, TypeConversions::ConvertType(Require(*node).Evaluate(context), element));
        int d = 0;
        while (d < rank && ++index[d] == lengths[d]) index[d++] = 0;
        if (d == rank) break;
    }
    return array;
}

Value ObjectCreationNode::CreateObject(ExecutionContext& context) {
    std::vector<Value> args;
    if (parametters)
        for (const NodePtr& p : *parametters) args.push_back(Require(p).Evaluate(context));
    Value created;
    if (!args.empty()) {
        std::vector<const Type*> types = TypeConversions::GetTypes(args);
        const ConstructorInfo* ctor = TypeConversions::ResolveConstructor(objectType, types);
        if (!ctor) throw ScriptException("Unresolved constructor " + objectType->FullName() + ToStringList(types));
        std::vector<Value> values;
        for (size_t i = 0; i < ctor->params.size(); ++i)
            values.push_back(i < args.size() ? TypeConversions::ConvertType(args[i], ctor->params[i].type.Get())
                                             : ctor->params[i].defaultValue);
        created = ctor->invoke(values);
    } else {
        const ConstructorInfo* ctor = nullptr;
        for (const ConstructorInfo& c : objectType->Constructors())
            if (c.params.empty()) ctor = &c;
        if (ctor) created = ctor->invoke({});
        else if (objectType->IsValueType()) created = objectType->CreateDefault();
        else throw ScriptException("Unresolved constructor " + objectType->FullName() + "()");
    }
    if (!arrayInitializer) return created;

    const Type* listType = created.GetType();
    const bool isList = listType && listType->GenericDefinition() == engine::reflect::Builtins().ListDef &&
                        engine::reflect::AsList(created);
    if (!isList)
        throw ReflectError(ErrorKind::InvalidCast, "Unable to cast object of type '" + TypeConversions::TypeName(listType) +
                                                       "' to type 'System.Collections.IList'.");
    const Type* element = listType->GenericArguments()[0];
    std::shared_ptr<MethodDesc> add = TypeConversions::ResolveMethod(listType, "Add");
    const Type* elementTypes[] = {element};
    std::shared_ptr<const MethodInfo> addOne = add->resolveMethod(elementTypes, {}, nullptr);
    if (!addOne) throw ScriptException("Missing Method " + add->ToString());
    for (const NodePtr& n : *arrayInitializer) {
        Value item[] = {TypeConversions::ConvertType(Require(n).Evaluate(context), element)};
        addOne->invoke(created, item);
    }
    return created;
}

}  // namespace WexScript
