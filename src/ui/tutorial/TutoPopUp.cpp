/*
 * Runs a clip pop-up through prepare, show and close. PrepareVideo loads and plays the clip
 * hidden, ShowVideo rewinds it, opens the panel and stores the callback, and CloseVideo hides the
 * panel and hands control back through that callback. Wire must have run first, since it connects
 * the button and the player's events to these methods. Visibility goes through ToggleVisualRoot,
 * which keeps IsActive and the game's own flag in step.
 */
#include "ui/tutorial/TutoPopUp.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VideoClip.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"

namespace Nivra {

void TutoPopUp::Wire() {
    // A second call would add every listener again, and one click or loop point would then be
    // handled twice.
    if (wired_) return;
    wired_ = true;
    if (engine::ui::Button* button = Button.Get()) {
        button->onClick.Add([this] {
            // Closing comes before saving, so whatever the callback changes at once is already in
            // place when the game is saved.
            CloseVideo();
            if (GameController* game = GameController::Instance()) game->SaveGame();
        }, Life());
    }
    if (engine::ui::VideoPlayer* player = Player.Get()) {
        // The player's own looping is off because Loop restarts the clip by hand at each loop
        // point.
        player->isLooping = false;
        player->loopPointReached.Add([this] { Loop(); }, Life());
        player->errorReceived.Add([this](const std::string& message) { OnVideoPlayerError(message); }, Life());
        player->prepareCompleted.Add([] { engine::Log::Info("Video player prepared successfully"); }, Life());
        player->started.Add([] { engine::Log::Info("Video player started to play video"); }, Life());
    }
}

// A hidden pop-up's player sits under an inactive panel: it is stepped
// here so the clip is ready (and playing) the moment the pop-up opens.
void TutoPopUp::Update() {
    engine::ui::VideoPlayer* player = Player.Get();
    // Stepping is done here only while the player's object is inactive in the hierarchy; unscaled
    // time keeps the clip moving when the game is slowed.
    if (!player || player->gameObject()->activeInHierarchy()) return;
    player->Step(engine::Time::unscaledDeltaTime());
}

void TutoPopUp::OnDestroy() { engine::DelayedCalls::Main().Kill(unlock_); }

void TutoPopUp::ToggleVisualRoot(bool show) {
    // The backdrop keeps the palette's dim colour; only its alpha follows.
    if (engine::ui::Image* bg = BGImage.Get()) {
        engine::Color c = bg->color();
        // The last visible alpha is remembered before it is zeroed, so the next opening can
        // restore it: 0.62 is stored, the image goes to 0, and showing brings back 0.62. A zero is
        // never stored, so hiding twice does no harm.
        if (c.a > 0) backdropAlpha_ = c.a;
        c.a = show ? backdropAlpha_ : 0.0f;
        bg->SetColor(c);
        bg->gameObject()->SetActive(show);
    }
    if (engine::ui::RawImage* image = PlayerImage.Get()) image->SetColor(engine::Color(1, 1, 1, show ? 1.0f : 0.0f));
    if (engine::GameObject* root = VisualRoot.Get()) root->SetActive(show);
    if (engine::ui::Button* button = Button.Get()) button->gameObject()->SetActive(show);
    IsActive = show;
    if (GameController* game = GameController::Instance()) game->IsTutoVideoShowing = show;
}

void TutoPopUp::ChangeButtonAvailability(bool available) {
    engine::ui::Button* button = Button.Get();
    if (!button) return;
    button->SetInteractable(available);
    if (engine::ui::Image* image = button->gameObject()->GetComponent<engine::ui::Image>())
        image->SetColor(available ? ActiveColor : InactiveColor);
}

// A missing button counts as unavailable.
bool TutoPopUp::ButtonAvailable() const {
    const engine::ui::Button* button = Button.Get();
    return button && button->interactable();
}

void TutoPopUp::PrepareVideo(const std::string& clip) {
    engine::Log::Info("Prepare video");
    // Any open panel is hidden before the clip is swapped, even when there is no player. Its
    // callback is not run by this.
    ToggleVisualRoot(false);
    engine::ui::VideoPlayer* player = Player.Get();
    if (!player) return;
    engine::Log::Info("Player cleared");
    player->Clear();
    _currentClip = clip;
    player->SetClip(clip);
    player->Prepare();
    player->SetFrame(0);
    player->Play();
}

// Shows whatever clip was prepared last. The callback replaces any earlier one and is held until
// CloseVideo gets past its button check.
void TutoPopUp::ShowVideo(bool afterFail, AfterVideoDelegate callback) {
    engine::Log::Info("Show video");
    _callback = std::move(callback);
    engine::ui::VideoPlayer* player = Player.Get();
    if (player) {
        player->SetFrame(0);
        player->Play();
    }
    if (engine::GameObject* root = VisualRoot.Get()) {
        engine::Transform* t = root->transform();
        // The scale is set before the panel becomes visible, so it does not appear at full size
        // for a moment before growing from 0.9 to 1.
        t->SetLocalScale({kOpenScaleFrom, kOpenScaleFrom, 1});
        engine::DOScale(t, engine::Vector3(1, 1, 1), kOpenSeconds).SetEase(engine::Ease::InQuad).SetUpdate(true);
    }
    if (engine::ui::Text* title = Title.Get()) title->SetText(LocalizationManager::Text("TutoWatch"));
    ToggleVisualRoot(true);
    // An unlock still pending from an earlier opening would free the newly locked button too
    // early.
    engine::DelayedCalls::Main().Kill(unlock_);
    ChangeButtonAvailability(!afterFail);
    if (afterFail) {
        // After a failure the wait equals the clip's length: a 4 s clip locks the button for 4 s.
        // With no player the length is 0.
        const float length = player ? static_cast<float>(player->length()) : 0.0f;
        unlock_ = engine::DelayedCalls::Main().Call(length, [this] { ChangeButtonAvailability(true); }, true, Life());
    }
}

void TutoPopUp::Loop() {
    // With no clip prepared there is nothing to restart.
    if (_currentClip.empty()) return;
    engine::Log::Info("Player Looped");
    if (engine::ui::VideoPlayer* player = Player.Get()) {
        player->SetFrame(0);
        player->Play();
    }
}

void TutoPopUp::CloseVideo() {
    engine::Log::Info("Video closed");
    if (!ButtonAvailable()) return;
    ToggleVisualRoot(false);
    if (_callback) {
        // The callback is moved out and the member emptied before the call, so the callback may
        // open the pop-up again and store a new one without it being wiped afterwards, and a
        // second close cannot run the old one.
        AfterVideoDelegate callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
}

void TutoPopUp::OnVideoPlayerError(const std::string& message) {
    engine::Log::Error("Tuto video error with message : " + message);
    CloseVideo();
    engine::Log::Info("Simplified tuto shown");
}

}  // namespace Nivra
