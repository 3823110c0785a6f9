/*
 * Films skins one after another into textures that are handed out before they have a picture.
 * Picture returns a new texture at once and queues the skin; LateUpdate takes one skin off the
 * queue, has Pose put it on the stage, lets it settle, renders it and clears the stage. Build must
 * have run first, since Picture gives null without an instance. shots_ shares ownership of skin
 * and texture, while queue_ and posed_ hold raw pointers that serve as its keys.
 */
#include "ui/meta/shop/ShopPictos.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "gameplay/IceCube.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Ramp.h"
#include "ui/meta/CharacterSkinObject.h"
#include "ui/meta/RampSkinObject.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {

using engine::GameObject;
using engine::Vector3;

namespace {

// Covers the whole subtree, because the studio camera admits a single layer and a child left on
// another one would be absent from the picture.
void SetLayerRecursively(GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

const Vector3 kCharacterCamera{0, 0.95f, -4.3f};
const Vector3 kRampCamera{0, 3.6f, -9.0f};

}  // namespace

ShopPictos* ShopPictos::Instance() { return engine::SingleInstance<ShopPictos>::Get(); }
void ShopPictos::Awake() { engine::SingleInstance<ShopPictos>::Set(this); }
void ShopPictos::OnDestroy() { engine::SingleInstance<ShopPictos>::Clear(this); }

// Stage and camera hang under one root, so poses and camera positions are local and the whole set
// can be placed anywhere.
ShopPictos* ShopPictos::Build(Vector3 where) {
    GameObject* root = GameObject::Create("ShopPictos");
    root->transform()->SetPosition(where);
    auto* studio = root->AddComponent<ShopPictos>();
    studio->stage_ = GameObject::Create("Stage", root->transform())->transform();
    GameObject* cameraObject = GameObject::Create("PictoCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The mask has one bit set, 1 << 17, so of the whole scene just the objects on kPictoLayer are
    // filmed.
    camera->cullingMask = 1 << kPictoLayer;
    camera->fieldOfView = 36;
    camera->backgroundColor = engine::Color(1, 1, 1, 0);
    // Films on demand only.
    camera->SetEnabled(false);
    studio->camera_ = camera;
    return studio;
}

std::shared_ptr<engine::Texture> ShopPictos::Picture(const SkinObject& skin) {
    ShopPictos* studio = Instance();
    if (!studio) return nullptr;
    auto it = studio->shots_.find(&skin);
    if (it != studio->shots_.end()) return it->second.texture;
    Shot shot;
    // The lookup goes by name, but the result must be this very object. The shot then shares
    // ownership of it, which keeps the address valid as a map key and in the queue.
    shot.skin = ShopManager::GetSkinWithName(skin.Name);
    if (!shot.skin || shot.skin.get() != &skin) return nullptr;  // not a catalogue skin: nothing to film
    shot.texture = std::make_shared<engine::RenderTexture>(kPictoSize, kPictoSize);
    shot.texture->name = "Picto_" + skin.Name;
    // Copied first, because moving the shot into the map leaves its own texture pointer empty.
    auto texture = shot.texture;
    studio->shots_.emplace(&skin, std::move(shot));
    studio->queue_.push_back(&skin);
    return texture;
}

bool ShopPictos::IsFilmed(const SkinObject& skin) const {
    auto it = shots_.find(&skin);
    return it != shots_.end() && it->second.filmed;
}

void ShopPictos::ClearStage() {
    engine::Transform* stage = stage_.Get();
    if (!stage) return;
    // Goes from the last child to the first, so a child that leaves the stage does not shift the
    // indices still to be visited.
    for (int i = stage->childCount() - 1; i >= 0; --i) {
        GameObject* child = stage->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

// Puts the skin's model on the stage, places the camera for its kind and sets how many frames it
// settles. Without a stage or a camera it does nothing.
void ShopPictos::Pose(Shot& shot) {
    engine::Transform* stage = stage_.Get();
    engine::Camera* camera = camera_.Get();
    if (!stage || !camera) return;
    if (auto* character = dynamic_cast<CharacterSkinObject*>(shot.skin.get())) {
        const GameObject* base = character->Skin.Get();
        GameObject* copy = base ? GameObject::Instantiate(base, stage) : nullptr;
        if (copy) {
            copy->transform()->SetLocalPosition(Vector3());
            copy->transform()->SetLocalRotation(engine::Quaternion::Euler(0, -25, 0));
            copy->transform()->SetLocalScale(Vector3(1, 1, 1));
            SetLayerRecursively(copy, kPictoLayer);
            copy->SetActive(true);
            if (auto* player = copy->GetComponent<PlayerController>()) {
                player->Init(true);
                player->SetState(CharacterState::Idle, true);
                if (IceCube* ice = copy->GetComponentInChildren<IceCube>(true)) ice->gameObject()->SetActive(false);
            }
        }
        camera->transform()->SetLocalPosition(kCharacterCamera);
        camera->transform()->SetLocalRotation(engine::Quaternion::Euler(3, 0, 0));
        settle_ = kCharacterSettleFrames;
    } else if (auto* rampSkin = dynamic_cast<RampSkinObject*>(shot.skin.get())) {
        // Built at the origin as every segment is (its decorations are placed in world
        // points), then carried to the stage in the same frame.
        GameObject* go = GameObject::Create("PictoRamp");
        auto* ramp = go->AddComponent<Ramp>();
        // The ends lie evenly around x = 0, from -3.6 to 3.6, so the segment is 7.2 across and
        // rises 2.2. That is much larger than a character, hence the camera at z = -9 instead of
        // -4.3.
        ramp->StartPos = Vector3(-3.6f, -1.0f, 0);
        ramp->EndPos = Vector3(3.6f, 1.2f, 0);
        ramp->OverridedWidth = 3.5f;
        // A ramp skin that carries no look of its own is filmed with the default one.
        ramp->Init(rampSkin->Skin ? rampSkin->Skin : RampSkin::MakeDefault(), 0, false, true, false, true, true);
        // Decorations show the look best (grass, flowers, notes).
        ramp->SpawnSprinkles();
        // The finished colour of a drawn segment: the look's own colour on a small picture.
        if (engine::MeshRenderer* renderer = ramp->MeshRenderer.Get())
            if (auto mat = renderer->material()) {
                mat->SetColor("_Color", ramp->Skin ? ramp->Skin->CompleteColor : engine::Color::white());
                mat->SetColor("_AddColor", engine::Color::black());
            }
        go->transform()->SetParent(stage, false);
        go->transform()->SetLocalPosition(Vector3());
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, -25, 0));
        SetLayerRecursively(go, kPictoLayer);
        camera->transform()->SetLocalPosition(kRampCamera);
        camera->transform()->SetLocalRotation(engine::Quaternion::Euler(22, 0, 0));
        settle_ = kRampSettleFrames;
    }
}

// One skin holds the stage at a time, and the queue is not touched while posed_ is set. A
// character takes three calls: posed, counted down, filmed. The next skin is posed in a later
// call, after the stage has been cleared.
void ShopPictos::LateUpdate() {
    if (posed_) {
        // Decorations pop in after the pose: keep their layer as they appear.
        if (engine::Transform* stage = stage_.Get())
            for (int i = 0; i < stage->childCount(); ++i) SetLayerRecursively(stage->GetChild(i)->gameObject(), kPictoLayer);
        // Starting from 2, the first call after the pose leaves 1 and returns, and the second
        // reaches 0 and films.
        if (--settle_ > 0) return;
        auto it = shots_.find(posed_);
        engine::Camera* camera = camera_.Get();
        if (it != shots_.end() && camera) {
            camera->targetTexture = it->second.texture;
            it->second.filmed = camera->Render();
        }
        ClearStage();
        posed_ = nullptr;
        return;
    }
    // The queue is left as it is while the renderer is closed, so skins asked for by then are
    // filmed once it opens.
    if (queue_.empty() || !engine::RenderSystem::Main().isOpen()) return;
    const SkinObject* next = queue_.front();
    queue_.pop_front();
    auto it = shots_.find(next);
    if (it == shots_.end()) return;
    Pose(it->second);
    posed_ = next;
}

}  // namespace Nivra
