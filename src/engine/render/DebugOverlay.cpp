/*
 * Paints the open console as a translucent panel, reading the console's state afresh on each call.
 * Layout climbs in y-up pixels: the input strip sits on the panel's lower edge and output stacks
 * above it until the panel is full.
 */
#include "engine/render/DebugOverlay.h"

#include <algorithm>

#include "engine/app/DebugConsole.h"
#include "engine/app/Screen.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

void DebugOverlay::Paint(ScreenPainter& p) {
    const ConsoleOverlay& o = DebugConsole::Main().overlay();
    if (!o.isOpen()) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A 1920-pixel-high screen gives 1920 / 64 = 30; small screens fall back to the rasterizer's
    // minimum.
    const int size = std::max(TextRasterizer::kMinSize, static_cast<int>(h * kTextShare));
    const float margin = size * 0.5f;
    const float panelH = h * kPanelShare;
    const float bottom = h - panelH;
    p.FillRect(Rect(0, bottom, w, panelH), Color(0, 0, 0, 0.78f));
    int lineH = TextRasterizer::Main().LineHeight(size, FontStyle::Mono);
    // Without a positive step the output lines would all land on the same spot.
    if (lineH <= 0) lineH = size + 2;

    // Input line at the bottom of the panel, output above it, newest lowest.
    float y = bottom + margin + lineH;
    p.FillRect(Rect(0, bottom, w, lineH + margin * 2), Color(0.1f, 0.1f, 0.1f, 0.9f));
    p.DrawText("> " + o.inputLine() + "_", Vector2(margin, y), size, Color(1, 1, 0.6f, 1), TextAnchor::UpperLeft,
               FontStyle::Mono);
    y += lineH + margin;
    const auto& lines = o.outputLines();
    for (auto it = lines.rbegin(); it != lines.rend() && y < h - margin; ++it) {
        y += lineH;
        if (!it->empty())
            p.DrawText(*it, Vector2(margin, y), size, Color(0.85f, 0.95f, 0.85f, 1), TextAnchor::UpperLeft,
                       FontStyle::Mono);
    }
}

}  // namespace engine
