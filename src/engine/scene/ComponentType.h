#pragma once
// Name of a component class, made once per class. Scripts and the debug tools
// look components up by the short name ("GameController"); the full name keeps
// the namespace ("Nivra::GameController").
#include <string>
#include <typeinfo>

namespace engine {

struct ComponentType {
    std::string name;      // without namespaces
    std::string fullName;  // as the compiler spells it, demangled

    static ComponentType FromTypeInfo(const std::type_info& info);

    template <class T>
    static const ComponentType* Of() {
        static const ComponentType type = FromTypeInfo(typeid(T));
        return &type;
    }
};

}  // namespace engine
