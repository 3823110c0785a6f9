#pragma once
// The 3D preview of one skin, drawn into a texture that screens show in an
// image. One booth for the whole game: each display clears the previous one,
// so the last caller wins. The set sits far from the level, on the layer only
// the booth camera films.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Transform;
}  // namespace engine

namespace Nivra {

class RampSkin;
class SkinObject;

enum class Skin3DDiplayMode { Classic = 0, Fill = 1, Fiesta = 2 };

class SkinPhotoBooth : public engine::Component {
public:
    static constexpr int kBoothLayer = 16;

    static SkinPhotoBooth* Instance();

    engine::Handle<engine::Camera> BoothCamera;
    engine::Handle<engine::Transform> RampPoints[2];
    engine::Handle<engine::Transform> SkinRoot;
    std::shared_ptr<engine::RenderTexture> SkinRenderTexture;
    engine::Handle<engine::GameObject> FiestaFX;
    engine::Vector3 CharacterModeCameraPosition{0, 0.8f, -3.5f};
    engine::Vector3 CharacterFillModeCameraPosition{0, 1, -3.6f};
    engine::Vector3 RampModeCameraPosition{0, 0.8f, -10};
    float RotationSpeed = -20;

    void Display3DSkin(const std::shared_ptr<SkinObject>& skin, engine::Color background, Skin3DDiplayMode mode);
    void Close3DSkin();
    engine::GameObject* CreatSkinRamp(engine::Vector3 from, engine::Vector3 to, std::shared_ptr<const RampSkin> skin);

    const SkinObject* Shown() const { return shown_.get(); }
    Skin3DDiplayMode Mode() const { return mode_; }
    bool IsRotating() const { return rotate_; }

    // Builds the set (camera, turntable, ramp points, festive effect) under `parent`'s scene.
    static SkinPhotoBooth* Build(engine::Vector3 where);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::shared_ptr<SkinObject> shown_;
    Skin3DDiplayMode mode_ = Skin3DDiplayMode::Classic;
    bool rotate_ = false;
};

}  // namespace Nivra
