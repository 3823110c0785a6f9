/*
 * Runs the slide of a consent switch: Init measures and places it, Switching arms it, and Update
 * moves it until the progress passes 1. Only then do isOn and the derived class's Flag() take the
 * new value.
 */
#include "services/ConsentSwitch.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Nivra {

void ConsentSwitch::Start() { Init(); }

void ConsentSwitch::Init() {
    // InitialState runs once; a later Init measures again but keeps the current isOn.
    if (!initialised_) {
        initialised_ = true;
        InitialState();
    }
    handleTransform = handle ? engine::ui::RectOf(handle) : nullptr;
    handleSize = handleTransform ? handleTransform->size().x : 0;
    const float trackWidth = toggle ? toggle->size().x : 0;
    // Positions are offsets from the track's centre: a track of 100, a knob of 40 and an offset of
    // 10 give 50 - 20 - 10 = 20 for on and -20 for off.
    onPosX = trackWidth / 2 - handleSize / 2 - handleOffset;
    offPosX = -onPosX;
    ShowState();
}

void ConsentSwitch::ShowState() {
    // An interrupted slide is dropped without touching Flag(), and its progress is cleared so the
    // next slide starts from 0.
    if (switching) {
        switching = false;
        Progress() = 0;
    }
    if (toggleBgImage) toggleBgImage->SetColor(isOn ? onColorBg : offColorBg);
    if (handleTransform) handleTransform->SetAnchoredPosition({isOn ? onPosX : offPosX, 0});
    OnTarget(isOn);
}

void ConsentSwitch::Switching() {
    if (!initialised_) Init();
    switching = true;
}

void ConsentSwitch::Update() {
    if (!switching) return;
    // Real time: the window also opens over a paused game.
    const float step = speed * engine::Time::unscaledDeltaTime();
    float& t = Progress();
    const bool target = !isOn;
    // Progress advances twice a frame, so the knob runs one step ahead of the colour and a slide
    // lasts 1 / (2 * speed) seconds.
    t += step;
    if (toggleBgImage)
        toggleBgImage->SetColor(engine::Color::Lerp(isOn ? onColorBg : offColorBg, target ? onColorBg : offColorBg, t));
    t += step;
    if (handleTransform)
        handleTransform->SetAnchoredPosition(
            {engine::Mathf::Lerp(isOn ? onPosX : offPosX, target ? onPosX : offPosX, t), 0});
    OnTarget(target);
    if (t > 1) {
        switching = false;
        t = 0;
        isOn = target;
        Flag() = isOn;
    }
}

}  // namespace Nivra
