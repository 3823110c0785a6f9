#pragma once
// A texture on the canvas as it is: a loaded picture, a video's frames, or a
// render texture a camera draws into (the turning skin previews). `uvRect`
// picks the part shown. Material values the code sets are read here:
// "_Fill" (0..1) shows the picture in full colour from the bottom up to that
// share and the rest as a faded silhouette, as a progress reveal.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    // Tint of the part above "_Fill".
    Color unfilledTint{0.25f, 0.3f, 0.45f, 0.55f};

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

    RawImage() = default;
    RawImage(const RawImage&) = default;

protected:
    void DrawSelf(UIPainter& painter, Vector2 offset, const Color* effect) const override;

private:
    std::map<std::string, float> floats_;
};

}  // namespace engine::ui
