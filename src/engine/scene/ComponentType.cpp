#include "engine/scene/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

ComponentType ComponentType::FromTypeInfo(const std::type_info& info) {
    ComponentType t;
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    t.fullName = (status == 0 && demangled) ? demangled : info.name();
    std::free(demangled);
    // The short name drops the namespaces, but only those before any template
    // argument list ("ns::Pool<ns::Item>" stays "Pool<ns::Item>").
    size_t limit = t.fullName.find('<');
    size_t cut = t.fullName.rfind("::", limit == std::string::npos ? std::string::npos : limit);
    t.name = cut == std::string::npos ? t.fullName : t.fullName.substr(cut + 2);
    return t;
}

}  // namespace engine
