/*
 * Builds the decoration templates of a ramp look out of axis-aligned boxes. BuildFor makes one
 * root per skin and calls Build for each look; Build picks a model, materials and component by
 * Kind, then copies the shared placement settings onto the component. The model hangs on a child
 * object, so the decoration's own scale stays free for its pop-in. Box meshes are split into
 * submeshes, and the submesh number picks the material by its place in the list.
 */
#include "gameplay/RampSprinkleTemplates.h"

#include <cmath>
#include <memory>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "gameplay/RampFlower.h"
#include "gameplay/RampGrass.h"
#include "gameplay/RampNotes.h"
#include "gameplay/RampSkin.h"
#include "gameplay/RampSprinkle.h"

namespace Nivra::RampSprinkleTemplates {

namespace {

using engine::Vector3;

// Adds an axis-aligned box to `mesh`'s vertex list and to `submesh`.
void AddBox(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<std::vector<int>>& tris, int submesh,
            Vector3 c, Vector3 s) {
    static const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Submesh lists grow on demand; a number that is passed over stays as an empty list.
    if (static_cast<int>(tris.size()) <= submesh) tris.resize(static_cast<size_t>(submesh) + 1);
    for (const Vector3& f : normals) {
        // Two axes across the face.
        const Vector3 a = std::fabs(f.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // Cross(f, a) makes a, b and f mutually perpendicular, with Cross(a, b) equal to f on all
        // six faces, so one index pattern winds them all alike.
        const Vector3 b = Vector3::Cross(f, a);
        // Corners are not shared between faces, since each face needs its own flat normal: a box
        // adds 24 vertices and 36 indices.
        const int base = static_cast<int>(v.size());
        for (int k = 0; k < 4; ++k) {
            const float u = (k == 1 || k == 2) ? 0.5f : -0.5f, w = (k >= 2) ? 0.5f : -0.5f;
            // The corner is found on a unit cube, then stretched by the size and moved to the
            // centre. A box at height 1.05 with height 0.15 gets its top face at 1.05 + 0.075 =
            // 1.125.
            const Vector3 p = f * 0.5f + a * u + b * w;
            v.push_back(c + Vector3(p.x * s.x, p.y * s.y, p.z * s.z));
            n.push_back(f);
        }
        for (int i : {0, 2, 1, 0, 3, 2}) tris[static_cast<size_t>(submesh)].push_back(base + i);
    }
}

std::shared_ptr<engine::Mesh> Boxes(std::initializer_list<std::tuple<int, Vector3, Vector3>> boxes, const char* name) {
    std::vector<Vector3> v, n;
    std::vector<std::vector<int>> tris;
    // The boxes share one vertex list, so the indices of the second box start at 24 even when it
    // goes to another submesh.
    for (const auto& [sub, c, s] : boxes) AddBox(v, n, tris, sub, c, s);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    // The submesh count is set before the triangles, which are then filled in by submesh number.
    mesh->SetSubMeshCount(static_cast<int>(tris.size()));
    for (size_t i = 0; i < tris.size(); ++i) mesh->SetTriangles(std::move(tris[i]), static_cast<int>(i));
    mesh->RecalculateBounds();
    return mesh;
}

// Makes a new material per call, so a colour change on one template's material leaves the other
// templates alone.
std::shared_ptr<engine::Material> Mat(engine::Color c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}

// The model sits on a child scaled up by `size`: Show() sets the
// decoration's own scale to small absolute values.
engine::MeshRenderer* Model(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh,
                            std::vector<std::shared_ptr<engine::Material>> mats, float size) {
    // The child takes the mesh and the size; the renderer is returned so that kinds which recolour
    // or swap their model can keep it.
    auto* model = engine::GameObject::Create("Model", go->transform());
    model->transform()->SetLocalScale(Vector3(size, size, size));
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* r = model->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterials(std::move(mats));
    return r;
}

}  // namespace

// Makes the object first and fills it by kind. The boxes stand on or near y = 0, so a model grows
// upwards from its origin as the decoration scales up.
engine::GameObject* Build(const SprinkleLook& look, engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Sprinkle" + look.Kind, parent);
    RampSprinkle* s = nullptr;
    if (look.Kind == "Plain") {
        // A chunk of the ramp's own kind: a chunky block.
        Model(go, Boxes({{0, {0, 0.5f, 0}, {1, 1, 1}}}, "Block"), {Mat(look.Color)}, 4);
        // With size 4 and the base Show, whose target height lies between 0.1 and 0.4, the block
        // ends up 0.4 to 1.6 high before any parent scale.
        s = go->AddComponent<RampSprinkle>();
    } else if (look.Kind == "Grass") {
        Model(go,
              Boxes({{0, {0, 0.5f, 0}, {0.25f, 1, 0.25f}},
                     {0, {0.35f, 0.35f, 0.1f}, {0.2f, 0.7f, 0.2f}},
                     {0, {-0.3f, 0.4f, -0.15f}, {0.2f, 0.8f, 0.2f}},
                     {0, {0.05f, 0.3f, 0.35f}, {0.2f, 0.6f, 0.2f}}},
                    "Tuft"),
              {Mat(look.Color)}, 5);
        s = go->AddComponent<RampGrass>();
    } else if (look.Kind == "Flower") {
        // Submesh 0 is the stem and leaf, submesh 1 the head, and the two materials must stay in
        // that order. The head starts with the first of Colors, or white when there are none.
        auto* r = Model(go,
                        Boxes({{0, {0, 0.5f, 0}, {0.12f, 1, 0.12f}},
                               {0, {0.15f, 0.4f, 0}, {0.25f, 0.08f, 0.12f}},
                               {1, {0, 1.05f, 0}, {0.6f, 0.15f, 0.6f}},
                               {1, {0, 1.05f, 0}, {0.3f, 0.3f, 0.3f}}},
                              "Flower"),
                        {Mat(look.Color), Mat(look.Colors.empty() ? engine::Color::white() : look.Colors.front())}, 1.6f);
        auto* f = go->AddComponent<RampFlower>();
        f->FlowerModel = r;
        f->Colors = look.Colors;
        s = f;
    } else if (look.Kind == "Notes") {
        auto* r = Model(go,
                        Boxes({{0, {0, 0.15f, 0}, {0.35f, 0.3f, 0.1f}}, {0, {0.15f, 0.7f, 0}, {0.08f, 1, 0.08f}},
                               {0, {0.3f, 1.1f, 0}, {0.3f, 0.12f, 0.08f}}},
                              "Note"),
                        {Mat(look.Color)}, 1.6f);
        auto* notes = go->AddComponent<RampNotes>();
        notes->MR = r;
        notes->MF = r->gameObject()->GetComponent<engine::MeshFilter>();
        // The pool's first entry is the mesh already on the model, the second a pair of joined
        // notes. Both use submesh 0 only, so either fits the single material.
        notes->NotesPool = {notes->MF->sharedMesh(),
                            Boxes({{0, {-0.25f, 0.15f, 0}, {0.3f, 0.3f, 0.1f}}, {0, {0.25f, 0.15f, 0}, {0.3f, 0.3f, 0.1f}},
                                   {0, {-0.12f, 0.7f, 0}, {0.08f, 1, 0.08f}}, {0, {0.38f, 0.7f, 0}, {0.08f, 1, 0.08f}},
                                   {0, {0.13f, 1.15f, 0}, {0.58f, 0.12f, 0.08f}}},
                                  "Notes")};
        // An empty Colors falls back to a list holding just Color, so the notes have at least one
        // colour to take.
        notes->Colors = look.Colors.empty() ? std::vector<engine::Color>{look.Color} : look.Colors;
        notes->YDistance = look.YDistance;
        s = notes;
    } else {
        engine::Log::Warning("RampSkin: unknown decoration kind \"" + look.Kind + "\"");
        // The object was created before the kind was known, so it has to be removed again here.
        engine::Object::Destroy(go);
        return nullptr;
    }
    // Each branch that gets this far has set s, so it needs no null test.
    s->SpawnOffset = look.SpawnOffset;
    s->ZRange = look.ZRange;
    s->UseRampRotation = look.UseRampRotation;
    return go;
}

void BuildFor(RampSkin& skin, const std::vector<SprinkleLook>& looks) {
    // Clearing comes before the empty test, so a look without decorations also drops the handles
    // of an earlier build.
    skin.SprinklePrefabs.clear();
    if (looks.empty()) return;
    auto* root = engine::GameObject::Create("Decorations " + skin.Name);
    // The root is switched off before any template is added, so the templates are inactive in the
    // scene from the start.
    root->SetActive(false);
    // Looks that fail to build are left out: three looks with one unknown kind give two templates,
    // so positions in the two lists need not match.
    for (const SprinkleLook& look : looks)
        if (engine::GameObject* go = Build(look, root->transform())) skin.SprinklePrefabs.emplace_back(go);
}

}  // namespace Nivra::RampSprinkleTemplates
