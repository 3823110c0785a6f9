#pragma once
// The draws of the level generator. Every draw goes to the engine's one
// global source (engine::Random), list picks through ExtensionMethods::
// RandomItem, so a seeded level is the same on every run and build.
//
// Tests may install a script instead: each draw then takes the next scripted
// number (a value in [0, 1) for value(), an index for Range) and is recorded
// with its kind and bounds, so the order of draws can be checked rule by rule.
// A script that runs dry answers 0 and records the overrun.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "frame/ExtensionMethods.h"

namespace Nivra {

class LevelRandom {
public:
    struct Draw {
        bool isRange = false;
        int min = 0, max = 0;  // Range bounds (max exclusive)
        bool overrun = false;
        bool operator==(const Draw&) const = default;
    };
    struct Script {
        std::deque<float> values;  // value() answers and Range indexes, in draw order
        std::vector<Draw> draws;
    };

    // nullptr goes back to the engine's source.
    static void SetScript(Script* script) { script_ = script; }
    static Script* script() { return script_; }

    static float value() {
        if (!script_) return engine::Random::value();
        return Next({false, 0, 0});
    }
    // [min, max); min without a draw when max <= min.
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        if (!script_) return engine::Random::Range(minInclusive, maxExclusive);
        int v = static_cast<int>(Next({true, minInclusive, maxExclusive}));
        return v < minInclusive || v >= maxExclusive ? minInclusive : v;
    }
    // None for an empty list, the only item without a draw, else a uniform pick.
    template <typename List>
    static auto RandomItem(const List& list) -> std::decay_t<decltype(list[0])> {
        if (!script_) return ExtensionMethods::RandomItem(list);
        using T = std::decay_t<decltype(list[0])>;
        if (list.empty()) return T{};
        if (list.size() == 1) return list[0];
        return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
    }

private:
    static float Next(Draw d) {
        if (script_->values.empty()) {
            d.overrun = true;
            script_->draws.push_back(d);
            return 0;
        }
        float v = script_->values.front();
        script_->values.pop_front();
        script_->draws.push_back(d);
        return v;
    }
    static inline Script* script_ = nullptr;
};

}  // namespace Nivra
