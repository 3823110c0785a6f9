/*
 * Turns parsed template descriptions into scene objects under the root given to the constructor.
 * Build creates the root object, then BuildPart walks the part tree depth first, adding meshes,
 * materials and colliders and filing parts in a map by role. AddRootComponents runs after that,
 * because it looks up the finished parts in the map to wire them into the components of the chosen
 * kind. Materials are shared through two caches, one by name and one by colour, so ReadMaterials
 * has to run before a part names a material. Finished templates are kept by name, which is how a
 * collectible pattern finds the item it copies. Bad descriptions are reported through Fail on the
 * field concerned.
 */
#include "gameplay/LevelTemplateFactory.h"

#include <cstdio>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "gameplay/AppearanceProbabilityRanges.h"
#include "gameplay/BalancingBoulder.h"
#include "gameplay/Chunk.h"
#include "gameplay/Collectible.h"
#include "gameplay/Ending.h"
#include "gameplay/CollectiblePattern.h"
#include "gameplay/GpeTutorial.h"
#include "gameplay/IceFloorChunk.h"
#include "gameplay/IceRampChunk.h"
#include "gameplay/InversionSpikeChunk.h"
#include "gameplay/LethalObstacle.h"
#include "gameplay/MovingSpikeBall.h"
#include "gameplay/ObstacleMeshes.h"
#include "gameplay/ObstacleMotion.h"
#include "gameplay/PassThroughChunk.h"
#include "gameplay/Ramp.h"
#include "gameplay/UpDownFloorChunk.h"

