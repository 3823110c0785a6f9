#pragma once
// Character looks as content (content/skins/<file>): {"Look": "<look text>",
// "Gloves": bool}. A skin's template is an inactive copy of the base
// character wearing that look.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace Nivra::CharacterLookFile {

inline constexpr const char* kFolder = "skins";

struct Look {
    std::string Text;
    bool Gloves = false;
};

// nullopt (logged) when the file is missing or bad.
std::optional<Look> Load(std::string_view fileName);
// An inactive copy of `base` wearing the look of `fileName`; `base` itself
// when the file cannot be read.
engine::GameObject* MakeTemplate(engine::GameObject* base, std::string_view fileName);

}  // namespace Nivra::CharacterLookFile
