#pragma once
// A parameter an animator controller declares: a name, a type and the value
// it starts with. Triggers are bools that stay set until reset.
#include <string>
#include <string_view>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

const char* AnimatorParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
