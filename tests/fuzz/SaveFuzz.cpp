// Fuzz target: a save file's bytes through the save loader (JSON parse,
// member mapping, setting a bad file aside). Whatever it loads must write
// and load again: a save that cannot be read back is a lost save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzQuiet.h"
#include "FuzzTempDir.h"
#include "frame/GenericGameSave.h"
#include "frame/NivraSave.h"
#include "frame/SaveFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Root = Nivra::GenericGameSave<Nivra::NivraSave>;
    static const bool ready = [] {
        fuzzsupport::Quiet();
        return true;
    }();
    (void)ready;
    const std::string& folder = fuzzsupport::TempDir();
    fuzzsupport::WriteOnly("save.json", std::string_view(reinterpret_cast<const char*>(data), size));

    std::optional<Root> loaded = Nivra::SaveFileStore::Load<Root>(folder, "save.json");
    if (!loaded) return 0;
    if (!Nivra::SaveFileStore::Write(*loaded, folder, "again.json").ok()) std::abort();
    if (!Nivra::SaveFileStore::Load<Root>(folder, "again.json")) std::abort();
    return 0;
}
