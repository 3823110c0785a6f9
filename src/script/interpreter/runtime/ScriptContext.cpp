#include "script/interpreter/runtime/ScriptContext.h"

#include <algorithm>

#include "script/interpreter/runtime/ICleanable.h"
#include "script/interpreter/values/UsingMap.h"

namespace WexScript {

namespace {
// Never destroyed: a node that ends during the program's exit (a static
// Script) still takes itself out of it.
std::vector<ICleanable*>& CleanupList() {
    static auto* list = new std::vector<ICleanable*>();
    return *list;
}
}  // namespace

ScriptContext::ScriptContext() : _context(this) {}

ScriptContext& ScriptContext::GlobalContext() {
    // Never destroyed: values in its frame may refer to types and nodes that
    // other static objects own, and nothing may run after those are gone.
    static ScriptContext* global = new ScriptContext();
    return *global;
}

const std::vector<std::string>& ScriptContext::DefaultUsings() { return UsingMap::DefaultUsings(); }
void ScriptContext::AddUsing(std::string_view fullClassPath) { UsingMap::AddUsing(fullClassPath); }
std::string ScriptContext::ResolveUsing(std::string_view shortName) { return UsingMap::ResolveUsing(shortName); }

void ScriptContext::AddToCLeanupList(ICleanable* cleanable) {
    auto& list = CleanupList();
    if (std::find(list.begin(), list.end(), cleanable) == list.end()) list.push_back(cleanable);
}

void ScriptContext::RemoveFromCleanupList(ICleanable* cleanable) {
    auto& list = CleanupList();
    list.erase(std::remove(list.begin(), list.end(), cleanable), list.end());
}

void ScriptContext::CleanupReferences() {
    auto& list = CleanupList();
    for (ICleanable* c : std::vector<ICleanable*>(list)) c->Cleanup();
    list.clear();
}

size_t ScriptContext::CleanupCount() { return CleanupList().size(); }

}  // namespace WexScript
