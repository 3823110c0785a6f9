/*
 * Assembles a complete score panel from primitive meshes and text, without a prefab. Build creates
 * the block and number, then hangs the flag and the chest holder under the same root; the helpers
 * fill the handles of the components they create, so EndingPanel::Init can later reach the parts.
 * Positions are local to the parent, with the block centred on the panel's origin and negative z
 * as the front.
 */
#include "gameplay/EndingPanelTemplate.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Palette.h"
#include "gameplay/EndingPanel.h"
#include "gameplay/Flag.h"
#include "ui/meta/Chest.h"
#include "ui/meta/ChestHolder.h"

namespace Nivra::EndingPanelTemplate {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace Palette = engine::ui::Palette;

// Each call makes a new material, so tinting one panel's glass does not recolour other parts that
// started with the same colour.
std::shared_ptr<engine::Material> Solid(Color c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}

// Size is applied as local scale, so anything parented to a box would be scaled as well; the other
// parts therefore hang under plain unscaled objects.
engine::MeshRenderer* Box(const char* name, engine::Transform* parent, Vector3 pos, Vector3 size,
                          std::shared_ptr<engine::Material> mat, bool sphere = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere ? engine::PrimitiveMesh::Sphere(1)
                                                                 : engine::PrimitiveMesh::Cube(1));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(std::move(mat));
    return r;
}

engine::TextRenderer* Label(const char* name, engine::Transform* parent, Vector3 pos, float size, Color c) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    auto* t = go->AddComponent<engine::TextRenderer>();
    t->characterSize = size;
    t->fontSize = 96;
    t->color = c;
    t->style = engine::FontStyle::Bold;
    return t;
}

engine::Transform* Spot(const char* name, engine::Transform* parent, Vector3 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    return go->transform();
}

// With boxes centred on their positions, the body spans heights 0 to 1.6 and the lid 1.6 to 2.2,
// so the two meet. The lock spans 1.25 to 1.85 and bridges that seam, sticking out past the body's
// face at z -0.9.
Chest* BuildChest(engine::Transform* parent) {
    GameObject* go = GameObject::Create("Chest", parent);
    go->transform()->SetLocalPosition({2.6f, 0, 0});
    auto* chest = go->AddComponent<Chest>();
    Box("Body", go->transform(), {0, 0.8f, 0}, {2.6f, 1.6f, 1.8f}, Solid(Color(0.62f, 0.38f, 0.2f, 1)));
    Box("Lid", go->transform(), {0, 1.9f, 0}, {2.7f, 0.6f, 1.9f}, Solid(Color(0.5f, 0.29f, 0.15f, 1)));
    chest->locker = Box("Lock", go->transform(), {0, 1.55f, -0.95f}, {0.5f, 0.6f, 0.12f}, Solid(Palette::Gold))
                        ->gameObject();
    GameObject* diamondRoot = GameObject::Create("DiamondRoot", go->transform());
    diamondRoot->transform()->SetLocalPosition({0, 3.2f, 0});
    chest->DiamondRoot = diamondRoot;
    GameObject* holder = GameObject::Create("DiamondHolder", diamondRoot->transform());
    chest->DiamondHolder = holder->transform();
    auto* shine = GameObject::Create("GemShine", holder->transform())->AddComponent<engine::ParticleSystem>();
    shine->main.playOnAwake = false;
    chest->GemShineFX = shine;
    auto* burst = GameObject::Create("Burst", go->transform())->AddComponent<engine::ParticleSystem>();
    burst->transform()->SetLocalPosition({0, 2.2f, 0});
    burst->main.playOnAwake = false;
    chest->FXParticleSystems = burst;
    // Gem templates stay hidden on the chest; the chest shows a copy of one.
    GameObject* gems = GameObject::Create("Gems", go->transform());
    // Switching off the parent hides all three gems at once and leaves their own active flags
    // alone.
    gems->SetActive(false);
    const Color gemColors[] = {Palette::Primary, Palette::Pink, Palette::Success};
    const char* gemNames[] = {"GemBlue", "GemPink", "GemGreen"};
    for (int i = 0; i < 3; ++i) {
        engine::MeshRenderer* gem = Box(gemNames[i], gems->transform(), {}, {1.1f, 1.1f, 1.1f}, Solid(gemColors[i]), true);
        chest->GemsPrefabs.emplace_back(gem->gameObject());
    }
    return chest;
}

// Base and chest share x 2.6. The three spots lead towards them from the left at -4, -1.5 and 0.3,
// the last just short of the base, whose left edge is at 2.6 - 1.7 = 0.9.
ChestHolder* BuildHolder(engine::Transform* parent) {
    GameObject* go = GameObject::Create("ChestHolder", parent);
    go->transform()->SetLocalPosition({0, kHeight / 2, 0});
    auto* holder = go->AddComponent<ChestHolder>();
    holder->Renderers.emplace_back(
        Box("Base", go->transform(), {2.6f, 0.2f, 0}, {3.4f, 0.4f, 2.6f}, Solid(Palette::PanelTint)));
    holder->PlayerTpSpot = Spot("PlayerTpSpot", go->transform(), {-4, 0, 0});
    holder->PlayerHopSpot = Spot("PlayerHopSpot", go->transform(), {-1.5f, 0, 0});
    holder->ChestOpenerPos = Spot("ChestOpenerPos", go->transform(), {0.3f, 0, 0});
    holder->Chest = BuildChest(go->transform());
    return holder;
}

Flag* BuildFlag(engine::Transform* parent) {
    GameObject* go = GameObject::Create("Flag", parent);
    // Puts the pole 0.8 in from the left and front edges, at x -4.50325 and z -3.2, on top of the
    // block at height 5.30325.
    go->transform()->SetLocalPosition({-kWidth / 2 + 0.8f, kHeight / 2, -kDepth / 2 + 0.8f});
    auto* flag = go->AddComponent<Flag>();
    Box("Pole", go->transform(), {0, 3, 0}, {0.25f, 6, 0.25f}, Solid(Palette::PanelTint));
    flag->Renderer = Box("Cloth", go->transform(), {1.5f, 5, 0}, {3, 1.9f, 0.1f}, Solid(Palette::Danger));
    flag->Label = Label("Number", go->transform(), {1.5f, 5, -0.1f}, 1.3f, Palette::OnColor);
    return flag;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// list is never empty, which the modulo in ColorOfStage relies on.
const std::vector<Color>& DefaultColors() {
    static const std::vector<Color> colors{Palette::Primary, Palette::Accent, Palette::Success, Palette::Purple,
                                           Palette::Pink, Palette::Danger};
    return colors;
}

// The block colour is a starting value and the number is blank; a panel shows a real stage only
// after EndingPanel::Init.
EndingPanel* Build(engine::Transform* parent) {
    GameObject* go = GameObject::Create("EndingPanel", parent);
    auto* panel = go->AddComponent<EndingPanel>();
    panel->GlassRenderer = Box("Block", go->transform(), {}, {kWidth, kHeight, kDepth}, Solid(Palette::Primary));
    panel->Number = Label("Number", go->transform(), {0, 0, -kDepth / 2 - 0.05f}, 4.2f, Palette::OnColor);
    panel->Flag = BuildFlag(go->transform());
    panel->ChestHolder = BuildHolder(go->transform());
    return panel;
}

}  // namespace Nivra::EndingPanelTemplate
