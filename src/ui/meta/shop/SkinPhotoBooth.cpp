/*
 * Films one skin at a time into a render texture. Build makes the set with its camera off.
 * Display3DSkin clears the turntable, puts a character copy or a newly made ramp on it, places the
 * camera and switches it on; Close3DSkin switches it off and removes the model. In between, Update
 * turns the turntable if rotate_ is set, as it is for ramps and for characters in Fiesta mode.
 */
#include "ui/meta/shop/SkinPhotoBooth.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/IceCube.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Ramp.h"
#include "ui/meta/CharacterSkinObject.h"
#include "ui/meta/RampSkinObject.h"

namespace Nivra {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr int kDanceCount = 6;
constexpr float kRampWidth = 3.5f;
constexpr int kTextureSize = 512;

// A layer belongs to a single object, so the whole hierarchy is walked; a child left on another
// layer would be missing from the booth camera's picture.
void SetLayerRecursively(GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

// As a finished drawn segment of the look shows in play.
void PlainRampColours(Ramp* ramp) {
    engine::MeshRenderer* renderer = ramp ? ramp->MeshRenderer.Get() : nullptr;
    if (!renderer) return;
    if (auto mat = renderer->material()) {
        mat->SetColor("_Color", ramp->Skin ? ramp->Skin->CompleteColor : engine::Color::white());
        mat->SetColor("_AddColor", engine::Color::black());
    }
}

}  // namespace

SkinPhotoBooth* SkinPhotoBooth::Instance() { return engine::SingleInstance<SkinPhotoBooth>::Get(); }
void SkinPhotoBooth::Awake() { engine::SingleInstance<SkinPhotoBooth>::Set(this); }
void SkinPhotoBooth::OnDestroy() { engine::SingleInstance<SkinPhotoBooth>::Clear(this); }

SkinPhotoBooth* SkinPhotoBooth::Build(Vector3 where) {
    GameObject* root = GameObject::Create("SkinPhotoBooth");
    root->transform()->SetPosition(where);
    auto* booth = root->AddComponent<SkinPhotoBooth>();
    GameObject* turntable = GameObject::Create("SkinRoot", root->transform());
    booth->SkinRoot = turntable->transform();
    // A ramp previewed from the left edge of the picture to the right, rising.
    const Vector3 points[2] = {{-4, -0.6f, 0}, {4, 1.6f, 0}};
    for (int i = 0; i < 2; ++i) {
        GameObject* p = GameObject::Create(i == 0 ? "RampStart" : "RampEnd", root->transform());
        p->transform()->SetLocalPosition(points[i]);
        booth->RampPoints[i] = p->transform();
    }
    GameObject* cameraObject = GameObject::Create("BoothCamera", root->transform());
    cameraObject->transform()->SetLocalPosition(booth->CharacterModeCameraPosition);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // A mask with one bit set, 1 << 16, so the camera draws layer 16 and nothing else.
    camera->cullingMask = 1 << kBoothLayer;
    camera->fieldOfView = 50;
    // Alpha 0 leaves the texture transparent around the model. Display3DSkin keeps that alpha and
    // takes only red, green and blue from the colour it is given.
    camera->backgroundColor = engine::Color(1, 1, 1, 0);
    booth->SkinRenderTexture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize);
    camera->targetTexture = booth->SkinRenderTexture;
    camera->SetEnabled(false);
    booth->BoothCamera = camera;

