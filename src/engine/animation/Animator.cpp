/*
 * Plays one state per layer by counting seconds. SetController fills layers_ and params_ from the
 * controller's defaults, so both stay empty until there is a controller. Play and CrossFade look a
 * name up through Resolve and write state indices and start times into a layer; Advance, which
 * Update calls with the chosen clock, moves those times, completes fades and then raises
 * onAnimatorIK. The info getters turn the stored index and seconds back into names, hashes and
 * normalized time. Unknown names and layers go through WarnOnce, after which the call does nothing
 * or returns a default.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Distinct warnings remembered per animator; past this they repeat, which is
// better than growing without end on made-up names.
constexpr size_t kMaxWarnedNames = 256;

using PT = AnimatorControllerParameterType;
}  // namespace

const char* AvatarIKGoalName(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot: return "LeftFoot";
        case AvatarIKGoal::RightFoot: return "RightFoot";
        case AvatarIKGoal::LeftHand: return "LeftHand";
        case AvatarIKGoal::RightHand: return "RightHand";
    }
    return "?";
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      params_(other.params_),
      speed_(other.speed_),
      updateMode_(other.updateMode_) {
    // ResetLayers and not Rebind: Rebind would also replace the parameter values just copied with
    // the controller's defaults. It reads controller_, which the initializer list has set by now.
    ResetLayers();
}

// Bytes are taken as unsigned, so names with characters above 127 hash alike whether char is
// signed or not. The 32-bit product wraps by design and the result is often negative: an empty
// name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Speed, update mode, IK goals and the remembered warnings survive this. The parameter list is
// rebuilt, so a pointer obtained from Param before the call must not be used after it.
void Animator::Rebind() {
    ResetLayers();
    ResetParameters();
}

void Animator::ResetLayers() {
    layers_.clear();
    if (!controller_) return;
    for (const auto& l : controller_->layers()) {
        Layer layer;
        const int n = static_cast<int>(l.states.size());
        // An index outside the list is pulled to its nearest end: with 3 states, 7 becomes 2. A
        // layer without states gets -1, for which StateDesc returns null, so Advance leaves its
        // time alone and its info stays empty.
        layer.current = n == 0 ? -1 : std::clamp(l.defaultState, 0, n - 1);
        layer.weight = l.defaultWeight;
        layers_.push_back(layer);
    }
    if (!layers_.empty()) layers_[0].weight = 1;  // the base layer always counts fully
}

void Animator::ResetParameters() {
    params_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters())
        params_.push_back(ParamValue{p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Zero and negative speeds are accepted: zero freezes states and fades, a negative one runs states
// backwards.
void Animator::SetSpeed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

// The key decides what counts as the same warning, not the text. SetFloat and GetFloat on one
// missing parameter share a key, so the log names whichever came first. warned_ is mutable because
// const getters report through here too.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (warned_.count(key)) return;
    if (warned_.size() < kMaxWarnedNames) warned_.insert(key);
    Log::Warning("Animator " + (gameObject() ? gameObject()->name() : std::string()) + ": " + text);
}

bool Animator::ValidLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    WarnOnce(std::string("layer:") + std::to_string(layer),
             std::string(what) + ": no layer " + std::to_string(layer));
    return false;
}

// On success `layer` is a real index into layers_, even when -1 came in, so callers may index with
// it directly. On failure `stateIndex` must not be used.
bool Animator::Resolve(std::string_view state, int& layer, int& stateIndex, const char* what) const {
    if (!controller_) {
        WarnOnce("controller", std::string(what) + " without a controller");
        return false;
    }
    if (layer == -1) {
        // Layers are searched from 0 up, so when several have a state of this name the lowest
        // index wins.
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
            int s = controller_->FindState(l, state);
            if (s >= 0) {
                layer = l;
                stateIndex = s;
                return true;
            }
        }
        WarnOnce(std::string("state:") + std::string(state),
                 std::string(what) + ": no state \"" + std::string(state) + "\" in any layer");
        return false;
    }
    if (!ValidLayer(layer, what)) return false;
    stateIndex = controller_->FindState(layer, state);
    if (stateIndex >= 0) return true;
    WarnOnce(std::string("state:") + std::to_string(layer) + ":" + std::string(state),
             std::string(what) + ": no state \"" + std::string(state) + "\" in layer " + std::to_string(layer));
    return false;
}

// Checks both indices against the controller itself and returns null for anything out of range,
// including the -1 of an empty layer or an absent fade target. The pointer refers into the
// controller, which this animator keeps alive through controller_.
const AnimatorStateDesc* Animator::StateDesc(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return nullptr;
    const auto& states = controller_->layers()[static_cast<size_t>(layer)].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state)] : nullptr;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int s = -1;
    if (!Resolve(state, layer, s, "Play")) return;
    Layer& l = layers_[static_cast<size_t>(layer)];
    const AnimatorStateDesc* d = StateDesc(layer, s);
    // Has to be worked out before the fade fields are cleared below, since it depends on whether a
    // fade was running. Playing the current state without a time while it fades out therefore
    // restarts it at 0.
    const bool keep = !std::isfinite(normalizedTime) && l.current == s && l.next < 0;
    l.next = -1;
    l.fadeElapsed = l.fadeDuration = 0;
    if (keep) return;
    l.current = s;
    // Normalized time is stored as seconds and is not wrapped: 2.5 on a 0.8 s state gives 2.0 s,
    // halfway through the third run. Negative times start at 0.
    l.time = std::isfinite(normalizedTime) ? std::max(0.0, static_cast<double>(normalizedTime)) *
                                                 AnimatorController::LengthOf(*d)
                                           : 0.0;
}

void Animator::CrossFade(std::string_view state, float durationSeconds, int layer, float normalizedTimeOffset) {
    // Written as a negated comparison so that NaN lands here as well. A fade without a usable
    // length becomes an immediate Play, which keeps fadeDuration above zero whenever `next` is
    // set; GetTransitionProgress divides by it.
    if (!(durationSeconds > 0) || !std::isfinite(durationSeconds)) {
        Play(state, layer, std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : kNoTime);
        return;
    }
    int s = -1;
    if (!Resolve(state, layer, s, "CrossFade")) return;
    Layer& l = layers_[static_cast<size_t>(layer)];
    // The current state is refused as a target just when no fade runs. With A fading to B,
    // CrossFade to A goes through: B becomes current at the time it has reached, and A starts anew
    // as the target.
    if (l.next == s || (l.next < 0 && l.current == s)) return;
    if (l.next >= 0) {  // a fade in progress: finish it first
        l.current = l.next;
        l.time = l.nextTime;
    }
    const AnimatorStateDesc* d = StateDesc(layer, s);
    l.next = s;
    // The offset is a fraction of the target's own length, not of the fade: 0.25 into a 1.2 s
    // state starts it at 0.3 s.
    l.nextTime = std::isfinite(normalizedTimeOffset)
                     ? std::max(0.0, static_cast<double>(normalizedTimeOffset)) * AnimatorController::LengthOf(*d)
                     : 0.0;
    l.fadeDuration = durationSeconds;
    l.fadeElapsed = 0;
}

// Multiplies the animator's speed, the state's speed and the speed parameter: 2 * 0.5 * 3 moves
// the state 3 seconds per second. A parameter that is missing or not a float is logged once and
// left out, as if it were 1.
double Animator::RateOf(const AnimatorStateDesc& s) const {
    double rate = static_cast<double>(speed_) * s.speed;
    if (!s.speedParameter.empty()) {
        const ParamValue* p = Param(s.speedParameter, PT::Float, "speed parameter");
        if (p) rate *= p->f;
    }
    return rate;
}

void Animator::Advance(float deltaTime) {
    // A step of zero, below zero or NaN ends here, so it raises no IK event either.
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        const int li = static_cast<int>(i);
        // With a negative rate the time runs down and stops at 0; it does not wrap to the end of a
        // looping state.
        if (const AnimatorStateDesc* d = StateDesc(li, l.current)) l.time = std::max(0.0, l.time + deltaTime * RateOf(*d));
        if (l.next < 0) continue;
        if (const AnimatorStateDesc* d = StateDesc(li, l.next)) l.nextTime = std::max(0.0, l.nextTime + deltaTime * RateOf(*d));
        // The fade follows the animator's speed but not the speeds of the two states. The absolute
        // value lets a fade finish while playing backwards; at speed 0 it stands still.
        l.fadeElapsed += static_cast<double>(deltaTime) * std::fabs(speed_);
        // The margin absorbs float rounding. Three steps of 0.1f add up to 0.3000000045, just
        // short of 0.3f (0.3000000119), and the fade should still end on the third. The target's
        // time has already been advanced, so it carries on without a jump when it becomes current.
        if (l.fadeElapsed + 1e-6 >= l.fadeDuration) {
            l.current = l.next;
            l.time = l.nextTime;
            l.next = -1;
            l.fadeElapsed = l.fadeDuration = 0;
        }
    }
    if (!controller_ || onAnimatorIK.Count() == 0) return;
    // Both sizes are read again on each turn because a handler may call SetController. Testing
    // layers_ first matters: clearing the controller empties it, and the loop ends before
    // controller_ is dereferenced.
    for (size_t i = 0; i < layers_.size() && i < controller_->layers().size(); ++i)
        if (controller_->layers()[i].ikPass) onAnimatorIK.Raise(static_cast<int>(i));
}

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    const AnimatorStateDesc* d = StateDesc(layer, state);
    if (!d) return info;
    info.name = d->name;
    info.fullPath = controller_->layers()[static_cast<size_t>(layer)].name + "." + d->name;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = info.nameHash = StringToHash(info.fullPath);
    info.length = AnimatorController::LengthOf(*d);
    // The whole part counts finished runs and the fraction is the position in the present one: 3.0
    // s of a 1.2 s state gives 2.5. States that don't loop also go past 1, which is how a reader
    // can tell that they have ended.
    info.normalizedTime = static_cast<float>(time / info.length);
    info.speed = d->speed;
    info.speedMultiplier = 1;
    if (!d->speedParameter.empty())
        if (const ParamValue* p = Param(d->speedParameter, PT::Float, "speed parameter")) info.speedMultiplier = p->f;
    info.loop = d->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return Info(layer, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return l.next >= 0 ? Info(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

// Unlike the other layer getters it does not log a bad index. GetTransitionProgress relies on this
// range check before it indexes layers_.
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<size_t>(layer)].next >= 0;
}

float Animator::GetTransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return static_cast<float>(std::clamp(l.fadeElapsed / l.fadeDuration, 0.0, 1.0));
}

// Here -1 is no wildcard: FindState finds nothing in a negative layer, so the answer is false.
bool Animator::HasState(int layer, std::string_view state) const {
    return controller_ && controller_->FindState(layer, state) >= 0;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
    if (!ValidLayer(layer, "GetLayerName")) return {};
    // No null check is needed: a valid index means layers_ has entries, and it gets them just from
    // a controller.
    return controller_->layers()[static_cast<size_t>(layer)].name;
}

// Check the result before passing it on: the -1 for an unknown name means "search all layers" to
// Play and CrossFade.
int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
    if (!ValidLayer(layer, "GetLayerWeight")) return 0;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!ValidLayer(layer, "SetLayerWeight") || std::isnan(weight)) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

std::optional<AnimationClipInfo> Animator::GetAnimationClip(std::string_view clipName) const {
    if (!controller_) return std::nullopt;
    return controller_->FindClip(clipName);
}

float Animator::GetClipLength(std::string_view clipName, float fallback) const {
    auto clip = GetAnimationClip(clipName);
    return clip ? clip->length : fallback;
}

// --- parameters ---

const Animator::ParamValue* Animator::Param(std::string_view name, AnimatorControllerParameterType type,
                                            const char* what) const {
    for (const ParamValue& p : params_) {
        if (p.name != name) continue;
        // Bools and triggers share the field `b` and can stand in for each other, so SetBool works
        // on a trigger and GetBool reads one. Float and int don't mix: GetFloat on an int
        // parameter logs and returns 0.
        const bool boolish = (type == PT::Bool || type == PT::Trigger) && (p.type == PT::Bool || p.type == PT::Trigger);
        if (p.type == type || boolish) return &p;
        WarnOnce("type:" + p.name, std::string(what) + ": parameter \"" + p.name + "\" is a " +
                                       AnimatorParameterTypeName(p.type) + ", not a " +
                                       AnimatorParameterTypeName(type));
        return nullptr;
    }
    WarnOnce("param:" + std::string(name), std::string(what) + ": no parameter \"" + std::string(name) + "\"");
    return nullptr;
}

Animator::ParamValue* Animator::Param(std::string_view name, AnimatorControllerParameterType type, const char* what) {
    // Reuses the const lookup. Casting const away is allowed because this overload runs on a
    // non-const animator, whose params_ are not const objects.
    return const_cast<ParamValue*>(static_cast<const Animator*>(this)->Param(name, type, what));
}

void Animator::SetFloat(std::string_view name, float value) {
    // As a speed parameter, NaN would make the new state time NaN, which std::max(0.0, ...) in
    // Advance turns into 0, holding the state at its start.
    if (std::isnan(value)) {
        WarnOnce("nan:" + std::string(name), "SetFloat: NaN for \"" + std::string(name) + "\" ignored");
        return;
    }
    if (ParamValue* p = Param(name, PT::Float, "SetFloat")) p->f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParamValue* p = Param(name, PT::Int, "SetInteger")) p->i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParamValue* p = Param(name, PT::Bool, "SetBool")) p->b = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (ParamValue* p = Param(name, PT::Trigger, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParamValue* p = Param(name, PT::Trigger, "ResetTrigger")) p->b = false;
}

float Animator::GetFloat(std::string_view name) const {
    const ParamValue* p = Param(name, PT::Float, "GetFloat");
    return p ? p->f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const ParamValue* p = Param(name, PT::Int, "GetInteger");
    return p ? p->i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const ParamValue* p = Param(name, PT::Bool, "GetBool");
    return p ? p->b : false;
}

// Logs nothing, so it suits probing for optional parameters, where a getter would leave a warning.
bool Animator::HasParameter(std::string_view name) const {
    for (const ParamValue& p : params_)
        if (p.name == name) return true;
    return false;
}

// --- inverse kinematics ---

size_t Animator::GoalIndex(AvatarIKGoal goal) {
    // A goal value outside the enum, from a cast for instance, uses slot 0 and so shares it with
    // the goal numbered 0.
    int i = static_cast<int>(goal);
    return static_cast<size_t>(i >= 0 && i < kAvatarIKGoalCount ? i : 0);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    // NaN leaves the earlier weight in place, because std::clamp would pass it through.
    if (!std::isnan(weight)) ik_[GoalIndex(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (!std::isnan(weight)) ik_[GoalIndex(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) { ik_[GoalIndex(goal)].position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { ik_[GoalIndex(goal)].rotation = rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].rotationWeight; }
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return ik_[GoalIndex(goal)].rotation; }

}  // namespace engine
