/*
 * Loads a strip of tutorial frames, cuts it into sprites and flips through them on an image. Load
 * always leaves a texture in place, ShowTuto cuts it and starts the clock, Update picks the frame
 * and DestroyTexture lets everything go. The picture name outlives DestroyTexture, so a later
 * ShowTuto can load the same strip again.
 */
#include "ui/tutorial/SpriteBook.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Nivra {

bool SpriteBook::IsSafeName(const std::string& name) {
    // A colon is refused as well. A single dot passes, so "a.b" is accepted and "a..b" is not.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

void SpriteBook::PrepareTuto(const std::string& tutoName) { Load(tutoName, false); }

// Reads the strip from the content folder; nothing is ever fetched from the
// network, whatever the name looks like.
void SpriteBook::Load(const std::string& name, bool afterDeath) {
    _currentTuto = name;
    // Set before the name is checked, so a refused or unreadable picture still leaves a
    // strip-sized texture. ShowTuto relies on this: its call back through Load would otherwise
    // never end.
    tex = std::make_shared<engine::Texture2D>(kFrames * kFrameSize, kFrameSize);
    if (!IsSafeName(name)) {
        engine::Log::Warning("SpriteBook> refused picture name \"" + name + "\"");
    } else if (auto loaded = engine::TextureLoader::LoadContent("Tutos/" + name + ".jpg")) {
        tex = loaded;
    }
    if (afterDeath) ShowTuto();
}

void SpriteBook::ShowTuto() {
    if (!tex) {
        Load(_currentTuto, true);
        return;
    }
    sprites_.clear();
    for (int i = 0; i < kFrames; ++i)
        sprites_.push_back(engine::Sprite::Create(
            tex, engine::Rect(static_cast<float>(i * kFrameSize), 0, kFrameSize, kFrameSize), engine::Vector2(0, 0)));
    clock_ = 0;
    playing_ = true;
    // Makes Show(0) take effect even if frame 0 was already showing.
    shown_ = -1;
    Show(0);
}

void SpriteBook::Show(int frame) {
    if (frame == shown_ || frame < 0 || frame >= static_cast<int>(sprites_.size())) return;
    shown_ = frame;
    if (engine::ui::Image* image = Image.Get()) image->SetSprite(sprites_[static_cast<size_t>(frame)]);
}

// Frames 0..3 at i delays, the loop restarting after five delays.
void SpriteBook::Update() {
    // A delay of 0 or less holds the current frame and avoids dividing by zero.
    if (!playing_ || DelayBewteenSprites <= 0) return;
    clock_ = std::fmod(clock_ + engine::Time::unscaledDeltaTime(), (kFrames + 1) * DelayBewteenSprites);
    // With a delay of 0.2, clock 0.5 gives frame 2, and 0.9 gives 4, held at 3.
    Show(std::min(kFrames - 1, static_cast<int>(clock_ / DelayBewteenSprites)));
}

void SpriteBook::DestroyTexture() {
    if (engine::ui::Image* image = Image.Get()) image->SetSprite(std::shared_ptr<engine::Sprite>());
    tex.reset();
    sprites_.clear();
    playing_ = false;
    shown_ = -1;
}

}  // namespace Nivra
