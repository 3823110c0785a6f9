#pragma once
// The shipped game scene with its shop screen, and the shop's widgets.
#include "../../UIFrameTestSupport.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/JSONUtils.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/shop/NewSkinPopUp.h"
#include "ui/meta/shop/Panel.h"
#include "ui/meta/shop/SkinButton.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/meta/shop/Tab.h"
#include "ui/widgets/AdButton.h"

namespace Nivra::testing {

class ShopSceneTest : public UIFrameTest {
protected:
    ShopManager& Shop() { return *ShopManager::Instance(); }
    NewSkinPopUp& NewSkin() { return *NewSkinPopUp::Instance(); }
    bool Shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeInHierarchy(); }
    // Opened as the start screen's button does, settled (the opening's 0.2 s and rise).
    void OpenShop(int page, int panel = 0) {
        Shop().Open(page, panel, true);
        Frames(40);
    }
    void SetCoins(int coins) { Save().CurrencyAmount = coins; }
    // Owns exactly these skins of the catalogue (characters and ramps), the first of each selected.
    void Own(const std::vector<std::string>& characters, const std::vector<std::string>& ramps) {
        Save().UnlockedCharacterSkins = characters;
        Save().UnlockedRampSkins = ramps;
        if (!characters.empty()) Save().SelectedCharacterSkin = characters.front();
        if (!ramps.empty()) Save().SelectedRampSkin = ramps.front();
    }
    // Runs until the random-unlock wheel has stopped.
    void FinishWheel() {
        ASSERT_TRUE(FramesUntil([this] { return !Shop().IsUnlockAnimationRunning(); }, 600));
        Frames(2);
    }
    nlohmann::json SavedOnDisk() { return nlohmann::json::parse(dir.Read("save.json"))["GameSave"]; }
    static bool Contains(const nlohmann::json& list, const std::string& name) {
        for (const auto& v : list)
            if (v == name) return true;
        return false;
    }
};

}  // namespace Nivra::testing
