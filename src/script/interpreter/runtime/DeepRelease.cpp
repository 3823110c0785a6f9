#include "script/interpreter/runtime/DeepRelease.h"

#include <vector>

namespace WexScript {

namespace {

// Whether `v` owns a collection that may hold further values.
bool MayNest(const Value& v) {
    const Type* t = v.GetType();
    return t && !t->IsPrimitive() && !t->IsString() && !t->IsEnum() && v.Owner();
}

}  // namespace

void DeepRelease::Release(Value& v) {
    if (!MayNest(v)) {
        v = Value();
        return;
    }
    std::vector<Value> work;
    work.push_back(std::move(v));
    v = Value();
    while (!work.empty()) {
        Value current = std::move(work.back());
        work.pop_back();
        // Only the last holder takes a collection apart; others leave it whole.
        if (!MayNest(current) || current.Owner().use_count() != 1) continue;
        if (auto* list = engine::reflect::AsList(current)) {
            for (Value& item : list->items) work.push_back(std::move(item));
            list->items.clear();
        } else if (auto* array = engine::reflect::AsArray(current)) {
            for (Value& item : array->items) work.push_back(std::move(item));
            array->items.clear();
        } else if (auto* dictionary = engine::reflect::AsDictionary(current)) {
            dictionary->index.clear();
            for (auto& entry : dictionary->entries) {
                work.push_back(std::move(entry.first));
                work.push_back(std::move(entry.second));
            }
            dictionary->entries.clear();
        } else if (auto* pair = engine::reflect::AsKeyValuePair(current)) {
            work.push_back(std::move(pair->key));
            work.push_back(std::move(pair->value));
        }
    }
}

}  // namespace WexScript
