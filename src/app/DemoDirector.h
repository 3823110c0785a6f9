#pragma once
// Drives the demo: owns its console commands and the text line, and reports
// once per second of game time what the shapes are doing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
class ScreenText;
}

namespace sorvelo_app {

class DemoDirector : public engine::Component {
public:
    engine::Handle<engine::Transform> slider;
    engine::Handle<engine::Transform> spinner;
    engine::Handle<engine::Transform> bouncer;
    engine::Handle<engine::ScreenText> caption;

    int bounces() const { return bounces_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Bounce();
    void Report();

    int nextReportSecond_ = 1;
    int bounces_ = 0;
    std::string lastSaid_;
};

}  // namespace sorvelo_app
