/*
 * Shows the settings and applies each switch. A switch handler flips its flag in the save, writes
 * the save, recolours the buttons and has GameController check the values. Sound and music live in
 * GenericSaveBase, haptics in NivraSave; both are fetched at each use and may be null, in which
 * case the handler does nothing. Show's Subscribe on the backdrop is undone by LetGoOfBackdrop on
 * closing.
 */
#include "ui/popups/PopUpSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "ui/popups/DarkBG.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {
// Does nothing without a manager; the flag then stays changed in memory.
void SaveNow() {
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->SaveGame();
}

// Hidden, then after 0.1 s of real time shown, growing from `from` with a small overshoot.
void PopInLater(engine::GameObject* object, engine::Vector3 from, engine::LifeToken life) {
    // Callers pass widgets that may be missing.
    if (!object) return;
    object->SetActive(false);
    // The object may be destroyed during the wait, so it is looked up again through the handle.
    engine::Handle<engine::GameObject> handle(object);
    engine::DelayedCalls::Main().Call(
        0.1f,
        [handle, from] {
            engine::GameObject* go = handle.Get();
            if (!go) return;
            go->SetActive(true);
            // Set in the same call that activates the object, so it doesn't appear at full size
            // before growing.
            go->transform()->SetLocalScale(from);
            engine::DOScale(go->transform(), engine::Vector3(1, 1, 1), 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
        },
        true, std::move(life));
}
}  // namespace

NivraSave* PopUpSettings::Save() const { return GameController::GameSave(); }

// Null when there is no GameController; callers check for it.
GenericSaveBase* PopUpSettings::GSave() const {
    GameController* game = GameController::Instance();
    return game ? game->GetSave() : nullptr;
}

void PopUpSettings::Awake() {
    if (CustomButton* b = SoundButton.Get()) Subscribe(b->OnButtonClicked, [this] { OnSoundButtonClicked(); });
    if (CustomButton* b = MusicButton.Get()) Subscribe(b->OnButtonClicked, [this] { OnMusicButtonClicked(); });
    if (CustomButton* b = HapticsButton.Get()) Subscribe(b->OnButtonClicked, [this] { OnHapticsButtonClicked(); });
    if (CustomButton* b = CrossButton.Get()) Subscribe(b->OnButtonClicked, [this] { OnCloseButtonClicked(); });
}

void PopUpSettings::Show() {
    UIUtility::OnPopupShow();
    // Done while still hidden, so the pop-up opens with the saved state on its switches.
    DisplayButtonsColors();
    ApplySettings();
    if (engine::ui::Text* version = VersionInfo.Get()) {
        const GenericSaveBase* save = GSave();
        // The test panel's text follows the version directly: version 1.2 with panel B reads
        // "v1.2B".
        version->SetText("v" + engine::Application::version() +
                         (save && save->ABTestPanel ? *save->ABTestPanel : std::string()));
    }
    gameObject()->SetActive(true);
    if (engine::GameObject* root = Root.Get()) {
        root->SetActive(true);
        // Reset on each Show, so the growth from 0.8 to 1 plays every time.
        root->transform()->SetLocalScale({0.8f, 0.8f, 1});
        engine::DOScale(root->transform(), engine::Vector3(1, 1, 1), 0.2f).SetUpdate(true);
    }
    if (DarkBG* bg = DarkBG::Instance()) bg->Subscribe(gameObject());
    // The title unfolds from a flat strip, at a tenth of its height, while the cross grows evenly
    // from a tenth of its size.
    PopInLater(TitleText.Get(), {1, 0.1f, 1}, Life());
    PopInLater(CrossButton.Get() ? CrossButton->gameObject() : nullptr, {0.1f, 0.1f, 0.1f}, Life());
    if (engine::GameObject* bottom = BottomText.Get()) {
        const GameController* game = GameController::Instance();
        // The line needs both addresses; with one empty, or without a GameController, it is
        // hidden.
        bottom->SetActive(game && !game->PrivacyURL.empty() && !game->TermsOfUseURL.empty());
    }
    engine::Log::Info("UI> settings shown");
}

