/*
 * Turns four layout files into live screens under the controller's canvas and fills the
 * controller's fields from the objects named in them. Build runs one step per screen: the step
 * instantiates its layout, copies references out by name and ties buttons to controller methods. A
 * step whose layout does not load returns early and leaves its fields alone, and Build finds that
 * out at the end by looking at the controller's fields. The new-world step also writes into the
 * world map, so it has to run after the map's step.
 */
#include "ui/screens/ScreensBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "services/StaticLocalization.h"
#include "ui/UIController.h"
#include "ui/UIFrameBuilder.h"
#include "ui/screens/ScreenArt.h"
#include "ui/widgets/CustomButton.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr const char* kStart = "ui/layouts/StartScreen.json";
constexpr const char* kWorldMap = "ui/layouts/WorldMap.json";
constexpr const char* kHud = "ui/layouts/Hud.json";
constexpr const char* kNewWorld = "ui/layouts/NewWorld.json";

// A layout that does not load comes back as a default instance, which tests false; each builder
// checks for that before it uses the root or the refs.
ui::UIInstance Instantiate(const char* path, engine::Transform* parent) {
    auto layout = ui::UILayout::Load(path);
    if (!layout) return {};
    return layout->Instantiate(parent);
}

// Obj and Get ask this first, so a name the layout lacks gives null and the instance's own lookup
// is not called for it.
bool Has(const ui::UIInstance& inst, const char* ref) { return inst.refs.count(ref) > 0; }

GameObject* Obj(const ui::UIInstance& inst, const char* ref) { return Has(inst, ref) ? inst.Object(ref) : nullptr; }

template <class T>
T* Get(const ui::UIInstance& inst, const char* ref) {
    return Has(inst, ref) ? inst.Get<T>(ref) : nullptr;
}

// The position a moving element starts from, taken from its anchored position with z at 0. A
// missing object or one without a rect gives the zero vector.
engine::Vector3 RestOf(GameObject* go) {
    ui::RectTransform* rect = go ? ui::RectOf(go) : nullptr;
    if (!rect) return {};
    const engine::Vector2 p = rect->anchoredPosition();
    return {p.x, p.y, 0};
}

// A pill button's label from a key.
void Label(const ui::UIInstance& inst, const std::string& ref, const char* key, const char* text) {
    // Label parts are named after their button: "PlayButton" looks up "PlayButton.Label". A button
    // without such a part, or whose part holds no Text, is left as it is and gets no localization
    // key.
    const std::string label = ref + ".Label";
    if (!inst.refs.count(label)) return;
    ui::Text* t = inst.Get<ui::Text>(label);
    if (!t) return;
    t->SetText(text);
    t->gameObject()->AddComponent<StaticLocalization>()->Key = key;
}

// A missing button is skipped, so callers can pass a lookup result straight in. The handlers
// passed here capture the controller as a raw pointer and must not run once it is gone; the owner
// and its Life() go along with the subscription.
template <class F>
void OnClick(UIController& owner, CustomButton* button, F&& fn) {
    if (button) button->OnButtonClicked.Add(std::function<void()>(std::forward<F>(fn)), owner.Life(), &owner);
}

