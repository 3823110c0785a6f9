/*
 * Turns the environments JSON into materials and template objects. Load reads the file and hands
 * its text to LoadText, which works in a fixed order: reference materials first, then the ground
 * plane and decor templates that use them, then the sets, which look decors up by name. Parts of
 * equal colour share a material, and parts that name a reference material hold the same object as
 * the manager's ReferenceSet. Missing values fall back to defaults, while a failed conversion
 * raises a JSON exception that LoadText turns into a logged failure.
 */
#include "gameplay/EnvironmentContent.h"

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "gameplay/DecorBuilder.h"
#include "gameplay/EnvironmentsManager.h"

namespace Nivra::EnvironmentContent {

namespace {

using Json = nlohmann::json;
using engine::Color;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

Color ReadColor(const Json& j, Color fallback) {
    // A missing key arrives as null and gets the fallback, as does a list shorter than three. A
    // fourth number is alpha, otherwise 1: [1, 0, 0] is opaque red.
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

Vector3 ReadVector(const Json& j, Vector3 fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

MaterialPtr Mat(const std::string& name, Color c, bool unlit = false) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->SetColor(c);
    if (unlit) m->SetFloat("_Unlit", 1);
    return m;
}

// A decor part: a box or sphere with a reference material or its own colour;
// "Repeat": {"Count": n, "Step": [x, y, z], "Grow": [x, y, z]} makes a row.
void BuildParts(const Json& parts, engine::Transform* parent, const std::map<std::string, MaterialPtr>& reference,
                std::map<std::string, MaterialPtr>& colours) {
    for (const Json& p : parts) {
        if (!p.is_object()) continue;
        MaterialPtr mat;
        if (auto m = p.find("Material"); m != p.end() && m->is_string()) {
            auto it = reference.find(m->get<std::string>());
            if (it != reference.end()) mat = it->second;
        }
        if (!mat) {
            const Color c = ReadColor(p.value("Color", Json()), Color::white());
            // The colour's text form is the key, and the map belongs to the caller, so equal
            // colours share a material across all decors.
            const std::string key = Color::ToHtmlRGBA(c);
            auto& slot = colours[key];
            if (!slot) slot = Mat("Decor" + key, c, p.value("Unlit", false));
            mat = slot;
        }
        const bool sphere = p.value("Shape", std::string("Cube")) == "Sphere";
        int count = 1;
        Vector3 step, grow;
        if (auto r = p.find("Repeat"); r != p.end() && r->is_object()) {
            // Count is held between 1 and 200: 0 still makes one part, 500 makes 200.
            count = std::max(1, std::min(200, r->value("Count", 1)));
            step = ReadVector(r->value("Step", Json()), Vector3());
            grow = ReadVector(r->value("Grow", Json()), Vector3());
        }
        const Vector3 pos = ReadVector(p.value("Position", Json()), Vector3());
        const Vector3 size = ReadVector(p.value("Size", Json()), Vector3::one());
        const Vector3 rot = ReadVector(p.value("Rotation", Json()), Vector3());
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::Create(p.value("Name", std::string("Part")), parent);
            // Rows alternate their growth so a range of peaks is not a ramp.
            const float g = (i % 3 == 1) ? 1.0f : (i % 3 == 2 ? -0.5f : 0.0f);
            go->transform()->SetLocalPosition(pos + step * static_cast<float>(i));
            go->transform()->SetLocalEulerAngles(rot);
            // With a height of 10 and a Grow of 4, four parts in a row come out 10, 14, 8 and 10
            // high.
            go->transform()->SetLocalScale(size + grow * g);
            go->AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere ? engine::PrimitiveMesh::Sphere(0.5f, 10)
                                                                         : engine::PrimitiveMesh::Cube(1));
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
        }
    }
}

}  // namespace

