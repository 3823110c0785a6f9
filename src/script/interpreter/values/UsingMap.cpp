#include "script/interpreter/values/UsingMap.h"

#include <unordered_map>

#include "engine/reflect/EngineTypeNames.h"

namespace WexScript {

namespace {

using Map = std::unordered_map<std::string, std::string>;

void Put(Map& map, std::string_view path) {
    size_t dot = path.rfind('.');
    std::string key(dot == std::string_view::npos ? path : path.substr(dot + 1));
    map[key] = std::string(path);
}

Map& Usings() {
    // ResetUsings: made once from the defaults, never reset afterwards.
    static Map map = [] {
        Map m;
        for (const std::string& path : UsingMap::DefaultUsings()) Put(m, path);
        return m;
    }();
    return map;
}

}  // namespace

const std::vector<std::string>& UsingMap::DefaultUsings() {
    namespace n = engine::reflect::names;
    static const std::vector<std::string> defaults = {
        "System.Collections.Generic.List",
        "System.Collections.Generic.Dictionary",
        "System.Console",
        "System.Math",
        "System.Object",
        "WexScript.ScriptEvent",
        "WexScript.ScriptHook",
        n::kSceneObject,
        n::kBehaviour,
        n::kVector4,
        n::kVector3,
        n::kVector2,
        n::kDebug,
        n::kMathf,
    };
    return defaults;
}

void UsingMap::AddUsing(std::string_view fullClassPath) {
    ++s_generation;
    Put(Usings(), fullClassPath);
}

std::string UsingMap::ResolveUsing(std::string_view shortName) {
    Map& map = Usings();
    auto it = map.find(std::string(shortName));
    return it == map.end() ? std::string(shortName) : it->second;
}

}  // namespace WexScript
