#pragma once
// «variable[i, ...]»: an array element, or an indexed property chosen once
// per node by the run-time types of the first indices. A structure read
// through it is remembered (container and indices) until the run ends, so a
// field assigned on it can be written back (SetBack). «variable?[i]» yields
// null for a null container.
#include <vector>

#include "engine/reflect/Collections.h"
#include "script/interpreter/nodes/NameLookup.h"
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ICleanable.h"
#include "script/interpreter/runtime/ValueBuffer.h"
#include "script/interpreter/values/FastOperation.h"

namespace WexScript {

class IndexerAccessNode : public ASTNode, public ICleanable {
public:
    IndexerAccessNode(int line, NodePtr container) : ASTNode(line), variable(std::move(container)) {}
    ~IndexerAccessNode() override;
    std::string_view NodeName() const override { return "IndexerAccessNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

    // Of a list or a dictionary read through its own indexer, with one index
    // and the container a name, both read in place (the index may be an
    // in-place operation): what Evaluate gives as a number, nothing counted;
    // `nodes` steps `depth` levels deep stand for it. Kind None, nothing
    // counted or changed, in every other case (a missing key, an index out
    // of range, a value that is no number).
    FastNumber NumberInPlace(ExecutionContext& context, int& nodes, int& depth);
    // As the target of an assignment statement whose expression gave the
    // number `value`: in the same cases for a dictionary, what Set stores,
    // counted at once with the assignment's `steps` (the deepest `levels`
    // down; the assignment itself at `level`). False, nothing counted or
    // changed, when the ordinary path must run.
    bool StoreInPlace(FastNumber value, ExecutionContext& context, int64_t steps, int levels, int level);

    // Writes `value` back where the last structure was read from.
    void SetBack(const Value& value);
    void Cleanup() override;

    NodePtr variable;
    std::vector<NodePtr> indicesExpression;
    bool nullConditional = false;

protected:
    Value _Evaluate(ExecutionContext& context) override;
    Value _Set(const Value& value, ExecutionContext& context) override;

private:
    // The read and the write through a non-null container.
    Value Read(ExecutionContext& context, const Value& container);
    Value Write(const Value& value, ExecutionContext& context, const Value& container);
    std::vector<int32_t> ArrayIndices(ExecutionContext& context);
    // The indices converted to the indexer's parameters, into `out` (no allocation for a few).
    void ResolveIndices(ExecutionContext& context, const Value& container, ValueBuffer& out);
    void ResolveIndexerProperty(const Type* varType, std::span<const Value> indices);
    // The one index of a direct access, converted to the key or index type.
    Value DirectIndex(ExecutionContext& context);
    // The one index read in place and converted as ResolveIndices converts it; kind None otherwise.
    [[gnu::always_inline]] FastNumber IndexInPlace(ExecutionContext& context, int& nodes, int& depth);
    // The container found in place when it has _directType; nullptr otherwise.
    [[gnu::always_inline]] const Value* ContainerInPlace(ExecutionContext& context);

    const PropertyInfo* _indexerProperty = nullptr;
    // When _indexerProperty is a list's or a dictionary's own indexer: the
    // container type it was chosen for (only a container of exactly that type
    // is read directly), its key or index type and its value type.
    engine::reflect::ContainerIndexer _direct = engine::reflect::ContainerIndexer::None;
    const Type* _directType = nullptr;
    const Type* _keyType = nullptr;
    const Type* _valueType = nullptr;
    Value _arrayCached;
    std::vector<int32_t> _intIndicesCached;
    std::vector<Value> _indicesCached;
};

}  // namespace WexScript
