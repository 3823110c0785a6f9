/*
 * Plays a clip by copying its frames, one at a time, into a single texture object that lives as
 * long as the player. Play on an unprepared player only notes the wish and calls Prepare, which
 * looks the clip up by name. Step, driven by Update, then makes the frames over several calls,
 * shows the current one and starts the pending play. From there it advances time_ and derives the
 * frame index from it, so SetFrame has to set both.
 */
#include "engine/ui/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/VideoClip.h"

namespace engine::ui {

VideoPlayer::VideoPlayer() : target_(std::make_shared<Texture2D>(4, 4)) {
    target_->Fill(Color::white());
    target_->Apply();
}

std::unique_ptr<Component> VideoPlayer::Clone() const {
    // The copy keeps its own fresh texture and holds no clip, so it has to be prepared again.
    auto copy = std::make_unique<VideoPlayer>();
    copy->clipName_ = clipName_;
    copy->isLooping = isLooping;
    copy->playbackSpeed = playbackSpeed;
    return copy;
}

void VideoPlayer::SetClip(std::string name) {
    if (name == clipName_ && clip_) return;
    clipName_ = std::move(name);
    clip_ = nullptr;
    preparing_ = prepared_ = playing_ = playWhenPrepared_ = startedSent_ = false;
    made_ = 0;
    frame_ = 0;
    time_ = 0;
}

bool VideoPlayer::Resolve() {
    if (clip_) return true;
    clip_ = VideoClipLibrary::Get(clipName_);
    if (clip_) return true;
    const std::string message = "VideoPlayer: no clip named \"" + clipName_ + "\"";
    Log::Error(message);
    errorReceived.Raise(message);
    return false;
}

void VideoPlayer::Clear() {
    target_->Fill(Color::white());
    target_->Apply();
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    if (!Resolve()) return;
    preparing_ = true;
    made_ = 0;
    if (target_->width() != clip_->width() || target_->height() != clip_->height())
        target_->Resize(std::max(1, clip_->width()), std::max(1, clip_->height()));
    Clear();
}

void VideoPlayer::Play() {
    if (!prepared_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    if (playing_) return;
    playing_ = true;
    // Going on after a Pause in mid-clip raises nothing; a play after Stop or from time 0 raises
    // started.
    if (!startedSent_ || time_ == 0) {
        startedSent_ = true;
        started.Raise();
    }
}

void VideoPlayer::Pause() {
    playing_ = false;
    playWhenPrepared_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    playWhenPrepared_ = false;
    startedSent_ = false;
    time_ = 0;
    if (prepared_) Show(0);
}

double VideoPlayer::length() const { return clip_ ? clip_->length() : 0.0; }
long VideoPlayer::frameCount() const { return clip_ ? clip_->frameCount() : 0; }

void VideoPlayer::SetFrame(long f) {
    if (!clip_) return;
    f = std::clamp<long>(f, 0, clip_->frameCount() - 1);
    // Frame 15 at 30 frames per second puts time_ at 0.5, so playback goes on from there.
    time_ = clip_->frameRate() > 0 ? f / static_cast<double>(clip_->frameRate()) : 0.0;
    if (prepared_) Show(f);
    else frame_ = f;
}

void VideoPlayer::Show(long f) {
    frame_ = f;
    std::shared_ptr<Texture2D> src = clip_ ? clip_->Frame(static_cast<int>(f)) : nullptr;
    if (!src) return;
    if (target_->width() != src->width() || target_->height() != src->height())
        target_->Resize(src->width(), src->height());
    target_->MutablePixels() = src->Pixels();
    target_->Apply();
}

void VideoPlayer::Update() { Step(Time::unscaledDeltaTime()); }

void VideoPlayer::Step(float dt) {
    if (preparing_) {
        // made_ moves on even when a frame cannot be made, so such a frame does not hold up
        // preparation. A clip of 10 frames takes 3 steps.
        for (int i = 0; i < kFramesPerStep && made_ < clip_->frameCount(); ++i, ++made_) clip_->MakeFrame(made_);
        if (made_ >= clip_->frameCount()) {
            preparing_ = false;
            prepared_ = true;
            Show(frame_);
            prepareCompleted.Raise();
            // Read after the event, so a handler that calls Pause cancels the pending start.
            if (playWhenPrepared_) {
                playWhenPrepared_ = false;
                Play();
            }
        }
        return;
    }
    if (!playing_ || !clip_ || dt <= 0) return;
    time_ += static_cast<double>(dt) * playbackSpeed;
    const double len = clip_->length();
    if (len > 0 && time_ >= len) {
        if (isLooping) {
            // The remainder keeps the overshoot: 2.1 s in a 2 s clip goes on at 0.1 s.
            time_ = std::fmod(time_, len);
        } else {
            time_ = len;
            playing_ = false;
        }
        const long last = clip_->frameCount() - 1;
        Show(isLooping ? static_cast<long>(time_ * clip_->frameRate()) : last);
        loopPointReached.Raise();
        return;
    }
    const long f = std::min<long>(static_cast<long>(time_ * clip_->frameRate()), clip_->frameCount() - 1);
    if (f != frame_) Show(f);
}

}  // namespace engine::ui
