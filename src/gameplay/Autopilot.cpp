/*
 * Adds taps, presses, moves and releases to the input script, one decision a frame. OnFrame waits
 * for an initialized game, subscribes to its level events, then gives the frame to the finish
 * dial, the screen taps or PlayFrame, in that order. PlayFrame continues a running stroke first,
 * then serves the tutorial, then asks PlanStroke or PlanCatch for a new stroke, which ApplyVariant
 * may alter. Decisions made during a try are kept until it ends, so that LearnFromDeath can turn
 * them into lessons that LessonAt finds on the next try. The state is static, so all of this is
 * shared by the whole process.
 */
#include "gameplay/Autopilot.h"

#include "engine/ui/Button.h"
#include "gameplay/TutoZone.h"
#include "ui/tutorial/TutoPopUp.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptedInput.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/FrameInfo.h"
#include "frame/GameController.h"
#include "gameplay/LethalObstacle.h"
#include "gameplay/PlayerController.h"
#include "ui/UIController.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"
#include "ui/widgets/CollectButton.h"
#include "ui/widgets/EndWidget.h"

namespace Nivra {

namespace {

// Names for the log. A value outside the listed states falls through the switch and gives "?".
const char* StateName(CharacterState s) {
    switch (s) {
        case CharacterState::Idle: return "Idle";
        case CharacterState::Walking: return "Walking";
        case CharacterState::Digging: return "Digging";
        case CharacterState::Falling: return "Falling";
        case CharacterState::Sliding: return "Sliding";
        case CharacterState::Recovering: return "Recovering";
    }
    return "?";
}

// The end screen's control a person presses (its button, or the gift offer's
// unlock); none where a tap in the middle does (the revive, tap to continue).
const engine::Transform* EndScreenControl() {
    // The collect button wins when both controls are visible. Null tells OnFrame to keep the point
    // it already has.
    const UIController* ui = UIController::Instance();
    if (!ui || ui->currentScreen() != ScreenType::EndScreen) return nullptr;
    if (const CollectButton* collect = ui->CollectButton.Get(); collect && collect->gameObject()->activeInHierarchy())
        return collect->transform();
    const UnlockSkinPopUp* offer = ui->UnlockEndLevelSkinPopUp.Get();
    if (offer && offer->gameObject()->activeInHierarchy()) return ui->EndLevelSkinUnlockButton.Get();
    return nullptr;
}

// Without an ice bucket the count is 0, which PlayFrame treats like an empty one: it plans no
// stroke.
int IceOf(const PlayerController& p) {
    const IceCube* ice = p.IceBucket.Get();
    return ice ? ice->PlateformCapacity() : 0;
}

// Converts a world point to pointer coordinates through the camera as it stands this frame. With
// no main camera it answers the middle of the screen, so callers get a usable point either way.
engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// One decimal for log text, e.g. 3.26 becomes "3.3". snprintf cuts a longer number to fit the
// buffer instead of overrunning it.
std::string Units(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Creates an empty script when there is none and keeps one that is already set, so steps queued by
// others survive. Callers can use the reference without a null check.
engine::ScriptedInput& Script() {
    if (!engine::Input::HasScript()) engine::Input::SetScript(engine::ScriptedInput());
    return *engine::Input::script();
}

// The top of the ground under x, searched from `fromY` down to `depth` below.
bool GroundTop(float x, float fromY, float depth, float& top) {
    // Solid colliders on the two named layers count as ground, within the player's depth range. A
    // layer name that does not exist gives a negative index and is left out, since shifting by it
    // would be undefined.
    engine::ContactFilter2D f;
    int mask = 0;
    for (const char* name : {"Floor", "Ramp"})
        if (int layer = engine::LayerMask::NameToLayer(name); layer >= 0) mask |= 1 << layer;
    f.SetLayerMask(mask);
    f.SetDepth(CharacterController::kPlayerDepthMin, CharacterController::kPlayerDepthMax);
    f.useTriggers = false;
    std::array<engine::RaycastHit2D, 1> hit{};
    // `top` is written on a hit only; on false the caller's value is unchanged, so callers must
    // test the result before reading it.
    if (engine::Physics2D::Raycast({x, fromY}, {0, -1}, f, hit, depth) <= 0) return false;
    top = hit[0].point.y;
    return true;
}

// The box is 1 wide and 2.6 high around y + 1.5, so with ground at y = 0 it covers 0.2 to 2.8. At
// most 8 colliders are looked at. The obstacle component may sit on a parent of the collider,
// hence the search upwards.
bool LethalAt(float x, float y) {
    std::array<engine::Collider2D*, 8> found{};
    engine::ContactFilter2D f;
    f.SetDepth(CharacterController::kPlayerDepthMin, CharacterController::kPlayerDepthMax);
    // From just above the ground to above the head: hazards under a bridge
    // the character rides do not count.
    const int n = engine::Physics2D::OverlapBox({x, y + 1.5f}, {1.0f, 2.6f}, 0, f, found);
    for (int i = 0; i < n; ++i)
        if (found[static_cast<size_t>(i)] && found[static_cast<size_t>(i)]->gameObject()->GetComponentInParent<LethalObstacle>())
            return true;
    return false;
}

// The finish's timing dial: tap once when the needle is near the middle of
// the best zone; the grade is logged when it is known. True while the finish
// runs (no other taps then).
constexpr float kWidgetAim = 45.5f, kWidgetAimTolerance = 2.5f;
// The two statics last for one finish: they are cleared as soon as the end is not reached or the
// level stops playing, which arms the tap and the grade log for the next level.
bool PlayEndWidget(int frame, GameController& game) {
    static bool tapped = false, logged = false;
    if (!game.EndReached || !game.IsLevelPlaying) {
        tapped = logged = false;
        return false;
    }
    EndWidget* widget = EndWidget::Instance();
    // The finish runs but its widget does not exist yet: still claim the frame so that OnFrame
    // sends no ordinary tap.
    if (!widget) return true;
    // The needle must be strictly between 43 and 48 degrees on a frame we see. `tapped` limits
    // this to one tap per finish, even if the needle stays in the window for several frames.
    if (!tapped && widget->IsSwinging() && std::fabs(widget->CursorAngle() - kWidgetAim) < kWidgetAimTolerance) {
        Script().Tap(frame, {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        tapped = true;
        engine::Log::Info("Autopilot> frame " + std::to_string(frame) + ": widget tap at " +
                          std::to_string(widget->CursorAngle()) + " degrees");
    }
    if (!logged && widget->LastGrade()) {
        // Indexed by the grade's numeric value, so the names must stay in the enum's order and
        // cover each of its values.
        static constexpr const char* kNames[] = {"Fail", "Normal", "Good", "Perfect"};
        engine::Log::Info("Autopilot> frame " + std::to_string(frame) + ": widget grade " +
                          kNames[static_cast<int>(*widget->LastGrade())] + ", ratio " +
                          std::to_string(game.JumpForceAdderRatio));
        logged = true;
    }
    return true;
}

}  // namespace

int Autopilot::hookId_ = 0;
Autopilot::Stats Autopilot::stats_;
Autopilot::Stroke Autopilot::stroke_;
// Far enough in the past that the tap interval has already run out at frame 0: 0 - (-1000) is more
// than 45.
int Autopilot::lastTapFrame_ = -1000;
bool Autopilot::pointerDown_ = false;
bool Autopilot::wasPlaying_ = false;
CharacterState Autopilot::lastState_ = CharacterState::Idle;
// Kept for comparing addresses and not dereferenced, so it may outlive the controller it points
// to.
const void* Autopilot::subscribedTo_ = nullptr;
// A huge negative x means no stroke lies ahead, so PlayFrame's wait for the last stroke lets the
// first one through.
float Autopilot::lastStrokeEndX_ = -1e9f;
// Keyed by level index. The entries last over the retries of a level and are dropped when it is
// completed.
std::map<int, std::vector<Autopilot::Lesson>> Autopilot::lessons_;
std::vector<Autopilot::Decision> Autopilot::decisions_;
// Where the player was at the last PlayFrame. The failure handler reads this instead of asking the
// player object.
engine::Vector3 Autopilot::lastPosition_;
int Autopilot::playingLevel_ = -1;

namespace {
// A death is blamed on a decision at most this far behind it.
constexpr float kBlameReach = 24;
// A lesson applies to a decision this close to where it was learned.
constexpr float kLessonReach = 0.75f;
// A stroke planned this close before the death came too late to be its cause.
constexpr float kTooLate = 2;
// A ride without strokes that ended in death gets one this far before the spot.
constexpr float kForcedLead = 8;
}  // namespace

void Autopilot::Install() {
    // A non-zero id means the hook is already in place, so a second call changes nothing and keeps
    // the running statistics and lessons.
    if (hookId_) return;
    Script();
    stats_ = Stats();
    stroke_ = Stroke();
    pointerDown_ = false;
    wasPlaying_ = false;
    subscribedTo_ = nullptr;
    lastTapFrame_ = -1000;
    lastStrokeEndX_ = -1e9f;
    lessons_.clear();
    decisions_.clear();
    playingLevel_ = -1;
    hookId_ = engine::FrameHooks::Add(engine::FrameHooks::Stage::PollEvents, &Autopilot::OnFrame, 100);
    engine::Log::Info("Autopilot> on: taps the screens, bridges gaps and hazards with strokes");
}

void Autopilot::Uninstall() {
    if (hookId_) engine::FrameHooks::Remove(hookId_);
    // Zero is the "not installed" mark: it makes Installed answer false and lets a later Install
    // add the hook again.
    hookId_ = 0;
}

bool Autopilot::Installed() { return hookId_ != 0; }

const Autopilot::Stats& Autopilot::stats() { return stats_; }

// The level range is added once something was cleared, because both level numbers are still -1
// before that. One failure reads "1 failed try", any other count "tries".
std::string Autopilot::Summary(double realSeconds, double gameSeconds) {
    std::string cleared = std::to_string(stats_.levelsCompleted) + " level(s) cleared";
    if (stats_.levelsCompleted > 0)
        cleared += " (" + std::to_string(stats_.firstCompletedLevel) + " to " +
                   std::to_string(stats_.lastCompletedLevel) + ")";
    return "Autopilot summary: " + cleared + ", " + std::to_string(stats_.levelsFailed) + " failed tr" +
           (stats_.levelsFailed == 1 ? "y" : "ies") + ", " + std::to_string(stats_.strokes) + " stroke(s), " +
           std::to_string(stats_.lessons) + " lesson(s) learned; " + Units(static_cast<float>(gameSeconds)) +
           " s of game time in " + Units(static_cast<float>(realSeconds)) + " s";
}

void Autopilot::Log(int frame, const std::string& what) {
    engine::Log::Info("Autopilot> frame " + std::to_string(frame) + ": " + what);
}

void Autopilot::OnFrame(const engine::FrameInfo& info) {
    const int frame = static_cast<int>(info.frame);
    GameController* game = GameController::Instance();
    if (!game || !game->IsInitialized) return;
    // A different controller means its events have no handlers of ours yet. The handlers are tied
    // to that controller's Life, and comparing the pointer keeps them from being added again on
    // each frame.
    if (subscribedTo_ != game) {
        subscribedTo_ = game;
        game->OnLevelEnded.Add([](std::optional<float>) {
            ++stats_.levelsCompleted;
            const NivraSave* save = GameController::GameSave();
            // At this event the save's index is taken to point at the next level already, hence
            // the minus 1: an index of 12 means level 11 was cleared. The failure handler below
            // uses the index as it is.
            stats_.lastCompletedLevel = save ? save->LevelIdx - 1 : -1;
            if (stats_.firstCompletedLevel < 0) stats_.firstCompletedLevel = stats_.lastCompletedLevel;
            lessons_.erase(stats_.lastCompletedLevel);
            engine::Log::Info("Autopilot> result: level " + std::to_string(stats_.lastCompletedLevel) + " completed");
        }, game->Life());
        game->OnLevelFailed.Add([](std::optional<float>) {
            ++stats_.levelsFailed;
            const NivraSave* save = GameController::GameSave();
            const int level = save ? save->LevelIdx : -1;
            engine::Log::Info("Autopilot> result: level " + std::to_string(level) + " failed at " +
                              Units(lastPosition_.x) + "," + Units(lastPosition_.y));
            LearnFromDeath(level);
        }, game->Life());
        game->OnLevelStarted.Add([](std::optional<float>) {
            ++stats_.levelsStarted;
            const NivraSave* save = GameController::GameSave();
            playingLevel_ = save ? save->LevelIdx : -1;
            // A death may be blamed on decisions of its own try only, so the list starts empty.
            // Lessons stay, but become usable again, once each per try.
            decisions_.clear();
            for (Lesson& l : lessons_[playingLevel_]) l.used = false;
        }, game->Life());
    }
    PlayerController* player = game->playerReference.Get();
    // Comes before the check for screens: during the finish the level still counts as playing, and
    // a stroke's held pointer has to be let go before the dial can be tapped.
    if (PlayEndWidget(frame, *game)) {
        if (pointerDown_) Script().Release(frame);
        pointerDown_ = false;
        return;
    }
    if (!game->IsLevelPlaying || !player || game->EndReached) {
        // Play can stop in the middle of a stroke. Without this release the pointer would stay
        // down and the taps below would start from a held pointer.
        if (pointerDown_) {
            Script().Release(frame);
            pointerDown_ = false;
        }
        // Positions from the try that ended mean nothing in the next one; a leftover stroke end
        // far to the right would hold back new strokes there.
        stroke_ = Stroke();
        lastStrokeEndX_ = -1e9f;
        wasPlaying_ = false;
        if (frame - lastTapFrame_ >= kTapInterval) {
            // The button a player would press to get on (the screen controller names
            // it; the end screen's own control where it shows one); the middle of the screen when none shows.
            engine::Vector2 at(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
            if (const UIController* ui = UIController::Instance()) ui->NextPressPoint(at);
            // Runs second so that a visible end screen control overrides the point chosen above.
            // Positions of interface controls are used as screen coordinates directly, without
            // ScreenOf.
            if (const engine::Transform* control = EndScreenControl()) at = {control->position().x, control->position().y};
            Script().Tap(frame, at);
            lastTapFrame_ = frame;
        }
        return;
    }
    if (!wasPlaying_) {
        wasPlaying_ = true;
        const NivraSave* save = GameController::GameSave();
        Log(frame, "level " + std::to_string(save ? save->LevelIdx : -1) + " playing, ice " +
                       std::to_string(IceOf(*player)));
    }
    PlayFrame(frame, *player);
}

// Looks down from the feet at 17 places, 0 to 16 units ahead, and plans a catch at the first with
// lethal ground. The stroke starts 0.5 ahead and 1.2 below the feet and rises by 0.5 over its
// length. `mid` is not a parameter: a catch is straight. False leaves the outputs untouched.
bool Autopilot::PlanCatch(const PlayerController& player, engine::Vector3& from, engine::Vector3& to,
                          std::string& why) {
    const engine::Vector3 p = player.transform()->position();
    for (float d = 0; d <= kMaxBridge; d += 1) {
        float below = 0;
        if (GroundTop(p.x + d, p.y, kDropLook, below) && LethalAt(p.x + d, below)) {
            from = engine::Vector3(p.x + 0.5f, p.y - kCatchBelow, 0);
            to = engine::Vector3(p.x + kMaxBridge, p.y - kCatchBelow + 0.5f, 0);
            why = "falling towards a hazard " + Units(d) + " ahead: catch under the feet";
            return true;
        }
    }
    return false;
}

// Probes forward in half-unit steps and answers the nearest trouble it has a stroke for. At each
// step a hazard is tested first, then missing ground, then a wall, so a hazard hanging over a gap
// is treated as a hazard.
bool Autopilot::PlanStroke(const PlayerController& player, engine::Vector3& from, engine::Vector3& mid,
                           engine::Vector3& to, std::string& why) {
    const engine::Vector3 p = player.transform()->position();
    // Marks a straight stroke. The hazard case alone replaces it with a bend; PlayFrame turns what
    // is left of the mark into the start point.
    mid = engine::Vector3(-1e9f, 0, 0);
    const float feet = p.y;
    // Looks further when the player is fast: at speed 10 it is 9 units, while up to speed 6 the
    // minimum of 7 applies.
    const float look = std::max(kLookAhead, player.HorizontalSpeed() * 0.5f + 4);
    // Never aim into the floor above.
    float ceiling = feet + 100;
    {
        engine::ContactFilter2D f;
        if (int layer = engine::LayerMask::NameToLayer("Floor"); layer >= 0) f.SetLayerMask(1 << layer);
        f.useTriggers = false;
        std::array<engine::RaycastHit2D, 1> hit{};
        if (engine::Physics2D::Raycast({p.x + 2, feet + 1}, {0, 1}, f, hit, 20) > 0) ceiling = hit[0].point.y;
    }
    // With no floor found within 20 units above, the default ceiling leaves 98 units over the
    // feet, which in practice limits nothing.
    const float highest = ceiling - kCeilingMargin;
    from = engine::Vector3(p.x + kStrokeAhead, feet - kStrokeBelowFeet, 0);
    for (float d = kProbeStep; d <= look; d += kProbeStep) {
        const float x = p.x + d;
        float top = 0;
        // The ray runs from 2.5 above the feet to 1.5 below them, so ground deeper than the
        // allowed drop counts as missing. `top` is then meaningless and the feet's height stands
        // in for it.
        const bool ground = GroundTop(x, feet + 2.5f, 2.5f + kSafeDrop, top);
        if (LethalAt(x, ground ? top : feet)) {
            float end = x;
            while (end < x + kMaxBridge && LethalAt(end + kProbeStep, ground ? top : feet)) end += kProbeStep;
            // Up to the clearance before the hazard, then level over it.
            const float h = std::min(highest, (ground ? top : feet) + kClearance);
            // The bend comes 1.5 before the hazard, but at least 0.5 after the start so the stroke
            // keeps moving forward. With the player at x 10 and a hazard from 13 to 14, the start
            // is 10.8, the bend 11.5 and the end 16.5.
            mid = engine::Vector3(std::max(from.x + 0.5f, x - 1.5f), h, 0);
            to = engine::Vector3(end + kStrokePast, h, 0);
            why = "hazard " + Units(d) + " ahead, " + Units(end - x + kProbeStep) + " long: rise over it";
            return true;
        }
        if (!ground) {
            // A gap: bridge it when its far side is near and about as high;
            // otherwise drop to the floor below.
            for (float e = x + kProbeStep; e <= x + kMaxBridge; e += kProbeStep) {
                // A far side counts from 2.5 above the feet down to 2 below them. One with a
                // hazard on it is passed over and the search goes on behind it.
                float far = 0;
                if (GroundTop(e, feet + 2.5f, 4.5f, far) && !LethalAt(e, far)) {
                    to = engine::Vector3(e + kStrokePast, std::min(highest, std::max(feet, far) + 0.3f), 0);
                    why = "gap " + Units(d) + " ahead, " + Units(e - x) + " wide: bridge it";
                    return true;
                }
            }
            // No far side: drop to the floor below unless hazards wait there.
            for (float e = x; e <= x + kMaxBridge; e += 1) {
                float below = 0;
                if (GroundTop(e, feet, kDropLook, below) && LethalAt(e, below)) {
                    to = engine::Vector3(x + kMaxBridge, feet + 0.3f, 0);
                    why = "drop " + Units(d) + " ahead onto a hazard: ride over it";
                    return true;
                }
            }
            // The floor below is free of hazards as far as probed, so the player is left to drop.
            // Nothing beyond the edge is examined until a later frame.
            return false;
        }
        if (top > feet + kVaultHeight) {
            // A wall too high to hop: climb over it.
            to = engine::Vector3(x + kStrokePast, std::min(highest, top + 0.5f), 0);
            why = "wall " + Units(top - feet) + " high " + Units(d) + " ahead: climb over it";
            return true;
        }
    }
    return false;
}

// Uses find, so asking about a level without lessons adds no entry. The pointer goes into the
// level's vector and holds until a lesson is added or the level's entry is erased.
Autopilot::Lesson* Autopilot::LessonAt(float x) {
    auto it = lessons_.find(playingLevel_);
    if (it == lessons_.end()) return nullptr;
    for (Lesson& l : it->second)
        if (!l.used && std::fabs(l.x - x) <= kLessonReach) return &l;
    return nullptr;
}

// Picks the decision to blame and raises its variant. Example: a death at 50 with decisions at 30,
// 40 and 49. All lie within reach, 49 is dropped as too late, and 40 is blamed. Once the lesson at
// 40 has reached variant 6, the blame moves back to 30.
void Autopilot::LearnFromDeath(int level) {
    const float deathX = lastPosition_.x;
    std::vector<Lesson>& lessons = lessons_[level];
    auto lessonFor = [&](float x) -> Lesson* {
        for (Lesson& l : lessons)
            if (std::fabs(l.x - x) <= kLessonReach) return &l;
        return nullptr;
    };
    // The decisions close enough before the death to be its cause, latest first.
    std::vector<const Decision*> suspects;
    // Decisions are stored in the order taken, so walking backwards puts the latest first. The
    // small margin past the death allows for a player who moved back a little.
    for (auto it = decisions_.rbegin(); it != decisions_.rend(); ++it)
        if (it->x <= deathX + kLessonReach && it->x >= deathX - kBlameReach) suspects.push_back(&*it);
    // A stroke right before the death was a late reaction: the one before set it up.
    if (suspects.size() > 1 && deathX - suspects.front()->x < kTooLate) suspects.erase(suspects.begin());
    // The latest suspect with variants left; when every one has tried them
    // all, the latest again (its variants come back shifted).
    const Decision* blamed = suspects.empty() ? nullptr : suspects.front();
    for (const Decision* d : suspects) {
        const Lesson* l = lessonFor(d->x);
        if (!l || l->variant < kVariants - 1) {
            blamed = d;
            break;
        }
    }
    // With nobody to blame, a death at 50 puts a forced lesson at 42, early enough for a stroke to
    // be drawn before the deadly spot.
    const float spot = blamed ? blamed->x : deathX - kForcedLead;
    Lesson* lesson = lessonFor(spot);
    if (!lesson) {
        lessons.push_back({spot, deathX, 0, false, blamed == nullptr});
        lesson = &lessons.back();
    }
    lesson->deathX = deathX;
    // A new lesson was stored with variant 0, the unchanged plan that has just failed, so it
    // leaves here as variant 1.
    lesson->variant += 1;
    ++stats_.lessons;
    engine::Log::Info("Autopilot> learned: level " + std::to_string(level) + " died at " + Units(deathX) +
                      (blamed ? ", blaming the stroke planned at " : ", no stroke before it; one goes at ") +
                      Units(spot) + ", which tries variant " + std::to_string(lesson->variant) + " next");
}

bool Autopilot::ApplyVariant(int variant, const PlayerController& player, engine::Vector3& from,
                             engine::Vector3& mid, engine::Vector3& to, std::string& why) {
    const float feet = player.transform()->position().y;
    const auto note = [&](const char* what) { why += std::string("; ") + what + " than the try that died"; };
    // Variants from 1 up cycle through six changes: 6 gives change 6 in round 0, 7 gives change 1
    // in round 1, 13 gives change 1 in round 2.
    const int v = variant <= 0 ? 0 : (variant - 1) % (kVariants - 1) + 1;
    const int round = variant <= 0 ? 0 : (variant - 1) / (kVariants - 1);
    switch (v) {
        case 0: return true;
        case 1:
            mid.y += 2.5f;
            to.y += 2.5f;
            note("higher");
            break;
        case 2:
            // Putting the bend on the start makes the stroke straight, and its end comes down
            // close to the feet's height.
            mid = from;
            to = engine::Vector3(to.x + 3, feet + 0.3f, 0);
            note("flatter and longer");
            break;
        case 3:
            to.x += 6;
            note("longer");
            break;
        case 4:
            why += "; the stroke drawn here last time died, so none this time";
            // Leaves before the shift below, so this variant means no stroke in later rounds as
            // well.
            return false;
        case 5:
            mid = from + engine::Vector3(2, 4, 0);
            to.y += 4;
            note("steeper");
            break;
        default:
            // Neither point ends up more than half a unit under the feet.
            mid.y = std::max(feet - 0.5f, mid.y - 1.5f);
            to.y = std::max(feet - 0.5f, to.y - 1.5f);
            note("lower");
            break;
    }
    if (round > 0) {
        // Every variant was tried: the same again, shifted a little more each round.
        const float lift = static_cast<float>((round * 7) % 5) - 1.5f;
        // Round 1 lifts by 0.5 and adds 6 units, round 2 lifts by 2.5 and adds 4, round 3 lowers
        // by 0.5 and adds 2. The bend takes half of the lift, so the shape changes along with the
        // end.
        const float longer = static_cast<float>((round * 3) % 4) * 2;
        mid.y += lift * 0.5f;
        to.y += lift;
        to.x += longer;
        why += ", shifted by " + Units(lift) + " up and " + Units(longer) + " further (round " +
               std::to_string(round + 1) + ")";
    }
    return true;
}

// The tutorial level as a person plays it: close the step's clip with its
// button once it can be pressed, then trace the line the step shows. Outside
// the steps nothing can be drawn there, so nothing is tried.
bool Autopilot::TutorialStep(int frame) {
    GameController* game = GameController::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!game || !tutorial) return false;
    const TutoPopUp* popUp = tutorial->TutoPopUp.Get();
    // An open clip claims each frame, even while its button cannot be pressed yet, so no stroke is
    // planned behind it.
    if (popUp && popUp->IsActive) {
        const engine::ui::Button* button = popUp->Button.Get();
        if (button && popUp->ButtonAvailable() && frame - lastTapFrame_ >= kTapInterval) {
            const engine::Vector3 at = button->transform()->position();
            Script().Tap(frame, {at.x, at.y});
            lastTapFrame_ = frame;
            Log(frame, "tutorial clip: close it");
        }
        return true;
    }
    // False hands the frame back to the normal planning, on ordinary levels as well as after the
    // tutorial is done.
    if (!game->IsTutoLevel() || tutorial->TutoFinished) return false;
    const TutoZone* zone = game->CurrentTutoZone.Get();
    // True here means wait: there is no zone, no line with two ends, or the last release has not
    // been read yet. Falling back to normal planning would draw something the step did not show.
    if (!zone || zone->_rampLinePoints.size() < 2 || frame <= stroke_.releaseFrame + 1) return true;
    if (game->IsTutoVideoShowing) return true;
    stroke_ = Stroke();
    stroke_.active = true;
    stroke_.speed = kTutoStrokeSpeed;
    // Start and bend are the same point, so the first leg has length 0 and the stroke runs
    // straight from the line's first point to its last.
    stroke_.from = stroke_.mid = zone->_rampLinePoints.front();
    stroke_.to = zone->_rampLinePoints.back();
    lastStrokeEndX_ = stroke_.to.x;
    ++stats_.strokes;
    Log(frame, "stroke from " + Units(stroke_.from.x) + "," + Units(stroke_.from.y) + " to " + Units(stroke_.to.x) +
                   "," + Units(stroke_.to.y) + ", ice " + std::to_string(game->Drawing().IceCount()) +
                   ": trace the tutorial line");
    Script().Press(frame, ScreenOf(stroke_.from));
    pointerDown_ = true;
    return true;
}

void Autopilot::PlayFrame(int frame, PlayerController& player) {
    lastPosition_ = player.transform()->position();
    if (player.GetState() != lastState_) {
        lastState_ = player.GetState();
        Log(frame, std::string("state ") + StateName(lastState_) + ", ice " + std::to_string(IceOf(player)));
    } else if (frame % kLogEveryFrames == 0) {
        const engine::Vector3 p = player.transform()->position();
        Log(frame, std::string("at ") + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ", state " + StateName(lastState_) +
                       ", ice " + std::to_string(IceOf(player)));
    }
    engine::ScriptedInput& script = Script();
    // A running stroke comes before everything else, so once begun it is drawn to its end while
    // the level plays. `drawn` is a distance over both legs: with legs of 3 and 5 and a speed of
    // 1.5, it reaches the bend on the second frame and 4.5 is 0.3 of the way along the second leg.
    // The zero checks keep an empty leg from dividing by zero.
    if (stroke_.active) {
        const float first = (stroke_.mid - stroke_.from).Magnitude();
        const float length = first + (stroke_.to - stroke_.mid).Magnitude();
        stroke_.drawn = std::min(length, stroke_.drawn + stroke_.speed);
        const engine::Vector3 at =
            stroke_.drawn <= first
                ? engine::Vector3::Lerp(stroke_.from, stroke_.mid, first > 0 ? stroke_.drawn / first : 1)
                : engine::Vector3::Lerp(stroke_.mid, stroke_.to,
                                        length > first ? (stroke_.drawn - first) / (length - first) : 1);
        // The stroke is stored in world units and projected anew each frame, so it stays in place
        // in the level while the camera moves.
        script.Move(frame, ScreenOf(at));
        if (stroke_.drawn >= length) {
            // Released one frame after the last move, so the end point is read with the pointer
            // still down.
            script.Release(frame + 1);
            pointerDown_ = false;
            stroke_.active = false;
            stroke_.releaseFrame = frame + 1;
        }
        return;
    }
    if (TutorialStep(frame)) return;
    // Waits until the frame after the release has passed, so two strokes do not run together. With
    // one piece of ice or none, nothing is planned.
    if (frame <= stroke_.releaseFrame + 1 || IceOf(player) <= 1) return;
    // Strokes start on the ground ahead of the feet; in the air the character
    // is already over the trouble or past its chance.
    // The last stroke still lies ahead: ride it first.
    if (player.transform()->position().x < lastStrokeEndX_ - kStrokeLead) return;
    engine::Vector3 from, mid(-1e9f, 0, 0), to;
    std::string why;
    const engine::Vector3 p = player.transform()->position();
    bool planned = false;
    if (player.IsGrounded()) {
        planned = PlanStroke(player, from, mid, to, why);
    } else if (player.GetState() == CharacterState::Falling && player.VerticalSpeed() <= 0) {
        planned = PlanCatch(player, from, to, why);
    }
    // What earlier deaths on this level taught about this spot.
    Lesson* lesson = LessonAt(p.x);
    if (!planned) {
        // A death came after riding on here without a stroke: draw one this time.
        if (!lesson || !lesson->forced || !player.IsGrounded()) return;
        from = engine::Vector3(p.x + kStrokeAhead, p.y - kStrokeBelowFeet, 0);
        to = engine::Vector3(p.x + kMaxBridge, p.y + 0.3f, 0);
        why = "nothing seen ahead, but the last try died " + Units(lesson->deathX - p.x) + " further on";
    }
    // A straight stroke bends nowhere: its bend is its start.
    if (mid.x < -1e8f) mid = from;
    if (lesson && !lesson->used) {
        lesson->used = true;
        if (!ApplyVariant(lesson->variant, player, from, mid, to, why)) {
            // Riding on without a stroke is recorded too, so a death after it can be blamed here
            // and move the lesson to its next variant.
            decisions_.push_back({p.x, lesson->variant});
            Log(frame, "no stroke at " + Units(p.x) + ": " + why);
            // Pretends a stroke ends 6 ahead, which holds planning back until the player has moved
            // 1 unit. Otherwise the next frame would draw the very stroke just refused, as the
            // lesson is now used.
            lastStrokeEndX_ = p.x + kStrokeLead + 1;
            return;
        }
    }
    decisions_.push_back({p.x, lesson ? lesson->variant : 0});
    // A fresh stroke also brings back the normal speed after a slower tutorial trace.
    stroke_ = Stroke();
    stroke_.active = true;
    stroke_.drawn = 0;
    stroke_.from = from;
    stroke_.mid = mid;
    stroke_.to = to;
    lastStrokeEndX_ = to.x;
    ++stats_.strokes;
    Log(frame, "stroke from " + Units(from.x) + "," + Units(from.y) + " to " + Units(to.x) + "," + Units(to.y) +
                   ", ice " + std::to_string(IceOf(player)) + ": " + why);
    // This frame only presses at the start; the moves begin next frame through the running-stroke
    // branch above.
    script.Press(frame, ScreenOf(stroke_.from));
    pointerDown_ = true;
}

}  // namespace Nivra
