#include "remoteconfig/ConfigSet.h"

#include "engine/core/Log.h"

namespace Nivra {

namespace {

// Clears a flag on leaving, also when an item throws.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

void ConfigSet::Apply() {
    if (_applying) {
        engine::Log::Warning("CFG> Config set " + Name + " holds itself, applied once");
        return;
    }
    FlagScope scope(_applying);
    // Items may be added while applying: walk by index.
    for (size_t i = 0; i < Patches.size(); ++i) {
        ConfigItemPtr item = Patches[i];
        item->Apply();
    }
}

std::string ConfigSet::Dump(int tabs) {
    std::string text = Indent(tabs) + "config " + Name + ":\n";
    if (_dumping) return text;
    FlagScope scope(_dumping);
    for (const ConfigItemPtr& item : Patches) text += item->Dump(tabs + 1);
    return text;
}

}  // namespace Nivra
