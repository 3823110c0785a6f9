#pragma once
// The settings pop-up: sound, music and vibration switches saved at once,
// the version line, the legal links line and the way to the consent
// settings. A permanent object shown and hidden; its switches show the save
// each time it opens.
//
// Every way it closes (its cross, the back button, Close) lets go of the
// backdrop, so a closed settings pop-up never keeps an entry in its stack.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "ui/popups/PopUp.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace Nivra {

class CustomButton;
class GenericSaveBase;
class NivraSave;

class PopUpSettings : public PopUp {
public:
    engine::Handle<CustomButton> SoundButton;
    engine::Handle<CustomButton> MusicButton;
    engine::Handle<CustomButton> HapticsButton;
    engine::Color ActiveColor = engine::Color::white();
    engine::Color UnactiveColor = engine::Color::gray();
    std::shared_ptr<engine::Sprite> ActiveSprite;
    std::shared_ptr<engine::Sprite> UnactiveSprite;
    engine::Handle<engine::GameObject> Root;
    engine::Handle<CustomButton> CrossButton;
    engine::Handle<engine::GameObject> TitleText;
    engine::Handle<engine::ui::Text> VersionInfo;
    engine::Handle<engine::GameObject> BottomText;

    // Opens the consent settings; set by the consent service when it exists.
    static inline std::function<void()> OpenConsentSettings;

    NivraSave* Save() const;
    GenericSaveBase* GSave() const;

    void Show();
    void OnSoundButtonClicked();
    void OnMusicButtonClicked();
    void OnHapticsButtonClicked();
    void GoToGDPRSettings();
    // The cross: feedback, save, let go of the backdrop, hide.
    void OnCloseButtonClicked();
    void CloseWithBackButton() override { OnCloseButtonClicked(); }
    void Close() override;
    void DisplayButtonsColors();

protected:
    // Before the first frame: the switches and the cross answer.
    void Awake() override;

private:
    void Recolor(CustomButton* button, bool on);
    void ApplySettings();
    void LetGoOfBackdrop();
};

}  // namespace Nivra
