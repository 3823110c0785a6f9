#pragma once
// A named list of items: the global set, a "config" block, or a set that a
// "set" line placed inside another set or panel (the object itself, shared).
//
// A set may end up holding itself, directly or through other sets: while a
// set is being applied (or dumped) a second visit skips it with a log line,
// so each set on the current path runs once.
#include <string>
#include <vector>

#include "remoteconfig/ConfigItem.h"

namespace Nivra {

class ConfigSet : public ConfigItem {
public:
    explicit ConfigSet(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::vector<ConfigItemPtr> Patches;

    void Apply() override;
    std::string Dump(int tabs) override;

private:
    bool _applying = false;
    bool _dumping = false;
};

}  // namespace Nivra
