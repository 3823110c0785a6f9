/*
 * Registers the stroke recording records with the reflection system, from the single sample up to
 * the whole recording that nests them.
 */
#include "engine/reflect/Register.h"
#include "gameplay/Replay.h"

namespace Nivra {

// Plain records: scripts build and read them by value.
void RegisterReplayType() {
    // The constructor's arguments go in the order time, x, y, as in the struct's own constructor.
    engine::reflect::RegisterStruct<ReplayVertex>("Nivra.ReplayVertex")
        .Field("t", &ReplayVertex::t)
        .Field("x", &ReplayVertex::x)
        .Field("y", &ReplayVertex::y)
        .Ctor<float, float, float>();
    engine::reflect::RegisterStruct<ReplayStroke>("Nivra.ReplayStroke").Field("Verts", &ReplayStroke::Verts);
    engine::reflect::RegisterStruct<Replay>("Nivra.Replay")
        .Field("LevelIndex", &Replay::LevelIndex)
        .Field("Strokes", &Replay::Strokes);
}

}  // namespace Nivra
