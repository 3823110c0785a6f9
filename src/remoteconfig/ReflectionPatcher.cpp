/*
 * Keeps a table of alias names and rewrites script text with it. AddAlias and ClearAliases change
 * the table and drop the combined search pattern; SubstitutesAliases has AliasRegexp rebuild that
 * pattern on demand, then replaces matches pass by pass. Big-number literals are turned into calls
 * last, so those brought in by a replacement are converted too.
 */
#include "remoteconfig/ReflectionPatcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Regex.h"

namespace Nivra {

std::vector<std::pair<std::string, std::string>> ReflectionPatcher::_aliasses;
std::unique_ptr<engine::Regex> ReflectionPatcher::_aliasRegexp;

namespace {

// "." is any character here, as the literal form has always been matched.
const engine::Regex& HugeNumbers() {
    static const engine::Regex pattern("[0-9]+(.[0-9]+)?#[0-9]+");
    return pattern;
}

// Bytes from 0x80 up count as word bytes, so a UTF-8 name with accented letters passes. No
// accepted byte has a special meaning in a regular expression, which lets names enter the pattern
// unescaped.
bool IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

}  // namespace

bool ReflectionPatcher::IsValidAliasName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return IsWordByte(static_cast<unsigned char>(c)); });
}

bool ReflectionPatcher::AddAlias(const std::string& alias, std::string substitutes) {
    if (!IsValidAliasName(alias)) return false;
    if (!substitutes.empty() && substitutes[0] == '/') substitutes[0] = '@';
    auto it = std::find_if(_aliasses.begin(), _aliasses.end(), [&](const auto& a) { return a.first == alias; });
    if (it != _aliasses.end())
        it->second = std::move(substitutes);
    else
        _aliasses.emplace_back(alias, std::move(substitutes));
    // The cached pattern lists the old names; without this reset a newly added alias would never
    // be found.
    _aliasRegexp.reset();
    return true;
}

void ReflectionPatcher::ClearAliases() {
    _aliasses.clear();
    _aliasRegexp.reset();
}

// Call only with at least one alias: an empty table gives an empty pattern, whose empty matches
// name no alias. The returned reference ends with the next AddAlias or ClearAliases.
const engine::Regex& ReflectionPatcher::AliasRegexp() {
    if (!_aliasRegexp) {
        // Not after a word character or a point, not before a word character.
        // (The look-behind takes its two branches at top level: each branch
        // of a look-behind must have one length.)
        std::string pattern;
        for (const auto& [name, _] : _aliasses) {
            if (!pattern.empty()) pattern += '|';
            pattern += "(?<=[^\\w.]|^)" + name + "(?=([^\\w]|$))";
        }
        _aliasRegexp = std::make_unique<engine::Regex>(pattern);
    }
    return *_aliasRegexp;
}

std::string ReflectionPatcher::SubstitutesAliases(const std::string& str, bool hugeNumbersToCode) {
    std::string text = str;
    if (!_aliasses.empty()) {
        const engine::Regex& regexp = AliasRegexp();
        // The bound matters for cycles: with a -> b and b -> a, the text "a" swaps 11 times and
        // ends as "b".
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            bool substituted = false;
            // Quotes before each match, counted on from the previous match.
            size_t counted = 0;
            size_t quotes = 0;
            std::string next = regexp.Replace(text, [&](const engine::Regex::Match& m) -> std::string {
                // Match positions refer to `text`, which therefore stays unchanged until the whole
                // pass is done. In `gun "gun"` the first match has 0 quotes before it and is
                // replaced; the second has 1, an odd count, and is kept.
                quotes += static_cast<size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                                                         text.begin() + static_cast<std::ptrdiff_t>(m.position), '"'));
                counted = m.position;
                if (quotes % 2 == 1) return std::string(m.value);
                auto it = std::find_if(_aliasses.begin(), _aliasses.end(),
                                       [&](const auto& a) { return a.first == m.value; });
                if (it == _aliasses.end()) throw std::runtime_error("No alias named " + std::string(m.value));
                substituted = true;
                return it->second;
            });
            text = std::move(next);
            // Matches kept inside quotes do not set the flag, so they cause no further pass.
            if (!substituted) break;
        }
    }
    if (hugeNumbersToCode) text = HugeNumbers().Replace(text, "HugeNumber.FromString(\"$0\")");
    return text;
}

}  // namespace Nivra
