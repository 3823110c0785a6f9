// The heads-up display: coins, flying coins and keys, the key slots, boost,
// the out-of-ice caption, the reaction face and the tutorial hand.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "gameplay/CameraRig.h"
#include "gameplay/PlayerController.h"
#include "services/SimpleSoundManager.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutoHand.h"

namespace Nivra {

namespace {
using engine::GameObject;
namespace ui = engine::ui;

// A missing text is skipped, so callers may pass an unset reference straight from Get().
void ShowCount(ui::Text* text, int value) {
    if (text) text->SetText(std::to_string(value));
}

// A screen point as the anchored position of a centre-anchored child of `to`
// (overlay canvas: world = screen pixels).
engine::Vector2 ScreenToAnchored(const ui::RectTransform& to, engine::Vector2 screen) {
    engine::Vector2 local;
    // With the pivot at the lower left of an 800 x 600 rect, the centre is (400, 300), so the
    // local point (500, 300) becomes (100, 0). With a centred pivot the subtraction changes
    // nothing.
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, nullptr, local)) return {};
    // Local points are from the pivot; a centre-anchored child is placed from the centre.
    return local - to.rect().center();
}

// `from`'s pivot as an anchored position under `to`.
engine::Vector2 switchToRectTransform(const ui::RectTransform& from, const ui::RectTransform& to) {
    // World x and y are taken as screen pixels, which holds only while `from` is on an overlay
    // canvas.
    const engine::Vector3 world = from.worldPosition();
    return ScreenToAnchored(to, {world.x, world.y});
}
}  // namespace

// --- coins ---

void UIController::RefreshCurrency(int value) {
    // A count still running would write its own numbers over this value on its next step.
    currencyTween_.Kill();
    shownCurrency_ = value;
    ShowCount(CurrencyText.Get(), value);
}

// Counts the label from one amount to the other. shownCurrency_ takes the final amount at once, so
// during the count it is ahead of the number on screen. Without a label no tween starts.
void UIController::RefreshCurrencySmooth(int from, int to, float duration) {
    currencyTween_.Kill();
    shownCurrency_ = to;
    ui::Text* text = CurrencyText.Get();
    ShowCount(text, from);
    if (!text) return;
    engine::Handle<ui::Text> h(text);
    // Steps are rounded down, so 12.5 shows as 12. The completion writes the integer `to` itself,
    // because a float cannot hold every integer above 16,777,216 and the last step could be off.
    currencyTween_ = engine::TweenManager::Main()
                         .Value(static_cast<float>(from), static_cast<float>(to), duration,
                                [h](float v) { ShowCount(h.Get(), static_cast<int>(std::floor(v))); }, text,
                                text->Life())
                         .OnComplete([h, to] { ShowCount(h.Get(), to); });
}

// Sends one coin from start to end, both converted to positions under the root rect. The coin
// destroys itself on arrival, so a caller must not keep the returned raw pointer past the flight.
// The result is null when a needed reference is missing.
GameObject* UIController::FlyCoin(ui::RectTransform* start, ui::RectTransform* end, float delay, float duration) {
    ui::RectTransform* root = UIRectTransform.Get();
    const GameObject* prefab = CoinPrefab.Get();
    if (!start || !end || !root || !prefab) return nullptr;
    const engine::Vector2 from = switchToRectTransform(*start, *root);
    const engine::Vector2 to = switchToRectTransform(*end, *root);
    GameObject* coin = GameObject::Instantiate(prefab, root->transform());
    ui::RectTransform* rect = coin ? ui::RectOf(coin) : nullptr;
    if (!rect) return coin;
    coin->transform()->SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 365.0f)});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(from);
    // Hidden until OnStart, so coins launched with a staggered delay don't lie waiting at the
    // start point.
    coin->SetActive(false);
    // Each coin takes its own curve.
    const float px = engine::Random::Range(0.5f, 2.0f), py = engine::Random::Range(0.5f, 2.0f);
    // The coin can be destroyed before the tween ends, for example by ClearFlyingCoins, so the
    // callbacks look it up through a handle.
    engine::Handle<GameObject> h(coin);
    engine::TweenManager::Main()
        .Value(0, 1, duration, [h, from, to, px, py](float f) {
            GameObject* c = h.Get();
            if (!c) return;
            // Separate powers for x and y bend the path, while 0 and 1 stay fixed, so both ends
            // are exact. At f = 0.5 with px = 2 and py = 0.5, the coin has covered 25% of the way
            // in x and about 71% in y. The linear ease leaves the shape to these powers alone.
            ui::RectOf(c)->SetAnchoredPosition({engine::Mathf::Lerp(from.x, to.x, std::pow(f, px)),
                                                engine::Mathf::Lerp(from.y, to.y, std::pow(f, py))});
        }, coin, coin->transform()->Life())
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnStart([h] {
            if (GameObject* c = h.Get()) c->SetActive(true);
        })
        .OnComplete([h] {
            if (GameObject* c = h.Get()) engine::Object::Destroy(c);
        });
    return coin;
}

