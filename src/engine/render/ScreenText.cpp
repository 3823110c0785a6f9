/*
 * Lists the enabled screen texts and paints one through a ScreenPainter, with its background first
 * so that the letters end up on top.
 */
#include "engine/render/ScreenText.h"

#include <algorithm>

#include "engine/render/ScreenPainter.h"

namespace engine {

ScreenText::List& ScreenText::Live() {
    static List list;
    return list;
}

void ScreenText::OnEnable() { Live().Add(this); }
void ScreenText::OnDisable() { Live().Remove(this); }
void ScreenText::OnDestroy() { Live().Remove(this); }

std::vector<ScreenText*> ScreenText::All() {
    // Works on a copy, so sorting leaves the live list's own order alone.
    std::vector<ScreenText*> out = Live().items();
    std::sort(out.begin(), out.end(),
              [](const ScreenText* a, const ScreenText* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

void ScreenText::Paint(ScreenPainter& p) const {
    if (text.empty()) return;
    if (background.a > 0) {
        Vector2 size = TextRasterizer::Main().Measure(text, fontSize, style);
        int a = static_cast<int>(anchor);
        // Must match the anchor arithmetic in ScreenPainter::DrawText, or the box slips off the
        // text. A 100x20 text at (400,300) with anchor value 4 and padding 8 gets the box
        // (342,282) sized 116x36.
        float x = position.x - size.x * 0.5f * (a % 3);
        float top = position.y + size.y * 0.5f * (a / 3);
        p.FillRect(Rect(x - padding, top - size.y - padding, size.x + 2 * padding, size.y + 2 * padding), background);
    }
    p.DrawText(text, position, fontSize, color, anchor, style);
}

}  // namespace engine
