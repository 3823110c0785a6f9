/*
 * Runs the timing dial at the end of a level: a needle swings over a quarter ring, and the angle
 * at which it is stopped becomes a grade and a score ratio. Build creates the object tree;
 * StartEndCursor resets and shows it and starts the swing, which RotateCursor keeps going back and
 * forth. A press on the full-screen hot zone, or a caller reporting a failure, enters
 * CheckEndValue, which stops the needle, grades it, plays the feedback and passes the ratio to
 * GameController. The _complete flag allows one grading per swing, until Reset clears it.
 */
#include "ui/widgets/EndWidget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "frame/GameController.h"
#include "services/LocalizationManager.h"
#include "services/SimpleSoundManager.h"
#include "services/TrackingManager.h"

namespace Nivra {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

namespace {

// Holds the instance that woke last; Awake and OnDestroy write it through the returned reference.
EndWidget*& Slot() {
    static EndWidget* instance = nullptr;
    return instance;
}

constexpr float kPopFrom = 0.5f, kPopSeconds = 0.2f;
// The restore pairs give the time scale at which the game resumes and the seconds it takes to
// climb back to 1, one pair for a failure and one for a tap.
constexpr float kTimeoutRestoreFrom = 0.01f, kTimeoutRestoreSeconds = 0.2f;
constexpr float kTapRestoreFrom = 0.02f, kTapRestoreSeconds = 0.3f;
constexpr float kGradeVolume = 0.25f;
constexpr float kTextRiseSeconds = 1, kTextPopSeconds = 0.25f;
constexpr float kCenterTileScale = 3;
// Dial art: a quarter disc with its centre at the lower left corner.
constexpr int kFacePixels = 256;
constexpr float kDialSize = 560;
// Radius of the hole as a share of the outer radius: with 254 pixels outside, the ring starts at
// 76.2.
constexpr float kInnerShare = 0.3f;
constexpr Color kFail{1, 0.2f, 0.2f, 1};

// Strict bands of the best and the good grade, degrees.
struct Band {
    // Contains leaves out both ends, so exactly 40 is not in kPerfectNormal and falls to the good
    // band (17 to 74). The same struct also carries tile ranges, whose lower end is included;
    // those are tested by hand in Sector.
    float lo, hi;
    bool Contains(float a) const { return a > lo && a < hi; }
};
constexpr Band kPerfectNormal{40, 51}, kGoodNormal{17, 74};
constexpr Band kPerfectEasy{28.5f, 62.5f}, kGoodEasy{6, 85};
// Lower bounds of tiles 0..7 (tile 8 below the last), inclusive.
constexpr std::array<float, 8> kTileFloors{85, 73.5f, 62.5f, 51, 40, 28.5f, 17.5f, 6};

// The floors must stay in descending order, because the first one reached wins. An angle of 45
// misses 85, 73.5, 62.5 and 51, then meets 40 and gives tile 4. Whatever lies below 6, negative
// angles included, gives the last tile.
int TileIndex(float angle) {
    for (size_t i = 0; i < kTileFloors.size(); ++i)
        if (angle >= kTileFloors[i]) return static_cast<int>(i);
    return EndWidget::kTileCount - 1;
}

// Angle range [lo, hi) of tile i, degrees.
Band TileRange(int i) {
    // Each tile ends where the one before it begins, so the tiles leave no gaps: tile 4 is 40 to
    // 51, tile 0 is 85 to 90 and tile 8 is 0 to 6.
    const float hi = i == 0 ? 90 : kTileFloors[static_cast<size_t>(i - 1)];
    const float lo = i < static_cast<int>(kTileFloors.size()) ? kTileFloors[static_cast<size_t>(i)] : 0;
    return {lo, hi};
}

// A quarter-ring picture coloured by `colour(angle)` (transparent outside).
template <class F>
std::shared_ptr<engine::Sprite> QuarterRing(F colour) {
    auto texture = std::make_shared<engine::Texture2D>(kFacePixels, kFacePixels);
    // The two-pixel margin leaves room for the soft outer edge inside the texture.
    const float outer = kFacePixels - 2.0f;
    const float inner = outer * kInnerShare;
    for (int y = 0; y < kFacePixels; ++y)
        for (int x = 0; x < kFacePixels; ++x) {
            // Sampling at pixel centres keeps both coordinates above zero, so the angle passed to
            // the colour function lies strictly between 0 and 90.
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float r = std::sqrt(fx * fx + fy * fy);
            Color c = colour(std::atan2(fy, fx) * engine::Mathf::Rad2Deg);
            // Soft edges, one pixel wide.
            const float edge = std::clamp(std::min(outer - r, r - inner) + 0.5f, 0.0f, 1.0f);
            c.a *= edge;
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

// Pictures are drawn once and kept, like the art kit's: every scene build
// (and every test) reuses them.
std::map<std::tuple<int, float, float, float, float>, std::shared_ptr<engine::Sprite>>& Drawn() {
    // The first key element keeps the kinds of picture apart, 0 for faces and 1 for sectors, so
    // that equal angles cannot mix them up. The rest are exact floats, so two pictures are shared
    // only when their bounds are identical.
    static std::map<std::tuple<int, float, float, float, float>, std::shared_ptr<engine::Sprite>> drawn;
    return drawn;
}

std::shared_ptr<engine::Sprite> Face(Band perfect, Band good) {
    std::shared_ptr<engine::Sprite>& sprite = Drawn()[{0, perfect.lo, perfect.hi, good.lo, good.hi}];
    if (!sprite)
        sprite = QuarterRing([perfect, good](float a) {
            // The perfect band lies inside the good one, so it has to be tested first.
            if (perfect.Contains(a)) return ui::Palette::Success;
            if (good.Contains(a)) return ui::Palette::Accent;
            return ui::Palette::Danger;
        });
    return sprite;
}

// Tiles with equal ranges share one picture: the centre tile's 40 to 51 is the key that
// TileRange(4) produces.
std::shared_ptr<engine::Sprite> Sector(Band range) {
    std::shared_ptr<engine::Sprite>& sprite = Drawn()[{1, range.lo, range.hi, 0, 0}];
    if (!sprite)
        sprite = QuarterRing([range](float a) { return a >= range.lo && a < range.hi ? Color::white() : Color::clear(); });
    return sprite;
}

// A child under the dial, covering it, pivot at the dial's centre (lower left).
ui::Image* DialLayer(const char* name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject* go = ui::CreateUIObject(name, parent);
    ui::RectTransform* r = ui::RectOf(go);
    r->SetAnchors({0, 0}, {0, 0});
    // With the pivot at the dial's centre, a layer that is scaled up grows outwards along the ring
    // and its sector keeps its angles.
    r->SetPivot({0, 0});
    r->SetSizeDelta({kDialSize, kDialSize});
    r->SetAnchoredPosition({0, 0});
    auto* image = go->AddComponent<ui::Image>();
    image->SetSprite(std::move(sprite));
    // Layers must not catch presses, or a tap on the dial would not reach the hot zone.
    image->raycastTarget = false;
    return image;
}

}  // namespace

// --- tables ------------------------------------------------------------------

EndWidget::Grade EndWidget::GradeFor(float angle, bool easy, bool failed) {
    // A failure wins over the angle, wherever the needle stands. Otherwise the narrower band is
    // tried first: 60 degrees is Good normally (17 to 74) but Perfect when easy (28.5 to 62.5),
    // and 80 is Normal with ratio 0.8 or, when easy, Good with 0.9.
    if (failed) return {EndState::Fail, 0, "TooLate", "BadQTE"};
    if ((easy ? kPerfectEasy : kPerfectNormal).Contains(angle)) return {EndState::Perfect, 1.2f, "Perfect", "SuccessQTE"};
    if ((easy ? kGoodEasy : kGoodNormal).Contains(angle)) return {EndState::Good, 0.9f, "Good", "HighQTE"};
    return {EndState::Normal, 0.8f, "NotBad", "MedQTE"};
}

// Picks the tiles to flash for an angle. Normal mode lights the tile that was hit, and also the
// centre tile when that is tile 4.
EndWidget::Tiles EndWidget::TilesFor(float angle, bool easy) {
    const int i = TileIndex(angle);
    Tiles t;
    if (!easy) {
        t.white = {i};
        t.center = i == 4;
        return t;
    }
    // Easy mode lights whole bands instead of single tiles. At 70 degrees the index is 2, so tiles
    // 1 and 2 flash together and cover 62.5 to 85; tiles 6 and 7 cover 6 to 28.5 in the same way.
    // Tiles 3 to 5 are replaced by the one easy centre tile.
    if (i == 1 || i == 2) t.white = {1, 2};
    else if (i == 6 || i == 7) t.white = {6, 7};
    else if (i >= 3 && i <= 5) t.easyCenter = true;
    else t.white = {i};
    return t;
}

// Makes a message key fit for analytics by dropping spaces and exclamation marks: Not Bad! becomes
// NotBad.
std::string EndWidget::ResultName(const std::string& key) {
    std::string out;
    for (char c : key)
        if (c != '!' && c != ' ') out += c;
    return out;
}

// --- lifecycle ---------------------------------------------------------------

EndWidget* EndWidget::Instance() { return Slot(); }

void EndWidget::Awake() {
    Slot() = this;
    if (engine::GameObject* hot = HotZone.Get()) hot->SetActive(false);
    if (engine::GameObject* root = VisualRoot.Get()) root->SetActive(false);
}

void EndWidget::OnDestroy() {
    // A widget that has already been replaced by a newer one must not clear the newer one's
    // registration.
    if (Slot() == this) Slot() = nullptr;
}

EndWidget* EndWidget::Build(engine::Transform* canvas) {
    engine::GameObject* holder = ui::CreateUIObject("EndWidget", canvas);
    ui::RectOf(holder)->SetAnchors({0, 0}, {1, 1});
    ui::RectOf(holder)->SetSizeDelta({0, 0});

    // The tap zone covers the screen while the needle swings.
    engine::GameObject* hot = ui::CreateUIObject("HotZone", holder->transform());
    ui::RectOf(hot)->SetAnchors({0, 0}, {1, 1});
    ui::RectOf(hot)->SetSizeDelta({0, 0});
    auto* hotImage = hot->AddComponent<ui::Image>();
    // The image is invisible but still there to receive the presses; the dial layers, needle, hub
    // and text above it all turn raycastTarget off.
    hotImage->SetColor(Color::clear());
    auto* trigger = hot->AddComponent<ui::EventTrigger>();

    engine::GameObject* visual = ui::CreateUIObject("VisualRoot", holder->transform());
    ui::RectTransform* vr = ui::RectOf(visual);
    vr->SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    vr->SetSizeDelta({kDialSize, kDialSize});
    vr->SetPivot({0.5f, 0.5f});
    // The dial's centre sits left of the screen centre so the quarter is centred.
    engine::GameObject* dial = ui::CreateUIObject("Dial", visual->transform());
    ui::RectTransform* dr = ui::RectOf(dial);
    dr->SetAnchors({0, 0}, {0, 0});
    dr->SetPivot({0, 0});
    dr->SetSizeDelta({kDialSize, kDialSize});
    dr->SetAnchoredPosition({0, 0});

    // The upper bound of 91 lies beyond any pixel's angle, so this sector is the full quarter
    // ring, tinted and shifted down as a shadow.
    ui::Image* shade = DialLayer("Shade", dial->transform(), Sector({0, 91}));
    shade->SetColor(ui::Palette::Shadow);
    ui::RectOf(shade)->SetAnchoredPosition({0, -ui::kShadowOffset});

    // The component sits on the holder, which stays active while VisualRoot and HotZone are
    // switched on and off below it.
    auto* widget = holder->AddComponent<EndWidget>();
    widget->BasicWidgetSprite = Face(kPerfectNormal, kGoodNormal);
    widget->EasyWidgetSprite = Face(kPerfectEasy, kGoodEasy);
    widget->WidgetImage = DialLayer("Face", dial->transform(), widget->BasicWidgetSprite);
    for (int i = 0; i < kTileCount; ++i) {
        ui::Image* tile = DialLayer("Tile", dial->transform(), Sector(TileRange(i)));
        tile->gameObject()->SetActive(false);
        widget->WhiteTiles[static_cast<size_t>(i)] = tile;
    }
    // These bounds repeat kPerfectNormal and tile 4, and the easy centre tile below repeats
    // kPerfectEasy; changing a band means changing them here too.
    ui::Image* center = DialLayer("CenterTile", dial->transform(), Sector({40, 51}));
    center->gameObject()->SetActive(false);
    widget->CenterTile = center;
    ui::Image* easyCenter = DialLayer("EasyCenterTile", dial->transform(), Sector({28.5f, 62.5f}));
    easyCenter->gameObject()->SetActive(false);
    widget->EasyCenterTile = easyCenter;

    // The needle: a pill from the centre along local x, turned about the centre.
    engine::GameObject* cursor = ui::CreateUIObject("EndCursor", dial->transform());
    ui::RectTransform* cr = ui::RectOf(cursor);
    cr->SetAnchors({0, 0}, {0, 0});
    // The pivot at the middle of the left end makes the needle turn about the dial's centre. At 0
    // degrees it points along x, so its z rotation is the same angle the ring pictures are
    // coloured by.
    cr->SetPivot({0, 0.5f});
    // The needle is 571.2 long and so reaches 11.2 past the rim of the dial.
    cr->SetSizeDelta({kDialSize * 1.02f, 34});
    cr->SetAnchoredPosition({0, 0});
    auto* arrow = cursor->AddComponent<ui::Image>();
    arrow->SetSprite(ui::ArtKit::Get("pill"));
    arrow->type = ui::ImageType::Sliced;
    arrow->sliceScale = 0.3f;
    arrow->raycastTarget = false;
    arrow->SetColor(widget->BaseArrowColor);
    cursor->AddComponent<ui::Shadow>();
    widget->EndCursor = cursor->transform();
    widget->Arrow = arrow;
    engine::GameObject* hub = ui::CreateUIObject("Hub", dial->transform());
    ui::RectTransform* hr = ui::RectOf(hub);
    hr->SetAnchors({0, 0}, {0, 0});
    hr->SetSizeDelta({90, 90});
    hr->SetAnchoredPosition({0, 0});
    auto* hubImage = hub->AddComponent<ui::Image>();
    hubImage->SetSprite(ui::ArtKit::Get("circle"));
    hubImage->SetColor(ui::Palette::Panel);
    hubImage->raycastTarget = false;

    // The text is a child of the holder and not of VisualRoot, so the grade stays readable after
    // HideWidget.
    engine::GameObject* text = ui::CreateUIObject("EndText", holder->transform());
    ui::RectTransform* tr = ui::RectOf(text);
    tr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tr->SetSizeDelta({1000, 200});
    tr->SetAnchoredPosition({0, kTextFromY});
    auto* endText = text->AddComponent<ui::Text>();
    endText->fontSize = ui::TypeScale::Display;
    endText->raycastTarget = false;
    auto* textShadow = text->AddComponent<ui::Shadow>();
    textShadow->effectColor = ui::Palette::TextShadow;
    widget->EndText = endText;

    widget->VisualRoot = visual;
    widget->HotZone = hot;
    engine::Handle<EndWidget> self(widget);
    // Grading happens on the press, not the release, so the needle is read at the moment of touch.
    // The handle covers a widget that has been destroyed while its trigger still fires.
    trigger->Add(ui::PointerEventKind::Down, [self](ui::PointerEventData&) {
        if (EndWidget* w = self.Get()) w->CheckEndValue(false);
    });
    // The two handles were assigned after AddComponent, so an Awake that had already run found
    // nothing to hide; the hidden start is set here.
    visual->SetActive(false);
    hot->SetActive(false);
    return widget;
}

// --- the swing -----------------------------------------------------------------

bool EndWidget::IsEasy() const {
    const NivraSave* save = GameController::GameSave();
    const GameController* game = GameController::Instance();
    const int threshold = game ? game->EasyWidgetBeforeThisLevel : 2;
    return save && save->LevelIdx < threshold;
}

bool EndWidget::IsSwinging() const {
    const engine::GameObject* hot = HotZone.Get();
    // After a tap the hot zone stays active until the feedback ends, so _complete is needed to
    // report the swing as over at once.
    return hot && hot->activeSelf() && !_complete;
}

// Measures the turn from 0 as a signed angle, so a needle slightly below the axis reads as a small
// negative number and not as nearly 360. A missing cursor reads as 0.
float EndWidget::CursorAngle() const {
    const engine::Transform* cursor = EndCursor.Get();
    if (!cursor) return 0;
    return engine::Mathf::DeltaAngle(0, cursor->eulerAngles().z);
}

void EndWidget::Reset() {
    if (ui::Text* text = EndText.Get()) {
        text->SetText("");
        text->transform()->SetLocalScale(Vector3());
        text->SetColor(Color::white());
    }
    _complete = false;
    if (engine::Transform* cursor = EndCursor.Get()) {
        // The old swing has to be stopped before the needle is set back, or it would go on moving
        // it.
        engine::TweenManager::Main().KillAll(cursor);
        cursor->SetEulerAngles(Vector3(0, 0, kStartAngle));
    }
}

// Reset comes first because it makes the widget gradable again and puts the needle at kStartAngle,
// from where the swing below starts towards 0.
void EndWidget::StartEndCursor(float timing) {
    (void)timing;
    Reset();
    _lastGrade.reset();
    if (engine::GameObject* root = VisualRoot.Get()) {
        engine::Transform* t = root->transform();
        // A pop still running from an earlier start would fight over the scale; the new one goes
        // from 0.5 to 1 in 0.2 seconds.
        engine::TweenManager::Main().KillAll(t);
        t->SetLocalScale(Vector3(kPopFrom, kPopFrom, kPopFrom));
        engine::DOScale(t, Vector3(1, 1, 1), kPopSeconds).SetEase(engine::Ease::OutBack).SetUpdate(IgnoreTimeScale);
    }
    // The face has to show the bands that GradeFor will judge by, so both choose with IsEasy.
    if (ui::Image* face = WidgetImage.Get()) face->SetSprite(IsEasy() ? EasyWidgetSprite : BasicWidgetSprite);
    if (engine::GameObject* root = VisualRoot.Get()) root->SetActive(true);
    if (engine::GameObject* hot = HotZone.Get()) hot->SetActive(true);
    RotateCursor(true, kSweepSeconds);
}

void EndWidget::RotateCursor(bool clockWise, float duration) {
    engine::Transform* cursor = EndCursor.Get();
    if (!cursor) return;
    // The tween starts from the needle's present angle and takes the full duration whatever
    // distance is left.
    const float from = engine::Mathf::DeltaAngle(0, cursor->localEulerAngles().z);
    const float to = clockWise ? 0 : kStartAngle;
    engine::Handle<EndWidget> self(this);
    // Each finished sweep starts the opposite one, so the swing has no end of its own and lasts
    // until the tweens on the cursor are killed. The step function holds a raw cursor pointer,
    // which is why the tween is also given the cursor's Life; the completion goes through a handle
    // to the widget.
    engine::TweenManager::Main()
        .Value(from, to, duration, [cursor](float z) { cursor->SetLocalEulerAngles(Vector3(0, 0, z)); }, cursor,
               cursor->Life())
        .SetEase(engine::Ease::Linear)
        .SetUpdate(IgnoreTimeScale)
        .OnComplete([self, clockWise, duration] {
            if (EndWidget* w = self.Get()) w->RotateCursor(!clockWise, duration);
        });
}

// --- grading -------------------------------------------------------------------

void EndWidget::CheckEndValue(bool failed) {
    // A second tap, or a failure reported after a tap, is ignored until Reset.
    if (_complete) return;
    _complete = true;
    // Brings the game's time scale back up to 1. The controller is looked up on each step, so the
    // tween does nothing while there is none. It passes true instead of IgnoreTimeScale, so its
    // own timing does not depend on that setting.
    auto restore = [](float from, float seconds) {
        engine::TweenManager::Main()
            .Value(from, 1, seconds, [](float v) {
                if (GameController* g = GameController::Instance()) g->CurrentTimeScale = v;
            })
            .SetUpdate(true);
    };
    if (failed) {
        // A failure hides the dial at once and lets time recover immediately, from 0.01 over 0.2
        // seconds.
        HideWidget();
        restore(kTimeoutRestoreFrom, kTimeoutRestoreSeconds);
    } else {
        BlinkArrow(BlinkingDuration);
        engine::Handle<EndWidget> self(this);
        // A tap leaves the dial up while the arrow blinks and the tiles fade; after that it is
        // hidden and time recovers from 0.02 over 0.3 seconds.
        engine::DelayedCalls::Main().Call(
            FeedBackQTEDuration,
            [self, restore] {
                if (EndWidget* w = self.Get()) w->HideWidget();
                restore(kTapRestoreFrom, kTapRestoreSeconds);
            },
            IgnoreTimeScale, Life());
    }
    // The needle is stopped before its angle is read, so the picture left on screen matches the
    // angle that is graded and flashed.
    if (engine::Transform* cursor = EndCursor.Get()) engine::TweenManager::Main().KillAll(cursor);
    const float angle = CursorAngle();
    const Grade grade = GradeFor(angle, IsEasy(), failed);
    _lastGrade = grade.state;
    engine::Log::Info(std::string("EndWidget> grade ") + grade.key + " at " + std::to_string(angle) + "°");
    ShowFeedbackMessage(grade.state);
    if (SimpleSoundManager* s = SimpleSoundManager::Instance()) s->Play(grade.sound, false, kGradeVolume, 1);
    FeedBackQTE(angle, FeedBackQTEDuration);
    // The ratio is handed over last, after the steps that read the level from the save: 1.2 for
    // Perfect, 0.9 for Good, 0.8 for Normal and 0 for a failure.
    if (GameController* g = GameController::Instance()) g->ValidateEndScore(grade.ratio);
}

void EndWidget::BlinkArrow(float duration) {
    ui::Image* arrow = Arrow.Get();
    if (!arrow) return;
    engine::TweenManager::Main().KillAll(arrow);
    engine::Sequence seq = engine::TweenManager::Main().NewSequence(arrow, arrow->Life());
    // Five colour changes share the duration equally, so half a second would give 0.1 seconds
    // each.
    const float step = duration / 5;
    const Color white = Color::white();
    for (const Color& c : {white, BaseArrowColor, white, BaseArrowColor, white})
        seq.Append(engine::DOColor(arrow, c, step).SetEase(engine::Ease::Linear));
    seq.SetUpdate(IgnoreTimeScale);
}

Color EndWidget::GradeColor(EndState state) const {
    switch (state) {
        case EndState::Perfect: return PerfectColor;
        case EndState::Good: return GoodColor;
        case EndState::Normal: return NotBadColor;
        case EndState::Fail: break;
    }
    // Fail ends up here, as would a value outside the enum. With no default label, compilers can
    // warn when a new state is left out of the switch.
    return kFail;
}

void EndWidget::ShowFeedbackMessage(EndState state) {
    // Only the state comes in, so the message key is rebuilt here. The entries repeat those in
    // GradeFor and must be changed together with them, or the text and analytics would differ from
    // the sound and score.
    const Grade grade = state == EndState::Fail ? GradeFor(0, false, true)
                        : state == EndState::Perfect ? Grade{state, 1.2f, "Perfect", "SuccessQTE"}
                        : state == EndState::Good    ? Grade{state, 0.9f, "Good", "HighQTE"}
                                                     : Grade{state, 0.8f, "NotBad", "MedQTE"};
    const int level = GameController::GameSave() ? GameController::GameSave()->LevelIdx : 0;
    // The event is sent before the text is looked up, so a widget without a text still reports its
    // result.
    TrackingManager::LogAppEvent("endingQTE", std::nullopt,
                                 TrackingManager::Dimensions{{"Result", ResultName(grade.key)},
                                                             {"Level", std::to_string(level)}});
    ui::Text* text = EndText.Get();
    if (!text) return;
    text->SetColor(GradeColor(state));
    text->SetText(LocalizationManager::Text(grade.key));
    engine::Transform* t = text->transform();
    // The rise and the pop are both keyed to the text's transform, so one call stops what an
    // earlier message left running.
    engine::TweenManager::Main().KillAll(t);
    ui::RectTransform* rect = ui::RectOf(text);
    engine::Handle<ui::Text> handle(text);
    if (rect) {
        // The text rises for a full second but reaches full size in the first quarter of it; the
        // delayed call below empties it after that same second.
        rect->SetAnchoredPosition({0, kTextFromY});
        engine::TweenManager::Main()
            .Value(kTextFromY, kTextToY, kTextRiseSeconds, [handle](float y) {
                if (ui::Text* tx = handle.Get())
                    if (ui::RectTransform* r = ui::RectOf(tx)) r->SetAnchoredPosition({0, y});
            }, t, text->Life())
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(IgnoreTimeScale);
    }
    t->SetLocalScale(Vector3());
    engine::DOScale(t, Vector3(1, 1, 1), kTextPopSeconds).SetEase(engine::Ease::InQuad).SetUpdate(IgnoreTimeScale);
    engine::DelayedCalls::Main().Call(
        kTextRiseSeconds,
        [handle] {
            if (ui::Text* tx = handle.Get()) tx->SetText("");
        },
        IgnoreTimeScale, Life());
}

void EndWidget::FadeTile(ui::Image* tile, bool hideAtEnd, bool grow) {
    if (!tile) return;
    engine::GameObject* go = tile->gameObject();
    // The fade is keyed to the image and the growth to its transform, so both need stopping before
    // the tile is reused.
    engine::TweenManager::Main().KillAll(tile);
    engine::TweenManager::Main().KillAll(go->transform());
    go->SetActive(true);
    Color c = tile->color();
    // An earlier flash leaves the tile at alpha 0 and perhaps at three times its size; without
    // these resets the next one would start invisible or enlarged.
    c.a = 1;
    tile->SetColor(c);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    engine::Handle<engine::GameObject> handle(go);
    engine::Tween fade = engine::DOFade(tile, 0, FeedBackQTEDuration).SetEase(engine::Ease::Linear).SetUpdate(IgnoreTimeScale);
    // The tile is switched off only when the fade has finished, through a handle in case its
    // object is gone by then.
    if (hideAtEnd)
        fade.OnComplete([handle] {
            if (engine::GameObject* g = handle.Get()) g->SetActive(false);
        });
    if (grow)
        engine::DOScale(go->transform(), Vector3(kCenterTileScale, kCenterTileScale, kCenterTileScale),
                        FeedBackQTEDuration)
            .SetEase(engine::Ease::OutQuad)
            .SetUpdate(IgnoreTimeScale);
}

void EndWidget::FeedBackQTE(float angle, float duration) {
    (void)duration;
    // After a failure the dial is already hidden, so these flashes are not seen; the tiles are
    // still reset and faded in the same way.
    const Tiles tiles = TilesFor(angle, IsEasy());
    for (int i : tiles.white) FadeTile(WhiteTiles[static_cast<size_t>(i)].Get(), true, false);
    // In normal mode a hit on tile 4 flashes two copies of the same sector: the white tile fades
    // in place while this one grows to three times its size.
    if (tiles.center) FadeTile(CenterTile.Get(), true, true);
    // The easy centre tile stays shown at alpha 0 after its fade.
    if (tiles.easyCenter) FadeTile(EasyCenterTile.Get(), false, true);
}

// Hides the dial and stops further taps. The widget itself stays active, and EndText is left to
// its own delayed clearing.
void EndWidget::HideWidget() {
    if (engine::GameObject* root = VisualRoot.Get()) root->SetActive(false);
    if (engine::GameObject* hot = HotZone.Get()) hot->SetActive(false);
}

}  // namespace Nivra
