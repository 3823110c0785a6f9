#include "gameplay/WorldBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"

namespace Nivra {

WorldBuilder* WorldBuilder::Instance() { return engine::SingleInstance<WorldBuilder>::Get(); }

void WorldBuilder::Awake() { engine::SingleInstance<WorldBuilder>::Set(this); }

void WorldBuilder::OnDestroy() { engine::SingleInstance<WorldBuilder>::Clear(this); }

LevelGrid WorldBuilder::GenerateLevel(int length) {
    if (CreateSameLevel && !_previousLevelChunks.empty()) {
        CreateSameLevel = false;
        return _previousLevelChunks;
    }
    CreateSameLevel = false;
    if (length < 0) {
        engine::Log::Warning("WorldBuilder> negative level length " + std::to_string(length) + ", using 0");
        length = 0;
    }
    // length + 1 columns after the leading cell; the end line 5 past the last.
    return Build(NBFloors < 1 ? 1 : NBFloors, length + 2, static_cast<float>(length + 1) * Chunk::kSize + 5);
}

LevelGrid WorldBuilder::GenerateTutoLevel() {
    CreateSameLevel = false;
    return Build(kTutoFloors, kTutoColumns, static_cast<float>(kTutoColumns) * Chunk::kSize);
}

LevelGrid WorldBuilder::Build(int floors, int cells, float maxXPosition) {
    CleanWorld();
    LevelGrid grid(static_cast<size_t>(floors));
    for (int f = 0; f < floors; ++f) {
        ChunkRow& row = grid[static_cast<size_t>(f)];
        row.reserve(static_cast<size_t>(cells));
        for (int i = 0; i < cells; ++i) {
            auto* go = engine::GameObject::Create("Chunk " + std::to_string(f) + "_" + std::to_string(i), transform());
            go->transform()->SetPosition({static_cast<float>(i) * Chunk::kSize, f * FloorHeight, 0});
            Chunk* chunk = go->AddComponent<Chunk>();
            chunk->FloorNumber = f;
            chunk->ColumnNumber = i;
            chunk->XEntryPos = static_cast<float>(i) * Chunk::kSize;
            chunk->HaveFloor = true;
            chunk->SafeSpot = true;
            chunk->StartingChunk = i == 0;
            if (CellMesh) {
                auto* slab = engine::GameObject::Create("Floor", go->transform());
                slab->transform()->SetLocalPosition({Chunk::kSize * 0.5f, -0.5f, 0});
                slab->transform()->SetLocalScale({Chunk::kSize, 1, Chunk::kSize * 0.5f});
                slab->AddComponent<engine::MeshFilter>()->SetSharedMesh(CellMesh);
                slab->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(CellMaterial);
            }
            row.push_back(chunk);
        }
    }
    _maxXPosition = maxXPosition;
    _previousLevelChunks = grid;
    return grid;
}

void WorldBuilder::CleanWorld() {
    for (ChunkRow& row : _previousLevelChunks)
        for (auto& cell : row)
            if (Chunk* chunk = cell.Get()) engine::Object::Destroy(chunk->gameObject());
    _previousLevelChunks.clear();
}

int WorldBuilder::GetColumnNb(float posX) const { return static_cast<int>(std::floor(posX / Chunk::kSize)); }

engine::Handle<Chunk> WorldBuilder::SafeGetChunk(const LevelGrid& grid, int floor, int id) {
    if (floor < 0 || id < 0 || static_cast<size_t>(floor) >= grid.size()) return {};
    const ChunkRow& row = grid[static_cast<size_t>(floor)];
    if (static_cast<size_t>(id) >= row.size()) return {};
    return row[static_cast<size_t>(id)];
}

}  // namespace Nivra
