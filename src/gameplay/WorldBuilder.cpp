/*
 * Sets the builder up, places single cells and wraps a generation in its exchange with the game
 * controller. Awake registers the instance, takes the tuning and loads the templates, which a
 * generation needs. A request without a context gets one from ControllerContext, runs the
 * generation on it and passes the results to WriteBack. During a run CheckTemplates can refuse the
 * level, CreateChunk places the cells and PlaceEnding the gate. The finished grid stays in
 * _previousLevelChunks, for replays and for StartChunk, until CleanWorld empties it.
 */
#include "gameplay/WorldBuilder.h"
#include "gameplay/Ending.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "frame/GameController.h"
#include "gameplay/CharacterController.h"
#include "gameplay/LevelContent.h"

namespace Nivra {

// Reads the stored _tuning, so ApplyTuning has to come first, as in Awake; before that the
// controller would receive the defaults of LevelTuning.
void WorldBuilder::ApplyControllerTuning(GameController& gc) const {
    const LevelTuning& t = _tuning;
    gc.NBChunks = t.NBChunks;
    gc.ValueTesting = t.ValueTesting;
    gc.HardcoreMode = t.HardcoreMode;
    gc.MaxDifficultyLevel = t.MaxDifficultyLevel;
    gc.MinFloorNB = t.MinFloorNB;
    gc.MaxFloorNB = t.MaxFloorNB;
    gc.MinChunkNB = t.MinChunkNB;
    gc.MaxChunkNB = t.MaxChunkNB;
    gc.MiniWorldSize = t.MiniWorldSize;
    gc.PlayerStartingFloor = t.PlayerStartingFloor;
}

WorldBuilder* WorldBuilder::Instance() { return engine::SingleInstance<WorldBuilder>::Get(); }

void WorldBuilder::Awake() {
    engine::SingleInstance<WorldBuilder>::Set(this);
    if (auto tuning = LevelTuning::Load()) {
        ApplyTuning(*tuning);
        if (GameController* gc = GameController::Instance()) ApplyControllerTuning(*gc);
    } else {
        engine::Log::Error("WorldBuilder: level tuning not loaded; the built-in values stand");
    }
    // Templates live under an inactive root of their own: outside the builder,
    // so clearing a level never touches them.
    engine::GameObject* root = engine::GameObject::Create("LevelTemplates");
    root->SetActive(false);
    _templateRoot = root;
    LevelTemplates templates;
    if (LevelContent::Load(root->transform(), templates)) SetTemplates(templates);
    else engine::Log::Error("WorldBuilder: level templates not loaded; levels cannot be generated");
}

// The template root is not a child of the builder, so it has to be destroyed by hand here. The
// handle is tested first because Awake may not have run or the root may already be gone.
void WorldBuilder::OnDestroy() {
    engine::SingleInstance<WorldBuilder>::Clear(this);
    if (engine::GameObject* root = _templateRoot.Get()) engine::Object::Destroy(root);
}

// Keeps the full tuning for ApplyControllerTuning and copies the builder's own share into public
// members. Changing such a member later does not alter _tuning.
void WorldBuilder::ApplyTuning(const LevelTuning& tuning) {
    _tuning = tuning;
    NBFloors = tuning.NBFloors;
    MaxComboSpikes = tuning.MaxComboSpikes;
    CollectibleDensity = tuning.CollectibleDensity;
    EasyStartZoneEndIndex = tuning.EasyStartZoneEndIndex;
    EasyStartZoneEndFloor = tuning.EasyStartZoneEndFloor;
    MinCollectibleProba = tuning.MinCollectibleProba;
    MaxCollectibleProba = tuning.MaxCollectibleProba;
}

void WorldBuilder::SetTemplates(const LevelTemplates& t) {
    Chunks = t.Chunks;
    ChunksFloor0 = t.ChunksFloor0;
    LethalChunks = t.LethalChunks;
    LethalChunksFloor0 = t.LethalChunksFloor0;
    StartChunkPrefab = t.StartChunkPrefab;
    EmptyChunkPrefab = t.EmptyChunkPrefab;
    ExtraChunkPrefab = t.ExtraChunkPrefab;
    UpDownFloorChunkPrefab = t.UpDownFloorChunkPrefab;
    IceFloorChunkPrefab = t.IceFloorChunkPrefab;
    IceRampChunkPrefab = t.IceRampChunkPrefab;
    PassThroughChunkPrefab = t.PassThroughChunkPrefab;
    FrontSpikeChunkPrefab = t.FrontSpikeChunkPrefab;
    InversionSpikeChunkPrefab = t.InversionSpikeChunkPrefab;
    MovingSpikeBallPrefab = t.MovingSpikeBallPrefab;
    SpikeBallPrefab = t.SpikeBallPrefab;
    BalancingBoulderPrefab = t.BalancingBoulderPrefab;
    BalancingSpikesPrefab = t.BalancingSpikesPrefab;
    CollectiblePrefab = t.CollectiblePrefab;
    BonusCollectiblePrefab = t.BonusCollectiblePrefab;
    BigAerialPatterns = t.BigAerialPatterns;
    MediumAerialPatterns = t.MediumAerialPatterns;
    FloorPatterns = t.FloorPatterns;
    ArrowPattern = t.ArrowPattern;
    EndingPrefab = t.EndingPrefab;
    // Set even when some lists are empty; whether the templates suffice for a level is decided by
    // CheckTemplates at generation time.
    _hasContent = true;

    // S = first safe cell, L = first lethal cell, E = gap.
    const engine::Handle<Chunk> S = Chunks.empty() ? engine::Handle<Chunk>() : Chunks.front();
    // An empty list gives an empty handle here, and GenerateTutoLevel then places an empty cell
    // instead.
    const engine::Handle<Chunk> L = LethalChunks.empty() ? engine::Handle<Chunk>() : LethalChunks.front();
    const engine::Handle<Chunk> E = EmptyChunkPrefab;
    // The row index is the floor, so the row written first is the lowest one. In the last row,
    // floor 2, columns 5 and 6 form the gap.
    tuto01 = {
        {L, L, L, L, L, L, L, L, L},
        {S, S, L, S, S, S, L, L, L},
        {S, S, S, S, S, E, E, S, S},
    };
}

// The checks are chained with &&, so the first failure ends them and one line is logged. With
// DifficultyRatio 0 or MaxComboSpikes 0 the lethal lists may be empty.
bool WorldBuilder::CheckTemplates(const LevelGenContext& ctx) const {
    auto need = [](bool ok, const char* what) {
        if (!ok) engine::Log::Error(std::string("WorldBuilder: no template in ") + what + "; the level is not generated");
        return ok;
    };
    bool ok = need(static_cast<bool>(StartChunkPrefab), "StartChunkPrefab") &&
              need(static_cast<bool>(EmptyChunkPrefab), "EmptyChunkPrefab") &&
              need(!ChunksFloor0.empty() && ChunksFloor0.front(), "ChunksFloor0") &&
              need(!Chunks.empty() && Chunks.front(), "Chunks") &&
              need(static_cast<bool>(EndingPrefab), "EndingPrefab");
    // Lethal lists are drawn from only when the difficulty allows lethal cells.
    if (ok && ctx.DifficultyRatio > 0 && MaxComboSpikes > 0)
        ok = need(!LethalChunksFloor0.empty() && LethalChunksFloor0.front(), "LethalChunksFloor0") &&
             need(!LethalChunks.empty() && LethalChunks.front(), "LethalChunks");
    return ok;
}

// posOffset is the cell's left edge, not its centre. With 10-unit cells and FloorHeight 15, offset
// 5 on floor 2 puts the cell at x = 10, y = 30. Callers have to expect null when the template is
// missing.
Chunk* WorldBuilder::CreateChunk(const engine::Handle<Chunk>& chunkTemplate, float posOffset, int floor) {
    const Chunk* source = chunkTemplate.Get();
    if (!source) {
        engine::Log::Error("WorldBuilder: a cell without template cannot be placed");
        return nullptr;
    }
    Chunk* chunk = engine::GameObject::Instantiate(source, transform(), false);
    if (!chunk) return nullptr;
    // A gap is recognised by the template it came from. GenerateLevel reads this flag on the
    // previous cell to decide on hardcore spikes.
    chunk->IsEmpty = chunkTemplate == EmptyChunkPrefab;
    chunk->transform()->SetPosition({posOffset + kHalfChunk, FloorHeight * static_cast<float>(floor), 0});
    chunk->FloorNumber = floor;
    chunk->XEntryPos = posOffset;
    return chunk;
}

// Rounds down rather than towards zero: with 10-unit cells x = 12 gives 1 and x = -3 gives -1,
// where a bare cast would give 0.
int WorldBuilder::GetColumnNb(float posX) const { return static_cast<int>(std::floor(posX / kChunkSize)); }

// Picks the column from the object's current x, so the object must be in position before the call.
// Tutorial levels are left out because GenerateTutoLevel hangs its cells under the first column
// itself.
void WorldBuilder::AddObjectToColumn(engine::GameObject* object, const LevelGenContext& ctx) const {
    if (!object || !ctx.GenerationByColumn || ctx.IsTutoLevel() || !ctx.Columns) return;
    // The index follows the centre, not ColumnNumber: the first cell after the leading one,
    // centred at x = 10, goes to Columns[1]. Negative columns are mirrored, so -2 becomes 2.
    const int index = std::abs(GetColumnNb(object->transform()->position().x));
    if (index >= static_cast<int>(ctx.Columns->size())) {
        engine::Log::Warning("WorldBuilder: no column " + std::to_string(index) + " for \"" + object->name() +
                             "\"; it stays where it was placed");
        return;
    }
    if (engine::GameObject* column = (*ctx.Columns)[static_cast<size_t>(index)].Get())
        object->transform()->SetParent(column->transform(), true);
}

// Here id is the grid index, so 0 is the leading cell. Rows may differ in length, which is why the
// row is measured separately; a position outside the grid gives an empty handle.
engine::Handle<Chunk> WorldBuilder::SafeGetChunk(const LevelGrid& grid, int floor, int id) {
    if (floor < 0 || id < 0 || static_cast<size_t>(floor) >= grid.size()) return {};
    const ChunkRow& row = grid[static_cast<size_t>(floor)];
    if (static_cast<size_t>(id) >= row.size()) return {};
    return row[static_cast<size_t>(id)];
}

// Gives an empty handle before the first level and after CleanWorld, as the kept grid is then
// empty.
engine::Handle<Chunk> WorldBuilder::StartChunk() const {
    const int floor = GameController::Instance() ? GameController::Instance()->PlayerStartingFloor : 1;
    return SafeGetChunk(_previousLevelChunks, floor, 0);
}

// The zero test avoids a division by zero before a level exists. The ratio is not clamped: x = 50
// of 200 gives 0.25, a negative x gives a negative ratio, and past the last column it exceeds 1.
float WorldBuilder::GetCharacterLevelProgressionRatio(const CharacterController* character) const {
    if (!character || _maxXPosition == 0) return 0;
    return character->transform()->position().x / _maxXPosition;
}

void WorldBuilder::PlaceEnding(float x) {
    engine::GameObject* source = EndingPrefab.Get();
    if (!source) return;
    engine::GameObject* ending = engine::GameObject::Instantiate(source, transform(), false);
    const engine::Vector3 here = transform()->position();
    ending->transform()->SetPosition({x, here.y, here.z});
    Ending = ending;
}

// The panels are cleared first, while the ending that leads to them still exists. Dropping the
// kept grid also means that a replay requested afterwards falls back to a new level.
void WorldBuilder::CleanWorld() {
    // The shared panel pool outlives the ending it sits on.
    if (engine::GameObject* ending = Ending.Get())
        if (Nivra::Ending* e = ending->GetComponent<Nivra::Ending>())
            if (EndingPanelsManager* stairs = e->EndingPanelsManager.Get()) stairs->ClearEndingPanel();
    // Loops over a copy of the child list, so the loop stays valid if destroying a child changes
    // the original.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children()))
        engine::Object::Destroy(child->gameObject());
    Ending.Reset();
    _previousLevelChunks.clear();
}

// Starts at the right edge of lastChunk, for example 95 + 10 = 105, and goes on floor 0 whatever
// floor that cell is on.
Chunk* WorldBuilder::CreateExtraEndChunk(Chunk* lastChunk) {
    if (!lastChunk || !ExtraChunkPrefab) return nullptr;
    return CreateChunk(ExtraChunkPrefab, lastChunk->XEntryPos + lastChunk->GetSize(Axis::X), 0);
}

engine::Color WorldBuilder::ChoseColorForEndBlock(int i) const {
    if (EndLineColors.empty()) return engine::Color::white();
    const int n = static_cast<int>(EndLineColors.size());
    // The second modulo keeps negative indices in range: with 4 colours, i = -1 gives (-1 + 4) % 4
    // = 3, the last colour, and i = 5 gives 1.
    return EndLineColors[static_cast<size_t>(((i % n) + n) % n)];
}

// Without a save LevelIdx stays 0, which IsTutoLevel reads as the tutorial.
LevelGenContext WorldBuilder::ControllerContext() const {
    LevelGenContext ctx;
    GameController* gc = GameController::Instance();
    if (!gc) {
        engine::Log::Warning("WorldBuilder: no game controller; generating with default settings");
        return ctx;
    }
    if (NivraSave* save = GameController::GameSave()) ctx.LevelIdx = save->LevelIdx;
    ctx.PlayerStartingFloor = gc->PlayerStartingFloor;
    ctx.DifficultyRatio = gc->DifficultyRatio;
    ctx.MiniWorldSize = gc->MiniWorldSize;
    ctx.HardcoreMode = gc->HardcoreMode;
    ctx.GenerationByColumn = gc->GenerationByColumn;
    // Both lists are passed by address, so the generation works on the controller's own lists and
    // the context must not outlive the controller.
    ctx.Columns = &gc->Columns;
    ctx.Collectibles = &gc->Collectibles;
    ctx.CleanRoot = gc->CleanRoot.Get();
    if (gc->Skin) ctx.CollectibleColor = &gc->Skin->CollectibleColor;
    return ctx;
}

// The clip is emptied when nothing new appeared, but the controller's NewGpeTuto is just raised,
// not lowered here. After a refused generation the limit written back is the context's initial 0.
void WorldBuilder::WriteBack(const LevelGenContext& ctx) {
    XBuildLimit = ctx.XBuildLimit;
    NewGpeTutoClip = ctx.NewGpeTuto ? ctx.NewGpeTutoClip : std::string();
    GameController* gc = GameController::Instance();
    if (!gc) return;
    gc->XBuildLimit = ctx.XBuildLimit;
    if (ctx.NewGpeTuto) gc->NewGpeTuto = true;
}

LevelGrid WorldBuilder::GenerateLevel(int length) {
    LevelGenContext ctx = ControllerContext();
    LevelGrid grid = GenerateLevel(length, ctx);
    WriteBack(ctx);
    return grid;
}

LevelGrid WorldBuilder::GenerateTutoLevel() {
    LevelGenContext ctx = ControllerContext();
    LevelGrid grid = GenerateTutoLevel(nullptr, ctx);
    WriteBack(ctx);
    return grid;
}

}  // namespace Nivra
