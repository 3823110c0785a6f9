#pragma once
// The capture hand: a hand picture that follows the pointer, for filming the
// game. Hidden until the console's ShowUAHand (ForceShow); Left Shift fades it
// in for the frame it goes down.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Canvas;
class Image;
}  // namespace ui
}  // namespace engine

namespace Nivra {

class UAHandScript : public engine::Component {
public:
    static UAHandScript* Instance();
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kShadowOutSeconds = 0.15f;
    static constexpr float kShadowAlpha = 0.2f;

    engine::Handle<engine::GameObject> UAHandRoot;
    engine::Handle<engine::ui::Image> UAHand;
    engine::Handle<engine::ui::Image> UAHandShadow;
    bool UseShadow = true;
    bool ForceShow = false;
    engine::Vector2 _UAStartPos;
    engine::Handle<engine::ui::Canvas> _canvas;
    bool emojiVisible = false;

    void Init(engine::ui::Canvas* mainCanvas);
    // The console command: shows (or hides) the hand and sets ForceShow.
    void Show(bool show);
    static UAHandScript* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace Nivra
