#pragma once
// The shipped game with both daily pop-ups on a frozen local clock, and taps
// on their widgets.
#include <string>

#include "../../../frame/DailyTestSupport.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyRewardPopup.h"
#include "ui/meta/daily/MissionTile.h"
#include "ui/meta/daily/RewardTile.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/widgets/AdButton.h"

namespace Nivra::testing {

class DailyPopupsTest : public DailyGameTest {
protected:
    static UIController& UI() { return *UIController::Instance(); }
    static DailyMissionPopup& Missions() { return *UI().DailyMissionPopup.Get(); }
    static DailyRewardPopup& Rewards() { return *UI().DailyRewardPopup.Get(); }
    static MissionTile& Row(int i) { return *Missions().Tiles()[static_cast<size_t>(i)]; }
    static RewardTile& Day(int i) { return *Rewards().Tiles()[static_cast<size_t>(i)]; }

    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const engine::ui::Text* t) { return t ? t->text() : std::string("<none>"); }

    // Presses the centre of `object` in the next frame, releases in the one after.
    void Tap(const engine::GameObject* object, int settle = 2) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is hidden";
        engine::Vector3 at = engine::ui::RectOf(object)->worldPosition();
        engine::ScriptedInput tap;
        const int now = engine::Input::frameNumber();
        tap.Press(now + 1, {at.x, at.y}).Release(now + 2);
        engine::Input::SetScript(std::move(tap));
        Frames(2 + settle);
    }
    void Tap(const engine::Component* c, int settle = 2) { Tap(c ? c->gameObject() : nullptr, settle); }
    void BackKey() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    // The console command, then the pop-ins settle (0.2 s + 0.2 s, 60 frames a second).
    void Open(const char* command) {
        EXPECT_EQ(engine::DebugConsole::Main().Execute(command), engine::ConsoleStatus::Ok) << command;
        Frames(40);
    }
    // Real seconds of frames (the headless frame is 1/60 s).
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 2); }
};

}  // namespace Nivra::testing
