#pragma once
// A four-frame flip-book on an image: a 1024 x 256 strip "Tutos/<name>.jpg"
// of the content folder, frames of 256 x 256 side by side, shown in a loop
// in real time (the last frame stays two delays). Pictures are read from the
// local content folder only: a name with a path separator or ".." is refused.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Sprite;
class Texture2D;
namespace ui {
class Image;
}
}  // namespace engine

namespace Nivra {

class SpriteBook : public engine::Component {
public:
    static constexpr int kFrames = 4;
    static constexpr int kFrameSize = 256;

    float DelayBewteenSprites = 0.2f;
    engine::Handle<engine::ui::Image> Image;
    std::shared_ptr<engine::Texture2D> tex;
    std::string _currentTuto;

    void PrepareTuto(const std::string& tutoName);
    void ShowTuto();
    void DestroyTexture();
    bool Playing() const { return playing_; }
    int ShownFrame() const { return shown_; }
    // Whether a picture name may be read (no separator, no "..", not empty).
    static bool IsSafeName(const std::string& name);

protected:
    void Update() override;

private:
    void Load(const std::string& name, bool afterDeath);
    void Show(int frame);
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
    bool playing_ = false;
    float clock_ = 0;
    int shown_ = -1;
};

}  // namespace Nivra
