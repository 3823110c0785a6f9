/*
 * Builds the room from two layouts, leaves it hidden and connects it to the controller. Build
 * fills the ChestRoom's references by name and gives it a factory over MakeCell, which the room
 * calls later to fill its grid. Button taps reach the room and the cells through subscriptions,
 * and the controller's back step asks the room whether it is shown and passes the back press on.
 * The tap and back lambdas hold handles instead of raw pointers, so a call after the object is
 * gone does nothing.
 */
#include "ui/meta/chestroom/ChestRoomBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIParticles.h"
#include "ui/UIController.h"
#include "ui/UIFrameBuilder.h"
#include "ui/meta/chestroom/ChestCell.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/chestroom/ChestRoomArt.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra {

namespace ui = engine::ui;
using engine::GameObject;

namespace {

constexpr const char* kRoomLayout = "ui/layouts/ChestRoom.json";
constexpr const char* kCellLayout = "ui/layouts/ChestCell.json";

template <class T>
T* Find(const ui::UIInstance& inst, const char* ref) {
    // A name the layout lacks gives null, which becomes an empty handle, the case ChestRoom tests
    // its references for.
    return inst.refs.count(ref) ? inst.Get<T>(ref) : nullptr;
}

GameObject* FindObject(const ui::UIInstance& inst, const char* ref) {
    return inst.refs.count(ref) ? inst.Object(ref) : nullptr;
}

// One closed cell of the layout under the grid, its tap bound to the cell.
ChestCell* MakeCell(const std::shared_ptr<const ui::UILayout>& layout, engine::Transform* grid) {
    ui::UIInstance inst = layout->Instantiate(grid);
    if (!inst) return nullptr;
    // The cell does not know its room yet: BuildGrid hands it over through Reset.
    auto* cell = inst.root->AddComponent<ChestCell>();
    cell->ChestRoot = FindObject(inst, "ChestRoot");
    cell->ClosedChestPicto = FindObject(inst, "ClosedChestPicto");
    cell->OpenChestPicto = FindObject(inst, "OpenChestPicto");
    cell->ButtonImage = FindObject(inst, "ButtonImage");
    cell->GainRoot = FindObject(inst, "GainRoot");
    cell->GainText = Find<ui::Text>(inst, "GainText");
    cell->GainBestRoot = FindObject(inst, "GainBestRoot");
    cell->GainImage = Find<ui::Image>(inst, "GainImage");
    cell->PS = Find<ui::UIParticles>(inst, "PS");
    if (auto* open = Find<ui::Image>(inst, "OpenChestPicto")) open->SetSprite(ChestRoomArt::OpenChest());
    if (auto* button = Find<CustomButton>(inst, "ButtonImage")) {
        engine::Handle<ChestCell> handle(cell);
        button->PressedScale = 0.92f;
        cell->Subscribe(button->OnButtonClicked, [handle] {
            if (ChestCell* c = handle.Get()) c->OnClick();
        });
    }
    return cell;
}

}  // namespace

ChestRoom* ChestRoomBuilder::Build(UIController& controller) {
    // The game's own parts ("customButton", "locKey") may not be registered yet.
    UIFrameBuilder::RegisterLayoutParts();
    auto layout = ui::UILayout::Load(kRoomLayout);
    auto cellLayout = ui::UILayout::Load(kCellLayout);
    // Both layouts are checked before anything is instantiated, so a missing one leaves nothing
    // half built under the controller.
    if (!layout || !cellLayout) {
        engine::Log::Error("Chest room> no layout: the game runs without the chest room");
        return nullptr;
    }
    ui::UIInstance inst = layout->Instantiate(controller.transform());
    if (!inst) return nullptr;
    GameObject* root = inst.root;
    auto* room = root->AddComponent<ChestRoom>();
    room->ContentRoot = FindObject(inst, "Content") ? FindObject(inst, "Content")->transform() : nullptr;
    room->ChestGrid = FindObject(inst, "ChestGrid") ? FindObject(inst, "ChestGrid")->transform() : nullptr;
    // Replaces the header's default of 205, so the cell centres lie at -240, 0 and 240.
    room->ChestStep = 240;
    // The lambda shares ownership of the cell layout, which must outlive Build because the cells
    // are made when the room is first shown.
    room->ChestCellPrefab = [cellLayout](engine::Transform* grid) { return MakeCell(cellLayout, grid); };
    room->BestRewardBGPicto = Find<ui::Image>(inst, "BestRewardBGPicto");
    room->BestRewardOutline = Find<ui::Image>(inst, "BestRewardOutline");
    room->BestRewardPicture = Find<ui::Image>(inst, "BestRewardPicture");
    room->BestRewardName = Find<ui::Text>(inst, "BestRewardName");
    room->BestRewardSkin = Find<ui::RawImage>(inst, "BestRewardSkin");
    if (GameObject* rarity = FindObject(inst, "RarityBox")) room->RarityBox = rarity->AddComponent<RarityBox>();
    room->RarityImage = Find<ui::Image>(inst, "RarityBox");
    room->RarityText = Find<ui::Text>(inst, "RarityText");
    room->ButtonRoot = FindObject(inst, "ButtonRoot");
    room->ClassicButtonRoot = FindObject(inst, "ClassicButtonRoot");
    room->MoreKeysButtonRoot = FindObject(inst, "MoreKeysButtonRoot");
    room->GreatButtonRoot = FindObject(inst, "GreatButtonRoot");
    // A missing slot is still added, as an empty handle, so the positions keep matching the key
    // count: with 2 keys, Key1 and Key2 take the active colour.
    for (const char* key : {"Key1", "Key2", "Key3"}) room->ButtonKeys.emplace_back(Find<ui::Image>(inst, key));
    room->NoThanksText = Find<ui::Text>(inst, "NoThanksText");
    room->AdButtonImage = Find<ui::Image>(inst, "AdButtonImage");
    room->AdAvailable = ui::Palette::Danger;
    room->AdNotAvailable = ui::Palette::Locked;
    // The HUD's key slots' colours.
    room->ActiveKeyColor = engine::Color::white();
    room->UnactiveKeyColor = engine::Color(0.05f, 0.10f, 0.30f, 0.45f);
    if (GameObject* sun = FindObject(inst, "Sun")) {
        room->Sun = sun->transform();
        if (auto* rays = sun->GetComponent<ui::Image>()) rays->SetSprite(ChestRoomArt::Rays());
    }

    engine::Handle<ChestRoom> handle(room);
    // The main button names no cell, so it opens a random closed chest, or leaves when none is
    // closed.
    if (auto* button = Find<CustomButton>(inst, "ButtonRoot"))
        room->Subscribe(button->OnButtonClicked, [handle] {
            if (ChestRoom* r = handle.Get()) r->OnGetRandomBoxClicked();
        });
    if (auto* noThanks = Find<CustomButton>(inst, "NoThanks"))
        room->Subscribe(noThanks->OnButtonClicked, [handle] {
            if (ChestRoom* r = handle.Get()) r->OnNoThanksClicked();
        });

    controller.ChestRoomRoot = room;
    controller.BackSteps.chestRoom.isOpen = [handle] { return handle && handle->IsShown(); };
    // This step does not always close the room: OnBackButton leaves when the no-thanks button
    // shows, but opens a chest while keys remain.
    controller.BackSteps.chestRoom.close = [handle] {
        if (ChestRoom* r = handle.Get()) r->OnBackButton();
    };
    // Switched off once everything is wired; Show switches it on for a visit.
    root->SetActive(false);
    return room;
}

}  // namespace Nivra
