#include "script/live/EnumValueFields.h"

#include "engine/reflect/Members.h"
#include "engine/reflect/TypeRegistry.h"

namespace WexScript {

namespace reflect = engine::reflect;

void AddEnumValueFields() {
    for (const reflect::Type* t : reflect::TypeRegistry::Instance().AllTypes()) {
        if (!t->IsEnum()) continue;
        // Registration is the time types are filled; the registry hands out
        // read-only views once they are made.
        reflect::TypeBuilder builder(const_cast<reflect::Type*>(t));
        for (const reflect::EnumEntry& entry : t->EnumEntries()) {
            const reflect::FieldInfo* existing = t->GetField(entry.name);
            if (existing && existing->declaringType == t) continue;
            reflect::FieldInfo f;
            f.name = entry.name;
            f.fieldType = reflect::TypeRef(t);
            f.isStatic = true;
            f.isReadOnly = true;
            f.get = [t, value = entry.value](const reflect::Value&) { return reflect::Value::Enum(t, value); };
            builder.AddField(std::move(f));
        }
    }
}

}  // namespace WexScript
