#pragma once
// Short clips without a decoder: a clip is a strip of frames with a frame
// rate. Frames come from an image sequence under content/ui/clips/<name>/
// ("0000.png", "0001.png", ...) when that folder exists, else from a drawing
// of the game's own (the tutorial moves and the obstacles in motion), made
// frame by frame while a player prepares the clip.
//
// Clips the game names: the obstacles' first-appearance clips "IceRamp",
// "IceFloor", "UpDownFloor", "PassThrough", "FrontSpike", "SpikeBall",
// "MovingSpikeBall", "BalancingBoulder", "BalancingSpikes", "InversionSpike",
// and the tutorial steps' "DrawRamp", "DrawLongRamp", "JumpGap".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace engine::ui {

class VideoClip {
public:
    const std::string& name() const { return name_; }
    float frameRate() const { return frameRate_; }
    int frameCount() const { return frameCount_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Seconds.
    double length() const { return frameRate_ > 0 ? frameCount_ / static_cast<double>(frameRate_) : 0.0; }

    // Makes frame `index` if not made yet; false when it cannot be.
    bool MakeFrame(int index);
    bool IsReady() const;
    // nullptr until made.
    std::shared_ptr<Texture2D> Frame(int index) const;

    using Painter = std::function<void(Texture2D& frame, float t)>;  // t: 0..1 over the clip
    VideoClip(std::string name, float frameRate, int frameCount, int width, int height, Painter painter);
    // An image sequence: frames loaded from files.
    VideoClip(std::string name, float frameRate, std::vector<std::string> files);

private:
    std::string name_;
    float frameRate_;
    int frameCount_;
    int width_, height_;
    Painter painter_;
    std::vector<std::string> files_;
    std::vector<std::shared_ptr<Texture2D>> frames_;
};

class VideoClipLibrary {
public:
    // The clip of that name (shared: made once), or nullptr when there is none.
    static std::shared_ptr<VideoClip> Get(std::string_view name);
    static bool Has(std::string_view name);
    static const std::vector<std::string>& Names();
    static void Clear();
};

}  // namespace engine::ui
