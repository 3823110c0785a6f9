#pragma once
// Helpers for registering component classes with the type registry. A game
// component registers itself in a small FooReflection.cpp beside its class:
//
//   void RegisterRampType() {
//       auto r = WexScript::RegisterComponent<Ramp>("Nivra.Ramp");  // base: Engine.Behaviour
//       r.Field("IsBoost", &Ramp::IsBoost).Method("Break", &Ramp::Break);
//       WexScript::HandleField(r, "NextRamp", &Ramp::NextRamp);
//   }
//
// and the game's start-up list calls that function (Nivra::RegisterGameTypes).
// A component derived from another registered component names that base:
// RegisterComponent<PlayerController, CharacterController>(...).
//
// Registering also lists the class for AddComponent by name when it can be
// made without arguments, and records it in RegisteredComponents().
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Handle.h"

namespace WexScript {

// "Engine.Behaviour": base of every behaviour component (registered by
// InstallLiveScripting).
const engine::reflect::Type* BehaviourType();

// Component classes registered through RegisterComponent, in order.
struct RegisteredComponent {
    std::string shortName;  // ComponentType name ("Ramp")
    const engine::reflect::Type* type = nullptr;
};
const std::vector<RegisteredComponent>& RegisteredComponents();
void NoteRegisteredComponent(std::string shortName, const engine::reflect::Type* type);

template <class T, class Base = void>
engine::reflect::Register<T> RegisterComponent(std::string fullName) {
    static_assert(std::is_base_of_v<engine::Component, T>, "components derive from engine::Component");
    engine::reflect::Register<T> r(std::move(fullName));
    if constexpr (std::is_void_v<Base>) {
        r.Builder().SetBase(BehaviourType(), [](void* p) -> void* {
            return static_cast<engine::Component*>(static_cast<T*>(p));
        });
    } else {
        r.template Base<Base>();
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) engine::ComponentFactory::Register<T>();
    NoteRegisteredComponent(engine::ComponentType::Of<T>()->name, r.Get());
    return r;
}

// A weak handle field seen by scripts as a property of the handle's class:
// reads give the object or null once destroyed, writes store a handle.
template <class T, class V, class C>
void HandleField(engine::reflect::Register<T>& r, std::string name, engine::Handle<V> C::*member) {
    r.Property(
        std::move(name), [member](const T& self) -> V* { return (self.*member).Get(); },
        [member](T& self, V* value) { self.*member = engine::Handle<V>(value); });
}

}  // namespace WexScript
