#pragma once
// A sliding on/off switch of the consent windows: a track whose colour blends
// between two colours and a knob that slides between its two ends. The flag
// it stands for in PersistentData changes only when the slide ends; the
// record is written by the windows' buttons, never here. Each switch class
// shares one progress value (`t`), as each class keeps it static.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Nivra {

class PersistentData;

class ConsentSwitch : public engine::Component {
public:
    bool isOn = false;
    engine::Color onColorBg = engine::Color::white();
    engine::Color offColorBg = engine::Color::white();
    engine::ui::Image* toggleBgImage = nullptr;
    engine::ui::RectTransform* toggle = nullptr;
    engine::GameObject* handle = nullptr;
    PersistentData* Data = nullptr;
    float speed = 4;
    float handleOffset = 0;

    // Computed when the switch starts.
    engine::ui::RectTransform* handleTransform = nullptr;
    float handleSize = 0;
    float onPosX = 0;
    float offPosX = 0;
    bool switching = false;

    // Starts the slide to the other state (bound to the switch's button).
    void Switching();
    // Measures the track and knob and shows the `isOn` state at once.
    void Init();
    // Shows the `isOn` state at once, ending any slide.
    void ShowState();

    // The shared progress of this switch's class.
    virtual float& Progress() = 0;

protected:
    void Start() override;
    void Update() override;
    // The flag this switch stands for.
    virtual bool& Flag() = 0;
    // Called at start and at every frame of a slide with the state shown or aimed at.
    virtual void OnTarget(bool /*on*/) {}
    // Where the flag's value comes from at start (the scene's value by default).
    virtual void InitialState() {}

private:
    bool initialised_ = false;
};

// One static progress per switch class.
template <class Derived>
class ConsentSwitchOf : public ConsentSwitch {
public:
    static inline float t = 0;
    float& Progress() override { return t; }
};

}  // namespace Nivra
