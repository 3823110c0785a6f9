#pragma once
// The flag on every second score panel; its cloth carries the panel's number.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class Flag : public engine::Component {
public:
    Flag() = default;
    Flag(const Flag&) = default;

    engine::Handle<engine::Renderer> Renderer;
    engine::Handle<engine::TextRenderer> Label;

    void Init(const std::string& text);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
