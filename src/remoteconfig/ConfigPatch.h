#pragma once
// One assignment line of the configuration, compiled and run when applied
// (after the alias and big-number rewrite, so aliases from anywhere in the
// text count).
#include <string>

#include "remoteconfig/ConfigItem.h"

namespace Nivra {

class ConfigPatch : public ConfigItem {
public:
    explicit ConfigPatch(std::string patchCode) : PatchCode(std::move(patchCode)) {}

    std::string PatchCode;

    // A failure is logged ("CFG> Failed patching ...") and swallowed.
    void Apply() override;
    std::string Dump(int tabs) override { return Indent(tabs) + PatchCode + "\n"; }
};

}  // namespace Nivra
