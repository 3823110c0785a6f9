/*
 * Animates three shapes and shows and logs what they do. Awake registers the console commands,
 * Start launches two endless tweens and the Bounce routine, and Update then refreshes the caption
 * and logs a report when one is due. The parts meet in two fields: Bounce counts landings in
 * bounces_, and the "Say" command leaves its text in lastSaid_ for the caption. The handles have
 * to be filled before Start; one that is empty there leaves its shape still.
 */
#include "DemoDirector.h"

#include <cstdio>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"

namespace sorvelo_app {

using namespace engine;

namespace {
// Cuts the result to 199 characters. The arguments go through C varargs, so they must be plain
// values that match the format exactly.
template <class... Args>
std::string Format(const char* fmt, Args... args) {
    char buf[200];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}
}  // namespace

void DemoDirector::Awake() {
    auto& console = DebugConsole::Main();
    console.Register("Speed", this, [](float scale) {
        Time::SetTimeScale(scale);
        Log::Info(Format("Demo: time scale %.2f", static_cast<double>(scale)));
    });
    console.Register("Reload", this, [] { SceneManager::ReloadActiveScene(); });
    console.Register("Say", this, [this](std::string text) {
        lastSaid_ = text;
        Log::Info("Demo says: " + text);
    });
}

void DemoDirector::Start() {
    auto& tweens = TweenManager::Main();
    if (Transform* t = slider.Get()) {
        // The end point is fixed once, from the position at start: a slider at x = -1.5 swings
        // between -1.5 and 1.5.
        tweens.To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
                           t->localPosition() + Vector3(3.0f, 0, 0), 1.5f, t, Life())
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    if (Transform* t = spinner.Get()) {
        // Each round ends with a full turn about y and a half turn about x. A cube looks the same
        // after both, so the restart from 0 shows no jump.
        tweens.Value(0, 360, 4.0f, [t](float deg) { t->SetLocalEulerAngles({deg * 0.5f, deg, 0}); }, t, Life())
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    }
    StartCoroutine(Bounce());
}

Routine DemoDirector::Bounce() {
    Transform* t = bouncer.Get();
    if (!t) co_return;
    // Taken once, so every hop starts from the same height. A cycle lasts 1.2 seconds: 0.4 up, 0.4
    // down, 0.4 of rest.
    const Vector3 rest = t->localPosition();
    for (;;) {
        // Up and back down as one yoyo tween; the routine waits for it, then rests.
        Tween hop = TweenManager::Main()
                        .To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
                                     rest + Vector3(0, 1.5f, 0), 0.4f, t, Life())
                        .SetEase(Ease::OutQuad)
                        .SetLoops(2, LoopType::Yoyo);
        // Named: g++ 12 destroys a closure temporary inside a co_await operand
        // twice, which breaks captures with destructors (here the tween handle).
        WaitUntil landed{[hop] { return !hop.IsActive(); }};
        co_await landed;
        t->SetLocalPosition(rest);
        ++bounces_;
        co_await WaitSeconds{0.4f};
    }
}

void DemoDirector::Update() {
    if (ScreenText* text = caption.Get()) {
        text->text = Format("Sorvelo demo  t=%.1f s  bounces=%d", Time::time(), bounces_);
        // Added outside Format, so a long text isn't cut by its buffer.
        if (!lastSaid_.empty()) text->text += "  \"" + lastSaid_ + "\"";
    }
    // At most one report per frame. After a jump from 0.9 to 3.2 seconds, the reports for 1, 2 and
    // 3 come in three successive frames.
    if (Time::time() >= static_cast<float>(nextReportSecond_)) {
        Report();
        ++nextReportSecond_;
    }
}

void DemoDirector::Report() {
    Vector3 s = slider ? slider->position() : Vector3();
    Vector3 b = bouncer ? bouncer->position() : Vector3();
    Log::Info(Format("Demo t=%d s: frame %lld, slider x=%.2f, bouncer y=%.2f, bounces %d", nextReportSecond_,
                     static_cast<long long>(Time::frameCount()), s.x, b.y, bounces_));
}

}  // namespace sorvelo_app
