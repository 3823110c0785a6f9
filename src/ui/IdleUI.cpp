/*
 * Runs what all screens have in common, from the back button to popping texts. A message takes one
 * path: ShowMessage or ShowRatingMessage picks a template, OpenFrom copies it under PopUpRoot, and
 * OpenMessage finds it again by walking that root's children. Whether a pop-up counts as open is a
 * separate matter, kept in the OpenedPopUps register, and the back button uses both. A popping
 * text borrows an object from the pool, animates it and gives it back when its fade ends.
 * Callbacks that may outlast this component check Life() before they touch it.
 */
#include "ui/IdleUI.h"

#include <algorithm>
#include <limits>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameManagerBase.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpInfo.h"

namespace Nivra {

using engine::GameObject;
using engine::Handle;

IdleUI* IdleUI::Instance() { return engine::SingleInstance<IdleUI>::Get(); }

void IdleUI::Awake() {
    engine::SingleInstance<IdleUI>::Set(this);
    _canvasScaler = GetComponent<engine::ui::CanvasScaler>();
    _deviceType = DeviceTypeOf(engine::Screen::width(), engine::Screen::height());
    // A 1536 x 2048 screen has ratio 1.3333 and comes in here; on the other shapes the scaler
    // keeps the value it was set up with.
    if (_deviceType == DeviceType::iPad)
        if (engine::ui::CanvasScaler* scaler = _canvasScaler.Get()) scaler->matchWidthOrHeight = 1;
    auto& console = engine::DebugConsole::Main();
    console.Register("ToggleUI", this, &IdleUI::ToggleUI);
    console.Register("TogglePopping", this, &IdleUI::TogglePopping);
}

void IdleUI::OnDestroy() {
    // The commands were registered with this object as owner and call into it, so they have to go
    // with it.
    engine::DebugConsole::Main().UnregisterOwner(this);
    engine::SingleInstance<IdleUI>::Clear(this);
}

// PopText makes the pool itself if a text is wanted before Start has run.
void IdleUI::Start() { CreatePoppingTextPool(); }

void IdleUI::Update() {
    // Until the game is initialised a back press is ignored and the shader time is not fed.
    if (!GameManagerBase::IsGameInitialized()) return;
    if (engine::Input::backButtonDown()) HandleBackButton();
    engine::Shader::SetGlobalFloat("UnscaledTime", engine::Time::unscaledTime());
}

// --- register ---

void IdleUI::RegisterPopup(PopUp* popUp) {
    if (!popUp) return;
    // A pop-up that registers twice is kept once, so a single UnRegisterPopup is enough to clear
    // it.
    auto it = std::find_if(OpenedPopUps.begin(), OpenedPopUps.end(), [popUp](const auto& h) { return h.Get() == popUp; });
    if (it == OpenedPopUps.end()) OpenedPopUps.emplace_back(popUp);
}

void IdleUI::UnRegisterPopup(PopUp* popUp) {
    // Entries whose object is gone leave in the same pass: IsPopupOpened only asks whether the
    // list is empty, so a dead handle would still count as an open pop-up.
    std::erase_if(OpenedPopUps, [popUp](const auto& h) { return h.Get() == popUp || h.Get() == nullptr; });
}

bool IdleUI::IsPointerOverUIObject() {
    IdleUI* ui = Instance();
    // An open pop-up claims the whole screen, even where the pointer touches no element.
    if (ui && ui->IsPopupOpened()) return true;
    return engine::ui::EventSystem::IsPointerOverUI();
}

// --- messages ---

PopUpInfo* IdleUI::OpenFrom(const GameObject* prefab, const std::string& title, const std::string& description,
                            const std::string& acceptButton, const std::string& declineButton,
                            std::shared_ptr<engine::Sprite> image, PopupCompleteCallback callback) {
    engine::Transform* root = PopUpRoot.Get();
    if (!prefab || !root) {
        engine::Log::Warning("UI> no message template or pop-up root: \"" + description + "\" not shown");
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(prefab, root);
    auto* info = copy ? copy->GetComponent<PopUpInfo>() : nullptr;
    if (!info) {
        engine::Log::Warning("UI> the message template has no message pop-up");
        // The copy already hangs under the root, so a template of the wrong kind must be removed
        // again.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    copy->SetName(prefab->name());
    info->Open(title, description, acceptButton, declineButton, std::move(image), std::move(callback));
    return info;
}

PopUpInfo* IdleUI::ShowMessage(const std::string& title, const std::string& description,
                               const std::string& acceptButton, const std::string& declineButton,
                               std::shared_ptr<engine::Sprite> image, PopupCompleteCallback callback) {
    return OpenFrom(PopUpInfoPrefab.Get(), title, description, acceptButton, declineButton, std::move(image),
                    std::move(callback));
}

PopUpInfo* IdleUI::ShowRatingMessage(const std::string& title, const std::string& description,
                                     const std::string& acceptButton, const std::string& declineButton,
                                     std::shared_ptr<engine::Sprite> image, PopupCompleteCallback callback) {
    // The choice is made per call, so a rating template assigned later is picked up by the next
    // message.
    const GameObject* prefab = CustomRatingPopUp.Get() ? CustomRatingPopUp.Get() : PopUpInfoPrefab.Get();
    return OpenFrom(prefab, title, description, acceptButton, declineButton, std::move(image), std::move(callback));
}

void IdleUI::OnPopUpInfoButtonClicked(const std::string& titleText, const std::string& descriptionText,
                                      const std::string& acceptButton, const std::string& declineButton,
                                      std::shared_ptr<engine::Sprite> image, bool) {
    ShowMessage(titleText, descriptionText, acceptButton, declineButton, std::move(image),
                [this, life = Life()](bool accepted) {
                    // The answer can come after this component has been destroyed; without this
                    // check the reply would be opened on a dead object.
                    if (!life.Alive()) return;
                    ShowMessage("Response", std::string("Popup was ") + (accepted ? "accepted." : "rejected."), "Ok",
                                "", nullptr, nullptr);
                });
}

PopUpInfo* IdleUI::OpenMessage() const {
    engine::Transform* root = PopUpRoot.Get();
    if (!root) return nullptr;
    // Runs from the last child to the first because later siblings are drawn on top. A message
    // that is already closed but still active is passed over, so it cannot be answered twice.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        auto* info = root->GetChild(i)->gameObject()->GetComponent<PopUpInfo>();
        if (info && info->isActiveAndEnabled() && !info->IsClosed()) return info;
    }
    return nullptr;
}

bool IdleUI::AnswerMessage(bool accepted) {
    PopUpInfo* info = OpenMessage();
    if (!info) return false;
    info->ClosePopup(accepted);
    return true;
}

// --- back button ---

void IdleUI::HandleBackButton() {
    // The register decides whether there is something to close, while the search below looks only
    // at direct children of PopUpRoot. If a pop-up is registered but none is active there, the
    // press does nothing and the exit question stays away.
    if (!IsPopupOpened()) {
        AskToQuit();
        return;
    }
    engine::Transform* root = PopUpRoot.Get();
    if (!root) return;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        auto* popUp = root->GetChild(i)->gameObject()->GetComponent<PopUp>();
        if (popUp && popUp->isActiveAndEnabled()) {
            popUp->CloseWithBackButton();
            return;
        }
    }
}

void IdleUI::AskToQuit() {
    ShowMessage("", STRING_EXITMSG, GameManagerBase::STRING_YES, GameManagerBase::STRING_NO, nullptr,
                [](bool accepted) {
                    if (!accepted) return;
                    // Saving comes before Quit, so progress is written while the game still runs.
                    // The manager is looked up when the answer arrives, which is why this callback
                    // captures nothing.
                    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->SaveGame();
                    engine::Log::Info("UI> quitting");
                    engine::Application::Quit();
                });
}

// --- popping texts ---

void IdleUI::CreatePoppingTextPool() {
    if (_poppingTextPool) return;
    // The pool's callbacks hold copies of these two handles and not this component. Changing
    // PoppingTextPrefab or ParentPoppingTexts after this point has no effect on the pool.
    Handle<GameObject> prefab = PoppingTextPrefab;
    Handle<engine::Transform> parent = ParentPoppingTexts;
    _poppingTextPool = std::make_unique<Pool<Handle<GameObject>>>(
        [prefab, parent]() -> Handle<GameObject> {
            GameObject* p = prefab.Get();
            // An empty handle is a valid result here: PopText sees it after Grab and shows
            // nothing.
            if (!p) return nullptr;
            return GameObject::Instantiate(p, parent.Get());
        },
        [](const Handle<GameObject>& h) {
            if (GameObject* go = h.Get()) go->SetActive(true);
        },
        [](const Handle<GameObject>& h) {
            GameObject* go = h.Get();
            if (!go) return;
            go->SetActive(false);
            if (auto* text = go->GetComponentInChildren<engine::ui::Text>(true)) {
                // Running fades are stopped before the object is reused; one left over would go on
                // changing the next text's colour.
                engine::DOKill(text);
                if (auto* shadow = text->GetComponent<engine::ui::Shadow>()) {
                    engine::DOKill(shadow);
                    shadow->SetColor(engine::Color(0, 0, 0, 0));
                }
            }
            // PopText lifts the label by 50 from wherever it stands. Where the label is this first
            // child, the reset keeps lifts from adding up: a second use starts at 0 again, not at
            // 50.
            if (go->transform()->childCount() > 0)
                if (auto* first = engine::ui::RectOf(go->transform()->GetChild(0)->gameObject()))
                    first->SetAnchoredPosition({0, 0});
        },
        PoppingTextPoolAmountPrewarmed, "PoppingTexts", std::numeric_limits<int32_t>::max());
}

void IdleUI::PopText(const std::string& text, engine::Vector3 position, engine::Color color,
                     engine::Color bevelColor, bool worldPos) {
    if (!_PoppingObjectsShouldPop) return;
    if (!_poppingTextPool) CreatePoppingTextPool();
    Handle<GameObject> handle = _poppingTextPool->Grab();
    GameObject* go = handle.Get();
    if (!go) return;
    // A world position is projected through the main camera and its depth dropped; otherwise the
    // caller's position is used as it is.
    if (worldPos) {
        engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), position);
        position = {screen.x, screen.y, 0};
    }
    go->transform()->SetPosition(position);
    engine::DOScale(go->transform(), 1.3f, 0.4f).SetEase(engine::Ease::InOutBack).SetUpdate(true);
    auto* label = go->GetComponentInChildren<engine::ui::Text>(true);
    // The return to the pool hangs on the label's fade, so an object without a label has to be
    // given back at once or it would stay borrowed.
    if (!label) {
        _poppingTextPool->Drop(handle);
        return;
    }
    if (auto* rect = engine::ui::RectOf(label)) {
        const engine::Vector2 at = rect->anchoredPosition();
        engine::DOAnchorPosY(rect, at.y + 50, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    auto* shadow = label->GetComponent<engine::ui::Shadow>();
    if (shadow) shadow->SetColor(bevelColor);
    label->SetColor(color);
    label->SetText(text);
    if (shadow) {
        // The pool left the shadow fully transparent. Alpha is forced to 1 whatever bevelColor
        // holds, so that the fade below has something to fade.
        engine::Color c = bevelColor;
        c.a = 1;
        shadow->SetColor(c);
        // The shadow fades from 0.3 to 0.4 s and the label from 0.4 to 0.5 s, so the shadow is
        // gone before the text starts to vanish. The lift also ends at 0.5 s.
        engine::DOFade(shadow, 0.0f, 0.1f).SetDelay(0.3f).SetUpdate(true);
    }
    // The plain pointer holds as long as the component lives, because the pool is created once and
    // not replaced. The callback therefore asks Life() before using it.
    auto* pool = _poppingTextPool.get();
    engine::DOFade(label, 0.0f, 0.1f)
        .SetDelay(0.4f)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([pool, handle, life = Life()] {
            if (life.Alive()) pool->Drop(handle);
        });
}

// --- effects ---

GameObject* IdleUI::SpawnFX(const GameObject* fx, engine::Vector3 position, bool displayedInBack,
                            float timeToAutodestruct) {
    engine::Transform* parent = displayedInBack ? FXBack.Get() : FXFront.Get();
    if (!fx || !parent) return nullptr;
    GameObject* copy = GameObject::Instantiate(fx, parent);
    if (!copy) return nullptr;
    // Only x and y count. A copy without a rect stays where Instantiate put it.
    if (auto* rect = engine::ui::RectOf(copy)) rect->SetAnchoredPosition({position.x, position.y});
    // Game seconds: the effect lives as long at any time scale (and waits at 0).
    if (timeToAutodestruct > 0) engine::Object::Destroy(copy, timeToAutodestruct);
    return copy;
}

GameObject* IdleUI::SpawnFX(const GameObject* fx, const engine::ui::RectTransform* at, bool displayedInBack,
                            float timeToAutodestruct) {
    // Spawned at zero first and then moved by world position, so `at` may sit under another parent
    // with other anchors. With no `at` the effect stays at anchored zero.
    GameObject* copy = SpawnFX(fx, engine::Vector3(0, 0, 0), displayedInBack, timeToAutodestruct);
    if (copy && at) copy->transform()->SetPosition(at->worldPosition());
    return copy;
}

void IdleUI::ApplyHeaderOffset(engine::ui::RectTransform* header) const {
    if (!header || _deviceType != DeviceType::iPhoneX) return;
    engine::Vector2 top = header->offsetMax();
    // The offset is negative, so a top edge at 0 goes to -90. It is added to the current value: a
    // second call on the same header would bring it to -180.
    header->SetOffsetMax({top.x, top.y + IphoneXHeaderOffset});
}

// --- console ---

void IdleUI::ToggleUI(bool on, bool force) {
    // Without `force` the command does nothing. With it only the canvas component is switched, so
    // the objects stay active and keep updating.
    if (!force) return;
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->SetEnabled(on);
}

}  // namespace Nivra