namespace Nivra {

namespace {

using engine::GameObject;
using engine::Vector3;
using Roles = std::map<std::string, std::vector<GameObject*>>;

// A four-sided spike of unit base and height, pointing up from y = 0.
std::shared_ptr<engine::Mesh> SpikeMesh() {
    // Built on the first call and shared by everything that asks afterwards, so a change to this
    // mesh would show on all spikes.
    static std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->name = "Spike";
        const Vector3 apex(0, 1, 0);
        const Vector3 b[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
        std::vector<Vector3> v;
        std::vector<int> t;
        for (int i = 0; i < 4; ++i) {
            // Each side gets three vertices of its own instead of sharing corners, so
            // RecalculateNormals gives flat faces with hard edges. For i = 2 the base index is 6
            // and the side uses vertices 6, 7 and 8; for i = 3 the modulo wraps the second corner
            // back to b[0].
            const int base = static_cast<int>(v.size());
            v.push_back(b[i]);
            v.push_back(apex);
            v.push_back(b[(i + 1) % 4]);
            t.insert(t.end(), {base, base + 1, base + 2});
        }
        // The bottom square follows the 12 side vertices, so base is 12 here and its two triangles
        // are 12, 13, 14 and 12, 14, 15. The mesh ends up with 16 vertices and 18 indices.
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {b[0], b[1], b[2], b[3]});
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        m->SetVertices(std::move(v));
        m->SetTriangles(std::move(t));
        m->RecalculateNormals();
        return m;
    }();
    return mesh;
}

// One cube mesh shared by all parts of that shape; size comes from the part's scale, not from the
// mesh.
std::shared_ptr<engine::Mesh> CubeMesh() {
    static std::shared_ptr<engine::Mesh> mesh = engine::PrimitiveMesh::Cube(1);
    return mesh;
}

// Radius 0.5 gives a diameter of 1, so a part's Size reads as its full extent, as it does for the
// unit spike.
std::shared_ptr<engine::Mesh> SphereMesh() {
    static std::shared_ptr<engine::Mesh> mesh = engine::PrimitiveMesh::Sphere(0.5f, 12);
    return mesh;
}

// Text key for the colour cache. Orange (1, 0.5, 0, 1) becomes "1.000,0.500,0.000,1.000"; colours
// that agree to three decimals get the same key and so the same material.
std::string ColorKey(engine::Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
    return buf;
}

// Reads the spawn odds of a template. The presence of MiniWorldRanges, even as an empty list,
// selects the variant type; Ranges is read for both types.
std::shared_ptr<const AppearanceProbabilityRanges> ReadAppearance(const ContentField& f) {
    f.RequireObject();
    std::shared_ptr<AppearanceProbabilityRanges> asset;
    if (auto mini = f.Find("MiniWorldRanges")) {
        auto variant = std::make_shared<AppearanceProbabilityRangesMiniWorldVariant>();
        for (size_t i = 0, n = mini->Size(); i < n; ++i) {
            ContentField row = mini->At(i);
            variant->MiniWorldRanges.push_back({row["MiniWorldID"].AsInt(), row["AppearenceProbability"].AsFloat()});
        }
        asset = variant;
    } else {
        asset = std::make_shared<AppearanceProbabilityRanges>();
    }
    if (auto ranges = f.Find("Ranges")) {
        // Engages the optional before reading rows, so an empty Ranges list stays distinct from a
        // missing one: the first gives an empty vector, the second no value.
        asset->Ranges.emplace();
        for (size_t i = 0, n = ranges->Size(); i < n; ++i) {
            ContentField row = ranges->At(i);
            asset->Ranges->push_back(
                {row["Start"].AsInt(), row["End"].AsInt(), row["AppearenceProbability"].AsFloat()});
        }
    }
    return asset;
}

// Returns the first part filed under the role, or null when there is none. Parts are filed in
// depth-first order with a parent ahead of its children, so when a role is repeated the outermost,
// earliest part wins.
GameObject* OneRole(const Roles& roles, const std::string& role) {
    auto it = roles.find(role);
    return it == roles.end() || it->second.empty() ? nullptr : it->second.front();
}

// The renderers of every part with the role.
std::vector<engine::Handle<engine::Renderer>> RoleRenderers(const Roles& roles, const std::string& role) {
    // Parts without a renderer are skipped, so the result can be shorter than the list of parts,
    // or empty.
    std::vector<engine::Handle<engine::Renderer>> out;
    if (auto it = roles.find(role); it != roles.end())
        for (GameObject* go : it->second)
            if (auto* r = go->GetComponent<engine::Renderer>()) out.emplace_back(r);
    return out;
}

// Null both when no part has the role and when the first such part has no renderer; later parts
// with the role are not tried.
engine::Renderer* RoleRenderer(const Roles& roles, const std::string& role) {
    GameObject* go = OneRole(roles, role);
    return go ? go->GetComponent<engine::Renderer>() : nullptr;
}

// A colour member, or the colour the renderer is drawn with.
engine::Color ColorOr(const ContentField& desc, const std::string& key, const engine::Renderer* renderer) {
    return desc.Has(key) ? desc[key].AsColor() : RendererColor(renderer);
}

// Maps a shape name, matched with exact case, to its mesh. Null means an unknown name, and the
// callers turn that into an error on their own field. "None" is not known here, so BuildPart
// handles it first.
std::shared_ptr<engine::Mesh> NamedMesh(const std::string& shape) {
    if (shape == "Cube") return CubeMesh();
    if (shape == "Sphere") return SphereMesh();
    if (shape == "Spike") return SpikeMesh();
    if (shape == "Arrow") return ObstacleMeshes::Arrow();
    if (shape == "Triangle") return ObstacleMeshes::Triangle();
    if (shape == "ChamferedLeft") return ObstacleMeshes::Chamfered(true, false);
    if (shape == "ChamferedRight") return ObstacleMeshes::Chamfered(false, true);
    if (shape == "ChamferedBoth") return ObstacleMeshes::Chamfered(true, true);
    return nullptr;
}

}  // namespace

// A negative index means the layer has no definition yet, in which case it is defined here; later
// calls find it by name.
int LevelTemplateFactory::FloorLayer() {
    int layer = engine::LayerMask::NameToLayer(kFloorLayer);
    return layer >= 0 ? layer : engine::LayerMask::Define(kFloorLayer);
}

void LevelTemplateFactory::ReadMaterials(const ContentField& materials) {
    for (const std::string& name : materials.Keys()) {
        auto m = std::make_shared<engine::Material>();
        m->name = name;
        m->SetColor(materials[name].AsColor());
        // A name read again replaces the entry for parts built from then on.
        materials_[name] = m;
    }
}

