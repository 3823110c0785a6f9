/*
 * Builds ramp skins from JSON files in the content folder. LoadOrDefault resolves and reads the
 * file, FromJson parses it, and the sprinkle templates are built from the result. Errors have two
 * levels: a malformed colour or an out-of-range number costs only that value, while a member of
 * the wrong JSON type refuses the whole file. Any failure to load ends in the default skin, so
 * LoadOrDefault's callers get a skin either way.
 */
#include "gameplay/RampSkin.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"

namespace Nivra {

namespace {

using Json = nlohmann::json;

// A typical message reads "RampSkin: a.json: BorderTile is outside 0.000000..10.000000: the
// default is used".
void Warn(std::string_view source, const std::string& field, const std::string& why) {
    engine::Log::Warning("RampSkin: " + std::string(source) + ": " + field + " " + why + ": the default is used");
}

// [r, g, b] or [r, g, b, a], each 0..1; anything else present is reported.
engine::Color ReadColor(const Json& j, engine::Color fallback, std::string_view source, const std::string& field) {
    // Callers pass a null Json for a missing member, so both a missing colour and an explicit null
    // take the fallback without a warning.
    if (j.is_null()) return fallback;
    bool ok = j.is_array() && (j.size() == 3 || j.size() == 4);
    // is_number is tested before get, which would throw on a string; so [1, "a", 0] is only
    // reported and does not refuse the file.
    if (ok)
        for (const auto& c : j) ok = ok && c.is_number() && c.get<double>() >= 0 && c.get<double>() <= 1;
    if (!ok) {
        Warn(source, field, "is not a colour of three or four numbers from 0 to 1");
        return fallback;
    }
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

// A number member within [min, max]; a number outside is reported and the
// default kept (a member of another kind throws, refusing the file).
float ReadNumber(const Json& j, const char* field, float fallback, float min, float max, std::string_view source) {
    // A missing member yields the fallback, which then passes through the same range check, so
    // defaults must lie within their own limits.
    const float v = j.value(field, fallback);
    // Both limits are allowed: with a minimum of 0.05, a thickness of 0.05 is kept and 0.04 is
    // reported.
    if (v >= min && v <= max) return v;
    Warn(source, field, "is outside " + std::to_string(min) + ".." + std::to_string(max));
    return fallback;
}

// {"colors": [{"color": [r,g,b,a], "time": t}...], "alphas": [{"alpha": a, "time": t}...]}
engine::Gradient ReadGradient(const Json& j, std::string_view source, const std::string& field) {
    // A missing or non-object gradient comes back without keys and without a warning. A key whose
    // colour is malformed stays in place as white at its own time, and the index in the warning is
    // its position in the file's array.
    engine::Gradient g;
    if (!j.is_object()) return g;
    if (auto it = j.find("colors"); it != j.end() && it->is_array())
        for (size_t i = 0; i < it->size(); ++i)
            if (const Json& k = (*it)[i]; k.is_object())
                g.colorKeys.push_back({ReadColor(k.value("color", Json()), engine::Color::white(), source,
                                                 field + ".colors[" + std::to_string(i) + "].color"),
                                       k.value("time", 0.0f)});
    if (auto it = j.find("alphas"); it != j.end() && it->is_array())
        for (const auto& k : *it)
            if (k.is_object()) g.alphaKeys.push_back({k.value("alpha", 1.0f), k.value("time", 0.0f)});
    return g;
}

}  // namespace

std::optional<RampSkin> RampSkin::FromJson(std::string_view text, std::string_view source) {
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw, so this
    // can stand outside the try block.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("RampSkin: " + std::string(source) + " is not a JSON object");
        return std::nullopt;
    }
    // value and get throw on a wrong type, for example a string for BorderTile or inside
    // SpawnOffset. The half-filled skin is then dropped and nothing is returned.
    try {
        RampSkin skin;
        skin.Name = j.value("Name", std::string());
        skin.Material = std::make_shared<engine::Material>(j.value("Shader", std::string("Standard")));
        skin.Material->name = skin.Name;
        // The fallback is the value the new skin already holds, so the defaults are kept in one
        // place, the member initialisers.
        skin.StartColor = ReadColor(j.value("StartColor", Json()), skin.StartColor, source, "StartColor");
        skin.CompleteColor = ReadColor(j.value("CompleteColor", Json()), skin.CompleteColor, source, "CompleteColor");
        skin.Material->SetColor(
            ReadColor(j.value("MaterialColor", Json()), engine::Color::white(), source, "MaterialColor"));
        skin.CollectibleColor = ReadGradient(j.value("CollectibleColor", Json()), source, "CollectibleColor");
        skin.BorderTile = ReadNumber(j, "BorderTile", skin.BorderTile, 0, 10, source);
        skin.ParticlesColor = ReadGradient(j.value("ParticlesColor", Json()), source, "ParticlesColor");
        skin.SprinkleFront = j.value("SprinkleFront", skin.SprinkleFront);
        skin.SprinkleBack = j.value("SprinkleBack", skin.SprinkleBack);
        skin.SprinkleEdges = j.value("SprinkleEdges", skin.SprinkleEdges);
        skin.SprinklesAmount = ReadNumber(j, "SprinklesAmount", skin.SprinklesAmount, 0, 10, source);
        skin.RampThiccness = ReadNumber(j, "RampThiccness", skin.RampThiccness, 0.05f, 10, source);
        if (auto it = j.find("Sprinkles"); it != j.end() && it->is_array())
            for (const Json& d : *it) {
                if (!d.is_object()) continue;
                SprinkleLook look;
                look.Kind = d.value("Kind", look.Kind);
                look.Color = ReadColor(d.value("Color", Json()), look.Color, source, "Sprinkles.Color");
                // A malformed entry is added as white, not skipped, so the list keeps its length.
                if (auto c = d.find("Colors"); c != d.end() && c->is_array())
                    for (const Json& k : *c) look.Colors.push_back(ReadColor(k, engine::Color::white(), source, "Sprinkles.Colors"));
                // An offset, not a colour: any three numbers.
                if (auto o = d.find("SpawnOffset"); o != d.end() && o->is_array() && o->size() == 3)
                    look.SpawnOffset = engine::Vector3((*o)[0].get<float>(), (*o)[1].get<float>(), (*o)[2].get<float>());
                look.ZRange = d.value("ZRange", look.ZRange);
                look.UseRampRotation = d.value("UseRampRotation", look.UseRampRotation);
                look.YDistance = d.value("YDistance", look.YDistance);
                skin.SprinkleLooks.push_back(std::move(look));
            }
        return skin;
    } catch (const Json::exception& e) {
        engine::Log::Error("RampSkin: " + std::string(source) + ": " + e.what());
        return std::nullopt;
    }
}

std::shared_ptr<RampSkin> RampSkin::LoadOrDefault(std::string_view fileName) {
    auto folder = std::filesystem::path(engine::Application::contentPath()) / kContentFolder;
    // A bad name or an unreadable file is logged here; a refused parse has already been logged by
    // FromJson, so that branch has no message of its own.
    if (auto path = engine::FileUtil::ResolveUnder(folder.string(), std::string(fileName))) {
        if (auto text = engine::FileUtil::ReadAll(*path)) {
            if (auto skin = FromJson(*text, fileName)) {
                auto out = std::make_shared<RampSkin>(std::move(*skin));
                // Runs after the move, so the templates are built for the skin object that is
                // returned, from the looks it now holds.
                RampSprinkleTemplates::BuildFor(*out, out->SprinkleLooks);
                return out;
            }
        } else {
            engine::Log::Warning("RampSkin: cannot read " + std::string(fileName));
        }
    } else {
        engine::Log::Warning("RampSkin: " + std::string(fileName) + " is not a file name under the content folder");
    }
    return MakeDefault();
}

// Each call makes a new skin with its own material, so changing one default skin leaves the others
// as they were. RampDrawing starts with one as its Skin.
std::shared_ptr<RampSkin> RampSkin::MakeDefault() {
    auto skin = std::make_shared<RampSkin>();
    skin->Material = std::make_shared<engine::Material>();
    return skin;
}

}  // namespace Nivra
