#pragma once
// Fades and locks a whole panel: `alpha` multiplies everything drawn below
// it, `interactable` false makes the buttons below ignore the pointer, and
// `blocksRaycasts` false lets the pointer pass through the panel entirely.
// Groups nest (alphas multiply; any locked or passing group above counts).
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;

    // Over every enabled group from `object` up to the root.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);

    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    float alpha_ = 1;
};

}  // namespace engine::ui
