/*
 * Turns a skin text into colours and visible hats. SetSkin cuts the text with Split and reads
 * colours with Parse; a bad colour or an unknown hat throws, and SetSkin catches it, logs it and
 * returns false. Hats are matched by object name, so the names given when the rig is built are
 * part of the skin format.
 */
#include "gameplay/CharacterSkinModifier.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"

namespace Nivra {

namespace {

// Empty pieces are kept and the result has at least one entry, so index 0 can be read unchecked:
// "a;;b" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

engine::Color Parse(const std::string& hex) {
    std::optional<engine::Color> c = engine::Color::ParseHtml("#" + hex);
    if (!c) throw std::invalid_argument("not a colour: " + hex);
    return *c;
}

}  // namespace

void CharacterSkinModifier::SetActiveGloves(bool statut) {
    ActiveGloves = statut;
    for (auto& g : Gloves)
        if (engine::GameObject* go = g.Get()) go->SetActive(statut);
}

void CharacterSkinModifier::SetSkin(int skinIndex) {
    if (skins.empty()) return;
    // With three skins, index 7 picks the last and -1 the first.
    SetSkin(skins[static_cast<size_t>(std::clamp(skinIndex, 0, static_cast<int>(skins.size()) - 1))]);
}

void CharacterSkinModifier::HideHats() {
    for (auto& h : Hats)
        if (engine::GameObject* go = h.Get()) go->SetActive(false);
}

bool CharacterSkinModifier::SetSkin(const std::string& skin) {
    try {
        // Hats go before the colour is read, so a bad body colour leaves the old colour and no
        // hat.
        HideHats();
        const std::vector<std::string> fields = Split(skin, ';');
        const engine::Color body = Parse(fields[0]);
        if (engine::Renderer* surface = SurfaceRenderer.Get()) {
            // The shared material is taken before material() is called, since that call may give
            // the surface its own copy and the other parts could then no longer be matched.
            std::shared_ptr<engine::Material> shared = surface->sharedMaterial();
            std::shared_ptr<engine::Material> own = surface->material();
            own->SetColor(body);
            // The limbs share the body's material: they take the same colour.
            if (shared && own != shared)
                for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
                    if (r->sharedMaterial() == shared) r->SetSharedMaterial(own);
        }
        HideHats();
        // Field 1 is skipped. A trailing ';' adds an empty hat name, which counts as malformed
        // unless a hat has that name.
        for (size_t i = 2; i < fields.size(); ++i) {
            const std::vector<std::string> parts = Split(fields[i], ':');
            engine::GameObject* hat = nullptr;
            for (auto& h : Hats)
                if (engine::GameObject* go = h.Get(); go && go->name() == parts[0]) hat = go;
            if (!hat) throw std::invalid_argument("no hat named " + parts[0]);
            // Shown before its colours are read, so a bad colour still leaves the hat visible.
            hat->SetActive(true);
            if (parts.size() < 2) continue;
            auto* renderer = hat->GetComponent<engine::MeshRenderer>();
            const std::vector<std::string> colours = Split(parts[1], ',');
            std::vector<std::shared_ptr<engine::Material>> mats =
                renderer ? renderer->materials() : std::vector<std::shared_ptr<engine::Material>>();
            for (size_t j = 0; j < colours.size(); ++j) {
                if (j >= mats.size()) throw std::invalid_argument("more colours than materials");
                mats[j]->SetColor(Parse(colours[j]));
            }
        }
        return true;
    } catch (const std::exception&) {
        engine::Log::Error(std::string(kMalformed) + skin);
        return false;
    }
}

// Points a clone's handles at its own parts.
void CharacterSkinModifier::RemapReferences(const engine::CloneMap& map) {
    SurfaceRenderer = map.Remap(SurfaceRenderer);
    for (auto& g : Gloves) g = map.Remap(g);
    for (auto& h : Hats) h = map.Remap(h);
}

}  // namespace Nivra