// Reaches only coins stored in FlyingCoins. FlyCoin returns its coin without adding it there.
void UIController::ClearFlyingCoins() {
    for (auto& coin : FlyingCoins)
        if (GameObject* object = coin.Get()) engine::Object::Destroy(object);
}

// --- keys ---

int UIController::KeySlotFor(int keys) { return std::clamp(keys, 0, 2); }

void UIController::SetKeyRootPos(float y) {
    GameObject* root = KeyRoot.Get();
    if (ui::RectTransform* rect = root ? ui::RectOf(root) : nullptr)
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

// Redraws the slots from the save and, during a level, starts the wait before hiding again.
// Outside a level the pending hide is cancelled and the display stays up.
void UIController::RefreshKeyDisplay() {
    ++keyRefreshes_;
    GameObject* root = KeyRoot.Get();
    if (!root) return;
    root->SetActive(true);
    // The shrink from an earlier hide may still be running. It has to stop before the scale is
    // reset, or it would go on shrinking the display just shown.
    engine::DOKill(root->transform());
    root->transform()->SetLocalScale({1, 1, 1});
    // Without a save the count is 0. With 2 keys saved and 1 in flight, only slot 0 is lit.
    const NivraSave* save = GameController::GameSave();
    // A key still flying lights its slot when it lands.
    const int keys = (save ? save->KeyAmount : 0) - keysInFlight_;
    for (size_t i = 0; i < KeyImages.size(); ++i)
        if (ui::Image* slot = KeyImages[i].Get())
            slot->SetColor(static_cast<int>(i) < keys ? ActiveKeyColor : UnactiveKeyColor);
    engine::DelayedCalls::Main().Kill(keyHideCall_);
    keyHideCall_ = {};
    const GameController* game = GameController::Instance();
    if (!game || !game->IsLevelPlaying) return;
    // During a level the display shows a moment, then gets out of the way.
    engine::Handle<GameObject> h(root);
    keyHideCall_ = engine::DelayedCalls::Main().Call(2.5f, [this, h] {
        keyHideCall_ = {};
        GameObject* r = h.Get();
        // While a key is flying the display must stay as its target, so this hide is dropped
        // instead of postponed.
        if (!r || keysInFlight_ > 0) return;
        engine::DOScale(r->transform(), 0.2f, 0.2f).OnComplete([h] {
            if (GameObject* g = h.Get()) {
                // Full size is restored along with hiding, so the next activation doesn't start at
                // 0.2.
                g->transform()->SetLocalScale({1, 1, 1});
                g->SetActive(false);
            }
        });
    }, true, Life());
}

void UIController::FlyKey(float delay, float duration) {
    (void)delay;  // the flight starts at once
    const NivraSave* save = GameController::GameSave();
    // The number of keys held is also the index of the next free slot: with 1 key held, the new
    // one flies to slot 1.
    FlyKeyToSlot(KeySlotFor(save ? save->KeyAmount : 0), duration, true);
}

// Flies a key from the player to a slot. With credit the key is added through GainKey on landing;
// without it, landing only redraws the display.
void UIController::FlyKeyToSlot(int slot, float duration, bool credit) {
    ui::RectTransform* root = UIRectTransform.Get();
    const GameObject* prefab = KeyPrefab.Get();
    // An index out of range gives no target, which takes the path without a flight below.
    ui::Image* target = slot >= 0 && static_cast<size_t>(slot) < KeyImages.size() ? KeyImages[static_cast<size_t>(slot)].Get() : nullptr;
    GameController* game = GameController::Instance();
    // Captures only the flag and looks up the controllers on landing, so it doesn't depend on this
    // object still existing.
    auto land = [credit] {
        GameController* g = GameController::Instance();
        if (credit && g) g->GainKey(1);
        else if (UIController* ui = UIController::Instance()) ui->RefreshKeyDisplay();
    };
    // With nothing to animate, the key lands at once, so a missing prefab or slot never costs the
    // player a credited key.
    if (!root || !prefab || !target) {
        land();
        return;
    }
    if (GameObject* keys = KeyRoot.Get()) {
        keys->SetActive(true);
        engine::DOKill(keys->transform());
        keys->transform()->SetLocalScale({1, 1, 1});
    }
    // From the character's place on screen.
    engine::Vector2 screen(root->WorldRect().center().x, root->WorldRect().center().y);
    const PlayerController* player = game ? game->playerReference.Get() : nullptr;
    const CameraRig* rig = CameraRig::Instance();
    const engine::Camera* camera = rig && rig->Camera.Get() ? rig->Camera.Get() : engine::Camera::main();
    if (player && camera) {
        const engine::Vector3 s = camera->WorldToScreenPoint(player->transform()->position());
        screen = {s.x, s.y};
    }
    GameObject* key = GameObject::Instantiate(prefab, root->transform());
    ui::RectTransform* rect = key ? ui::RectOf(key) : nullptr;
    if (!rect) {
        land();
        return;
    }
    key->SetActive(true);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(ScreenToAnchored(*root, screen));
    key->transform()->SetLocalEulerAngles({0, 0, 35});
    // Counted before the refresh, so that the redraw leaves this key out and the hide callback
    // sees it in flight.
    ++keysInFlight_;
    RefreshKeyDisplay();
    // Measured once the display is back at full scale; in the middle of a shrink the slot would be
    // in a different place.
    const engine::Vector2 to = switchToRectTransform(*ui::RectOf(target), *root);
    engine::DORotate(key->transform(), engine::Vector3(0, 0, 0), duration).SetEase(engine::Ease::InQuad);
    ui::Image* image = key->GetComponent<ui::Image>();
    engine::Handle<ui::Image> img(image);
    engine::Handle<GameObject> h(key);
    const engine::Color tint = ActiveKeyColor;
    engine::TweenManager::Main().Value(0, 1, duration, [h, img, tint](float f) {
        if (GameObject* k = h.Get()) {
            // The key shrinks from 1.4 to 0.7 while its alpha rises from 0 to 1; at f = 0.5 the
            // scale is 1.05.
            const float s = 1.4f * engine::Mathf::Lerp(1, 0.5f, f);
            k->transform()->SetLocalScale({s, s, s});
        }
        if (ui::Image* i = img.Get()) i->SetColor(engine::Color(tint.r, tint.g, tint.b, f));
    }, key, key->transform()->Life());
    engine::Handle<UIController> self(this);
    engine::DOAnchorPos(rect, to, duration).OnComplete([self, h, land] {
        // Lowered before land(), so that the redraw there already counts this key. land() runs
        // even if this controller is gone.
        if (UIController* ui = self.Get()) ui->keysInFlight_ = std::max(0, ui->keysInFlight_ - 1);
        land();
        if (GameObject* k = h.Get()) engine::Object::Destroy(k);
    });
}

// --- boost ---

void UIController::ToggleBoostVisual(bool boost, bool instant) {
    // `instant` affects only the bolt's colour; the bar and ring behave the same either way.
    boostVisual_ = boost;
    if (ui::Image* bolt = BoostBoltPicto.Get()) {
        // An unset sprite leaves the current picture in place.
        if (auto sprite = boost ? BoostActiveSprite : BoostInactiveSprite) bolt->SetSprite(sprite);
        const engine::Color color = boost ? BoostPictoActiveColor : BoostPictoUnactiveColor;
        engine::DOKill(bolt);
        if (instant) bolt->SetColor(color);
        else engine::DOColor(bolt, color, 0.2f);
    }
    ui::Image* fill = BoostBarFill.Get();
    ui::Image* ring = PulseRing.Get();
    if (ring) ring->transform()->SetLocalScale({1, 1, 1});
    if (boost) {
        // This loop and the ring's two have no end of their own; they run until this method is
        // called with boost false.
        if (fill) engine::DOColor(fill, engine::Color::white(), 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
        if (ring) {
            ring->gameObject()->SetActive(true);
            engine::DOScale(ring->transform(), 1.9f, 0.5f).SetLoops(-1, engine::LoopType::Restart);
            engine::DOFade(ring, 0.2f, 0.5f).SetLoops(-1, engine::LoopType::Restart);
        }
        return;
    }
    if (fill) {
        // The endless blink must be stopped first, or it would overwrite the resting colour.
        engine::DOKill(fill);
        fill->SetColor(BoostPictoActiveColor);
    }
    if (ring) {
        // The scale tween targets the transform and the fade targets the image, so each needs its
        // own kill.
        engine::DOKill(ring->transform());
        engine::DOKill(ring);
        ring->gameObject()->SetActive(false);
        // Also replaces the alpha at which the fade was stopped.
        ring->SetColor(BoostPictoActiveColor);
    }
}

// --- out-of-ice caption ---

bool UIController::IsNoMoreIceTextShown() const {
    // Still true during the closing shrink, since the object is deactivated only when that ends.
    const ui::Text* text = NoMoreIceText.Get();
    return text && text->gameObject()->activeSelf();
}

// Can be called repeatedly: the sound plays at most once every 2 seconds of unscaled time, and a
// caption at rest is not animated again.
void UIController::ShowNoMoreIceText() {
    const double real = engine::Time::unscaledTimeAsDouble();
    if (real - lastNoMoreIceSound_ >= 2) {
        lastNoMoreIceSound_ = real;
        if (SimpleSoundManager* sound = SimpleSoundManager::Instance()) sound->Play("NoMoreCubes", false, 0.15f, 1);
    }
    // HideNoMoreIceText must read the same clock, or the time left would be meaningless.
    _noMoreIceTextOpenTime = GameClock ? GameClock() : engine::Time::timeAsDouble();
    // A hide already waiting is cancelled, so the latest request to show wins.
    engine::DelayedCalls::Main().Kill(hideNoMoreIceCall_);
    hideNoMoreIceCall_ = {};
    ui::Text* text = NoMoreIceText.Get();
    if (!text) return;
    // Shown (and not shrinking): only the minimum time starts again.
    if (text->gameObject()->activeSelf() && !engine::TweenManager::Main().IsTweening(text->transform())) return;
    // Reached when the caption is hidden or still scaling. A shrink left running would end by
    // deactivating it.
    engine::DOKill(text->transform());
    text->gameObject()->SetActive(true);
    text->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::DOScale(text->transform(), 1.0f, 0.2f).SetEase(engine::Ease::InQuad).SetUpdate(true);
}

void UIController::HideNoMoreIceText() {
    ui::Text* text = NoMoreIceText.Get();
    if (!text || !text->gameObject()->activeSelf()) return;
    const double now = GameClock ? GameClock() : engine::Time::timeAsDouble();
    // Opened at 10.0 and asked to hide at 11.0, the caption has 1.5 s left.
    const double left = _noMoreIceTextOpenTime + 2.5 - now;
    engine::DelayedCalls::Main().Kill(hideNoMoreIceCall_);
    if (left > 0) {
        // The caption stays at least 2.5 s.
        hideNoMoreIceCall_ = engine::DelayedCalls::Main().Call(static_cast<float>(left), [this] {
            hideNoMoreIceCall_ = {};
            // Goes through the whole check again, so if the clock has not yet reached the minimum,
            // another wait is scheduled.
            HideNoMoreIceText();
        }, true, Life());
        return;
    }
    hideNoMoreIceCall_ = {};
    engine::DOKill(text->transform());
    engine::Handle<ui::Text> h(text);
    engine::DOScale(text->transform(), 0.5f, 0.2f).SetEase(engine::Ease::OutQuad).SetUpdate(true).OnComplete([h] {
        if (ui::Text* t = h.Get()) {
            t->gameObject()->SetActive(false);
            t->transform()->SetLocalScale({1, 1, 1});
        }
    });
}

// --- ice count ---

void UIController::RefreshIce() {
    // Safe to call often, as an unchanged count returns early. A missing game, player or bucket
    // counts as 0.
    const GameController* game = GameController::Instance();
    const PlayerController* player = game ? game->playerReference.Get() : nullptr;
    const IceCube* ice = player ? player->IceBucket.Get() : nullptr;
    const int count = ice ? ice->PlateformCapacity() : 0;
    if (count == shownIce_) return;
    // A negative shownIce_ means no count has been shown yet, so the first one appears without a
    // punch. Going from 3 to 5 punches; going from 5 to 3 only changes the number.
    const bool gained = shownIce_ >= 0 && count > shownIce_;
    shownIce_ = count;
    ShowCount(IceText.Get(), count);
    if (gained)
        if (GameObject* root = IceRoot.Get()) {
            // Finishes a running punch first, so the next one starts from the resting scale and
            // quick gains don't build up.
            engine::DOComplete(root->transform());
            engine::DOPunchScale(root->transform(), engine::Vector3(0.15f, 0.15f, 0), 0.25f);
        }
}

// --- reaction face ---

void UIController::SpawnWowFace() {
    ui::Image* face = WowFace.Get();
    if (!face) return;
    const GameController* game = GameController::Instance();
    // A ratio of 0.85 or more picks from WowFaces, a lower one from MitigateFaces. Without a game
    // the result is wow.
    const bool wow = !game || game->JumpForceAdderRatio >= 0.85f;
    const auto& faces = wow ? WowFaces : MitigateFaces;
    engine::Transform* t = face->transform();
    engine::DOKill(t);
    engine::DOKill(face);
    face->gameObject()->SetActive(true);
    // An empty list has no valid index, so the current sprite is kept.
    if (!faces.empty()) face->SetSprite(faces[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(faces.size())))]);
    // Colour and position are remembered because the tweens below change both and put them back
    // when they complete.
    const engine::Color color = face->color();
    const engine::Vector3 position = t->position();
    t->SetLocalScale({1, 1, 1});
    // The timeline: punch until 0.5 s, shrink from 1 to 1.5 s, fade from 1.2 to 1.5 s, then the
    // face is hidden. The move lasts 2 s, so the jump back to the start position happens out of
    // sight.
    engine::DOPunchScale(t, engine::Vector3(1.3f, 1.3f, 1.3f), 0.5f, 0, 0).SetEase(engine::Ease::OutQuad);
    engine::Handle<ui::Image> h(face);
    engine::DOMove(t, position + engine::Vector3(0, 200, 0), 2).OnComplete([h, position] {
        if (ui::Image* f = h.Get()) f->transform()->SetPosition(position);
    });
    engine::DOScale(t, 0.5f, 0.5f).SetDelay(1).SetEase(engine::Ease::InBack).OnComplete([h] {
        if (ui::Image* f = h.Get()) f->transform()->SetLocalScale({1, 1, 1});
    });
    engine::DOFade(face, 0, 0.3f).SetDelay(1.2f).OnComplete([h, color] {
        if (ui::Image* f = h.Get()) {
            f->SetColor(color);
            f->gameObject()->SetActive(false);
        }
    });
}

// --- tutorial hand ---

void UIController::ShowTutoHand(bool show) {
    // Without a TutoHand instance the request is dropped, not remembered.
    if (TutoHand* hand = TutoHand::Instance()) hand->ShowTutoHand(show);
}

// The hand follows the zone's line itself (TutoHand).
void UIController::UpdateTutoHand() {}

}  // namespace Nivra
