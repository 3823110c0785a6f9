#pragma once
// The UI frame every screen builds on: the device's shape, the register of
// open pop-ups, the back button's base rule (close the topmost pop-up, else
// ask whether to quit), the generic message and rating pop-ups, popping
// texts from a pool, effects spawned behind or in front of the interface,
// the loading screen's elements and two console commands. The screen
// controller derives from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "frame/Pool.h"
#include "ui/DeviceType.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
namespace engine::ui {
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Nivra {

class InternetTime;
class PopUp;
class PopUpInfo;

class IdleUI : public engine::Component {
public:
    using PopupCompleteCallback = std::function<void(bool accepted)>;

    static IdleUI* Instance();
    DeviceType deviceType() const { return _deviceType; }

    // The exit question; set at start-up from the localised "DoYouWantToExit".
    static inline std::string STRING_EXITMSG;

    // --- scene references ---
    engine::Handle<engine::Transform> PopUpRoot;
    engine::Handle<engine::GameObject> PopUpInfoPrefab;
    engine::Handle<engine::GameObject> CustomRatingPopUp;
    engine::Handle<engine::Transform> ParentPoppingTexts;
    std::vector<engine::Handle<PopUp>> OpenedPopUps;
    engine::Handle<engine::Transform> FXBack;
    engine::Handle<engine::Transform> FXFront;
    // The loading screen: the background holds the splash and the text.
    engine::Handle<engine::ui::Image> LoadingBGImage;
    engine::Handle<engine::ui::Image> LoadingSplashImage;
    engine::Handle<engine::ui::Text> LoadingText;
    engine::Handle<InternetTime> internetTime;
    float IphoneXHeaderOffset = -90;
    engine::Handle<engine::GameObject> PoppingTextPrefab;
    int32_t PoppingTextPoolAmountPrewarmed = 50;
    int32_t PoppingCoinsPoolAmountPrewarmed = 50;
    float duration = 0;
    bool _PoppingObjectsShouldPop = true;

    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    void OpenConsole() {}

    bool IsPopupOpened() const { return !OpenedPopUps.empty(); }
    void RegisterPopup(PopUp* popUp);
    void UnRegisterPopup(PopUp* popUp);
    static bool IsPointerOverUIObject();

    // A fresh copy of the message template under the pop-up root, opened;
    // nullptr (logged) when the frame has no template or root.
    PopUpInfo* ShowMessage(const std::string& title, const std::string& description, const std::string& acceptButton,
                           const std::string& declineButton, std::shared_ptr<engine::Sprite> image,
                           PopupCompleteCallback callback);
    // The same with the rating template when there is one.
    PopUpInfo* ShowRatingMessage(const std::string& title, const std::string& description,
                                 const std::string& acceptButton, const std::string& declineButton,
                                 std::shared_ptr<engine::Sprite> image, PopupCompleteCallback callback);
    void OnPopUpInfoButtonClicked(const std::string& titleText, const std::string& descriptionText,
                                  const std::string& acceptButton, const std::string& declineButton,
                                  std::shared_ptr<engine::Sprite> image, bool displayDeclineButton);

    // The topmost open message under the pop-up root, if any.
    PopUpInfo* OpenMessage() const;
    // Answers the topmost open message as its buttons do; false when none is open.
    bool AnswerMessage(bool accepted);

    virtual void HandleBackButton();

    void PopText(const std::string& text, engine::Vector3 position, engine::Color color, engine::Color bevelColor,
                 bool worldPos);
    // A copy of the effect under FXBack or FXFront at `position` (x, y as its
    // anchored position); with a lifetime > 0 destroyed after that many game
    // seconds (it waits while the game is paused or slowed).
    engine::GameObject* SpawnFX(const engine::GameObject* fx, engine::Vector3 position, bool displayedInBack,
                                float timeToAutodestruct);
    engine::GameObject* SpawnFX(const engine::GameObject* fx, const engine::ui::RectTransform* at,
                                bool displayedInBack, float timeToAutodestruct);

    // Moves the top edge of `header` down by the tall-screen inset on tall screens.
    void ApplyHeaderOffset(engine::ui::RectTransform* header) const;

    // --- console commands ---
    void ToggleUI(bool on, bool force);
    void TogglePopping(bool on) { _PoppingObjectsShouldPop = on; }

    Pool<engine::Handle<engine::GameObject>>* PoppingTextPool() const { return _poppingTextPool.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Asks whether to quit; yes saves and quits.
    void AskToQuit();

private:
    PopUpInfo* OpenFrom(const engine::GameObject* prefab, const std::string& title, const std::string& description,
                        const std::string& acceptButton, const std::string& declineButton,
                        std::shared_ptr<engine::Sprite> image, PopupCompleteCallback callback);
    void CreatePoppingTextPool();
    DeviceType _deviceType = DeviceType::iPhone;
    bool _initialized = false;
    engine::Handle<engine::ui::CanvasScaler> _canvasScaler;
    std::unique_ptr<Pool<engine::Handle<engine::GameObject>>> _poppingTextPool;
};

}  // namespace Nivra
