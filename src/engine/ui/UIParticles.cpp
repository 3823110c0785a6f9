/*
 * Emits, moves and draws short-lived particles for a canvas graphic. LateUpdate picks the clock
 * and calls Simulate, which emits what the rate owes, advances the particles and removes the
 * expired ones; DrawSelf then only reads the list. Random values come from state_ alone, so the
 * same seed, settings and sequence of calls give the same effect.
 */
#include "engine/ui/UIParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

// Live particles and the emission remainder are not copied, so a copy starts empty. It does take
// the generator state and continues with the same random sequence as its source.
UIParticles::UIParticles(const UIParticles& o)
    : Graphic(o),
      sprite(o.sprite),
      lifetimeMin(o.lifetimeMin),
      lifetimeMax(o.lifetimeMax),
      speedMin(o.speedMin),
      speedMax(o.speedMax),
      sizeMin(o.sizeMin),
      sizeMax(o.sizeMax),
      direction(o.direction),
      spread(o.spread),
      gravity(o.gravity),
      spinMax(o.spinMax),
      emissionRate(o.emissionRate),
      useUnscaledTime(o.useUnscaledTime),
      fadeOut(o.fadeOut),
      shrink(o.shrink),
      maxParticles(o.maxParticles),
      colors(o.colors),
      state_(o.state_) {}

void UIParticles::SetSprite(const ArtSprite& art) { sprite = art.sprite; }

// Zero is replaced because xorshift maps zero to zero and would return the same number forever.
void UIParticles::SetSeed(uint32_t seed) { state_ = seed ? seed : 0x9e3779b9u; }

float UIParticles::Next01() {
    // xorshift32: small, fast and ours alone.
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}

void UIParticles::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The order of these draws is part of what a seed reproduces: adding, removing or moving
        // one changes every later particle.
        const float a = (direction + Range(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
        const float speed = Range(speedMin, speedMax);
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        // The floor keeps the division by lifetime in DrawSelf away from zero.
        p.lifetime = std::max(0.01f, Range(lifetimeMin, lifetimeMax));
        p.size = Range(sizeMin, sizeMax);
        p.angle = Range(0, 360);
        p.spin = Range(-spinMax, spinMax);
        p.color = colors.empty() ? Color::white() : colors[static_cast<size_t>(Next01() * colors.size()) % colors.size()];
        particles_.push_back(p);
    }
}

void UIParticles::Simulate(float dt) {
    if (dt <= 0) return;
    if (emissionRate > 0) {
        // Fractions carry over between frames: 10 per second over 0.25 s owes 2.5, so 2 are
        // emitted and 0.5 stays. Particles refused at maxParticles are not owed later.
        emitDebt_ += emissionRate * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void UIParticles::LateUpdate() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void UIParticles::DrawSelf(UIPainter& painter, Vector2 offset, const Color* effect) const {
    const Color base = FinalColor(effect);
    const Texture* tex = sprite ? sprite->texture().get() : nullptr;
    const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        // Shrinking follows the square of the age: 0.75 of the size is left at half life.
        const float half = p.size * 0.5f * (shrink ? 1 - t * t : 1.0f);
        if (half <= 0) continue;
        Color c(base.r * p.color.r, base.g * p.color.g, base.b * p.color.b, base.a * p.color.a);
        // Full strength until 60% of the life, then a linear fade: at t = 0.8 half the alpha is
        // left.
        if (fadeOut && t > 0.6f) c.a *= 1 - (t - 0.6f) / 0.4f;
        const float r = p.angle * Mathf::Deg2Rad, cs = std::cos(r) * half, sn = std::sin(r) * half;
        const Vector2 o = p.position + offset;
        // cs and sn already include the half size, so these are the square's corners turned by the
        // angle, in the order DrawTextureCorners expects.
        const Vector2 corners[4] = {o + Vector2(-cs + sn, -sn - cs), o + Vector2(-cs - sn, -sn + cs),
                                    o + Vector2(cs - sn, sn + cs), o + Vector2(cs + sn, sn - cs)};
        painter.DrawTextureCorners(*transform(), corners, tex, uv, c);
    }
}

}  // namespace engine::ui