engine::GameObject* LevelTemplateFactory::Find(const std::string& name) const {
    auto it = built_.find(name);
    return it == built_.end() ? nullptr : it->second;
}

// Picks the material for a part with a shape. A named material takes precedence over Color, and an
// unknown name is an error, not a fallback to the colour. With neither member the part is white.
std::shared_ptr<engine::Material> LevelTemplateFactory::MaterialFor(const ContentField& part) {
    if (auto name = part.Find("Material")) {
        auto it = materials_.find(name->AsString());
        if (it == materials_.end()) name->Fail("no material named \"" + name->AsString() + "\"");
        return it->second;
    }
    engine::Color c = part.Find("Color") ? part["Color"].AsColor() : engine::Color::white();
    // The reference points into the map, and operator[] inserts an empty pointer for a new key, so
    // filling slot below also fills the cache.
    auto& slot = colorMaterials_[ColorKey(c)];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->SetColor(c);
        // Decided once, when the material for this colour is created: alpha 0.5 sets the flag,
        // alpha 1 leaves it alone.
        if (c.a < 1) slot->SetFloat("_Unlit", 1);
    }
    return slot;
}

// Builds one part and then, recursively, its children. Transform values are local to the parent,
// and roles is shared by the whole tree, so a nested part can be wired to the root component just
// like a top-level one.
void LevelTemplateFactory::BuildPart(const ContentField& part, engine::Transform* parent, GameObject* root,
                                     Roles& roles) {
    part.RequireObject();
    GameObject* go = GameObject::Create(part.String("Name", "Part"), parent);
    go->transform()->SetLocalPosition(part.Vector3("Position", Vector3()));
    go->transform()->SetLocalEulerAngles(part.Vector3("Rotation", Vector3()));
    const bool hasChildren = part.Has("Children");
    if (auto size = part.Find("Size")) {
        // The scale would be inherited by the children and distort their positions and sizes, so
        // groups must keep a scale of one.
        if (hasChildren) size->Fail("a part with children takes no size");
        go->transform()->SetLocalScale(size->AsVector3());
    }
    // A part with children defaults to a bare group and a leaf to a cube. A group can still be
    // drawn by naming a shape.
    const std::string shape = part.String("Shape", hasChildren ? "None" : "Cube");
    if (shape != "None") {
        std::shared_ptr<engine::Mesh> mesh = NamedMesh(shape);
        if (!mesh)
            part["Shape"].Fail("expected Cube, Sphere, Spike, Arrow, Triangle, ChamferedLeft, ChamferedRight, "
                               "ChamferedBoth or None");
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        // Material and colour are looked up just for drawn parts; on a "None" part those members
        // are not read.
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(MaterialFor(part));
    }
    if (auto c2 = part.Find("Collider2D")) {
        const std::string kind = c2->AsString();
        if (kind != "Solid" && kind != "Trigger") c2->Fail("expected Solid or Trigger");
        engine::Collider2D* collider = nullptr;
        // Spheres get a circle; all other shapes, including "None", get a box.
        if (shape == "Sphere") collider = go->AddComponent<engine::CircleCollider2D>();
        else collider = go->AddComponent<engine::BoxCollider2D>();
        // The spike mesh runs from y = 0 to 1 instead of being centred on its origin, so the box
        // is raised by half a unit to cover it. The offset is in local space: with a Size of y = 2
        // it amounts to 1 unit in the parent. The cast holds because a spike took the box branch
        // above.
        if (shape == "Spike") static_cast<engine::BoxCollider2D*>(collider)->SetOffset({0, 0.5f});
        collider->SetIsTrigger(kind == "Trigger");
        // Solid 2D colliders count as floor; a trigger leaves the layer as it was.
        if (kind == "Solid") go->SetLayer(FloorLayer());
    }
    if (part.Bool("Collider3D", false)) {
        auto* box = go->AddComponent<engine::BoxCollider>();
        if (shape == "Spike") box->SetCenter({0, 0.5f, 0});
        // The layer belongs to the whole object, so a part with both a 2D trigger and a 3D box is
        // on the floor layer too.
        go->SetLayer(FloorLayer());
    }
    if (auto lethal = part.Find("Lethal")) go->AddComponent<LethalObstacle>()->GPEName = lethal->AsString();
    // Filed before the children are built, which gives OneRole its parent-first order. Parts
    // switched off on the next line are filed as well.
    if (auto role = part.Find("Role")) roles[role->AsString()].push_back(go);
    if (!part.Bool("Active", true)) go->SetActive(false);
    if (hasChildren) {
        ContentField children = part["Children"];
        for (size_t i = 0, n = children.Size(); i < n; ++i) BuildPart(children.At(i), go->transform(), root, roles);
    }
}