void PopUpSettings::Recolor(CustomButton* button, bool on) {
    if (!button) return;
    // A button's own ButtonImage comes first, its background image is the fallback.
    engine::ui::Image* image = button->ButtonImage.Get() ? button->ButtonImage.Get() : button->BackgroundImage();
    if (!image) return;
    const engine::Color face = on ? ActiveColor : UnactiveColor;
    // For a white face the bevel below becomes (0.72, 0.72, 0.8): blue is darkened less and alpha
    // is kept.
    image->SetColor(face);
    // The bevel follows the face, a shade darker.
    if (auto* bevel = button->GetComponent<engine::ui::Shadow>())
        bevel->SetColor(engine::Color(face.r * 0.72f, face.g * 0.72f, face.b * 0.8f, face.a));
    // With no sprite set for this state the image keeps its current one. Its own border is passed
    // along with a new sprite.
    if (const auto& sprite = on ? ActiveSprite : UnactiveSprite) image->SetSprite(sprite, image->border);
}

void PopUpSettings::DisplayButtonsColors() {
    const GenericSaveBase* g = GSave();
    const NivraSave* s = Save();
    // Each save is checked by itself, so a missing one leaves just its own buttons uncoloured.
    if (g) Recolor(MusicButton.Get(), g->MusicActive);
    if (g) Recolor(SoundButton.Get(), g->SoundActive);
    if (s) Recolor(HapticsButton.Get(), s->HapticsActive);
}

void PopUpSettings::ApplySettings() {
    if (GameController* game = GameController::Instance()) game->CheckSettingsValue();
}

void PopUpSettings::OnSoundButtonClicked() {
    GenericSaveBase* g = GSave();
    if (!g) return;
    // Flipped before the feedback, so the test below sees the new state: switching on clicks,
    // switching off doesn't.
    g->SoundActive = !g->SoundActive;
    // Turning sound off is silent.
    if (g->SoundActive) UIUtility::OnButtonClicked(SoundButton.Get() ? SoundButton->transform() : nullptr);
    SaveNow();
    DisplayButtonsColors();
    ApplySettings();
}

void PopUpSettings::OnMusicButtonClicked() {
    GenericSaveBase* g = GSave();
    if (!g) return;
    // Unlike the sound switch, this gives feedback in both directions.
    UIUtility::OnButtonClicked(MusicButton.Get() ? MusicButton->transform() : nullptr);
    g->MusicActive = !g->MusicActive;
    SaveNow();
    DisplayButtonsColors();
    ApplySettings();
}

void PopUpSettings::OnHapticsButtonClicked() {
    NivraSave* s = Save();
    if (!s) return;
    // Comes before the flip, so the feedback runs under the old haptics setting.
    UIUtility::OnButtonClicked(HapticsButton.Get() ? HapticsButton->transform() : nullptr);
    s->HapticsActive = !s->HapticsActive;
    SaveNow();
    DisplayButtonsColors();
    ApplySettings();
}

// Leaves through Close, not OnCloseButtonClicked, which would give the click feedback a second
// time.
void PopUpSettings::GoToGDPRSettings() {
    UIUtility::OnButtonClicked();
    // An unset std::function tests false; calling it would throw. The settings close in either
    // case.
    if (OpenConsentSettings)
        OpenConsentSettings();
    else
        engine::Log::Warning("UI> no consent settings to open");
    Close();
}

void PopUpSettings::LetGoOfBackdrop() {
    if (DarkBG* bg = DarkBG::Instance()) bg->Unsubscribe(gameObject());
}

void PopUpSettings::OnCloseButtonClicked() {
    UIUtility::OnButtonClicked(CrossButton.Get() ? CrossButton->transform() : nullptr);
    SaveNow();
    // The backdrop is a child of this object while it dims it, so it moves away before the object
    // goes inactive.
    LetGoOfBackdrop();
    gameObject()->SetActive(false);
}

// Saves nothing itself, since each switch has already written its change.
void PopUpSettings::Close() {
    LetGoOfBackdrop();
    PopUp::Close();
}

}  // namespace Nivra
