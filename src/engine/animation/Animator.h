#pragma once
// A stand-in for an animation state machine: it plays the states of an
// AnimatorController, one per layer, keeps their times and the parameters,
// and holds the inverse-kinematics goals the character visuals set. It moves
// no bones; whoever draws the character reads what it plays.
//
// Time: each frame (Update, or Advance(dt) by hand) the current state of
// every layer advances by the frame's game time (or real time, with
// AnimatorUpdateMode::UnscaledTime) times `speed`, the state's speed and
// its speed parameter. A disabled animator does not advance.
//
// Layer -1 in Play/CrossFade means "the first layer that has the state".
//   Play(state, layer, normalizedTime)  jumps to the state; with the default
//       time (-infinity) a state that already plays goes on, another starts
//       at 0; a cross-fade in progress on the layer is dropped
//   CrossFade(state, seconds, layer, normalizedTimeOffset)  starts the state
//       (at the offset, default 0) beside the current one; the current one
//       stays current (GetCurrentAnimatorStateInfo) until the fade is over,
//       the new one is GetNextAnimatorStateInfo meanwhile. Cross-fading to
//       the state that plays already, or is already faded to, changes
//       nothing; a fade started during a fade first completes the old one.
// Unknown states, layers and parameters are logged (a parameter once per
// name) and ignored; getters then return 0 / false / an empty info.
//
// Parameters have no effect besides speed parameters: there are no
// transitions in this stand-in. Triggers stay set until ResetTrigger.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // Same controller, parameters, speed and update mode; layers restart at
    // their default states; IK goals and IK handlers are not copied.
    Animator(const Animator& other);

    // A stable hash of a name (FNV-1a, 32 bits), as state infos carry.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Resets layers and parameters to the controller's defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Back to the default states and parameter values.
    void Rebind();

    float speed() const { return speed_; }
    void SetSpeed(float speed);  // NaN and infinities ignored
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // --- states ---
    void Play(std::string_view state, int layer = -1, float normalizedTime = kNoTime);
    void CrossFade(std::string_view state, float durationSeconds, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    // The same, by its usual second name.
    void CrossFadeInFixedTime(std::string_view state, float durationSeconds, int layer = -1,
                              float normalizedTimeOffset = kNoTime) {
        CrossFade(state, durationSeconds, layer, normalizedTimeOffset);
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // 0..1 while a cross-fade runs on the layer, else 0.
    float GetTransitionProgress(int layer) const;
    bool HasState(int layer, std::string_view state) const;

    // Moves every layer on by `deltaTime` seconds (Update does this each frame).
    void Advance(float deltaTime);

    // --- layers ---
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to [0, 1]

    // --- clips ---
    // The first clip of the controller with exactly this name.
    std::optional<AnimationClipInfo> GetAnimationClip(std::string_view clipName) const;
    // Its length in seconds, or `fallback` when there is none.
    float GetClipLength(std::string_view clipName, float fallback = 0) const;

    // --- parameters ---
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // triggers too
    bool HasParameter(std::string_view name) const;

    // --- inverse kinematics (recorded for the character visuals) ---
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  // clamped to [0, 1]
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    // Raised after each advance, once per layer that has its IK pass on,
    // with the layer index: set the goals from here. Add with an owner (or
    // a LifeToken) so the handler goes with its component.
    Event<int> onAnimatorIK;

protected:
    void Update() override;

private:
    struct Layer {
        int current = -1;  // state index, -1: none
        double time = 0;   // seconds into the current state
        int next = -1;     // cross-fade target
        double nextTime = 0;
        double fadeDuration = 0;
        double fadeElapsed = 0;
        float weight = 1;
    };
    struct ParamValue {
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    void ResetLayers();
    void ResetParameters();
    // Resolves a layer (-1: the first with the state) and the state in it;
    // logs and returns false when either is missing.
    bool Resolve(std::string_view state, int& layer, int& stateIndex, const char* what) const;
    bool ValidLayer(int layer, const char* what) const;
    const AnimatorStateDesc* StateDesc(int layer, int state) const;
    double RateOf(const AnimatorStateDesc& s) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    ParamValue* Param(std::string_view name, AnimatorControllerParameterType type, const char* what);
    const ParamValue* Param(std::string_view name, AnimatorControllerParameterType type, const char* what) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    static size_t GoalIndex(AvatarIKGoal goal);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<ParamValue> params_;
    std::array<IKGoal, kAvatarIKGoalCount> ik_{};
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
