#pragma once
// The single level builder: lays out a level's floors of 10-unit cells
// (index 0 of a floor is its leading cell, where the player starts; a cell's
// ColumnNumber is its index, GetColumnNb(x) the index of the cell under x),
// keeps the last grid for an exact replay after a failure, and tells where the
// level ends.
//
// Temporary: until the generator with its cell templates exists, a level is
// plain floor: every cell is an empty scene object with a Chunk, safe on
// every floor, and no random draws are made. The members keep the names the
// level flow calls, so the generator replaces this in place.
#include <vector>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/Chunk.h"
#include "gameplay/LevelGrid.h"

namespace Nivra {

class WorldBuilder : public engine::Component {
public:
    static WorldBuilder* Instance();

    float FloorHeight = 15;
    int NBFloors = 2;
    bool CreateSameLevel = false;
    // The slab drawn under each floor cell; none: cells are not drawn.
    std::shared_ptr<engine::Mesh> CellMesh;
    std::shared_ptr<engine::Material> CellMaterial;

    // Builds a level of NBFloors floors and `length` + 1 columns. With
    // CreateSameLevel set and a previous grid, gives that grid again
    // (untouched) and clears the flag.
    LevelGrid GenerateLevel(int length);
    // The tutorial layout: 3 floors of 9 columns.
    LevelGrid GenerateTutoLevel();
    // Destroys the cells of the previous level.
    void CleanWorld();

    float EndLinePosX() const { return _maxXPosition + 5; }
    int GetColumnNb(float posX) const;
    static engine::Handle<Chunk> SafeGetChunk(const LevelGrid& grid, int floor, int id);
    const LevelGrid& previousLevelChunks() const { return _previousLevelChunks; }

    static constexpr int kTutoFloors = 3;
    static constexpr int kTutoColumns = 9;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LevelGrid Build(int floors, int cells, float maxXPosition);

    LevelGrid _previousLevelChunks;
    float _maxXPosition = 0;
};

}  // namespace Nivra
