#pragma once
// «variable[i, ...]»: an array element, or an indexed property chosen once
// per node by the run-time types of the first indices. A structure read
// through it is remembered (container and indices) until the run ends, so a
// field assigned on it can be written back (SetBack). «variable?[i]» yields
// null for a null container.
#include <vector>

#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/runtime/ICleanable.h"
#include "script/interpreter/runtime/ValueBuffer.h"

namespace WexScript {

class IndexerAccessNode : public ASTNode, public ICleanable {
public:
    IndexerAccessNode(int line, NodePtr container) : ASTNode(line), variable(std::move(container)) {}
    ~IndexerAccessNode() override;
    std::string_view NodeName() const override { return "IndexerAccessNode"; }
    void Children(std::vector<const ASTNode*>& out) const override;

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

    const PropertyInfo* _indexerProperty = nullptr;
    Value _arrayCached;
    std::vector<int32_t> _intIndicesCached;
    std::vector<Value> _indicesCached;
};

}  // namespace WexScript