    // Confetti falling behind the dancer.
    GameObject* fx = GameObject::Create("FiestaFX", root->transform());
    fx->transform()->SetLocalPosition({0, 2.6f, 1.2f});
    auto* confetti = fx->AddComponent<engine::ParticleSystem>();
    confetti->main.startLifetime = engine::MinMaxCurve(1.4f, 2.2f);
    confetti->main.startSpeed = engine::MinMaxCurve(0.4f, 1.2f);
    confetti->main.startSize = engine::MinMaxCurve(0.07f, 0.14f);
    confetti->main.startColor = engine::MinMaxGradient(engine::Color(1, 0.79f, 0.24f, 1), engine::Color(1, 0.45f, 0.75f, 1));
    confetti->main.gravityModifier = 0.08f;
    confetti->emission.rateOverTime = 30;
    confetti->shape.shapeType = engine::ParticleSystemShapeType::Box;
    confetti->shape.boxThickness = {3.2f, 0.2f, 0.5f};
    SetLayerRecursively(fx, kBoothLayer);
    fx->SetActive(false);
    booth->FiestaFX = fx;
    return booth;
}

void SkinPhotoBooth::Display3DSkin(const std::shared_ptr<SkinObject>& skin, engine::Color background,
                                   Skin3DDiplayMode mode) {
    // Must come before the new state is set, since it resets shown_ and rotate_ as well as
    // emptying the turntable.
    Close3DSkin();
    Transform* root = SkinRoot.Get();
    engine::Camera* camera = BoothCamera.Get();
    if (!root || !camera) {
        engine::Log::Warning("SkinPhotoBooth> no set to film: nothing shown");
        return;
    }
    // Drops the turn left by the previous preview, so a new model starts from the same angle
    // whatever was shown before.
    root->SetLocalRotation(engine::Quaternion::identity());
    rotate_ = false;
    shown_ = skin;
    mode_ = mode;
    camera->backgroundColor = engine::Color(background.r, background.g, background.b, 0);

    // A null skin matches neither cast: the camera still runs and films the bare background, and
    // the confetti stays off because shown_ is null.
    if (auto* character = dynamic_cast<CharacterSkinObject*>(skin.get())) {
        const GameObject* base = character->Skin.Get();
        GameObject* copy = base ? GameObject::Instantiate(base, root) : nullptr;
        if (copy) {
            copy->transform()->SetLocalPosition(Vector3());
            const float turn = mode == Skin3DDiplayMode::Fill ? 0.0f : -25.0f;
            copy->transform()->SetLocalRotation(engine::Quaternion::Euler(0, turn, 0));
            copy->transform()->SetLocalScale(Vector3(1, 1, 1));
            SetLayerRecursively(copy, kBoothLayer);
            copy->SetActive(true);
            if (auto* player = copy->GetComponent<PlayerController>()) {
                player->Init(true);
                player->SetState(CharacterState::Idle, true);
                // Hides the ice through the player's own handle, or through a search of the copy's
                // children when that handle is empty.
                if (IceCube* ice = player->IceBucket.Get()) ice->gameObject()->SetActive(false);
                else if (IceCube* found = copy->GetComponentInChildren<IceCube>(true)) found->gameObject()->SetActive(false);
                if (engine::Animator* animator = player->Animator.Get()) {
                    if (mode == Skin3DDiplayMode::Fiesta) {
                        animator->SetInteger("Dance", engine::Random::Range(1, kDanceCount + 1));
                        // The controller has no transition on the parameter: the state is entered here.
                        animator->Play("Dance");
                    } else {
                        animator->Play(engine::Random::value() > 0.5f ? "Idle 2" : "Idle 3");
                    }
                }
            }
        } else {
            engine::Log::Warning("SkinPhotoBooth> skin \"" + skin->Name + "\" has no character template");
        }
        if (mode == Skin3DDiplayMode::Fiesta) rotate_ = true;
        camera->transform()->SetLocalPosition(mode == Skin3DDiplayMode::Fill ? CharacterFillModeCameraPosition
                                                                              : CharacterModeCameraPosition);
    } else if (auto* ramp = dynamic_cast<RampSkinObject*>(skin.get())) {
        rotate_ = true;
        // If a ramp point is gone, the turntable's position stands in for the start, and a spot 8
        // to the right and 2 up from it for the end.
        Transform* a = RampPoints[0].Get();
        Transform* b = RampPoints[1].Get();
        GameObject* made = CreatSkinRamp(a ? a->position() : root->position(),
                                         b ? b->position() : root->position() + Vector3(8, 2, 0), ramp->Skin);
        if (made) {
            SetLayerRecursively(made, kBoothLayer);
            made->transform()->SetLocalPosition(Vector3());
            if (mode == Skin3DDiplayMode::Fill) made->transform()->SetLocalRotation(engine::Quaternion::Euler(0, -135, 0));
        }
        camera->transform()->SetLocalPosition(RampModeCameraPosition);
    }
    if (GameObject* fx = FiestaFX.Get()) fx->SetActive(mode == Skin3DDiplayMode::Fiesta && shown_ != nullptr);
    // Assigned at each display, so a texture put into SkinRenderTexture after Build is used from
    // the next preview on.
    camera->targetTexture = SkinRenderTexture;
    camera->SetEnabled(true);
}

