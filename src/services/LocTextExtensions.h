#pragma once
// Sets a UI text from a localisation key:
//
//   SetLocText(levelText, "LevelX", std::to_string(level));   // Format
//   SetLocText(title, "Settings");                            // Localize
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Nivra {

// Format(key, values) when values are given, else Localize(key); nothing for no text.
void SetLocText(engine::ui::Text* text, const std::string& key, const std::vector<std::string>& formatvalues);

template <class... Values>
    requires(std::is_convertible_v<Values, std::string> && ...)
void SetLocText(engine::ui::Text* text, const std::string& key, Values&&... formatvalues) {
    SetLocText(text, key, std::vector<std::string>{std::string(std::forward<Values>(formatvalues))...});
}

}  // namespace Nivra
