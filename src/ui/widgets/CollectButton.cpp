/*
 * Switches four child objects so that the collect control shows the look asked for, and adds
 * feedback to the base click. Show and Hide both go through SetShown, which skips a root that is
 * not assigned.
 */
#include "ui/widgets/CollectButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}
}  // namespace

void CollectButton::Show(CollectButtonType type) {
    Type = type;
    // The bonus text is refreshed for every look, not just the video one. An EndAdScoreAdder of 50
    // gives +50, and a missing controller gives +0.
    if (engine::ui::Text* text = AdText.Get()) {
        const GameController* game = GameController::Instance();
        text->SetText("+" + std::to_string(game ? game->EndAdScoreAdder : 0));
    }
    SetShown(ClassicRoot, type == CollectButtonType::Classic);
    SetShown(ChestRoomRoot, type == CollectButtonType::ChestRoom);
    SetShown(AdRoot, type == CollectButtonType::Ad);
    SetShown(NoThanksRoot, type == CollectButtonType::Ad);
}

// Type keeps the look last passed to Show.
void CollectButton::Hide() {
    SetShown(ClassicRoot, false);
    SetShown(ChestRoomRoot, false);
    SetShown(AdRoot, false);
    SetShown(NoThanksRoot, false);
}

void CollectButton::OnClick() {
    CustomButton::OnClick();
    UIUtility::OnButtonClicked(transform());
}

void CollectButton::RemapReferences(const engine::CloneMap& map) {
    CustomButton::RemapReferences(map);
    ClassicRoot = map.Remap(ClassicRoot);
    ChestRoomRoot = map.Remap(ChestRoomRoot);
    AdRoot = map.Remap(AdRoot);
    NoThanksRoot = map.Remap(NoThanksRoot);
    AdText = map.Remap(AdText);
}

}  // namespace Nivra
