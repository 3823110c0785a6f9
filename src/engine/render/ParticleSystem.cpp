/*
 * Emits, ages and draws particles as camera-facing quads. Play sets the state flags and resets the
 * cycle clock; Update then scales the frame time and calls Simulate, which emits by rate and by
 * bursts before it moves the particles and retires the old ones. playing_ outlasts emitting_ while
 * particles are still alive, and paused_ freezes both. Positions and velocities are kept in the
 * object's space or in the world's according to main.simulationSpace, so emission, gravity, bounds
 * and drawing all have to agree on that setting.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Shortest cycle accepted: a zero duration would loop forever within one step.
constexpr float kMinDuration = 0.01f;
// Cycles one step may run through (a stall or a huge Simulate call); the rest is skipped.
constexpr int kMaxCyclesPerStep = 64;
// A hard ceiling on maxParticles, whatever the settings say.
constexpr int kParticleCeiling = 100000;
}  // namespace

// Copies the settings only. Live particles, clocks and the random state are not taken over, so a
// copy begins as an unplayed system.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), main(o.main), emission(o.emission), shape(o.shape), colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetime(o.sizeOverLifetime), randomSeed(o.randomSeed) {}

float ParticleSystem::Next01() {
    if (rng_ == 0) {
        uint32_t seed = randomSeed ? randomSeed : static_cast<uint32_t>(GetInstanceID() * 2654435761u + 1u);
        // Zero must not be used as a seed: xorshift maps zero to itself, and here it also means
        // not seeded yet.
        rng_ = seed ? seed : 1u;
    }
    // xorshift32: small, fast and ours, so effects never draw from the global Random.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
    // never returned.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Start() {
    // At the first frame rather than on creation, so code that builds a system
    // can still turn playOnAwake off right after AddComponent.
    if (!woke_) {
        woke_ = true;
        if (main.playOnAwake) PlayOne();  // each system of a tree starts on its own
    }
}

void ParticleSystem::RemapReferences(const CloneMap& map) { shape.meshRenderer = map.Remap(shape.meshRenderer); }

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) { ForTree(withChildren, [](ParticleSystem& p) { p.PlayOne(); }); }
void ParticleSystem::Pause(bool withChildren) { ForTree(withChildren, [](ParticleSystem& p) { p.PauseOne(); }); }
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) { p.StopOne(behavior); });
}
void ParticleSystem::Clear(bool withChildren) { ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); }); }

// A system waiting out its start delay, or paused while playing, counts as alive even with no
// particles.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
        if (ps->playing_ || !ps->particles_.empty()) return true;
    return false;
}

void ParticleSystem::PlayOne() {
    // Set here as well as in Start, so a system played and stopped by code before its first frame
    // is not started again by playOnAwake.
    woke_ = true;
    // Resuming keeps the clock, the delay and the burst counts where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    // Playing again while emitting changes nothing. After StopEmitting with particles left,
    // emitting_ is false, so a new cycle starts and the old particles live on.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    delayLeft_ = std::max(0.0f, main.startDelay);
    emitCarry_ = 0;
    burstFired_.assign(emission.bursts.size(), 0);
    burstRolled_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::PauseOne() {
    if (playing_) paused_ = true;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        // With StopEmitting and live particles, playing_ stays true; Simulate clears it once the
        // last one dies.
        playing_ = false;
    } else if (particles_.empty()) {
        playing_ = false;
    }
    time_ = 0;
}

// Works whether or not the system is playing; the particle cap is checked for each one.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// The result is in the shape's own space, before the shape's offset, rotation and scale, which
// EmitOne applies. A disabled shape gives the origin and forward.
void ParticleSystem::ShapePoint(Vector3& pos, Vector3& dir) {
    pos = Vector3();
    dir = Vector3::forward();
    if (!shape.enabled) return;
    const float r0 = Next01(), r1 = Next01(), r2 = Next01();
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            // Even steps in z cover equal areas of a sphere, so directions don't bunch at the
            // poles.
            float z = 2 * r0 - 1;
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) z = std::fabs(z);
            float a = 2 * Mathf::PI * r1, xy = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = Vector3(xy * std::cos(a), xy * std::sin(a), z);
            // The cube root spreads points evenly through the volume: r2 0.125 gives half the
            // radius, which encloses an eighth of it.
            pos = dir * (shape.radius * std::cbrt(r2));
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // The square root spreads points evenly over the disc: r0 0.25 gives f 0.5. The tilt
            // follows f, so with a 25 degree angle that point leaves at 12.5 degrees.
            float f = std::sqrt(r0), a = 2 * Mathf::PI * r1;
            pos = Vector3(std::cos(a), std::sin(a), 0) * (shape.radius * f);
            float tilt = f * Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
            dir = Vector3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt));
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = Vector3((r0 - 0.5f) * shape.boxThickness.x, (r1 - 0.5f) * shape.boxThickness.y,
                          (r2 - 0.5f) * shape.boxThickness.z);
            break;
        case ParticleSystemShapeType::Circle: {
            float f = std::sqrt(r0), a = 2 * Mathf::PI * r1;
            dir = Vector3(std::cos(a), std::sin(a), 0);
            pos = dir * (shape.radius * f);
            break;
        }
        case ParticleSystemShapeType::Mesh: {
            Vector3 n;
            // When sampling fails, pos and dir keep the defaults set at the top.
            if (shape.mesh && sampler_.Sample(*shape.mesh, r0, r1, r2, pos, n)) dir = n;
            break;
        }
        case ParticleSystemShapeType::MeshRenderer:
            break;  // placed by EmitOne, in the mesh renderer's own space
    }
}

void ParticleSystem::EmitOne() {
    const int cap = std::clamp(main.maxParticles, 0, kParticleCeiling);
    // At the cap, new particles are dropped without replacing old ones.
    if (static_cast<int>(particles_.size()) >= cap) return;
    Transform* t = transform();
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Vector3 pos, dir;
    MeshRenderer* source = shape.meshRenderer.Get();
    // With no live source the other branch runs, and ShapePoint yields the origin and forward.
    if (shape.enabled && shape.shapeType == ParticleSystemShapeType::MeshRenderer && source) {
        // The surface of another object's mesh, where that object is now.
        Vector3 p(0, 0, 0), n = Vector3::forward();
        const MeshFilter* f = source->GetComponent<MeshFilter>();
        const float r0 = Next01(), r1 = Next01(), r2 = Next01();
        // A failed sample leaves p at the source's origin. The shape's position, rotation and
        // scale play no part in this branch.
        if (f && f->sharedMesh()) sampler_.Sample(*f->sharedMesh(), r0, r1, r2, p, n);
        pos = source->transform()->TransformPoint(p);
        dir = source->transform()->TransformDirection(n);
        if (!world) {
            pos = t->InverseTransformPoint(pos);
            dir = t->InverseTransformDirection(dir);
        }
    } else {
        ShapePoint(pos, dir);
        Matrix4x4 s = Matrix4x4::TRS(shape.position, Quaternion::Euler(shape.rotation), shape.scale);
        pos = s.MultiplyPoint3x4(pos);
        // The shape's scale can stretch the direction, which would alter the start speed unless it
        // is normalised.
        dir = s.MultiplyVector(dir).Normalized();
        if (world) {
            pos = t->TransformPoint(pos);
            dir = t->TransformDirection(dir);
        }
    }
    if (shape.randomDirection) {
        float z = 2 * Next01() - 1, a = 2 * Mathf::PI * Next01(), xy = std::sqrt(std::max(0.0f, 1 - z * z));
        // Replaces the shape's direction but keeps its position. All directions are equally
        // likely, so no change of space is needed.
        dir = Vector3(xy * std::cos(a), xy * std::sin(a), z);
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * main.startSpeed.Evaluate(Next01());
    p.startColor = main.startColor.Evaluate(Next01());
    p.startSize = std::max(0.0f, main.startSize.Evaluate(Next01()));
    // A positive minimum is needed because colour and size divide age by lifetime.
    p.lifetime = std::max(0.001f, main.startLifetime.Evaluate(Next01()));
    particles_.push_back(p);
}

// Fires the bursts due in the half-open span from..to, so one on a boundary belongs to the slice
// that starts there and is not fired twice. Time 1, three cycles and interval 0.5 give bursts at
// 1, 1.5 and 2.
void ParticleSystem::RunBursts(float from, float to) {
    if (burstFired_.size() != emission.bursts.size()) {
        burstFired_.assign(emission.bursts.size(), 0);
        burstRolled_.assign(emission.bursts.size(), 0);
    }
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& b = emission.bursts[i];
        // With a cycleCount of 0 only the growing time ends the loop below, so the interval must
        // not be zero.
        const float interval = std::max(b.repeatInterval, 0.0001f);
        for (;;) {
            int k = burstFired_[i];
            if (b.cycleCount > 0 && k >= b.cycleCount) break;
            float at = b.time + k * interval;
            if (at >= to || at >= std::max(main.duration, kMinDuration)) break;
            // Counted before the chance is drawn, so a repeat that fails its roll is not tried
            // again this cycle.
            ++burstFired_[i];
            if (at < from && !(from == 0 && at <= 0)) continue;  // missed while not emitting
            if (b.probability >= 1 || Next01() < b.probability) Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    if (playing_ && emitting_) {
        // e is the part of the step left for emission. With a delay of 0.3 and a step of 0.5,
        // emission gets 0.2, while live particles still move by the full step.
        float e = dt;
        if (delayLeft_ > 0) {
            float used = std::min(delayLeft_, e);
            delayLeft_ -= used;
            e -= used;
        }
        const float duration = std::max(main.duration, kMinDuration);
        // Splits the step at cycle ends: a duration of 1 and a step of 2.5 from time 0 run as
        // slices of 1, 1 and 0.5 when looping.
        for (int cycle = 0; e > 0 && emitting_ && cycle < kMaxCyclesPerStep; ++cycle) {
            float from = time_, to = std::min(time_ + e, duration);
            if (emission.enabled) {
                float rate = std::max(0.0f, emission.rateOverTime.Evaluate(Next01()));
                // The fraction is carried over so low rates still emit: 10 per second at 0.016 s
                // adds 0.16 a step, and the seventh step reaches 1.12, emits one and keeps 0.12.
                emitCarry_ += rate * (to - from);
                int n = static_cast<int>(emitCarry_);
                emitCarry_ -= n;
                Emit(n);
                RunBursts(from, to);
            }
            e -= to - from;
            time_ = to;
            if (time_ >= duration) {
                if (!main.loop) {
                    emitting_ = false;
                    break;
                }
                time_ = 0;
                // Clearing the counts lets every burst fire again in the next cycle.
                burstFired_.assign(emission.bursts.size(), 0);
            }
        }
    }
    // Gravity is given in world axes; in local space it is turned into the object's, so particles
    // of a tilted object still fall straight down.
    Vector3 gravity(0, -kGravity * main.gravityModifier, 0);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform())
        gravity = transform()->InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is handled next.
            // This avoids shifting the vector but does not keep its order.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity is updated first, so the position step uses the new value.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A negative speed becomes zero, and Simulate then returns at once.
    Simulate(dt * std::max(0.0f, main.simulationSpeed));
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    // Simulate removes particles that reach their lifetime, so the ratio stays below 1.
    if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(p.age / p.lifetime);
    return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float s = p.startSize;
    if (sizeOverLifetime.enabled) s *= Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, p.age / p.lifetime);
    return s;
}

Bounds ParticleSystem::bounds() const {
    Transform* t = transform();
    Bounds b(t->position(), Vector3());
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    float biggest = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(local ? t->TransformPoint(p.position) : p.position);
        biggest = std::max(biggest, CurrentSize(p));
    }
    // The box holds only centres so far; growing it by the largest current size allows for the
    // quads around them.
    b.Expand(biggest);
    return b;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    SurfaceParams s = Surface(0);
    s.lit = false;
    s.cull = CullMode::Off;
    const CameraProjection& cam = ctx.projector.camera();
    // Quads are built along the camera's own axes, so all of them lie parallel to the view plane.
    const Vector3 right = cam.rotation * Vector3::right(), up = cam.rotation * Vector3::up();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 ls = transform()->lossyScale();
    // One factor for both quad axes keeps particles square under uneven scale, and the absolute
    // values cover mirrored objects.
    const float scale = std::max({std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z)});
    // These follow the corner order of the two triangles below: q0 is (0,0), q1 (0,1), q2 (1,1)
    // and q3 (1,0).
    const Vector2 uv0[3] = {{0, 0}, {0, 1}, {1, 1}}, uv1[3] = {{0, 0}, {1, 1}, {1, 0}};
    MarkVisible(true);
    for (const Particle& p : particles_) {
        Vector3 c = local ? m.MultiplyPoint3x4(p.position) : p.position;
        float h = CurrentSize(p) * scale * 0.5f;
        // Particles shrunk to nothing are skipped before any corner is built.
        if (h <= 0) continue;
        Color col = CurrentColor(p) * s.color;
        Vector3 r = right * h, u = up * h;
        // Clockwise from the camera: bottom-left, top-left, top-right, bottom-right.
        Vector3 q0 = c - r - u, q1 = c - r + u, q2 = c + r + u, q3 = c + r - u;
        Vector3 t0[3] = {q0, q1, q2}, t1[3] = {q0, q2, q3};
        Color cs[3] = {col, col, col};
        ctx.DrawWorldTriangle(t0, cs, uv0, s);
        ctx.DrawWorldTriangle(t1, cs, uv1, s);
    }
}

}  // namespace engine
