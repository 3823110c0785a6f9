/*
 * Evaluates colour and alpha separately through one Blend template, then joins the two results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Needs at least one key, which Evaluate checks. Sorting a copy allows keys in any order; the
// stable sort keeps equal times in list order. Between keys at 0.2 and 0.6, t = 0.3 gives f =
// 0.25.
template <class Key, class Get>
auto Blend(const std::vector<Key>& keys, float t, Get get) -> decltype(get(keys[0])) {
    std::vector<Key> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (t <= sorted.front().time) return get(sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (t <= sorted[i].time) {
            float span = sorted[i].time - sorted[i - 1].time;
            float f = span > 0 ? (t - sorted[i - 1].time) / span : 1.0f;
            auto a = get(sorted[i - 1]);
            auto b = get(sorted[i]);
            return a + (b - a) * f;
        }
    }
    return get(sorted.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Color::white();
    if (!colorKeys.empty()) c = Blend(colorKeys, time, [](const GradientColorKey& k) { return k.color; });
    float a = alphaKeys.empty() ? 1.0f : Blend(alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; });
    // The alpha stored inside colour keys is dropped.
    return {c.r, c.g, c.b, a};
}

}  // namespace engine
