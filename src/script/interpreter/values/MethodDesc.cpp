/*
 * Gathers the methods of one name on a type and picks the one that best fits a call's argument
 * types, using the scores of TypeConversions. The overload list is filled once, in the
 * constructor, and resolveMethod only reads it. ToValue and FromValue carry a group through script
 * values, both relying on the one type pointer that ValueType registers and keeps.
 */
#include "script/interpreter/values/MethodDesc.h"

#include "engine/reflect/Register.h"
#include "script/interpreter/values/TypeConversions.h"

namespace WexScript {

namespace {
// Ten below the largest 32-bit value: a score this high is never chosen.
constexpr int32_t kNoMatchBound = 2147483637;
}  // namespace

MethodDesc::MethodDesc(const Type* parentType, std::string name)
    : _parentType(parentType), _name(name.empty() ? "(Anonymous)" : std::move(name)) {
    // Without a parent type or a name the list stays empty, and resolveMethod then returns null.
    if (parentType && _name != "(Anonymous)") overloads = parentType->GetMethods(_name);
}

std::shared_ptr<const MethodInfo> MethodDesc::resolveMethod(TypeList types, TypeList genericParams,
                                                            const Type* returnType) const {
    int32_t best = kNoMatchBound;
    std::shared_ptr<const MethodInfo> chosen;
    for (const MethodInfo* m : overloads) {
        std::shared_ptr<const MethodInfo> candidate;
        if (m->IsGenericDefinition()) {
            if (static_cast<int>(genericParams.size()) != m->genericArity || !m->makeGeneric) continue;
            candidate = m->makeGeneric(genericParams);
            if (!candidate) continue;
        } else {
            // An empty owner with a raw pointer makes a shared_ptr that owns nothing, so dropping
            // it never deletes the type's MethodInfo.
            candidate = std::shared_ptr<const MethodInfo>(std::shared_ptr<void>(), m);
        }
        int64_t score = TypeConversions::ParamsCompatibilityScore(candidate->params, types);
        if (returnType && score < TypeConversions::kImpossible) {
            int32_t r = TypeConversions::ConversionScore(candidate->ReturnType(), returnType);
            if (r == TypeConversions::kImpossible) continue;
            score += r;
        }
        if (score < best) {
            // The cast loses nothing: score is below best, which starts at kNoMatchBound and only
            // falls.
            best = static_cast<int32_t>(score);
            chosen = std::move(candidate);
            if (score == 0) break;
        }
    }
    return chosen;
}

std::string MethodDesc::ToString() const {
    return (_parentType ? _parentType->FullName() : std::string("null")) + "." + _name + " (" +
           std::to_string(overloads.size()) + " overloads)";
}

const Type* MethodDesc::ValueType() {
    static const Type* type = engine::reflect::Register<MethodDesc>("WexScript.MethodDesc")
                                  .ToText([](const MethodDesc& d) { return d.ToString(); })
                                  .Get();
    return type;
}

Value MethodDesc::ToValue(const std::shared_ptr<MethodDesc>& desc) {
    if (!desc) return Value();
    return Value::Boxed(ValueType(), desc.get(), desc);
}

MethodDesc* MethodDesc::FromValue(const Value& v) {
    // The exact type match is what makes the cast below valid.
    if (v.IsNull() || v.GetType() != ValueType()) return nullptr;
    return static_cast<MethodDesc*>(v.Pointer());
}

}  // namespace WexScript
