#pragma once
// The shipped game scene with its end screen, revive offer and gift offer,
// stepped in seconds; ads come from the simulated network (filled unless a
// test scripts another outcome).
#include <cmath>
#include <string>

#include "../../frame/GameControllerTestSupport.h"
#include "engine/app/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/SimulatedAdNetwork.h"
#include "ui/UIController.h"
#include "ui/widgets/CollectButton.h"

namespace Nivra::testing {

class EndScreenTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        SimulatedAdNetwork::Instance().settings.interactive = false;
    }

    static UIController& Ui() { return *UIController::Instance(); }
    static SimulatedAdNetwork& Network() { return SimulatedAdNetwork::Instance(); }
    static void NoVideos() { Network().settings.defaultOutcome = AdOutcome::NoFill; }

    // Game and real seconds alike (the end screen runs at time scale 1).
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60))); }

    // A started game whose videos are ready.
    GameController& Game() {
        GameController& game = StartedGame();
        EXPECT_TRUE(FramesUntil([] { return AdsManager::Instance()->IsRewardedAdAvailable(); }, 180) ||
                    Network().settings.defaultOutcome == AdOutcome::NoFill);
        return game;
    }

    // A level won on a panel worth `score`, credited as the landing credits it.
    static void Win(GameController& game, int score) {
        game.StartLevel(false);
        Save().CurrencyAmount += score;
        game.LevelComplete(static_cast<float>(score));
    }

    // Frames until the collect control shows, or the gift step collected at once.
    bool UntilCollectChoice() {
        return FramesUntil([] {
            if (Ui().currentScreen() != ScreenType::EndScreen) return false;
            const CollectButton* c = Ui().CollectButton.Get();
            return (c && c->gameObject()->activeSelf()) || Ui().endScreenClicked();
        }, 60 * 8);
    }

    // Frames until `screen` shows; a failed video's message is answered on the way.
    bool UntilScreen(ScreenType screen, float seconds = 5) {
        return FramesUntil([screen] {
            if (Ui().OpenMessage()) Ui().AnswerMessage(true);
            return Ui().currentScreen() == screen;
        }, static_cast<int>(seconds * 60));
    }

    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& handle) {
        const T* c = handle.Get();
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return c && c->activeInHierarchy();
        else
            return c && c->gameObject()->activeInHierarchy();
    }
    static std::string TextOf(const engine::Handle<engine::ui::Text>& text) {
        return text ? text->text() : std::string("<none>");
    }
    // Presses the centre of `object` in the next frame and releases in the one after.
    void Tap(const engine::GameObject* object, int settle = 2) {
        ASSERT_NE(object, nullptr);
        engine::Vector3 at = engine::ui::RectOf(object)->worldPosition();
        engine::ScriptedInput tap;
        const int now = engine::Input::frameNumber();
        tap.Press(now + 1, {at.x, at.y}).Release(now + 2);
        engine::Input::SetScript(std::move(tap));
        Frames(2 + settle);
    }
    static void Click(CustomButton* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick();
    }
};

}  // namespace Nivra::testing
