/*
 * Drives the consent window from a frame hook that gives at most one scripted tap per call.
 * OnFrame reads the window's state afresh each time: while the age switch is off it taps the
 * switch, and once that is on it taps Play if the button is interactable. No step counter is kept,
 * so a tap without effect is repeated after the gap.
 */
#include "gameplay/ConsentPilot.h"

#include <cstdlib>
#include <string>

#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/FrameInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/GDPRManager.h"
#include "services/ToggleController.h"

namespace Nivra {

int ConsentPilot::hookId_ = 0;
int ConsentPilot::nextFrame_ = 0;
int ConsentPilot::taps_ = 0;
int ConsentPilot::seenAt_ = -1;

void ConsentPilot::Install() {
    // The same switch as the headless taps: a run that wants to be left alone.
    if (hookId_ || std::getenv("SORVELO_NO_AUTOPLAY")) return;
    // Clears what an earlier installation left behind, since an old nextFrame_ could hold back the
    // first tap.
    nextFrame_ = 0;
    taps_ = 0;
    seenAt_ = -1;
    hookId_ = engine::FrameHooks::Add(engine::FrameHooks::Stage::PollEvents, &ConsentPilot::OnFrame, 90);
}

void ConsentPilot::Uninstall() {
    if (hookId_) engine::FrameHooks::Remove(hookId_);
    // Zero means no hook, which lets Install add one again.
    hookId_ = 0;
}

bool ConsentPilot::Installed() { return hookId_ != 0; }
int ConsentPilot::taps() { return taps_; }

void ConsentPilot::OnFrame(const engine::FrameInfo& info) {
    const int frame = static_cast<int>(info.frame);
    GDPRManager* consent = GDPRManager::Instance();
    if (!consent || frame < nextFrame_ || !consent->firstWindow || !consent->firstWindow->activeInHierarchy()) return;
    // The canvas places its elements on screen at its first frame: aim after that.
    if (seenAt_ < 0 || frame <= seenAt_) {
        // Example: a window first seen at frame 10 is left alone in that frame and can be tapped
        // from frame 11.
        if (seenAt_ < 0) seenAt_ = frame;
        return;
    }
    ToggleController* age = consent->toggleControllerAge;
    // Waits while the switch is moving, so its state is read only when settled.
    if (!age || age->switching) return;
    engine::GameObject* target = nullptr;
    const char* what = nullptr;
    if (!age->isOn) {
        target = age->gameObject();
        what = "age confirmation";
    } else if (age->playButton && age->playButton->interactable()) {
        target = age->playButton->gameObject();
        what = "Play";
    }
    engine::ui::RectTransform* rect = target ? engine::ui::RectOf(target) : nullptr;
    if (!rect) return;
    const engine::Vector3 at = rect->worldPosition();
    // An input script that already exists is kept, and the tap is added to it.
    if (!engine::Input::HasScript()) engine::Input::SetScript(engine::ScriptedInput());
    engine::Input::script()->Tap(frame, {at.x, at.y});
    // Example: after a tap at frame 11 the next one comes at frame 14 at the earliest.
    nextFrame_ = frame + kTapGap;
    ++taps_;
    engine::Log::Info(std::string("Consent> frame ") + std::to_string(frame) + ": pressing " + what);
}

}  // namespace Nivra