void BuildStart(UIController& c, engine::Transform* canvas) {
    ui::UIInstance s = Instantiate(kStart, canvas);
    if (!s) return;
    c.ApplyHeaderOffset(ui::RectOf(s.root));
    c.StartScreen = s.root;
    c.TutoScreen = Obj(s, "TutoScreen");
    c.TapToPlayText = Obj(s, "TapToPlayText");
    c.NotBuiltText = Obj(s, "NotBuiltText");
    c.ShopButton = Obj(s, "ShopButton");
    c.ShopButtonWiggleRoot = Obj(s, "ShopWiggle");
    c.ShopNotifRoot = Obj(s, "ShopNotif");
    c.DailyButtonsActivator = Obj(s, "DailyActivator");
    c.DailyButtonsRoot = Obj(s, "DailyButtonsRoot");
    c.DailyGlobalNotif = Obj(s, "DailyGlobalNotif");
    c.DailyMissionsNotif = Obj(s, "DailyMissionsNotif");
    c.DailyRewardNotif = Obj(s, "DailyRewardNotif");
    // Rest positions are read straight after the layout is built, while the elements still stand
    // where the layout put them. Reading them later could record a place in the middle of a move.
    c.ShopButtonDefaultPos = RestOf(c.ShopButton.Get());
    c.DailyButtonActivatorDefaultPos = RestOf(c.DailyButtonsActivator.Get());
    c.DailyButtonsRootDefaultPos = RestOf(c.DailyButtonsRoot.Get());
    c.PlayButton = Get<CustomButton>(s, "PlayButton");
    Label(s, "PlayButton", "Play", "Play");
    UIController* self = &c;
    c.TapToPlayArea = Get<CustomButton>(s, "TapArea");
    if (CustomButton* area = c.TapToPlayArea.Get()) area->RefreshColors = false;  // stays invisible
    // The tap area and the play button share one handler with the same argument, so either starts
    // the game in the same way.
    OnClick(c, c.TapToPlayArea.Get(), [self] { self->OnStartScreenClicked(false); });
    OnClick(c, c.PlayButton.Get(), [self] { self->OnStartScreenClicked(false); });
    OnClick(c, Get<CustomButton>(s, "ShopFace"), [self] { self->OnShopButtonClicked(); });
    OnClick(c, Get<CustomButton>(s, "DailyActivatorFace"), [self] { self->OnDailyButtonClicked(); });
    OnClick(c, Get<CustomButton>(s, "MissionsButton"), [self] { self->OnDailyMissionsButtonClicked(); });
    OnClick(c, Get<CustomButton>(s, "RewardsButton"), [self] { self->OnDailyRewardButtonClicked(); });
    OnClick(c, Get<CustomButton>(s, "DailyFoldButton"), [self] { self->OnDailyButtonQuitClicked(); });
}

void BuildWorldMap(UIController& c, engine::Transform* canvas) {
    // A full-screen holder, so tall screens inset the strip like the other top elements.
    GameObject* holder = ui::CreateUIObject("WorldMapHolder", canvas);
    ui::RectOf(holder)->Stretch();
    c.ApplyHeaderOffset(ui::RectOf(holder));
    ui::UIInstance m = Instantiate(kWorldMap, holder->transform());
    if (!m) return;
    auto* map = m.root->AddComponent<WorldMap>();
    map->VisualRoot = Obj(m, "VisualRoot");
    map->LevelText = Get<ui::Text>(m, "LevelText");
    map->CurrentWorldPicto = Get<ui::Image>(m, "CurrentWorldPicto");
    map->NextWorldPicto = Get<ui::Image>(m, "NextWorldPicto");
    map->NextWorldPictoOutline = Get<ui::Image>(m, "NextWorldPictoOutline");
    map->CurrentColor = ui::Palette::Primary;
    map->PassedColor = ui::Palette::Success;
    // Indexed by n - kMinWorldSize, so the order must run from the smallest world size up, and the
    // range between the two constants may cover at most four sizes.
    engine::Handle<WorldmapLevelLayout>* rows[] = {&map->LayoutFor3Levels, &map->LayoutFor4Levels,
                                                   &map->LayoutFor5Levels, &map->LayoutFor6Levels};
    // One row of dots per world size. For n = 4 the names are "Row4" and "Row4.Dot0" to
    // "Row4.Dot3". A missing row leaves its handle unset; a missing dot is skipped, which moves
    // the later dots one index down.
    for (int n = WorldMap::kMinWorldSize; n <= WorldMap::kMaxWorldSize; ++n) {
        const std::string rowRef = "Row" + std::to_string(n);
        GameObject* row = Obj(m, rowRef.c_str());
        if (!row) continue;
        auto* layout = row->AddComponent<WorldmapLevelLayout>();
        for (int i = 0; i < n; ++i) {
            const std::string dot = rowRef + ".Dot" + std::to_string(i);
            if (ui::Image* image = Get<ui::Image>(m, dot.c_str())) layout->LevelsImages.emplace_back(image);
        }
        *rows[n - WorldMap::kMinWorldSize] = layout;
    }
    // Closed only once its references and rows are in place, and before the controller gets hold
    // of it.
    map->Close();
    c.WorldMap = map;
}

