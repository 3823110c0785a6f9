#pragma once
// The shipped scene's screens driven as a player drives them: taps on the
// buttons through the pointer.
#include <gtest/gtest.h>

#include <string>

#include "../frame/GameControllerTestSupport.h"
#include "engine/app/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra::testing {

class ScreensTest : public GameRunTest {
protected:
    static UIController& UI() { return *UIController::Instance(); }
    int Now() const { return engine::Input::frameNumber(); }
    static bool Shown(const engine::Handle<engine::GameObject>& h) {
        const engine::GameObject* go = h.Get();
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(const engine::ui::Text* text) { return text ? text->text() : "(none)"; }
    // A tap through the pointer at the centre of `button`, then a few frames.
    void Press(const CustomButton* button, int frames = 4) {
        ASSERT_NE(button, nullptr);
        const engine::Vector2 at = engine::ui::RectOf(button)->WorldRect().center();
        Tap(at, frames);
    }
    void Tap(engine::Vector2 at, int frames = 4) {
        engine::ScriptedInput tap;
        tap.Tap(Now() + 1, at);
        engine::Input::SetScript(std::move(tap));
        Frames(frames);
    }
    // The end screen's control a player presses once it shows one (collect, a refusal, tap to continue).
    CustomButton* EndScreenControl(int seconds = 10) {
        CustomButton* next = nullptr;
        FramesUntil([&next] {
            next = UI().currentScreen() == ScreenType::EndScreen ? UI().NextButtonToPress() : nullptr;
            // A message over the end screen (a new obstacle's clip) is answered first.
            if (next && next != UI().EndScreenButtonToPress()) {
                next->OnClick();
                next = nullptr;
            }
            return next != nullptr;
        }, seconds * 60);
        return next;
    }
    // Frames until the start screen shows; a rating prompt on the way is declined.
    bool UntilStartScreen(int seconds = 5) {
        return FramesUntil([] {
            UI().AnswerMessage(false);
            return UI().currentScreen() == ScreenType::StartScreen;
        }, seconds * 60);
    }
};

}  // namespace Nivra::testing