// Makes a ramp between two world positions and hangs it on the turntable; a null skin gets the
// default look. The caller sets the booth layer, and Close3DSkin later destroys the ramp with the
// turntable's other children.
GameObject* SkinPhotoBooth::CreatSkinRamp(Vector3 from, Vector3 to, std::shared_ptr<const RampSkin> skin) {
    Transform* root = SkinRoot.Get();
    if (!root) return nullptr;
    if (!skin) skin = RampSkin::MakeDefault();
    GameObject* go = GameObject::Create("SkinRamp");
    const Vector3 base = root->position();
    go->transform()->SetPosition(base);
    auto* ramp = go->AddComponent<Ramp>();
    // Only the height is made relative to the turntable; x and z are passed on as given. With the
    // turntable at y 100, a start at y 99.4 becomes -0.6.
    ramp->StartPos = Vector3(from.x, from.y - base.y, from.z);
    ramp->EndPos = Vector3(to.x, to.y - base.y, to.z);
    ramp->OverridedWidth = kRampWidth;
    ramp->ThicknessScale = 1;
    // The points, width and thickness are filled in before this call. The skin pointer is moved
    // away here, so later code has to read the look from the ramp.
    ramp->Init(std::move(skin), 0, false, true, false, true, true);
    go->transform()->SetParent(root, true);
    PlainRampColours(ramp);
    return go;
}

void SkinPhotoBooth::Close3DSkin() {
    if (engine::Camera* camera = BoothCamera.Get()) camera->SetEnabled(false);
    if (GameObject* fx = FiestaFX.Get()) fx->SetActive(false);
    shown_.reset();
    rotate_ = false;
    Transform* root = SkinRoot.Get();
    if (!root) return;
    // Runs backwards because detaching a child shifts the ones after it; counting up would skip
    // every second model.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        GameObject* child = root->GetChild(i)->gameObject();
        // Off at once: a destroyed object still draws until the end of the frame.
        child->SetActive(false);
        // Destruction waits for the end of the frame, so the child is detached now and a model
        // added right after the call has the turntable to itself.
        child->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(child);
    }
}

void SkinPhotoBooth::Update() {
    if (!rotate_) return;
    Transform* root = SkinRoot.Get();
    engine::Camera* camera = BoothCamera.Get();
    if (!root || !camera) return;
    // The turntable lingers near the camera's own heading and hurries through the rest. The factor
    // grows from 1 at 0 degrees to 3.5 at 80 and beyond: at 40 degrees t is 0.5 and the factor
    // 2.25, so a RotationSpeed of -20 gives -45 degrees per second.
    const float a = engine::Quaternion::Angle(root->rotation(), camera->transform()->rotation());
    const float t = std::min(std::max(a / 80.0f, 0.0f), 1.0f);
    const float factor = 1 + (3.5f - 1) * t;
    root->SetLocalRotation(root->localRotation() *
                           engine::Quaternion::Euler(0, factor * RotationSpeed * engine::Time::deltaTime(), 0));
}

}  // namespace Nivra