// Adds the components for the kind and wires the parts into them. It needs the role map complete,
// so it must run after the last BuildPart. Members missing from the description mostly keep the
// component's own default, which is why many reads pass the current field value as the fallback.
void LevelTemplateFactory::AddRootComponents(const std::string& kind, const ContentField& desc, GameObject* go,
                                             Roles& roles) {
    // Common to the cell kinds. The flags are false unless given, whatever the component held
    // before; Appearance is assigned just when present.
    auto fillChunk = [&](Chunk* c) {
        c->IsDownSpike = desc.Bool("IsDownSpike", false);
        c->IsUpSpike = desc.Bool("IsUpSpike", false);
        c->HaveFloor = desc.Bool("HaveFloor", false);
        c->SafeSpot = desc.Bool("SafeSpot", false);
        if (auto a = desc.Find("Appearance")) c->AppearanceProbabilityRanges = ReadAppearance(*a);
    };
    if (kind == "Chunk" || kind == "IceFloor" || kind == "IceRamp") {
        // The ice kinds are a plain Chunk with a second component beside it, whereas the
        // pass-through, up-down and inversion kinds add one component that is itself a Chunk.
        fillChunk(go->AddComponent<Chunk>());
        if (kind == "IceFloor") go->AddComponent<IceFloorChunk>();
        if (kind == "IceRamp") go->AddComponent<IceRampChunk>()->SlopeFactor = desc.Float("SlopeFactor", 0.02f);
    } else if (kind == "PassThrough") {
        auto* c = go->AddComponent<PassThroughChunk>();
        fillChunk(c);
        c->OpaqueBloc = OneRole(roles, "OpaqueBloc");
        c->TransparentBloc = OneRole(roles, "TransparentBloc");
        if (!c->OpaqueBloc || !c->TransparentBloc) desc.Fail("a pass-through cell needs OpaqueBloc and TransparentBloc parts");
        GameObject* ghost = c->TransparentBloc.Get();
        if (auto* filter = ghost->GetComponentInChildren<engine::MeshFilter>(true)) {
            c->TransparentMesh = filter;
            // All four ghost shapes start as the mesh the transparent part is drawn with, so
            // GhostShapes needs to list just those that differ.
            c->FrontMesh = c->MiddleMesh = c->EndMesh = c->FullMesh = filter->sharedMesh();
        }
        if (auto shapes = desc.Find("GhostShapes")) {
            auto read = [&](const char* key, std::shared_ptr<engine::Mesh>& slot) {
                // A missing key returns early and leaves the default mesh in the slot.
                if (!shapes->Has(key)) return;
                ContentField f = (*shapes)[key];
                if (!(slot = NamedMesh(f.AsString()))) f.Fail("no shape named \"" + f.AsString() + "\"");
            };
            read("Front", c->FrontMesh);
            read("Middle", c->MiddleMesh);
            read("End", c->EndMesh);
            read("Full", c->FullMesh);
        }
        // Called after the overrides, so it works with the final four meshes and not with the
        // defaults.
        c->InitMesh();
        if (auto* solid = c->OpaqueBloc->GetComponentInChildren<engine::Collider2D>(true)) {
            c->Collider = solid;
            solid->SetEnabled(false);  // enabled once the block has grown in
        }
        // The cell's own trigger: the character leaving it turns the run solid.
        if (auto trigger = desc.Find("Trigger")) {
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            const Vector3 offset = trigger->Vector3("Offset", Vector3());
            const Vector3 size = (*trigger)["Size"].AsVector3();
            // The collider is flat, so the z values of Offset and Size are dropped. It sits on the
            // root and not on a part, and unlike Offset, Size has no fallback.
            box->SetOffset({offset.x, offset.y});
            box->SetSize({size.x, size.y});
            box->SetIsTrigger(true);
        }
    } else if (kind == "UpDownFloor") {
        auto* c = go->AddComponent<UpDownFloorChunk>();
        fillChunk(c);
        c->MoveAmount = desc.Float("MoveAmount", c->MoveAmount);
        c->MoveDuration = desc.Float("MoveDuration", c->MoveDuration);
        if (auto it = roles.find("Arrow"); it != roles.end())
            for (GameObject* a : it->second) c->Arrows.emplace_back(a->transform());
    } else if (kind == "InversionSpike") {
        auto* c = go->AddComponent<InversionSpikeChunk>();
        fillChunk(c);
        c->InversionTiming = desc.Float("InversionTiming", c->InversionTiming);
        if (GameObject* r = OneRole(roles, "InversionRoot")) c->InversionRoot = r->transform();
        c->InversionRootBack = OneRole(roles, "InversionRootBack");
        c->InversionSprites = RoleRenderers(roles, "InversionSprite");
        // The resting colour is taken from the first sprite when the description gives none, so
        // the sprites are expected to share one colour.
        c->BaseSpriteColor = ColorOr(desc, "BaseSpriteColor",
                                     c->InversionSprites.empty() ? nullptr : c->InversionSprites.front().Get());
    } else if (kind == "MovingSpikeBall") {
        auto* b = go->AddComponent<MovingSpikeBall>();
        b->MoveAmount = desc.Float("MoveAmount", b->MoveAmount);
        b->MoveDuration = desc.Float("MoveDuration", b->MoveDuration);
        b->CanNivra = desc.Bool("CanNivra", false);
        b->Direction = OneRole(roles, "Direction");
        b->Spikes = RoleRenderers(roles, "Spike");
        b->Cylinder = RoleRenderer(roles, "Cylinder");
        b->Arrow = RoleRenderer(roles, "Arrow");
        b->NivraDuration = desc.Float("NivraDuration", b->NivraDuration);
        b->SpikeBaseColor = ColorOr(desc, "SpikeBaseColor", b->Spikes.empty() ? nullptr : b->Spikes.front().Get());
        b->CylinderBaseColor = ColorOr(desc, "CylinderBaseColor", b->Cylinder.Get());
        b->ArrowBaseColor = ColorOr(desc, "ArrowBaseColor", b->Arrow.Get());
        // Without its own member, a stopped colour falls back to the colour the renderer is drawn
        // with. If the matching base colour is missing too, both are equal and the colour change
        // in MovingSpikeBall has nothing to show.
        b->SpikeNivraColor = ColorOr(desc, "SpikeNivraColor", b->Spikes.empty() ? nullptr : b->Spikes.front().Get());
        b->CylinderNivraColor = ColorOr(desc, "CylinderNivraColor", b->Cylinder.Get());
        b->ArrowNivraColor = ColorOr(desc, "ArrowNivraColor", b->Arrow.Get());
        if (auto a = desc.Find("Appearance")) b->AppearanceProbabilityRanges = ReadAppearance(*a);
    } else if (kind == "BalancingBoulder") {
        auto* b = go->AddComponent<BalancingBoulder>();
        b->MoveDuration = desc.Float("MoveDuration", b->MoveDuration);
        b->CanNivra = desc.Bool("CanNivra", false);
        if (GameObject* r = OneRole(roles, "AxeRoot")) b->AxeRoot = r->transform();
        if (GameObject* r = OneRole(roles, "SphereOrigin")) b->SphereOrigin = r->transform();
        if (auto a = desc.Find("Appearance")) b->AppearanceProbabilityRanges = ReadAppearance(*a);
    } else if (kind == "Collectible") {
        auto* c = go->AddComponent<Collectible>();
        c->IsBonus = desc.Bool("IsBonus", false);
        if (GameObject* r = OneRole(roles, "CubeRenderer")) c->CubeRenderer = r->GetComponent<engine::MeshRenderer>();
        if (GameObject* r = OneRole(roles, "Root")) c->Root = r->transform();
        if (GameObject* r = OneRole(roles, "FX")) c->FX = r;
    } else if (kind == "Pattern") {
        BuildPattern(desc, go);
    } else if (kind == "Ending") {
        auto* e = go->AddComponent<Ending>();
        GameObject* origin = OneRole(roles, "RampOrigin");
        GameObject* stairs = OneRole(roles, "EndingPanels");
        // Both parts are dereferenced just below, so their absence ends the build here.
        // Checkerboard and FinishPlane may be null.
        if (!origin || !stairs) desc.Fail("an ending needs RampOrigin and EndingPanels parts");
        e->RampOrigin = origin->transform();
        // The panels component is created on the part itself, so the description does not mention
        // it.
        e->EndingPanelsManager = stairs->AddComponent<EndingPanelsManager>();
        e->Checkerboard = OneRole(roles, "Checkerboard");
        // "Object" is valid but adds no component of its own; any name not matched so far is an
        // error.
        e->FinishPlane = OneRole(roles, "FinishPlane");
    } else if (kind != "Object") {
        desc["Kind"].Fail("unknown kind \"" + kind + "\"");
    }
    // Outside the chain of kinds, so any kind can carry a tutorial. TutoName may be left out.
    if (auto t = desc.Find("Tutorial")) {
        auto* tuto = go->AddComponent<GpeTutorial>();
        tuto->TutoVideo = (*t)["TutoVideo"].AsString();
        tuto->TutoName = t->String("TutoName", "");
    }
}

