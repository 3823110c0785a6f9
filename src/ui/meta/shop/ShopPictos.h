#pragma once
// The pictures of the shop's skin buttons: each skin is filmed once, posed
// on a small set of its own far from the level, into a texture of its own
// that the button keeps showing. Filming needs the renderer; without one
// (headless runs that draw nothing) the textures stay clear.
#include <deque>
#include <map>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture;
class Transform;
}  // namespace engine

namespace Nivra {

class SkinObject;

class ShopPictos : public engine::Component {
public:
    static constexpr int kPictoLayer = 17;
    static constexpr int kPictoSize = 256;
    // Frames a posed skin is left to settle (pose, decorations popping in) before it is filmed.
    static constexpr int kCharacterSettleFrames = 2;
    static constexpr int kRampSettleFrames = 30;

    static ShopPictos* Instance();
    static ShopPictos* Build(engine::Vector3 where);

    // The skin's picture (filmed on a later frame when new); none without a studio.
    static std::shared_ptr<engine::Texture> Picture(const SkinObject& skin);
    bool IsFilmed(const SkinObject& skin) const;
    int Pending() const { return static_cast<int>(queue_.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct Shot {
        std::shared_ptr<SkinObject> skin;
        std::shared_ptr<engine::RenderTexture> texture;
        bool filmed = false;
    };
    void Pose(Shot& shot);
    void ClearStage();

    engine::Handle<engine::Transform> stage_;
    engine::Handle<engine::Camera> camera_;
    std::map<const SkinObject*, Shot> shots_;
    std::deque<const SkinObject*> queue_;
    const SkinObject* posed_ = nullptr;
    int settle_ = 0;
};

}  // namespace Nivra
