#pragma once
// A lethal cell whose spikes flip on a timer: InversionTiming - 1 seconds
// after the cycle starts its warning sprites blink for a second, then the
// cell shifts one unit (down, then up on the next cycle) while its spikes
// turn half a turn about their x axis. The first cycle starts before the
// first frame, going down. The generator offers it in hardcore mode after a
// gap. Every timer is tied to the cell and runs in game time.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "gameplay/Chunk.h"

namespace Nivra {

class InversionSpikeChunk : public Chunk {
public:
    static constexpr float kBlinkSeconds = 1;
    static constexpr int kBlinkHalves = 6;  // to white and back, three times
    static constexpr float kShiftSeconds = 0.1f;
    static constexpr float kShift = 1;
    static constexpr float kFlipSeconds = 0.3f;
    static constexpr float kFlipDegrees = 180;
    static constexpr float kToggleVolume = 0.5f;

    InversionSpikeChunk() = default;
    InversionSpikeChunk(const InversionSpikeChunk&) = default;

    float InversionTiming = 5;
    std::vector<engine::Handle<engine::Renderer>> InversionSprites;
    engine::Handle<engine::Transform> InversionRoot;
    engine::Handle<engine::GameObject> InversionRootBack;
    engine::Color BaseSpriteColor = engine::Color::white();

    // Flips so far, and whether the next one goes down.
    int Flips() const { return _flips; }
    bool NextFlipDown() const { return _down; }
    // Angle of the spikes about their x axis, degrees, added to their rest rotation.
    float FlipAngle() const { return _flipAngle; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void StartCycle(bool down);
    void Blink();
    void Flip();

    engine::Quaternion _rootRest = engine::Quaternion::identity();
    float _flipAngle = 0;
    bool _down = true;
    int _flips = 0;
};

}  // namespace Nivra
