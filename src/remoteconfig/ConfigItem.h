#pragma once
// What a config set or panel holds: an assignment, a script, a run of a named
// script, or another set. Applying runs the item against the live game and
// reports its own failure; the dump is the item's line in the debug dump.
#include <memory>
#include <string>

namespace Nivra {

class ConfigItem {
public:
    virtual ~ConfigItem() = default;
    virtual void Apply() = 0;
    virtual std::string Dump(int tabs) = 0;

protected:
    static std::string Indent(int tabs) { return std::string(static_cast<size_t>(tabs) * 2, ' '); }
};

using ConfigItemPtr = std::shared_ptr<ConfigItem>;

}  // namespace Nivra
