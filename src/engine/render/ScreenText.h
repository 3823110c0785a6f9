#pragma once
// A line (or lines) of text drawn on top of the world at a screen position in
// pixels (origin bottom-left), for HUD-like text without a canvas. Drawn in
// creation order, after the world and before the debug console.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RegistrySlot.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Component.h"

namespace engine {

class ScreenPainter;

class ScreenText : public Component {
public:
    std::string text;
    Vector2 position;           // pixels, y up
    int fontSize = 48;          // pixels
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;
    FontStyle style = FontStyle::Normal;
    // Drawn below the text with this colour when its alpha is above zero.
    Color background = Color(0, 0, 0, 0);
    float padding = 8.0f;

    ScreenText() = default;
    ScreenText(const ScreenText&) = default;

    void Paint(ScreenPainter& painter) const;
    // Enabled texts on active objects, oldest first.
    static std::vector<ScreenText*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    static RegistrySlot& SlotOf(ScreenText* t) { return t->slot_; }
    using List = LiveList<ScreenText, &ScreenText::SlotOf>;
    static List& Live();
    RegistrySlot slot_;
};

}  // namespace engine
