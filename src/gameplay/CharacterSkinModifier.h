#pragma once
// Applies a character look written as a short text:
//   "<body colour hex>;<unused>;<hat>[:<hex>,<hex>...];<hat>..."
// The body colour goes on SurfaceRenderer's own material (and on every body
// part that shared its material); each hat named is shown, its materials
// coloured in order. A malformed text is logged ("Malformed Skin :" and the
// text) and stays applied as far as it got.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class CharacterSkinModifier : public engine::Component {
public:
    static constexpr const char* kMalformed = "Malformed Skin :";

    engine::Handle<engine::Renderer> SurfaceRenderer;
    std::vector<engine::Handle<engine::GameObject>> Gloves;
    std::vector<engine::Handle<engine::GameObject>> Hats;
    bool ActiveGloves = false;
    int index = 0;
    std::vector<std::string> skins;

    void SetActiveGloves(bool statut);
    void SetSkin(int skinIndex);
    // Returns false when the text was malformed (logged).
    bool SetSkin(const std::string& skin);
    void TestSkin() { SetSkin(index); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override { SetActiveGloves(ActiveGloves); }

private:
    void HideHats();
};

}  // namespace Nivra
