/*
 * Writes text to the flag's label, if there is one, and remaps its handles after cloning.
 */
#include "gameplay/Flag.h"

#include "engine/scene/CloneMap.h"

namespace Nivra {

void Flag::RemapReferences(const engine::CloneMap& map) {
    Renderer = map.Remap(Renderer);
    Label = map.Remap(Label);
}

void Flag::Init(const std::string& text) {
    if (engine::TextRenderer* label = Label.Get()) label->text = text;
}

}  // namespace Nivra
