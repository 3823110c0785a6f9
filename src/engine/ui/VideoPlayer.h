#pragma once
// Plays a VideoClip into a texture a RawImage shows. Preparing makes the
// clip's frames a few per frame (the game goes on meanwhile) and raises
// prepared once frame 0 shows; Play starts (preparing first when needed)
// and raises started; at the clip's end loopPointReached is raised and the
// clip either starts over (isLooping) or stops on its last frame. A clip
// name the library does not know raises errorReceived and nothing else.
// Time runs in real time, so a clip plays while the game is slowed down.
//
// The output texture is cleared to white when the player is cleared and
// before a new clip's first frame.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {

class VideoClip;

class VideoPlayer : public Component {
public:
    static constexpr bool kNoCopyClone = true;
    // Frames made per game frame while preparing.
    static constexpr int kFramesPerStep = 4;

    const std::string& clipName() const { return clipName_; }
    // Selects a clip (stops what played); prepare or play to show it.
    void SetClip(std::string name);
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }

    bool isLooping = true;
    float playbackSpeed = 1;

    void Prepare();
    void Play();
    void Pause();
    // Back to frame 0, not playing.
    void Stop();
    // The output to white, as a player with nothing shown.
    void Clear();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return !playing_ && prepared_ && time_ > 0; }
    long frame() const { return frame_; }
    void SetFrame(long frame);
    double time() const { return time_; }
    double length() const;
    long frameCount() const;

    // What a RawImage shows.
    const std::shared_ptr<Texture2D>& targetTexture() const { return target_; }

    Event<> prepareCompleted;
    Event<> started;
    Event<> loopPointReached;
    Event<const std::string&> errorReceived;

    // Advances preparation and playback (the frame does it in Update).
    void Step(float dt);

    VideoPlayer();
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    bool Resolve();
    void Show(long frame);
    std::string clipName_;
    std::shared_ptr<VideoClip> clip_;
    std::shared_ptr<Texture2D> target_;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    bool startedSent_ = false;
    int made_ = 0;
    long frame_ = 0;
    double time_ = 0;
};

}  // namespace engine::ui
