/*
 * Keeps one process-wide table from class name to the function that adds that class to an object.
 * Each class is entered under its short and its full name, so one lookup serves both.
 */
#include "engine/scene/ComponentFactory.h"

#include <algorithm>

namespace engine {

std::unordered_map<std::string, ComponentFactory::Adder>& ComponentFactory::Table() {
    // Built on first use, so registering from another file's static initializer works too.
    static std::unordered_map<std::string, Adder> table;
    return table;
}

void ComponentFactory::Add(const ComponentType* type, Adder adder) {
    Table()[type->name] = adder;
    Table()[type->fullName] = std::move(adder);
}

bool ComponentFactory::IsRegistered(std::string_view typeName) { return Find(typeName) != nullptr; }

const ComponentFactory::Adder* ComponentFactory::Find(std::string_view typeName) {
    auto it = Table().find(std::string(typeName));
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentFactory::Names() {
    std::vector<std::string> out;
    for (const auto& [name, adder] : Table())
        if (name.find("::") == std::string::npos) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
