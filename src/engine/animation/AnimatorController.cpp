/*
 * Builds and checks the description that animators play. The Add methods enforce the rules (names
 * present and unique, sizes within limits, lengths and speeds usable), and FromJson feeds its data
 * through those same methods, so content files and code meet the same checks. Order matters: a
 * layer must exist before its states, and a state before it can be made the default. Load reads a
 * file and hands its text to FromJson, where one refused entry discards the whole controller.
 * Lookups are linear scans that return the first match.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

const char* AnimatorParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Layers are appended and not removed by any method here, so the returned index stays good for the
// controller's life.
int AnimatorController::AddLayer(std::string name, bool ikPass, float defaultWeight) {
    if (name.empty() || FindLayer(name) >= 0 || layers_.size() >= kMaxLayers) {
        Log::Warning("AnimatorController " + name_ + ": refused layer \"" + name + "\"");
        return -1;
    }
    AnimatorLayerDesc layer;
    layer.name = std::move(name);
    layer.ikPass = ikPass;
    // NaN has to be caught first, because fmax(0, NaN) returns 0 and would silence the layer
    // instead of giving it full weight. Other values are clamped: 1.7 becomes 1, -0.2 becomes 0.
    layer.defaultWeight = std::isnan(defaultWeight) ? 1.0f : std::fmin(1.0f, std::fmax(0.0f, defaultWeight));
    layers_.push_back(std::move(layer));
    return static_cast<int>(layers_.size()) - 1;
}

bool AnimatorController::AddState(int layer, AnimatorStateDesc state) {
    // The range tests come first because the last test indexes layers_ with `layer`. Names have to
    // be unique within one layer; another layer may use the same one.
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || state.name.empty() ||
        FindState(layer, state.name) >= 0 || layers_[static_cast<size_t>(layer)].states.size() >= kMaxStates) {
        Log::Warning("AnimatorController " + name_ + ": refused state \"" + state.name + "\" in layer " +
                     std::to_string(layer));
        return false;
    }
    // Fills the gaps before storing, so readers find a clip name, a finite speed and a positive,
    // finite length. Infinite lengths have to be replaced here, since LengthOf tests just for
    // values above zero. Zero and negative speeds are kept.
    if (state.clip.empty()) state.clip = state.name;
    if (!std::isfinite(state.speed)) state.speed = 1;
    if (!(state.length > 0) || !std::isfinite(state.length)) state.length = kDefaultLength;
    layers_[static_cast<size_t>(layer)].states.push_back(std::move(state));
    return true;
}

bool AnimatorController::SetDefaultState(int layer, std::string_view state) {
    // FindState also returns -1 for a bad layer, so this one test covers both and makes the
    // indexing below valid. On failure the earlier default stays.
    int i = FindState(layer, state);
    if (i < 0) {
        Log::Warning("AnimatorController " + name_ + ": no state \"" + std::string(state) + "\" to start layer " +
                     std::to_string(layer) + " with");
        return false;
    }
    layers_[static_cast<size_t>(layer)].defaultState = i;
    return true;
}

bool AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (parameter.name.empty() || FindParameter(parameter.name)) {
        Log::Warning("AnimatorController " + name_ + ": refused parameter \"" + parameter.name + "\"");
        return false;
    }
    parameters_.push_back(std::move(parameter));
    return true;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into parameters_, so a later AddParameter may invalidate it when the vector
// grows.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// When several states name the same clip, the first one supplies its length and loop flag. With
// "Idle" at 1.2 s in one state and 0.8 s in a later one, the list holds a single "Idle" of 1.2 s.
std::vector<AnimationClipInfo> AnimatorController::animationClips() const {
    std::vector<AnimationClipInfo> out;
    for (const auto& layer : layers_)
        for (const auto& s : layer.states) {
            bool seen = false;
            for (const auto& c : out) seen = seen || c.name == s.clip;
            if (!seen) out.push_back({s.clip, LengthOf(s), s.loop});
        }
    return out;
}

// Matches the clip name, not the state name, and takes the first state that uses it, so it agrees
// with animationClips on length and loop flag.
std::optional<AnimationClipInfo> AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& layer : layers_)
        for (const auto& s : layer.states)
            if (s.clip == clipName) return AnimationClipInfo{s.clip, LengthOf(s), s.loop};
    return std::nullopt;
}

// An empty file reads as empty text, which fails to parse and gives nullptr. FromJson doesn't know
// the file name, so the path is logged here in addition to any reason it gave.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("AnimatorController: cannot read " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto c = FromJson(text.str());
    if (!c) Log::Error("AnimatorController: " + path + " is not a usable description");
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text) {
    using nlohmann::json;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("AnimatorController: the description is not a JSON object");
        return nullptr;
    }
    // These three readers treat a value of the wrong type like a missing one and return the
    // fallback: "length": "2" gives 1, not 2 and not an error.
    auto str = [](const json& o, const char* key, std::string fallback) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    auto num = [](const json& o, const char* key, float fallback) {
        auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<float>() : fallback;
    };
    auto flag = [](const json& o, const char* key, bool fallback) {
        auto it = o.find(key);
        return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
    };
    auto c = std::make_shared<AnimatorController>(str(doc, "name", "Controller"));
    auto layers = doc.find("layers");
    if (layers != doc.end() && !layers->is_array()) {
        Log::Error("AnimatorController " + c->name() + ": \"layers\" is not a list");
        return nullptr;
    }
    if (layers != doc.end()) {
        for (const json& l : *layers) {
            if (!l.is_object()) {
                Log::Error("AnimatorController " + c->name() + ": a layer is not an object");
                return nullptr;
            }
            // A layer without a name arrives as "" and is refused by AddLayer, which ends the
            // load. States without a name fail the same way in AddState.
            int li = c->AddLayer(str(l, "name", ""), flag(l, "ikPass", false), num(l, "weight", 1));
            if (li < 0) return nullptr;
            auto states = l.find("states");
            // A "states" entry that isn't a list is skipped and leaves the layer empty, whereas a
            // wrong "layers" entry fails the load.
            if (states != l.end() && states->is_array()) {
                for (const json& s : *states) {
                    if (!s.is_object()) return nullptr;
                    AnimatorStateDesc d;
                    d.name = str(s, "name", "");
                    d.clip = str(s, "clip", "");
                    d.length = num(s, "length", 1);
                    d.loop = flag(s, "loop", false);
                    d.speed = num(s, "speed", 1);
                    d.speedParameter = str(s, "speedParameter", "");
                    if (!c->AddState(li, std::move(d))) return nullptr;
                }
            }
            // Read after the states, since SetDefaultState can find just those already added.
            // Without the key the layer starts with its first state, index 0.
            std::string def = str(l, "defaultState", "");
            if (!def.empty() && !c->SetDefaultState(li, def)) return nullptr;
        }
    }
    auto params = doc.find("parameters");
    if (params != doc.end() && params->is_array()) {
        for (const json& p : *params) {
            if (!p.is_object()) return nullptr;
            AnimatorParameter ap;
            ap.name = str(p, "name", "");
            // A missing type means float, but an unknown type name fails the load.
            std::string type = str(p, "type", "float");
            if (type == "float") {
                ap.type = AnimatorControllerParameterType::Float;
                ap.defaultFloat = num(p, "default", 0);
            } else if (type == "int") {
                ap.type = AnimatorControllerParameterType::Int;
                // The number is read as a float and cut toward zero: 2.9 becomes 2 and -2.9
                // becomes -2.
                ap.defaultInt = static_cast<int>(num(p, "default", 0));
            } else if (type == "bool" || type == "trigger") {
                ap.type = type == "bool" ? AnimatorControllerParameterType::Bool
                                         : AnimatorControllerParameterType::Trigger;
                // Just true and false count here; a "default" of 1 is not a boolean and gives
                // false.
                ap.defaultBool = flag(p, "default", false);
            } else {
                Log::Error("AnimatorController " + c->name() + ": parameter \"" + ap.name + "\" has unknown type \"" +
                           type + "\"");
                return nullptr;
            }
            if (!c->AddParameter(std::move(ap))) return nullptr;
        }
    }
    return c;
}

}  // namespace engine
