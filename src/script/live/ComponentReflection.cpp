#include "script/live/ComponentReflection.h"


namespace WexScript {

namespace {
std::vector<RegisteredComponent>& Components() {
    static std::vector<RegisteredComponent> list;
    return list;
}
}  // namespace

const std::vector<RegisteredComponent>& RegisteredComponents() { return Components(); }

void NoteRegisteredComponent(std::string shortName, const engine::reflect::Type* type) {
    Components().push_back(RegisteredComponent{std::move(shortName), type});
}

}  // namespace WexScript
