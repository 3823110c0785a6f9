// Per-frame cell tracking of the player, the window of active columns, key
// spawning and the shop display of the level.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "frame/GameController.h"
#include "gameplay/Chunk.h"
#include "gameplay/Key.h"
#include "gameplay/KeyLook.h"
#include "gameplay/UpDownFloorChunk.h"
#include "gameplay/WorldBuilder.h"
#include "ui/UIController.h"

namespace Nivra {

namespace {
// A key hovers this high above its cell.
constexpr float kKeyHeight = 4;
// Keys go this many cells ahead of the one entered.
constexpr int kKeyColumnsAhead = 2;
// No key while the player holds more, nor after this many in a world.
constexpr int kMaxHeldKeys = 2;
constexpr int kMaxKeysPerWorld = 2;
// The gift ratio at which keys stop being offered.
constexpr int kNoKeyGiftRatio = 4;
// The window of columns around the player's.
constexpr int kColumnsAhead = 3;
constexpr float kShopTilt = 12;

// The first live cell of grid index `index` on any floor, for its entry line.
const Chunk* AnyCellAt(const LevelGrid& grid, size_t index) {
    for (const ChunkRow& row : grid)
        if (index < row.size())
            if (const Chunk* c = row[index].Get()) return c;
    return nullptr;
}
}  // namespace

int GameController::GetCharacterFloorIndex(const CharacterController* character) const {
    if (!character) return 0;
    const float y = character->transform()->position().y;
    const WorldBuilder* builder = WorldBuilder::Instance();
    if (y < 0 || !builder || !(builder->FloorHeight > 0)) return 0;
    return static_cast<int>(std::floor(std::fabs(y + 1) / builder->FloorHeight));
}

bool GameController::IsCharacterEnteringNewChunk(const CharacterController* character) const {
    if (!character) return false;
    const int floor = GetCharacterFloorIndex(character);
    if (floor < 0 || static_cast<size_t>(floor) >= _curChunks.size()) return false;
    const int index = character->ChunkIndex;
    const ChunkRow& row = _curChunks[static_cast<size_t>(floor)];
    if (index < 0 || static_cast<size_t>(index) >= row.size()) return false;
    const Chunk* cell = row[static_cast<size_t>(index)].Get();
    // A floor without a cell there still has the column's entry line.
    if (!cell) cell = AnyCellAt(_curChunks, static_cast<size_t>(index));
    return cell && character->transform()->position().x > cell->XEntryPos;
}

void GameController::UpdateCharacters() {
    PlayerController* player = playerReference.Get();
    if (!player || !IsCharacterEnteringNewChunk(player)) return;
    const int floor = GetCharacterFloorIndex(player);
    const int index = player->ChunkIndex;
    ManageKeySpawn(floor, index);
    player->OnEnteredChunk(_curChunks[static_cast<size_t>(floor)][static_cast<size_t>(index)].Get());
    if (GenerationByColumn && !IsTutoLevel()) UpdateColumns(index);
}

void GameController::UpdateColumns(int currId) {
    const int n = static_cast<int>(Columns.size());
    if (currId > n - 1 || currId < 0) return;
    auto show = [this](int i, bool on) {
        if (engine::GameObject* go = Columns[static_cast<size_t>(i)].Get()) go->SetActive(on);
    };
    show(currId, true);
    if (currId > 1) show(currId - 2, false);
    if (currId + kColumnsAhead < n)
        for (int i = 1; i <= kColumnsAhead; ++i) show(currId + i, true);
}

void GameController::ManageKeySpawn(int floor, int column) {
    if (_keyRemainingCooldown > 0) {
        _keyRemainingCooldown -= 1;
        return;
    }
    const NivraSave* save = GameSave();
    if (!save) return;
    if (save->KeyAmount <= kMaxHeldKeys && !GotKeyThisLevel && !IsTutoLevel() &&
        save->KeyGivenThisWorld <= kMaxKeysPerWorld && save->GiftRatio != kNoKeyGiftRatio) {
        if (!TryToSpawnKey(floor, column + kKeyColumnsAhead)) TryToSpawnKey(floor + 1, column + kKeyColumnsAhead);
    }
}

bool GameController::TryToSpawnKey(int floor, int column) {
    if (floor < 0 || static_cast<size_t>(floor) >= _curChunks.size()) return false;
    const ChunkRow& row = _curChunks[static_cast<size_t>(floor)];
    if (column < 0 || static_cast<size_t>(column) >= row.size()) return false;
    Chunk* cell = row[static_cast<size_t>(column)].Get();
    if (!cell) return false;
    if (cell->CanHaveBalancingBoulder || cell->CanHaveBalancingSpikes || cell->CanHaveSpikeBall ||
        cell->CanHaveMovingSpikeBall || dynamic_cast<UpDownFloorChunk*>(cell))
        return false;
    // The plain key when the scene gives no template.
    if (!KeyPrefab) KeyPrefab = KeyLook::BuildTemplate(transform());
    engine::GameObject* key = engine::GameObject::Instantiate(
        KeyPrefab.Get(), cell->transform()->position() + engine::Vector3(0, kKeyHeight, 0),
        engine::Quaternion::identity(), CleanRoot.Get());
    if (!key) return false;
    key->SetActive(true);
    _keyRemainingCooldown = engine::Random::Range(KeyMinCoolDown, KeyMaxCoolDown);
    engine::Log::Info("Keys> a key at floor " + std::to_string(floor) + ", cell " + std::to_string(column));
    return true;
}

void GameController::FlyKey(int index, float seconds) {
    (void)index;
    // The key is in the save already (Key::Gain): it flies to the slot it filled.
    const NivraSave* save = GameSave();
    if (UIController* ui = UIController::Instance())
        ui->FlyKeyToSlot(UIController::KeySlotFor(save ? save->KeyAmount - 1 : 0), seconds, false);
}

void GameController::OnShopOpened() {
    if (PlayerController* player = playerReference.Get())
        player->transform()->SetEulerAngles(engine::Vector3(0, 0, kShopTilt));
    EnableColumns(false);
}

void GameController::OnShopClosed() {
    if (PlayerController* player = playerReference.Get())
        player->transform()->SetRotation(engine::Quaternion::identity());
    EnableColumns(true);
}

}  // namespace Nivra
