/*
 * Turns the style names written in layout files into colours and type sizes. Both lookups walk a
 * small fixed table and return the first exact, case-sensitive match. A constant added to the
 * palette can't be reached by name until it also gets a row here.
 */
#include "engine/ui/Palette.h"

#include <utility>

namespace engine::ui {

std::optional<Color> PaletteColor(std::string_view name) {
    // The names view string literals, so the table owns no text and a lookup allocates nothing.
    // The last two rows take their values from Color itself, not from Palette.
    static const std::pair<std::string_view, Color> table[] = {
        {"Primary", Palette::Primary},     {"PrimaryDark", Palette::PrimaryDark}, {"Accent", Palette::Accent},
        {"AccentDark", Palette::AccentDark}, {"Success", Palette::Success},       {"SuccessDark", Palette::SuccessDark},
        {"Danger", Palette::Danger},       {"DangerDark", Palette::DangerDark},   {"Purple", Palette::Purple},
        {"Pink", Palette::Pink},           {"Panel", Palette::Panel},             {"PanelTint", Palette::PanelTint},
        {"Locked", Palette::Locked},       {"Backdrop", Palette::Backdrop},       {"Shadow", Palette::Shadow},
        {"Ink", Palette::Ink},             {"InkSoft", Palette::InkSoft},         {"OnColor", Palette::OnColor},
        {"TextShadow", Palette::TextShadow}, {"Gold", Palette::Gold},             {"GoldDark", Palette::GoldDark},
        {"White", Color::white()},         {"Clear", Color::clear()},
    };
    for (const auto& [n, c] : table)
        if (n == name) return c;
    // An empty result keeps a misspelt name distinct from "Clear", which is a real colour.
    return std::nullopt;
}

std::optional<float> TypeSize(std::string_view name) {
    static const std::pair<std::string_view, float> table[] = {
        {"Display", TypeScale::Display}, {"Numeral", TypeScale::Numeral}, {"Title", TypeScale::Title},
        {"Heading", TypeScale::Heading}, {"Body", TypeScale::Body},       {"Caption", TypeScale::Caption},
        {"Small", TypeScale::Small},
    };
    for (const auto& [n, s] : table)
        if (n == name) return s;
    return std::nullopt;
}

}  // namespace engine::ui
