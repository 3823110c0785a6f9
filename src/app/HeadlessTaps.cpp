#include "HeadlessTaps.h"

#include <cstdlib>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptedInput.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/FrameInfo.h"
#include "ui/UIController.h"

namespace sorvelo_app {

namespace {
// Runs without a frame budget still get taps for about an hour at 60 fps.
constexpr int kUnboundedFrames = 60 * 60 * 60;
}  // namespace

int HeadlessTaps::lastFrame_ = 0;

void HeadlessTaps::Install(int lastFrame) {
    if (std::getenv("SORVELO_NO_AUTOPLAY") || engine::Input::HasScript()) return;
    lastFrame_ = lastFrame <= 0 ? kUnboundedFrames : lastFrame;
    engine::Input::SetScript(engine::ScriptedInput());
    // Before input is read, so the tap lands in the frame it is planned for.
    engine::FrameHooks::Add(engine::FrameHooks::Stage::PollEvents, &HeadlessTaps::OnFrame, 90);
    const int taps = lastFrame_ > kFirstTapFrame ? (lastFrame_ - kFirstTapFrame - 1) / kTapInterval + 1 : 0;
    engine::Log::Info("Headless: " + std::to_string(taps) + " scripted tap(s) every " + std::to_string(kTapInterval) +
                      " frames");
}

void HeadlessTaps::OnFrame(const engine::FrameInfo& info) {
    const int frame = static_cast<int>(info.frame);
    if (frame < kFirstTapFrame || frame >= lastFrame_ || (frame - kFirstTapFrame) % kTapInterval != 0) return;
    engine::ScriptedInput* script = engine::Input::script();
    if (!script) return;
    engine::Vector2 at(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    if (const Nivra::UIController* ui = Nivra::UIController::Instance()) ui->NextPressPoint(at);
    script->Tap(frame, at);
}

}  // namespace sorvelo_app
