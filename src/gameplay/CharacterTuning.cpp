#include "gameplay/CharacterTuning.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"

namespace Nivra {

namespace {
CharacterTuning& Current() {
    static CharacterTuning tuning;
    return tuning;
}
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

const CharacterTuning& CharacterTuning::Get() {
    if (!Loaded()) Reload();
    return Current();
}

bool CharacterTuning::Reload(const std::string& relativePath) {
    Loaded() = true;
    std::optional<std::string> path = engine::Application::ContentFile(relativePath);
    std::optional<std::string> text = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!text) {
        engine::Log::Warning("CharacterTuning> no " + relativePath + ": the code values stand");
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("CharacterTuning> " + relativePath + " is not a JSON object: the code values stand");
        return false;
    }
    CharacterTuning t = Current();
    bool ok = true;
    auto take = [&](const char* name, float& out) {
        auto it = doc.find(name);
        if (it == doc.end()) return;
        if (!it->is_number()) {
            engine::Log::Error("CharacterTuning> " + relativePath + ": " + name + " is not a number");
            ok = false;
            return;
        }
        out = it->get<float>();
    };
    take("Mass", t.Mass);
    take("GravityY", t.GravityY);
    take("RunningSpeed", t.RunningSpeed);
    take("DiggingSpeed", t.DiggingSpeed);
    take("SlidingSpeed", t.SlidingSpeed);
    take("DiggingPlatformDuration", t.DiggingPlatformDuration);
    take("FlapSpeed", t.FlapSpeed);
    take("RecoverSeconds", t.RecoverSeconds);
    Current() = t;
    return ok;
}

void CharacterTuning::ResetForTests() {
    Current() = CharacterTuning{};
    Loaded() = true;
}

}  // namespace Nivra
