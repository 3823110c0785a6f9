#pragma once
// Builds level templates (cells, obstacles, collectibles, patterns, the end
// gate) as scene objects from their design-time description. Templates live
// under an inactive root, so none of their components wake, draw or collide;
// the generator copies them with GameObject::Instantiate.
//
// A template is a "Kind" (which components sit on its root), flags, and a
// tree of "Parts": boxes, spheres or spikes with a colour or a named shared
// material, 2D colliders ("Solid" on layer "Floor", or "Trigger"), 3D box
// colliders on "Floor", a lethal marker and a "Role" that wires a part into
// the root component (OpaqueBloc, AxeRoot, ...). A part's "Size" is its scale,
// so colliders and mesh agree; parts with children take no size.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ContentField.h"

namespace Nivra {

class Collectible;

class LevelTemplateFactory {
public:
    static constexpr const char* kFloorLayer = "Floor";

    explicit LevelTemplateFactory(engine::Transform* root) : root_(root) {}

    // Shared materials by name (a "Materials" section: name -> colour).
    void ReadMaterials(const ContentField& materials);
    // Builds one template named `name` under the root; raises ContentError.
    engine::GameObject* Build(const std::string& name, const ContentField& desc);
    // Templates built so far, by name (collectible patterns refer to them).
    engine::GameObject* Find(const std::string& name) const;

    // The index of "Floor", defined on first use.
    static int FloorLayer();

private:
    void BuildPart(const ContentField& part, engine::Transform* parent, engine::GameObject* root,
                   std::map<std::string, std::vector<engine::GameObject*>>& roles);
    std::shared_ptr<engine::Material> MaterialFor(const ContentField& part);
    void AddRootComponents(const std::string& kind, const ContentField& desc, engine::GameObject* go,
                           std::map<std::string, std::vector<engine::GameObject*>>& roles);
    void BuildPattern(const ContentField& desc, engine::GameObject* go);

    engine::Transform* root_;
    std::map<std::string, std::shared_ptr<engine::Material>> materials_;
    std::map<std::string, std::shared_ptr<engine::Material>> colorMaterials_;
    std::map<std::string, engine::GameObject*> built_;
};

}  // namespace Nivra
