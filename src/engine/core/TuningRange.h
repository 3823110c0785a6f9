#pragma once
// A design-time value with a documented range, checked where it is used:
// content files and live patches set fields directly, so the check sits with
// the code that would otherwise allocate, loop or divide by the value. An
// out-of-range value (NaN counts as below) is clamped; the first clamp of each
// field logs one warning naming it, later ones are quiet.
#include <string>
#include <string_view>

namespace engine {

class TuningRange {
public:
    static int Clamp(std::string_view field, int value, int min, int max);
    static float Clamp(std::string_view field, float value, float min, float max);
    // Forget which fields warned (tests).
    static void ResetWarningsForTests();

private:
    static void WarnOnce(std::string_view field, const std::string& value, const std::string& used);
};

}  // namespace engine
