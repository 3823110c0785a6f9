#pragma once
// Particles: emitted over time and in bursts from a shape (sphere, cone, box,
// circle or a mesh's surface), moved by their speed and gravity, coloured and
// sized over their life, and drawn as camera-facing quads with the renderer's
// material (unlit; "_Color" and "_MainTex" apply). Sizes scale with the object's
// world scale, so a copy scaled up shows bigger particles.
//
// With playOnAwake the system starts playing before its first frame (Start).
// Play starts (or resumes) the cycle; Stop ends emission and, with
// StopEmittingAndClear, removes the particles; isPlaying stays true until the
// last particle of a stopped system has died. The simulation runs in Update on
// game time (or real time with useUnscaledTime).
//
// Randomness comes from the system's own generator (seeded by randomSeed), never
// from the global Random, so effects cannot change what a level seed produces.
#include <cstdint>
#include <vector>

#include "engine/render/MeshSurfaceSampler.h"
#include "engine/render/ParticleModules.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    uint32_t randomSeed = 0;  // 0: derived from the object, different per instance

    // Gravity at gravityModifier 1, world units per second squared, downwards.
    static constexpr float kGravity = 9.81f;

    // With `withChildren`, the particle systems below this object (inactive ones
    // included) get the same call.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Playing or still showing particles.
    bool IsAlive(bool withChildren = true) const;
    // Emits `count` particles now, whether playing or not (up to maxParticles).
    void Emit(int count);
    // Advances the simulation by `seconds` (Update does this every frame).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vector3 position;  // world, or the object's space when simulating locally
        Vector3 velocity;
        Color startColor;
        float startSize = 1;
        float lifetime = 1;
        float age = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle as drawn (with the over-lifetime modules).
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
    // A copy emitting from a mesh renderer inside the copied object uses the copy's.
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    bool ReceivesFrameCalls() const override { return true; }

private:
    template <class Fn> void ForTree(bool withChildren, Fn fn);
    void PlayOne();
    void PauseOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    float Next01();
    void EmitOne();
    void ShapePoint(Vector3& localPos, Vector3& localDir);
    void RunBursts(float from, float to);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool woke_ = false;
    float time_ = 0;         // into the cycle, after the start delay
    float delayLeft_ = 0;
    float emitCarry_ = 0;    // fractional particles owed by the rate
    std::vector<int> burstFired_;   // bursts fired this cycle, per burst
    std::vector<char> burstRolled_; // probability rolled this cycle, per burst (0 = no, 1 = fire, 2 = skip)
    uint32_t rng_ = 0;
    MeshSurfaceSampler sampler_;
};

}  // namespace engine