void BuildHud(UIController& c, engine::Transform* canvas) {
    ui::UIInstance h = Instantiate(kHud, canvas);
    if (!h) return;
    c.ApplyHeaderOffset(ui::RectOf(h.root));
    c.Header = ui::RectOf(Obj(h, "Header"));
    // GameScreen and Header are the same object, once as an object and once as a rect, so hiding
    // GameScreen at the end of Build hides the header too.
    c.GameScreen = Obj(h, "Header");
    c.LevelText = Get<ui::Text>(h, "LevelText");
    c.IceRoot = Obj(h, "IceRoot");
    c.IceText = Get<ui::Text>(h, "IceText");
    if (ui::Image* icon = Get<ui::Image>(h, "IceIcon")) icon->SetSprite(ScreenArt::Get("ice"));
    c.BoostBarRoot = Obj(h, "BoostBarRoot");
    c.BoostBarFill = Get<ui::Image>(h, "BoostBarFill");
    c.PulseRing = Get<ui::Image>(h, "PulseRing");
    c.BoostBoltPicto = Get<ui::Image>(h, "BoostBoltPicto");
    // Both boost states share one bolt picture; the two colours set below are what tells them
    // apart.
    c.BoostActiveSprite = c.BoostInactiveSprite = ScreenArt::Get("bolt");
    if (ui::Image* bolt = c.BoostBoltPicto.Get()) bolt->SetSprite(c.BoostInactiveSprite);
    c.BoostPictoActiveColor = ui::Palette::Accent;
    c.BoostPictoUnactiveColor = ui::Palette::Locked;
    // CurrencyRoot is the rect of the object that CoinRoot also points to, so moving one or hiding
    // the other acts on the same element.
    if (GameObject* root = Obj(h, "CurrencyRoot")) c.CurrencyRoot = ui::RectOf(root);
    c.CoinRoot = Obj(h, "CurrencyRoot");
    c.CurrencyText = Get<ui::Text>(h, "CurrencyText");
    c.KeyRoot = Obj(h, "KeyRoot");
    // Emptied first because the slots are appended: building twice would otherwise keep the old
    // entries in front. A missing slot is skipped, so the list can hold fewer than three images.
    c.KeyImages.clear();
    for (const char* slot : {"Key0", "Key1", "Key2"})
        if (ui::Image* image = Get<ui::Image>(h, slot)) c.KeyImages.emplace_back(image);
    c.ActiveKeyColor = engine::Color::white();
    c.UnactiveKeyColor = engine::Color(0.05f, 0.10f, 0.30f, 0.45f);
    c.NoMoreIceText = Get<ui::Text>(h, "NoMoreIceText");
    c.WowFace = Get<ui::Image>(h, "WowFace");
    c.WowFaces = ScreenArt::Faces(true);
    c.MitigateFaces = ScreenArt::Faces(false);
    c.CoinPrefab = Obj(h, "CoinPrefab");
    c.KeyPrefab = Obj(h, "KeyPrefab");
}

void BuildNewWorld(UIController& c, engine::Transform* canvas) {
    ui::UIInstance n = Instantiate(kNewWorld, canvas);
    if (!n) return;
    c.NewWorldScreen = n.root;
    c.NewWorldContinueButton = Get<CustomButton>(n, "Continue");
    c.NewWorldNameText = Get<ui::Text>(n, "WorldName");
    Label(n, "Continue", "Continue", "Continue");
    // The new-world picture belongs to the world map, though it sits in this layout. With no map
    // there is nowhere to put it and the rest of the screen is still wired.
    if (WorldMap* map = c.WorldMap.Get()) map->NewWorldScreenPicto = Get<ui::Image>(n, "Picture");
    UIController* self = &c;
    OnClick(c, c.NewWorldContinueButton.Get(), [self] { self->OnNewWorldUnlockClicked(); });
    // A tap on the backdrop does the same as the continue button.
    OnClick(c, Get<CustomButton>(n, "Backdrop"), [self] { self->OnNewWorldUnlockClicked(); });
}

}  // namespace

bool ScreensBuilder::Build(UIController& c) {
    // Comes before the first layout is instantiated, as the layouts may use the parts registered
    // here.
    UIFrameBuilder::RegisterLayoutParts();
    engine::Transform* canvas = c.transform();
    c.UIRectTransform = ui::RectOf(c.gameObject());
    BuildStart(c, canvas);
    BuildWorldMap(c, canvas);
    BuildHud(c, canvas);
    BuildNewWorld(c, canvas);
    // One field stands for each layout. A single missing part, other than the header, does not
    // count as incomplete; the field for it is just null.
    const bool complete = c.StartScreen.Get() && c.WorldMap.Get() && c.Header.Get() && c.NewWorldScreen.Get();
    if (!complete) engine::Log::Error("UI> a screen layout is missing: those screens are left out");
    // Hidden until their screen shows.
    for (GameObject* go : {c.StartScreen.Get(), c.NewWorldScreen.Get(), c.GameScreen.Get(), c.KeyRoot.Get()})
        if (go) go->SetActive(false);
    return complete;
}

}  // namespace Nivra
