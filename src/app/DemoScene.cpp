/*
 * Builds the demo scene from code: camera, light, floor, three moving shapes and a caption.
 * Register only hands Build to the SceneManager under the build index; the objects come into being
 * when the scene is built, so a reload starts from the same state. Build creates the DemoDirector
 * and gives it handles to the shapes and the caption, and from then on the director moves them.
 */
#include "DemoScene.h"

#include <memory>

#include "DemoDirector.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace sorvelo_app {

using namespace engine;

namespace {

// Each shape gets a material of its own, so a change of colour on one leaves the others alone. The
// returned transform is for placing or linking the shape, not for the caller to delete.
Transform* Shape(const char* name, std::shared_ptr<Mesh> mesh, Color color, Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go->transform();
}

void Build(Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 1, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->backgroundColor = Color(0.12f, 0.16f, 0.24f, 1);

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>();

    Shape("Floor", PrimitiveMesh::Cube(1), Color(0.35f, 0.38f, 0.42f, 1), {0, -2.5f, 2})
        ->SetLocalScale({8, 0.3f, 4});

    // The handles are filled after AddComponent. That works because the director's Awake doesn't
    // touch them, while its Start does and skips those that are empty.
    auto* director = GameObject::Create("Director")->AddComponent<DemoDirector>();
    director->slider = Shape("Slider", PrimitiveMesh::Cube(1), Color(0.95f, 0.45f, 0.2f, 1), {-1.5f, 2.5f, 0});
    director->spinner = Shape("Spinner", PrimitiveMesh::Cube(1.4f), Color(0.3f, 0.7f, 0.95f, 1), {0, 0, 0});
    director->bouncer = Shape("Bouncer", PrimitiveMesh::Sphere(0.6f), Color(0.55f, 0.9f, 0.45f, 1), {2, -1.6f, 0});

    auto* textObject = GameObject::Create("Caption");
    auto* text = textObject->AddComponent<ScreenText>();
    text->position = {40, 120};
    text->anchor = TextAnchor::LowerLeft;
    text->fontSize = 44;
    text->background = Color(0, 0, 0, 0.5f);
    // Stands only until the director's first Update writes its own line.
    text->text = "Sorvelo demo";
    director->caption = text;
}

}  // namespace

void DemoScene::Register() { SceneManager::RegisterScene(kBuildIndex, "Demo", Build); }

}  // namespace sorvelo_app
