#pragma once
// Settings of a ParticleSystem, grouped as the engine's modules are: main,
// emission, shape, colour and size over lifetime. Every default is set here.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {

class Mesh;
class MeshRenderer;

// A constant, or a value drawn between two constants for each particle.
struct MinMaxCurve {
    float min = 0, max = 0;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
    float Evaluate(float random01) const { return min + (max - min) * random01; }
    float constant() const { return max; }
};

// A colour, or a colour drawn between two for each particle.
struct MinMaxGradient {
    Color min = Color::white(), max = Color::white();
    MinMaxGradient() = default;
    MinMaxGradient(Color c) : min(c), max(c) {}
    MinMaxGradient(Color a, Color b) : min(a), max(b) {}
    Color Evaluate(float random01) const { return Color::Lerp(min, max, random01); }
    Color color() const { return max; }
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Mesh = 6, Circle = 10, MeshRenderer = 13 };

struct ParticleMainModule {
    float duration = 5.0f;         // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};  // world units per second along the shape's direction
    MinMaxCurve startSize{1.0f};   // world units
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;  // times 9.81 downwards
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
};

struct ParticleBurst {
    float time = 0.0f;         // seconds into the cycle
    int count = 30;
    int cycleCount = 1;        // bursts per cycle; 0 repeats until the cycle ends
    float repeatInterval = 0.01f;
    float probability = 1.0f;  // chance in [0, 1] that a cycle of the burst fires
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;               // cone half angle, degrees
    Vector3 boxThickness{1, 1, 1};     // box size
    Vector3 position;                  // offset of the shape in the object's space
    Vector3 rotation;                  // Euler degrees
    Vector3 scale{1, 1, 1};
    std::shared_ptr<Mesh> mesh;        // for Mesh: emits from its surface, along its normals
    Handle<MeshRenderer> meshRenderer; // for MeshRenderer: its mesh, placed where it is
    bool randomDirection = false;
};

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour, evaluated at age / lifetime
};

struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;  // multipliers of the start size at birth and at death
    float end = 0.0f;
};

}  // namespace engine