bool LoadText(std::string_view text, EnvironmentsManager& manager, DecorBuilder& decor, engine::Transform* templates) {
    // With exceptions turned off, broken text comes back as a discarded value, which is tested
    // before anything is created.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(std::string("Environments: ") + kFile + " is not a JSON object");
        return false;
    }
    // Covers the conversions below, including those in the helpers; a string where a number
    // belongs ends the load here.
    try {
        auto reference = std::make_shared<Environment>();
        reference->Name = "Reference";
        const Json ref = doc.value("Reference", Json::object());
        reference->Background = Mat("Background", ReadColor(ref.value("Background", Json()), Color::gray()));
        reference->GroundPlane = Mat("GroundPlane", ReadColor(ref.value("GroundPlane", Json()), Color::gray()));
        manager.ReferenceSet = reference;
        const std::map<std::string, MaterialPtr> refs = {{"Background", reference->Background},
                                                         {"GroundPlane", reference->GroundPlane}};
        std::map<std::string, MaterialPtr> colours;

        auto* ground = engine::GameObject::Create("InfiniteGroundPlane", templates);
        const Vector3 groundSize = ReadVector(doc.value("GroundPlaneSize", Json()), Vector3(8000, 1, 3000));
        // Half the depth minus 200 puts the near edge at z -200 whatever the size: a depth of 3000
        // is centred at 1300 and reaches 2800.
        BuildParts(Json::array({{{"Material", "GroundPlane"}, {"Position", {0, 0, groundSize.z * 0.5f - 200}},
                                 {"Size", {groundSize.x, groundSize.y, groundSize.z}}}}),
                   ground->transform(), refs, colours);
        decor.InfiniteGroundPlane = ground;

        std::map<std::string, engine::GameObject*> decors;
        // Kept in a variable because items() only refers to its object, and a temporary could be
        // gone before the loop ran.
        const Json decorList = doc.value("Decors", Json::object());
        for (const auto& [name, parts] : decorList.items()) {
            auto* go = engine::GameObject::Create("Decor " + name, templates);
            BuildParts(parts, go->transform(), refs, colours);
            decors[name] = go;
        }
        const std::string defaultDecor = doc.value("DefaultDecor", std::string());
        // The lookup is guarded because indexing the map with an unknown name would insert a null
        // entry; an unmatched default leaves DecorPrefab as it was.
        if (decors.count(defaultDecor)) decor.DecorPrefab = decors[defaultDecor];

        // Fog reaches full strength at the far decor, not at the course.
        manager.FogStart = doc.value("FogStart", manager.FogStart);
        manager.FogEnd = doc.value("FogEnd", manager.FogEnd);
        // Loading again replaces the sets instead of adding to them.
        manager.Sets.clear();
        const Json setList = doc.value("Sets", Json::array());
        for (const Json& s : setList) {
            if (!s.is_object()) continue;
            auto set = std::make_shared<Environment>();
            set->Name = s.value("Name", std::string());
            set->Background = Mat(set->Name + "Background", ReadColor(s.value("Background", Json()), Color::gray()));
            set->GroundPlane = Mat(set->Name + "GroundPlane", ReadColor(s.value("GroundPlane", Json()), Color::gray()));
            set->CubeTop = Mat(set->Name + "CubeTop", ReadColor(s.value("CubeTop", Json()), Color::white()));
            set->CubeSide = Mat(set->Name + "CubeSide", ReadColor(s.value("CubeSide", Json()), Color::gray()));
            set->Skybox = std::make_shared<engine::Material>("Skybox");
            set->Skybox->SetColor("_SkyColor", ReadColor(s.value("Sky", Json()), Color(0.5f, 0.7f, 0.9f, 1)));
            set->Skybox->SetColor("_HorizonColor", ReadColor(s.value("Horizon", Json()), Color(0.8f, 0.9f, 1, 1)));
            // Fog defaults to the horizon colour, read back from the skybox, so this has to follow
            // the line that sets it.
            set->FogColor = ReadColor(s.value("Fog", Json()), set->Skybox->GetColor("_HorizonColor"));
            // A set without "Decor" uses the default; a name that matches no decor leaves its
            // prefab handle empty.
            const std::string d = s.value("Decor", defaultDecor);
            if (decors.count(d)) set->DecorPrefab = decors[d];
            set->UISprite = s.value("UISprite", std::string());
            const Json level = s.value("LevelMaterials", Json::object());
            // The map key stays the plain name while the material's own name gets the set's
            // prefix: "Bush" in a set called "Snow" becomes "SnowBush".
            for (const auto& [name, colour] : level.items())
                set->LevelMaterials[name] = Mat(set->Name + name, ReadColor(colour, Color::white()));
            manager.Sets.push_back(std::move(set));
        }
        return true;
    } catch (const Json::exception& e) {
        engine::Log::Error(std::string("Environments: ") + kFile + ": " + e.what());
        return false;
    }
}

// A path that isn't found and a file that can't be read end the same way, with a warning and
// false, before manager or decor is touched.
bool Load(EnvironmentsManager& manager, DecorBuilder& decor, engine::Transform* templates) {
    std::optional<std::string> path = engine::Application::ContentFile(kFile);
    std::optional<std::string> text = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!text) {
        engine::Log::Warning(std::string("Environments: no ") + kFile + ", the level keeps its authored look");
        return false;
    }
    return LoadText(*text, manager, decor, templates);
}

}  // namespace Nivra::EnvironmentContent
