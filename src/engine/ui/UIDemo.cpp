#include "engine/ui/UIDemo.h"

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITweens.h"

namespace engine::ui {

void UIDemo::Awake() {
    auto& console = DebugConsole::Main();
    console.Register("ShowUIDemo", this, [this] { Show(); });
    console.Register("HideUIDemo", this, [this] { Hide(); });
}

void UIDemo::OnDestroy() { DebugConsole::Main().UnregisterOwner(this); }

void UIDemo::Show() {
    if (panel_) return;
    auto layout = UILayout::Load(kLayout);
    if (!layout) return;
    UIInstance inst = layout->Instantiate(transform());
    if (!inst) return;
    panel_ = inst.root;
    clicks_ = 0;
    Handle<Text> counter = inst.Get<Text>("Clicks");
    if (auto* play = inst.Get<Button>("Play"))
        play->onClick.Add([this, counter] {
            ++clicks_;
            Log::Info("UIDemo> Play clicked (" + std::to_string(clicks_) + ")");
            if (Text* t = counter.Get()) t->SetText("Clicks: " + std::to_string(clicks_));
        }, Life());
    if (auto* close = inst.Get<Button>("Close")) close->onClick.Add([this] { Hide(); }, Life());
    // Pops in: the panel grows from 80% as the whole fades in.
    auto* group = inst.root->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    DOFade(group, 1, 0.2f).SetUpdate(true);
    if (GameObject* p = inst.Object("Panel")) {
        p->transform()->SetLocalScale({0.8f, 0.8f, 1});
        engine::DOScale(p->transform(), 1.0f, 0.25f).SetEase(Ease::OutBack).SetUpdate(true);
    }
    Log::Info("UIDemo> shown");
}

void UIDemo::Hide() {
    if (GameObject* p = panel_.Get()) Object::Destroy(p);
    panel_ = nullptr;
}

}  // namespace engine::ui
