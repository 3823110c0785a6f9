/*
 * Turns a JSON look file into a character template. Load reads and checks the file, and
 * MakeTemplate applies its result to a copy of the base character. A failed load gives back the
 * base itself, so a caller must not assume that it owns a fresh copy.
 */
#include "gameplay/CharacterLookFile.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "gameplay/CharacterSkinModifier.h"

namespace Nivra::CharacterLookFile {

std::optional<Look> Load(std::string_view fileName) {
    auto folder = std::filesystem::path(engine::Application::contentPath()) / kFolder;
    std::optional<std::string> path = engine::FileUtil::ResolveUnder(folder.string(), std::string(fileName));
    std::optional<std::string> text = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!text) {
        engine::Log::Warning("CharacterLook: cannot read " + std::string(fileName));
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("Look") || !j["Look"].is_string()) {
        engine::Log::Error("CharacterLook: " + std::string(fileName) + " has no \"Look\" text");
        return std::nullopt;
    }
    Look look;
    look.Text = j["Look"].get<std::string>();
    // Gloves is optional: if it is absent or not a boolean, the default of false stays.
    if (auto g = j.find("Gloves"); g != j.end() && g->is_boolean()) look.Gloves = g->get<bool>();
    return look;
}

engine::GameObject* MakeTemplate(engine::GameObject* base, std::string_view fileName) {
    if (!base) return nullptr;
    std::optional<Look> look = Load(fileName);
    if (!look) return base;
    engine::GameObject* copy = engine::GameObject::Instantiate(base);
    if (!copy) return base;
    copy->SetActive(false);
    copy->SetName(base->name() + " " + std::filesystem::path(std::string(fileName)).stem().string());
    if (auto* modifier = copy->GetComponent<CharacterSkinModifier>()) {
        // The list is cut down to this one look before SetSkin applies it.
        modifier->skins = {look->Text};
        modifier->ActiveGloves = look->Gloves;
        modifier->SetSkin(look->Text);
    }
    return copy;
}

}  // namespace Nivra::CharacterLookFile
