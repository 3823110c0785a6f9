/*
 * Makes UIController and the ScreenType enum reachable from scripts by string names. The enum's
 * values are listed one by one, then the component is described by a single chain of calls that
 * binds methods and fields through member pointers and reads the rest through small lambdas. A
 * name in quotes is what a script sees, so renaming a C++ member leaves scripts working as long as
 * its string stays the same. Nothing here keeps state; the function only fills the registries.
 */
#include "script/live/ComponentReflection.h"
#include "ui/ScreenType.h"
#include "ui/UIController.h"

namespace Nivra {

void RegisterUIControllerType() {
    engine::reflect::RegisterEnum<ScreenType>("Nivra.ScreenType")
        .EnumValue("GameScreen", ScreenType::GameScreen)
        .EnumValue("StartScreen", ScreenType::StartScreen)
        .EnumValue("EndScreen", ScreenType::EndScreen)
        .EnumValue("ChestRoom", ScreenType::ChestRoom);
    using U = UIController;
    // Instance takes no object because it is looked up on the class, while currentScreen reads
    // from the object it is given. Both are bound with a getter alone, so the screen is changed
    // through ShowScreen and not by assigning the property.
    WexScript::RegisterComponent<U, IdleUI>("Nivra.UIController")
        .Property("Instance", [] { return U::Instance(); })
        .Method("Init", &U::Init)
        .Field("InMenu", &U::InMenu)
        .Method("ShowScreen", &U::ShowScreen)
        .Method("OnStartScreenClicked", &U::OnStartScreenClicked)
        .Method("OnEndScreenButton", &U::OnEndScreenButton)
        .Property("currentScreen", [](const U& u) { return u.currentScreen(); })
        .Method("RefreshKeyDisplay", &U::RefreshKeyDisplay)
        .Method("ToggleBoostVisual", &U::ToggleBoostVisual)
        .Method("StartReviveSequence", &U::StartReviveSequence)
        .Method("OpenPopUpSettings", &U::OpenPopUpSettings)
        .Method("ShowUI", &U::ShowUI)
        .Method("HideHeader", &U::HideHeader)
        .Method("HideUI", &U::HideUI)
        .Method("OnShopButtonClicked", &U::OnShopButtonClicked)
        .Method("OnDailyButtonClicked", &U::OnDailyButtonClicked)
        .Method("OnDailyButtonQuitClicked", &U::OnDailyButtonQuitClicked)
        .Method("OnDailyMissionsButtonClicked", &U::OnDailyMissionsButtonClicked)
        .Method("OnDailyRewardButtonClicked", &U::OnDailyRewardButtonClicked)
        .Method("OnNewWorldUnlockClicked", &U::OnNewWorldUnlockClicked)
        .Method("PopStartButtons", &U::PopStartButtons)
        .Method("CollapseStartButtons", &U::CollapseStartButtons)
        .Method("WiggleShopButton", &U::WiggleShopButton)
        .Method("RefreshCurrency", &U::RefreshCurrency)
        .Method("RefreshCurrencySmooth", &U::RefreshCurrencySmooth)
        .Method("SetKeyRootPos", &U::SetKeyRootPos)
        .Method("FlyKey", &U::FlyKey)
        .Method("ShowNoMoreIceText", &U::ShowNoMoreIceText)
        .Method("HideNoMoreIceText", &U::HideNoMoreIceText)
        .Method("SpawnWowFace", &U::SpawnWowFace)
        .Method("ShowTutoHand", &U::ShowTutoHand)
        .Field("ButtonSpamDelay", &U::ButtonSpamDelay)
        .Field("DailyMissionPopUpShown", &U::DailyMissionPopUpShown)
        .Field("DailyRewardPopUpShown", &U::DailyRewardPopUpShown)
        .Field("ShowDailyMissionsForFirstTimeToday", &U::ShowDailyMissionsForFirstTimeToday)
        .Field("DailyMissionShowCoolDown", &U::DailyMissionShowCoolDown)
        .Field("DailyButtonOpened", &U::DailyButtonOpened)
        .Method("ShowLocMessage", [](U& u, std::string description, std::string accept, std::string decline) {
            // The C++ method takes a fourth argument, which the lambda fixes at nullptr, so the
            // bound form has just the three strings.
            u.ShowLocMessage(description, accept, decline, nullptr);
        });
}

}  // namespace Nivra
