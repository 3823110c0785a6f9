#pragma once
// The shipped game scene with its interface frame, and taps on its widgets.
#include "../frame/GameControllerTestSupport.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIController.h"
#include "ui/popups/DarkBG.h"
#include "ui/popups/PopUpInfo.h"
#include "ui/popups/PopUpSettings.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra::testing {

class UIFrameTest : public GameRunTest {
protected:
    static UIController& UI() { return *UIController::Instance(); }

    // Presses the centre of `object` in the next frame, releases in the one
    // after, and runs `settle` more frames.
    void Tap(const engine::GameObject* object, int settle = 2) {
        ASSERT_NE(object, nullptr);
        engine::Vector3 at = engine::ui::RectOf(object)->worldPosition();
        engine::ScriptedInput tap;
        const int now = engine::Input::frameNumber();
        tap.Press(now + 1, {at.x, at.y}).Release(now + 2);
        engine::Input::SetScript(std::move(tap));
        Frames(2 + settle);
    }
    void Tap(const engine::Component* c, int settle = 2) { Tap(c ? c->gameObject() : nullptr, settle); }

    // The back key pressed in the next frame.
    void BackKey() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Frames(1);
    }

    // Messages open under the pop-up root, last child last.
    std::vector<PopUpInfo*> OpenMessages() {
        std::vector<PopUpInfo*> out;
        engine::Transform* root = UI().PopUpRoot.Get();
        for (int i = 0; root && i < root->childCount(); ++i)
            if (auto* info = root->GetChild(i)->gameObject()->GetComponent<PopUpInfo>())
                if (info->isActiveAndEnabled()) out.push_back(info);
        return out;
    }
};

}  // namespace Nivra::testing
