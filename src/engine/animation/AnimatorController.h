#pragma once
// The description an Animator plays: layers of states (each with a clip
// name, length, loop flag, speed and an optional float parameter that
// multiplies the speed), and the parameters. Built by code or read from
// content data (JSON), then shared read-only by every animator using it.
//
//   auto c = std::make_shared<AnimatorController>("Character");
//   int body = c->AddLayer("Body");
//   c->AddState(body, {"Running", "Run", 0.8f, true});
//   c->AddParameter({"FinalRunSpeed", AnimatorControllerParameterType::Float, 1});
//
// JSON:
//   {"name": "Character",
//    "layers": [{"name": "Body", "defaultState": "Idle", "ikPass": true,
//                "states": [{"name": "Idle", "clip": "Idle", "length": 1.2, "loop": true,
//                            "speed": 1, "speedParameter": "IdleSpeed"}]}],
//    "parameters": [{"name": "Dance", "type": "int", "default": 0}]}
// Missing "clip" means the state's name, "length" 1, "loop" false, "speed" 1.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"

namespace engine {

struct AnimatorStateDesc {
    std::string name;
    std::string clip;          // empty: same as the state's name
    float length = 1;          // seconds; not positive is taken as kDefaultLength
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed, or empty
};

struct AnimatorLayerDesc {
    std::string name;
    std::vector<AnimatorStateDesc> states;
    int defaultState = 0;  // index into states
    float defaultWeight = 1;
    bool ikPass = false;   // raises the animator's IK event for this layer
};

struct AnimationClipInfo {
    std::string name;
    float length = 0;
    bool loop = false;
};

class AnimatorController {
public:
    // The length of a state without a usable one: a second, as an empty clip plays.
    static constexpr float kDefaultLength = 1.0f;
    // A controller larger than this is bad data, not a character.
    static constexpr size_t kMaxLayers = 32;
    static constexpr size_t kMaxStates = 1024;

    explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}

    // Parses the JSON above; nullptr (logged) on bad data.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text);
    // Reads and parses a description file; nullptr (logged) when it cannot.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    const std::string& name() const { return name_; }

    // Returns the layer index; a duplicate name or too many layers is refused (-1, logged).
    int AddLayer(std::string name, bool ikPass = false, float defaultWeight = 1);
    // Refused (false, logged) on an unknown layer or a duplicate state name in it.
    bool AddState(int layer, AnimatorStateDesc state);
    bool SetDefaultState(int layer, std::string_view state);
    // Refused on a duplicate name.
    bool AddParameter(AnimatorParameter parameter);

    const std::vector<AnimatorLayerDesc>& layers() const { return layers_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // -1 when missing.
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    // Every distinct clip, in the order the states name them.
    std::vector<AnimationClipInfo> animationClips() const;
    std::optional<AnimationClipInfo> FindClip(std::string_view clipName) const;

    // The length a state plays with (kDefaultLength when its own is not positive).
    static float LengthOf(const AnimatorStateDesc& state) {
        return state.length > 0 ? state.length : kDefaultLength;
    }

private:
    std::string name_;
    std::vector<AnimatorLayerDesc> layers_;
    std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