// Fills a pattern with copies of one collectible template, one per entry in Points: three points
// give three copies, and an empty list gives a pattern with no items.
void LevelTemplateFactory::BuildPattern(const ContentField& desc, GameObject* go) {
    auto* pattern = go->AddComponent<CollectiblePattern>();
    const std::string placing = desc.String("Placing", "Floor");
    if (placing == "BigInAir") pattern->Placing = CollectiblePlacing::BigInAir;
    else if (placing == "MediumInAir") pattern->Placing = CollectiblePlacing::MediumInAir;
    else if (placing == "Floor") pattern->Placing = CollectiblePlacing::Floor;
    else desc["Placing"].Fail("expected BigInAir, MediumInAir or Floor");
    ContentField itemName = desc["Collectible"];
    // Looks among the templates already built, so the order of Build calls matters. A template of
    // another kind with this name is refused as well, since the copies are stored through their
    // Collectible component.
    GameObject* item = Find(itemName.AsString());
    if (!item || !item->GetComponent<Collectible>())
        itemName.Fail("no collectible template named \"" + itemName.AsString() + "\" (list it before the pattern)");
    ContentField points = desc["Points"];
    for (size_t i = 0, n = points.Size(); i < n; ++i) {
        GameObject* copy = GameObject::Instantiate(item, go->transform(), false);
        // Gives the copy the template's exact name, whatever Instantiate called it.
        copy->SetName(item->name());
        // The template may have been built switched off; its copies in a pattern are switched on
        // regardless.
        copy->SetActive(true);
        // Points are local to the pattern's root, so the items move with it.
        copy->transform()->SetLocalPosition(points.At(i).AsVector3());
        pattern->Collectibles.emplace_back(copy->GetComponent<Collectible>());
    }
}

engine::GameObject* LevelTemplateFactory::Build(const std::string& name, const ContentField& desc) {
    desc.RequireObject();
    // Checked before anything is created, so a duplicate name adds no object and the first
    // template stays registered.
    if (built_.count(name)) desc.Fail("a template with this name exists already");
    GameObject* go = GameObject::Create(name, root_);
    Roles roles;
    if (auto parts = desc.Find("Parts"))
        for (size_t i = 0, n = parts->Size(); i < n; ++i) BuildPart(parts->At(i), go->transform(), go, roles);
    AddRootComponents(desc["Kind"].AsString(), desc, go, roles);
    // Registered last, so Find does not return a template whose build failed, and a pattern cannot
    // name itself as its collectible.
    built_[name] = go;
    return go;
}

}  // namespace Nivra
