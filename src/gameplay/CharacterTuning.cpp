/*
 * Keeps one shared set of tuning values and updates it from a JSON content file. Get loads the
 * file on first use. Reload works on a copy and assigns it at the end, so a file that cannot be
 * read or parsed changes nothing.
 */
#include "gameplay/CharacterTuning.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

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
    // Set before reading, so that a missing file is not tried again on every Get.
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
    // Starts from the current values: a name absent from the file, or one that is not a number,
    // keeps its present value, while one out of range goes back to the code default.
    CharacterTuning t = Current();
    bool ok = true;
    const CharacterTuning defaults;
    auto take = [&](const char* name, float& out, float fallback, double min, double max) {
        auto it = doc.find(name);
        if (it == doc.end()) return;
        if (!it->is_number()) {
            engine::Log::Error("CharacterTuning> " + relativePath + ": " + name + " is not a number");
            ok = false;
            return;
        }
        const double value = it->get<double>();
        // Both bounds are allowed, and the negated test would also reject a NaN. A Mass of 1000
        // passes; 1001 falls back.
        if (!(value >= min && value <= max)) {
            engine::Log::Warning("CharacterTuning> " + relativePath + ": " + name + " " +
                                 engine::NumberText::Format(value) + " is outside " + engine::NumberText::Format(min) +
                                 ".." + engine::NumberText::Format(max) + ": the default " +
                                 engine::NumberText::Format(fallback) + " is used");
            out = fallback;
            ok = false;
            return;
        }
        out = static_cast<float>(value);
    };
    take("Mass", t.Mass, defaults.Mass, 0.01, 1000);
    // The range is wholly negative, so zero or upward gravity is refused.
    take("GravityY", t.GravityY, defaults.GravityY, -200, -0.1);
    take("RunningSpeed", t.RunningSpeed, defaults.RunningSpeed, 0, kMaxSpeed);
    take("DiggingSpeed", t.DiggingSpeed, defaults.DiggingSpeed, 0, kMaxSpeed);
    take("SlidingSpeed", t.SlidingSpeed, defaults.SlidingSpeed, 0, kMaxSpeed);
    take("DiggingPlatformDuration", t.DiggingPlatformDuration, defaults.DiggingPlatformDuration, 0, 10);
    take("FlapSpeed", t.FlapSpeed, defaults.FlapSpeed, 0, kMaxSpeed);
    take("RecoverSeconds", t.RecoverSeconds, defaults.RecoverSeconds, 0, 10);
    Current() = t;
    return ok;
}

void CharacterTuning::ResetForTests() {
    Current() = CharacterTuning{};
    // Marked as loaded so that the next Get returns the code values instead of reading the file.
    Loaded() = true;
}

}  // namespace Nivra
