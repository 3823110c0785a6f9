#pragma once
// Rewrites configuration code before it is compiled: alias names become
// their replacement text (outside string literals), and big-number literals
// ("2.5#3") become HugeNumber.FromString("2.5#3") calls.
//
// An alias name matches as a whole word that follows neither a word
// character nor a point (so "player.gun" keeps its member "gun"). A
// replacement may hold other aliases: up to 11 passes expand them, which also
// ends a cycle of aliases. A match counts as inside a string when an odd
// number of double quotes comes before it in the text of that pass.
//
// Alias names must be plain words (letters, digits, "_"): they go into the
// search pattern as they are, so AddAlias refuses anything else. Class-wide
// state, main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Regex;
}

namespace Nivra {

class ReflectionPatcher {
public:
    static constexpr int kMaxPasses = 11;

    // Stores (or replaces) an alias; a leading "/" of the replacement becomes
    // "@", the scene-path form of the script language. False, and nothing
    // stored, for a name that is not a plain word.
    [[nodiscard]] static bool AddAlias(const std::string& alias, std::string substitutes);
    static void ClearAliases();
    static bool IsValidAliasName(std::string_view name);

    // Throws (std::runtime_error) when the rewrite itself fails, e.g. a
    // pattern giving up on a pathological text.
    static std::string SubstitutesAliases(const std::string& str, bool hugeNumbersToCode);

    // In definition order; a redefinition keeps its first place.
    static const std::vector<std::pair<std::string, std::string>>& Aliases() { return _aliasses; }

private:
    static const engine::Regex& AliasRegexp();

    static std::vector<std::pair<std::string, std::string>> _aliasses;
    static std::unique_ptr<engine::Regex> _aliasRegexp;
};

}  // namespace Nivra
