#pragma once
// Component classes that can be added by name at run time (scripts and debug
// tools: GameObject::AddComponent("Spinner")). A class is listed once it is
// registered; its short and full names both find it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace engine {

class Component;
class GameObject;

class ComponentFactory {
public:
    using Adder = std::function<Component*(GameObject&)>;

    // Registering again is harmless (the latest adder wins).
    template <class T>
    static void Register();
    static bool IsRegistered(std::string_view typeName);
    // Sorted short names.
    static std::vector<std::string> Names();
    // nullptr when the name is not registered.
    static const Adder* Find(std::string_view typeName);

private:
    static void Add(const ComponentType* type, Adder adder);
    static std::unordered_map<std::string, Adder>& Table();
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
void ComponentFactory::Register() {
    static_assert(std::is_default_constructible_v<T>, "a component added by name needs a default constructor");
    Add(ComponentType::Of<T>(), [](GameObject& go) -> Component* { return go.AddComponent<T>(); });
}

}  // namespace engine
