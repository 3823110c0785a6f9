/*
 * Puts already placed obstacles back into their starting behaviour by calling each one's own reset
 * method, without creating or removing any.
 */
#include "gameplay/ObstacleRestart.h"

#include "gameplay/BalancingBoulder.h"
#include "gameplay/MovingSpikeBall.h"
#include "gameplay/PassThroughChunk.h"

namespace Nivra {

void DesactivatePassThroughCells(const LevelGrid& grid) {
    // An empty cell and a cell of another kind both give a null cast, so one test skips them.
    for (const ChunkRow& row : grid)
        for (const auto& cell : row)
            if (auto* pass = dynamic_cast<PassThroughChunk*>(cell.Get())) pass->Desactivate();
}

void RestartColumnObstacles(const std::vector<engine::Handle<engine::GameObject>>& columns) {
    for (const auto& column : columns) {
        engine::GameObject* go = column.Get();
        // A column's object may be gone while its handle is still listed.
        if (!go) continue;
        for (BalancingBoulder* pendulum : go->GetComponentsInChildren<BalancingBoulder>(true)) pendulum->RestartMovement();
        for (MovingSpikeBall* ball : go->GetComponentsInChildren<MovingSpikeBall>(true)) ball->UnNivra();
    }
}

}  // namespace Nivra
