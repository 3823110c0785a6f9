#include "HeadlessTaps.h"

#include <cstdlib>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptedInput.h"
#include "engine/core/Log.h"

namespace sorvelo_app {

namespace {
// Runs without a frame budget still get taps for about an hour at 60 fps.
constexpr int kUnboundedFrames = 60 * 60 * 60;
}  // namespace

void HeadlessTaps::Install(int lastFrame) {
    if (std::getenv("SORVELO_NO_AUTOPLAY") || engine::Input::HasScript()) return;
    if (lastFrame <= 0) lastFrame = kUnboundedFrames;
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    engine::ScriptedInput script;
    int taps = 0;
    for (int frame = kFirstTapFrame; frame < lastFrame; frame += kTapInterval, ++taps) script.Tap(frame, middle);
    engine::Input::SetScript(std::move(script));
    engine::Log::Info("Headless: " + std::to_string(taps) + " scripted tap(s) every " + std::to_string(kTapInterval) +
                      " frames");
}

}  // namespace sorvelo_app
