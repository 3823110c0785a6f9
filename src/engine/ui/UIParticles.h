#pragma once
// Particles drawn inside the canvas, at this rectangle's pivot, in canvas
// units: bursts of coins, stars and confetti over the interface. Each effect
// draws from its own seeded generator (never the global random source, so
// gameplay's draws stay as they were) and plays the same way for a seed.
//
//   auto* fx = CreateUIObject("Coins", canvas->transform())->AddComponent<UIParticles>();
//   fx->SetSprite(ArtKit::Get("coin"));
//   fx->Emit(20);
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ArtSprite;

class UIParticles : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // none: squares (confetti)
    float lifetimeMin = 0.6f, lifetimeMax = 1.2f;
    float speedMin = 500, speedMax = 1100;  // canvas units per second
    float sizeMin = 30, sizeMax = 60;
    float direction = 90;                   // degrees, 90 = up
    float spread = 360;                     // degrees around the direction
    Vector2 gravity{0, -1800};
    float spinMax = 360;                    // degrees per second either way
    float emissionRate = 0;                 // per second while enabled; 0: bursts only
    bool useUnscaledTime = true;
    bool fadeOut = true;
    bool shrink = true;
    int maxParticles = 400;
    // Colours picked at random per particle (none: the graphic's colour).
    std::vector<Color> colors;

    void SetSprite(const ArtSprite& art);
    void SetSeed(uint32_t seed);
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }
    // Advances every particle (the frame does it in LateUpdate).
    void Simulate(float dt);

    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 1, angle = 0, spin = 0;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    UIParticles() { raycastTarget = false; }
    UIParticles(const UIParticles& o);

protected:
    void LateUpdate() override;
    bool ReceivesFrameCalls() const override { return true; }
    void DrawSelf(UIPainter& painter, Vector2 offset, const Color* effect) const override;

private:
    float Next01();
    float Range(float a, float b) { return a + (b - a) * Next01(); }
    std::vector<Particle> particles_;
    uint32_t state_ = 0x9e3779b9u;
    float emitDebt_ = 0;
};

}  // namespace engine::ui
