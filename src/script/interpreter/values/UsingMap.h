#pragma once
// The process-wide using map: a short class name to its full class path, for
// type names in scripts. It starts with the default usings, once, on first
// use; usings added later (by "using" directives) stay for the rest of the
// process and serve every script. ScriptContext's AddUsing and ResolveUsing
// forward here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace WexScript {

class UsingMap {
public:
    // The 14 full class paths the map starts with, in order.
    static const std::vector<std::string>& DefaultUsings();
    // Key: the text after the last "." (the whole text without one); value:
    // the whole path. An existing key is overwritten.
    static void AddUsing(std::string_view fullClassPath);
    // The path stored under exactly this key, else `shortName` unchanged (so a
    // dotted name always comes back unchanged).
    static std::string ResolveUsing(std::string_view shortName);
    // Changes with every using added: a name resolved through the map stays
    // valid while it does not change.
    static uint64_t Generation() { return s_generation; }

private:
    static inline uint64_t s_generation = 0;
};

}  // namespace WexScript
