// Fuzz target: the bytes of the player preferences file, read at the first
// access. Reads of every type must answer; a value set afterwards must save
// and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "FuzzTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::PlayerPrefs;
    static const bool ready = [] {
        fuzzsupport::Quiet();
        engine::Application::SetPersistentDataPath(fuzzsupport::TempDir());
        return true;
    }();
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzsupport::WriteOnly(PlayerPrefs::kFileName, bytes);
    PlayerPrefs::ReloadForTests();

    for (const char* key : {"a", "level", "sound", ""}) {
        (void)PlayerPrefs::GetInt(key, 1);
        (void)PlayerPrefs::GetFloat(key, 0.5f);
        (void)PlayerPrefs::GetString(key, "x");
        (void)PlayerPrefs::HasKey(key);
    }
    // Hex keeps the value valid text whatever the input's bytes.
    std::string value;
    for (unsigned char c : bytes.substr(0, 32)) value += "0123456789abcdef"[c >> 4], value += "0123456789abcdef"[c & 15];
    PlayerPrefs::SetString("fuzz", value);
    PlayerPrefs::SetInt("level", static_cast<int>(size));
    if (!PlayerPrefs::Save().ok()) return 0;  // a full disk, say: logged, not a fault here
    PlayerPrefs::ReloadForTests();
    if (PlayerPrefs::GetString("fuzz") != value || PlayerPrefs::GetInt("level") != static_cast<int>(size)) std::abort();
    return 0;
}
