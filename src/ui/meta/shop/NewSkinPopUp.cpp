/*
 * Shows one newly unlocked skin at a time and asks whether to equip it. Show presents the skin at
 * once or, while an earlier one awaits its answer, queues it. A button press goes through Answer,
 * which runs the stored callback and then Close, and Close presents the next queued entry.
 * waiting_ covers the span from Present to Close, answering_ the part in which the callback runs.
 * The buttons have no effect until BindButtons has run.
 */
#include "ui/meta/shop/NewSkinPopUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "services/SimpleSoundManager.h"
#include "ui/meta/RampSkinObject.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/popups/DarkBG.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

NewSkinPopUp* NewSkinPopUp::Instance() { return engine::SingleInstance<NewSkinPopUp>::Get(); }

void NewSkinPopUp::Awake() { engine::SingleInstance<NewSkinPopUp>::Set(this); }

void NewSkinPopUp::OnDestroy() { engine::SingleInstance<NewSkinPopUp>::Clear(this); }

void NewSkinPopUp::BindButtons() {
    // Without this guard a second call would subscribe each button twice, and one press could then
    // answer both the shown skin and the next one, which Close has just presented. Both handles
    // must be filled before the first call, since an empty one is skipped for good.
    if (bound_) return;
    if (CustomButton* yes = YesButton.Get()) Subscribe(yes->OnButtonClicked, [this] { OnYesButtonClicked(); });
    if (CustomButton* no = NoButton.Get()) Subscribe(no->OnButtonClicked, [this] { OnNoButtonClicked(); });
    bound_ = true;
}

bool NewSkinPopUp::IsShown() const {
    engine::GameObject* root = Root.Get();
    return root && root->activeSelf();
}

engine::AudioSource* NewSkinPopUp::Music() const { return music_.Get(); }

void NewSkinPopUp::Show(const std::shared_ptr<SkinObject>& skin, AfterPopUpDelegate callback) {
    if (!skin) {
        if (callback) callback(false);
        return;
    }
    if (waiting_) {
        // Answered in turn: replacing the pending answer would leave its unlock unanswered (never saved).
        engine::Log::Info("NewSkinPopUp> \"" + skin->Name + "\" waits for the shown skin to be answered");
        queue_.push_back({skin, std::move(callback)});
        return;
    }
    Present(skin, std::move(callback));
}

// Overwrites the current skin and callback, so it may run only when nothing is pending: from Show
// with waiting_ false, or from Close after its reset. The skin must not be null, which Show has
// checked.
void NewSkinPopUp::Present(const std::shared_ptr<SkinObject>& skin, AfterPopUpDelegate callback) {
    skin_ = skin;
    callback_ = std::move(callback);
    waiting_ = true;
    UIUtility::OnPopupShow();
    engine::ui::Image* bg = SkinBG.Get();
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance()) {
        booth->Display3DSkin(skin, bg ? bg->color() : engine::Color::white(), Skin3DDiplayMode::Fiesta);
        if (engine::ui::RawImage* picture = SkinPicture.Get()) picture->texture = booth->SkinRenderTexture;
    }
    if (GameController* game = GameController::Instance()) game->TriggerHaptics(HapticTypes::SelectionChange);
    engine::GameObject* root = Root.Get();
    if (root) {
        root->SetActive(true);
        if (DarkBG* dark = DarkBG::Instance()) dark->Subscribe(root);
        engine::Transform* t = root->transform();
        // When Close presents the next skin, the scale tween of the previous one may still be
        // running and would work against the new one.
        engine::TweenManager::Main().KillAll(t);
        t->SetLocalScale({0.8f, 0.8f, 0.8f});
        engine::DOScale(t, 1.0f, 0.2f).SetUpdate(true);
    }
    if (engine::ui::Text* name = SkinNameText.Get()) name->SetText(skin->Name);
    engine::GameObject* title = TitleText.Get();
    if (title) title->SetActive(false);
    if (SimpleSoundManager* sounds = SimpleSoundManager::Instance()) music_ = sounds->Play("FinishMusic", false, 0.5f);
    const bool ramp = dynamic_cast<RampSkinObject*>(skin.get()) != nullptr;
    if (engine::GameObject* shadow = Shadow.Get()) {
        if (auto* rect = engine::ui::RectOf(shadow))
            rect->SetAnchoredPosition({0, ramp ? RampSkinShadowOffset : CharacterSkinShadowOffset});
        const engine::Vector2 s = ramp ? RampSkinShadowScale : CharacterSkinShadowScale;
        shadow->transform()->SetLocalScale({s.x, s.y, 0});
    }
    // A handle rather than the raw pointer goes into the delayed call, so a title destroyed within
    // the 0.2 seconds is skipped.
    engine::Handle<engine::GameObject> titleHandle(title);
    engine::DelayedCalls::Main().Call(
        0.2f,
        [titleHandle] {
            engine::GameObject* t = titleHandle.Get();
            if (!t) return;
            t->SetActive(true);
            t->transform()->SetLocalScale({1, 0.1f, 1});
            engine::DOScale(t->transform(), engine::Vector3(1, 1, 1), 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
        },
        true, Life());
}

void NewSkinPopUp::OnYesButtonClicked() { Answer(true, YesButton.Get()); }

void NewSkinPopUp::OnNoButtonClicked() { Answer(false, NoButton.Get()); }

void NewSkinPopUp::Answer(bool equip, CustomButton* button) {
    // Drops a press when no skin is waiting, and one that arrives while the callback is still
    // running, so a skin is not answered twice.
    if (!waiting_ || answering_) return;
    UIUtility::OnButtonClicked(button ? button->transform() : nullptr);
    // A moved-from std::function is left in an unspecified state, hence the explicit null after
    // the move.
    AfterPopUpDelegate callback = std::move(callback_);
    callback_ = nullptr;
    // Still waiting while the answer runs: an unlock it makes queues behind.
    answering_ = true;
    if (callback) callback(equip);
    answering_ = false;
    Close();
}

void NewSkinPopUp::Close() {
    if (engine::GameObject* root = Root.Get()) {
        root->SetActive(false);
        if (DarkBG* dark = DarkBG::Instance()) dark->Unsubscribe(root);
    }
    // The state is reset before the queue is looked at, because Present fills the same members for
    // the next skin and a later reset would wipe them.
    callback_ = nullptr;
    waiting_ = false;
    skin_.reset();
    // Closing at second 3 jumps to second 8; music already past that point plays on undisturbed.
    if (engine::AudioSource* music = music_.Get(); music && music->isPlaying() && music->time() < kMusicEndingSeconds)
        music->SetTime(kMusicEndingSeconds);
    if (queue_.empty()) return;
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    Present(next.skin, std::move(next.callback));
}

void NewSkinPopUp::Update() {
    engine::Transform* sun = JapaneseSunRoot.Get();
    if (!sun || !IsShown()) return;
    const float z = sun->eulerAngles().z;
    // Advances the angle by frame time: with the default speed of 25, a frame of 0.02 seconds adds
    // 0.5.
    sun->SetEulerAngles({0, 0, z + RotSpeed * engine::Time::deltaTime()});
}

}  // namespace Nivra
