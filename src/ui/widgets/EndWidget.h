#pragma once
// The timing dial of the finish run: while the game crawls in slow motion a
// needle swings between 90° and 0°, one second a sweep, and a tap stops it.
// The angle gives a grade and a jump ratio, handed once per swing to the game
// controller (ValidateEndScore); a run that ends without a tap is graded a
// failure. The feedback text, the tile flash, the sound and the time-scale
// restore all run in real time, so the needle swings at full speed while the
// game runs at 2 %.
//
// One instance (Instance(), set when the component is made, which also hides
// the dial). Build() makes the dial under a canvas with the game's palette.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Nivra {

enum class EndState { Fail = 0, Normal = 1, Good = 2, Perfect = 3 };

class EndWidget : public engine::Component {
public:
    static constexpr int kTileCount = 9;
    static constexpr float kSweepSeconds = 1;
    static constexpr float kStartAngle = 90;
    static constexpr float kTextFromY = 480, kTextToY = 680;

    // --- grading tables, no state ---
    struct Grade {
        EndState state;
        float ratio;
        const char* key;    // localisation key of the feedback text
        const char* sound;
    };
    // The grade of an angle (degrees) on the normal or easy dial; a timeout
    // is Fail whatever the angle.
    static Grade GradeFor(float angle, bool easy, bool failed);
    // The tiles an angle lights: indexes 0..8 of WhiteTiles, and whether the
    // centre tile (normal) or the easy centre tile lights.
    struct Tiles {
        std::vector<int> white;
        bool center = false;
        bool easyCenter = false;
        bool operator==(const Tiles&) const = default;
    };
    static Tiles TilesFor(float angle, bool easy);
    // "Not bad!" → "Notbad": the analytics form of a key.
    static std::string ResultName(const std::string& key);

    static EndWidget* Instance();
    // Makes the dial (hidden) with its component under `canvas`.
    static EndWidget* Build(engine::Transform* canvas);

    // --- design-time fields ---
    engine::Handle<engine::ui::Text> EndText;
    engine::Handle<engine::GameObject> VisualRoot;
    engine::Handle<engine::Transform> EndCursor;
    engine::Handle<engine::ui::Image> Arrow;
    std::shared_ptr<engine::Sprite> BasicWidgetSprite, EasyWidgetSprite;
    engine::Handle<engine::ui::Image> WidgetImage;
    engine::Color BaseArrowColor{0.14f, 0.19f, 0.31f, 1};  // ink
    engine::Color PerfectColor{0.24f, 0.84f, 0.55f, 1};
    engine::Color GoodColor{1, 0.79f, 0.24f, 1};
    engine::Color NotBadColor{0.18f, 0.61f, 1, 1};
    engine::Handle<engine::GameObject> HotZone;
    bool IgnoreTimeScale = true;
    float BlinkingDuration = 0.5f;
    std::array<engine::Handle<engine::ui::Image>, kTileCount> WhiteTiles;
    engine::Handle<engine::ui::Image> CenterTile, EasyCenterTile;
    float FeedBackQTEDuration = 1;

    // --- operations ---
    void StartEndCursor(float timing);
    void CheckEndValue(bool failed);
    void Reset();
    void RotateCursor(bool clockWise, float duration);
    void BlinkArrow(float duration);
    void HideWidget();
    void ShowFeedbackMessage(EndState state);
    void FeedBackQTE(float angle, float duration);

    bool IsComplete() const { return _complete; }
    bool IsSwinging() const;
    bool IsEasy() const;
    // The needle's angle as the grading reads it (signed, degrees).
    float CursorAngle() const;
    std::optional<EndState> LastGrade() const { return _lastGrade; }

    EndWidget() = default;
    EndWidget(const EndWidget&) = default;
    static constexpr bool kNoCopyClone = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Color GradeColor(EndState state) const;
    void FadeTile(engine::ui::Image* tile, bool hideAtEnd, bool grow);

    bool _complete = false;
    std::optional<EndState> _lastGrade;
};

}  // namespace Nivra
