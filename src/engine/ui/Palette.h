#pragma once
// The one look of every screen: a bright, friendly palette with saturated
// colours, soft shadows and bold rounded type with big numerals. Layout files
// name these ("Primary", "Title"); code uses the constants.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ui {

namespace Palette {
// Buttons and highlights.
inline constexpr Color Primary{0.18f, 0.61f, 1.00f, 1};      // sky blue #2E9BFF
inline constexpr Color PrimaryDark{0.11f, 0.44f, 0.82f, 1};  // its bevel #1C6FD1
inline constexpr Color Accent{1.00f, 0.79f, 0.24f, 1};       // sunshine #FFC93C
inline constexpr Color AccentDark{0.89f, 0.55f, 0.05f, 1};   // #E38C0D
inline constexpr Color Success{0.24f, 0.84f, 0.55f, 1};      // mint green #3DD68C
inline constexpr Color SuccessDark{0.12f, 0.62f, 0.38f, 1};
inline constexpr Color Danger{1.00f, 0.35f, 0.37f, 1};       // coral #FF5A5F
inline constexpr Color DangerDark{0.80f, 0.20f, 0.25f, 1};
inline constexpr Color Purple{0.61f, 0.42f, 1.00f, 1};       // rare items #9B6BFF
inline constexpr Color Pink{1.00f, 0.45f, 0.75f, 1};         // epic items
// Surfaces.
inline constexpr Color Panel{1, 1, 1, 1};
inline constexpr Color PanelTint{0.93f, 0.96f, 1.00f, 1};    // cells and insets #EDF5FF
inline constexpr Color Locked{0.72f, 0.77f, 0.86f, 1};       // greyed-out blue
inline constexpr Color Backdrop{0.06f, 0.09f, 0.20f, 0.62f}; // behind pop-ups
inline constexpr Color Shadow{0.08f, 0.12f, 0.28f, 0.30f};   // soft drop shadows
// Type.
inline constexpr Color Ink{0.14f, 0.19f, 0.31f, 1};          // text on light #24304A
inline constexpr Color InkSoft{0.42f, 0.48f, 0.60f, 1};      // secondary text
inline constexpr Color OnColor{1, 1, 1, 1};                  // text on coloured buttons
inline constexpr Color TextShadow{0.05f, 0.10f, 0.30f, 0.35f};
// Currency.
inline constexpr Color Gold{1.00f, 0.76f, 0.12f, 1};
inline constexpr Color GoldDark{0.85f, 0.52f, 0.00f, 1};
}  // namespace Palette

// Sizes in canvas units (reference pixels of a 1080 x 1920 portrait screen).
namespace TypeScale {
inline constexpr float Display = 150;  // countdowns, big numerals
inline constexpr float Numeral = 96;   // coin and score counters
inline constexpr float Title = 80;     // screen and pop-up titles
inline constexpr float Heading = 60;   // button labels
inline constexpr float Body = 46;      // descriptions
inline constexpr float Caption = 36;   // small labels, badges
inline constexpr float Small = 28;     // fine print
}  // namespace TypeScale

// Names as layout files write them; none for an unknown name.
std::optional<Color> PaletteColor(std::string_view name);
std::optional<float> TypeSize(std::string_view name);

// Corner radius of panels and the soft-shadow offset used with them.
inline constexpr float kPanelRadius = 48;
inline constexpr float kShadowOffset = 12;

}  // namespace engine::ui
