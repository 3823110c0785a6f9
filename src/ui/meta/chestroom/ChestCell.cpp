/*
 * Shows one chest as it goes from closed to open to its prize. Reset puts the cell in the closed
 * state, OnClick passes an allowed click to the room, and one of the two Reveal overloads plays
 * the opening and pops in either a coin amount or a skin. The steps are chained through tween
 * completions, whose callbacks hold a handle to the cell and stop if it is gone.
 */
#include "ui/meta/chestroom/ChestCell.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "ui/UIController.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/chestroom/ChestRoomArt.h"

namespace Nivra {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Grows a prize display in from a small size.
void PopIn(const engine::Handle<engine::GameObject>& object) {
    // The small scale is set on every call, so a display left at full size by an earlier prize
    // grows in again.
    engine::GameObject* go = object.Get();
    if (!go) return;
    go->SetActive(true);
    go->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    engine::DOScale(go->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
}

}  // namespace

ChestRoom* ChestCell::room() const { return _chestRoom.Get(); }

// Can be called in the middle of a reveal. The room is taken from the first call that supplies
// one, and later arguments do not replace it.
void ChestCell::Reset(ChestRoom* room) {
    if (!_chestRoom) _chestRoom = room;
    // Tweens are stopped before scales and visibility are set; a shrink left running would go on
    // changing the scale and then hide the chest that has just been closed.
    for (const auto* part : {&ChestRoot, &OpenChestPicto, &GainRoot, &GainBestRoot})
        if (engine::GameObject* go = part->Get()) engine::DOKill(go->transform());
    if (ChestRoot) ChestRoot->transform()->SetLocalScale({1, 1, 1});
    if (OpenChestPicto) OpenChestPicto->transform()->SetLocalScale({1, 1, 1});
    SetActive(ButtonImage, true);
    SetActive(ChestRoot, true);
    SetActive(ClosedChestPicto, true);
    SetActive(OpenChestPicto, false);
    SetActive(GainBestRoot, false);
    SetActive(GainRoot, false);
}

void ChestCell::OnClick() {
    ChestRoom* chestRoom = room();
    // One key is enough. The click is dropped without a room, without keys, or when the room does
    // not count this cell as closed.
    if (!chestRoom || ChestRoom::Keys() <= 0 || !chestRoom->IsClosed(this)) return;
    chestRoom->OnGetRandomBoxClicked(this);
}

void ChestCell::SwapToOpen() {
    SetActive(ClosedChestPicto, false);
    SetActive(OpenChestPicto, true);
}

// Coin prize: 25 shows as "+25". The open chest shrinks to 0.2 in 0.3 s, then the amount pops in
// and the coins fly.
void ChestCell::Reveal(int value) {
    if (GainText) GainText->SetText("+" + std::to_string(value));
    SetActive(GainBestRoot, false);
    SetActive(ButtonImage, false);
    SwapToOpen();
    transform()->SetAsLastSibling();
    if (PS) PS->Emit(24);
    engine::GameObject* open = OpenChestPicto.Get();
    // With no open picture there is nothing to shrink, so the prize appears at once.
    if (!open) {
        SetActive(ChestRoot, false);
        PopIn(GainRoot);
        FlyCoins();
        return;
    }
    engine::Handle<ChestCell> self(this);
    engine::DOScale(open->transform(), 0.2f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
        ChestCell* cell = self.Get();
        if (!cell) return;
        // Undoes the shrink, so the picture has its full size when shown again.
        if (cell->OpenChestPicto) cell->OpenChestPicto->transform()->SetLocalScale({1, 1, 1});
        SetActive(cell->ChestRoot, false);
        SetActive(cell->OpenChestPicto, false);
        PopIn(cell->GainRoot);
        cell->FlyCoins();
    });
}

// Skin prize: the whole chest root shrinks instead of the open picture, and no coins fly. The
// callback holds its own reference to the skin, which keeps it alive until the tween ends. With a
// null skin the image is left as it was.
void ChestCell::Reveal(const std::shared_ptr<SkinObject>& skin) {
    SetActive(GainRoot, false);
    SwapToOpen();
    transform()->SetAsLastSibling();
    auto finish = [self = engine::Handle<ChestCell>(this), skin] {
        ChestCell* cell = self.Get();
        if (!cell) return;
        if (cell->PS) cell->PS->Emit(40);
        if (cell->ChestRoot) {
            cell->ChestRoot->transform()->SetLocalScale({1, 1, 1});
            cell->ChestRoot->SetActive(false);
        }
        if (cell->GainImage && skin) cell->GainImage->SetSprite(ChestRoomArt::SkinPicture(*skin));
        PopIn(cell->GainBestRoot);
    };
    engine::GameObject* root = ChestRoot.Get();
    if (!root) {
        finish();
        return;
    }
    engine::DOScale(root->transform(), 0.2f, 0.3f).SetEase(engine::Ease::InBack).OnComplete(finish);
}

// Sends coins from the prize, or from the cell itself if there is no GainRoot, to the currency
// display. The third argument grows by 0.02 per coin, and each coin created is added to the UI's
// FlyingCoins list.
void ChestCell::FlyCoins() {
    UIController* ui = UIController::Instance();
    engine::ui::RectTransform* start = engine::ui::RectOf(GainRoot ? GainRoot.Get() : gameObject());
    engine::ui::RectTransform* end = ui ? ui->CurrencyRoot.Get() : nullptr;
    if (!ui || !start || !end) return;
    for (int i = 0; i < kFlyingCoins; ++i)
        if (engine::GameObject* coin = ui->FlyCoin(start, end, 0.02f * static_cast<float>(i), 0.35f))
            ui->FlyingCoins.emplace_back(coin);
}

}  // namespace Nivra
