/*
 * Fills, shows and animates the skin offer. Init puts a skin's data and the booth's texture into
 * the widgets without activating the pop-up; Show activates it and starts the tweens and two
 * delayed calls; Hide cancels both calls and closes the booth's display. The delayed calls run on
 * real time and are tied to this component's life.
 */
#include "ui/meta/shop/UnlockSkinPopUp.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

void UnlockSkinPopUp::Init(const std::shared_ptr<SkinObject>& skin) {
    UnlockableSkin = skin;
    if (!skin) return;
    ShopManager* shop = ShopManager::Instance();
    // Rarity is an index into the shop's rows; outside their range the outline and the box keep
    // what they showed before.
    if (shop && skin->Rarity >= 0 && skin->Rarity < static_cast<int>(shop->SkinRarity.size())) {
        const Nivra::SkinRarity& row = shop->SkinRarity[static_cast<size_t>(skin->Rarity)];
        if (engine::ui::Image* outline = Outline.Get()) outline->SetColor(row.TextColor);
        // The type needs its namespace here, because the member RarityBox hides it inside the
        // class.
        if (Nivra::RarityBox* box = RarityBox.Get()) box->Refresh(row);
    }
    if (engine::ui::Text* name = SkinNameText.Get()) name->SetText(skin->Name);
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance()) {
        engine::ui::Image* bg = BG.Get();
        booth->Display3DSkin(skin, bg ? bg->color() : engine::Color::white(), Skin3DDiplayMode::Classic);
        if (engine::ui::RawImage* picture = SkinPicture.Get()) picture->texture = booth->SkinRenderTexture;
    }
}

bool UnlockSkinPopUp::IsShown() const { return gameObject()->activeSelf(); }

void UnlockSkinPopUp::Show() {
    UIUtility::OnPopupShow();
    gameObject()->SetActive(true);
    engine::GameObject* noThanks = NoThanksButton.Get();
    if (noThanks) noThanks->SetActive(false);
    if (engine::Transform* root = SkinRoot.Get()) {
        // Starts at half size on each Show, so the growth with overshoot plays again.
        root->SetLocalScale({0.5f, 0.5f, 0.5f});
        engine::DOScale(root, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    if (engine::ui::Image* bg = BG.Get()) {
        engine::Color c = bg->color();
        // Clear at first, so the fade to 0.5 has the same start even when an earlier Show left the
        // backdrop dimmed.
        c.a = 0;
        bg->SetColor(c);
        engine::DOFade(bg, 0.5f, 0.2f).SetUpdate(true);
    }
    // A repeated Show restarts the two seconds; otherwise the earlier call would bring the button
    // back too soon.
    engine::DelayedCalls::Main().Kill(noThanksDelay_);
    // The handle gives null if the button is destroyed during the wait.
    engine::Handle<engine::GameObject> handle(noThanks);
    noThanksDelay_ = engine::DelayedCalls::Main().Call(
        2.0f,
        [handle] {
            if (engine::GameObject* go = handle.Get()) go->SetActive(true);
        },
        true, Life());
    WiggleRVButton(0.5f);
}

// Reschedules itself to repeat the wiggle. The first kill keeps a single chain running however
// often it is called.
void UnlockSkinPopUp::WiggleRVButton(float duration) {
    engine::DelayedCalls::Main().Kill(wiggleDelay_);
    engine::Transform* wiggle = RVButtonWiggleRoot.Get();
    // Brings a running punch to its end first, so the next one starts from the rest rotation.
    if (wiggle) engine::TweenManager::Main().CompleteAll(wiggle);
    // Ends the chain once the pop-up is hidden, as nothing is scheduled past this point.
    if (!IsShown() || !wiggle) return;
    engine::DOPunchRotation(wiggle, engine::Vector3(6, 6, 6), duration, 10, 1).SetDelay(1).SetUpdate(true);
    // The next round starts as this one ends: with 0.5, one second of delay plus half a second of
    // punch makes 1.5 s.
    wiggleDelay_ = engine::DelayedCalls::Main().Call(duration + 1, [this, duration] { WiggleRVButton(duration); }, true, Life());
}

void UnlockSkinPopUp::Hide() {
    engine::DelayedCalls::Main().Kill(wiggleDelay_);
    engine::DelayedCalls::Main().Kill(noThanksDelay_);
    gameObject()->SetActive(false);
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance()) booth->Close3DSkin();
}

void UnlockSkinPopUp::Update() {
    engine::GameObject* sun = Sun.Get();
    if (!sun) return;
    engine::Transform* t = sun->transform();
    // Scaled by the frame time, so the turn doesn't depend on the frame rate: at the default 5 the
    // angle grows by 5 per second.
    t->SetEulerAngles({0, 0, t->eulerAngles().z + RotSpeed * engine::Time::deltaTime()});
}

}  // namespace Nivra
