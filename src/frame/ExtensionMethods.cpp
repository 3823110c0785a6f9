/*
 * Helpers for game code: random draws, lenient number lists, changes to whole object trees, vector
 * and matrix arithmetic, and debug circles. Most calls stand alone. State that outlasts a call is
 * held in each SystemRandom, in the count behind its clock seeds and in the debug line sink. The
 * disc functions do nothing until SetDebugLineSink has been given a sink.
 */
#include "frame/ExtensionMethods.h"

#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Graphic.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/math/Vector4.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Nivra {

namespace {

// Setter and drawing functions share this one sink. As a local static it is built on first use, so
// it also works when called during static initialisation.
ExtensionMethods::DebugLineSink& LineSink() {
    static ExtensionMethods::DebugLineSink sink;
    return sink;
}

void DrawLine(engine::Vector3 from, engine::Vector3 to) {
    if (auto& sink = LineSink()) sink(from, to);
}

// The white space a lenient integer parse skips around the digits.
bool IsParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "-" separates too, so "3-5" gives 3 and 5, and "-4" reads as 4: a list never yields negative
// numbers.
bool IsSeparator(char c) { return c == ' ' || c == ',' || c == ';' || c == '-'; }

// Optional white space, optional "+", digits, optional white space; 32-bit range.
bool TryParseLenientInt32(std::string_view piece, int32_t& out) {
    size_t i = 0;
    const size_t n = piece.size();
    while (i < n && IsParseSpace(piece[i])) ++i;
    if (i < n && piece[i] == '+') ++i;
    const size_t digitsStart = i;
    int64_t value = 0;
    while (i < n && piece[i] >= '0' && piece[i] <= '9') {
        value = value * 10 + (piece[i] - '0');
        // Tested after every digit, so the 64-bit value cannot overflow however long the piece is;
        // 2147483648 fails at its tenth digit.
        if (value > std::numeric_limits<int32_t>::max()) return false;
        ++i;
    }
    // Turns down pieces without a digit, such as a lone "+".
    if (i == digitsStart) return false;
    while (i < n && IsParseSpace(piece[i])) ++i;
    // Anything left over spoils the whole piece: "12a" is no number, not 12. out is written only
    // on success.
    if (i != n) return false;
    out = static_cast<int32_t>(value);
    return true;
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Points of a unit circle at whole degrees, for the debug discs.
engine::Vector3 CirclePointXZ(int degree) {
    return {std::cos(degree * kDegToRad), 0.0f, std::sin(degree * kDegToRad)};
}
engine::Vector3 CirclePointXY(int degree) {
    return {std::cos(degree * kDegToRad), std::sin(degree * kDegToRad), 0.0f};
}

// Pre-order walk over the object and all its descendants, children in order.
// Iterative, so a deep hierarchy cannot exhaust the call stack.
template <typename Visit>
void WalkHierarchy(engine::GameObject* root, Visit visit) {
    if (!root) return;
    std::vector<engine::Transform*> pending{root->transform()};
    while (!pending.empty()) {
        engine::Transform* t = pending.back();
        pending.pop_back();
        if (!t) continue;
        visit(t->gameObject());
        const auto& children = t->children();
        // The stack hands back the last one pushed, so children go on in reverse: for A and B, A
        // comes off first and its whole subtree is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
}

}  // namespace

// ---- SystemRandom -------------------------------------------------------------

SystemRandom::SystemRandom() : state_(ClockSeed()) {}

uint64_t SystemRandom::ClockSeed() {
    // Two generators made within one clock tick must still differ: each seed
    // also takes a count of the seeds handed out before it.
    static uint64_t made = 0;
    ++made;
    // The multiplier is odd, so different counts give different products in 64 bits, and the same
    // clock reading still yields different seeds.
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
           (made * 0xD1B54A32D192ED03ull);
}

// One step of SplitMix64: the state moves by a fixed odd amount, so it passes through all 2^64
// values before it repeats, and the shifts and multiplications scramble a copy of it. The same
// state gives the same sequence. draws_ counts the steps.
uint64_t SystemRandom::NextRaw() {
    ++draws_;
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SystemRandom::Next(int minValue, int maxValue) {
    // maxValue itself is never returned. An empty or reversed range gives minValue without a draw,
    // so the state and draws_ stay put.
    if (maxValue <= minValue) return minValue;
    // Widened first, because the distance between two ints can exceed the int range.
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue);
    if (range == 1) {
        NextRaw();  // a draw is a draw, whatever its range
        return minValue;
    }
    // Multiply-high maps 64 random bits onto the range without a modulo bias worth measuring.
    const uint64_t pick = static_cast<uint64_t>((static_cast<unsigned __int128>(NextRaw()) * range) >> 64);
    // pick is at least 0 and below range. For Next(1, 7), a raw value of 2^63 gives pick 3 and the
    // result 4.
    return static_cast<int>(static_cast<int64_t>(minValue) + static_cast<int64_t>(pick));
}

// ---- lists ----------------------------------------------------------------------

std::vector<int32_t> ExtensionMethods::StringToIntegerArray(std::string_view text) {
    // Pieces that do not parse are dropped without a log line, so the result can be shorter than
    // the list and positions shift: "1, x, 3" gives {1, 3}.
    std::vector<int32_t> values;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsSeparator(text[i])) ++i;
        if (i > start) {
            int32_t v = 0;
            // A tab may surround a number but does not separate two: "1\t2" is one piece and is
            // dropped.
            if (TryParseLenientInt32(text.substr(start, i - start), v)) values.push_back(v);
        }
    }
    return values;
}

// ---- scene objects ------------------------------------------------------------

void ExtensionMethods::SetLayerRecursively(engine::GameObject* obj, int layer) {
    if (layer < 0 || layer >= engine::GameObject::kLayerCount) {
        engine::Log::Error("SetLayerRecursively: layer " + std::to_string(layer) + " is out of range");
        return;  // once for the tree, not once per object
    }
    WalkHierarchy(obj, [layer](engine::GameObject* o) { o->SetLayer(layer); });
}

void ExtensionMethods::SetTagRecursively(engine::GameObject* obj, const std::string& tag) {
    WalkHierarchy(obj, [&tag](engine::GameObject* o) { o->SetTag(tag); });
}

std::vector<SharedMaterialGroup> ExtensionMethods::ResolveSharedMaterials(engine::GameObject* obj) {
    std::vector<SharedMaterialGroup> groups;
    if (!obj) return groups;
    // Groups come in the order their material is first met. Materials are matched by pointer, so
    // two equal but separate ones form two groups.
    for (engine::Renderer* r : obj->GetComponentsInChildren<engine::Renderer>(false)) {
        std::shared_ptr<engine::Material> shared = r ? r->sharedMaterial() : nullptr;
        if (!shared) continue;
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const SharedMaterialGroup& g) { return g.material == shared; });
        if (it == groups.end()) {
            groups.push_back({shared, {r}});
        } else {
            it->renderers.push_back(r);
        }
    }
    return groups;
}

std::vector<std::shared_ptr<engine::Material>> ExtensionMethods::InstantiateSharedMaterials(engine::GameObject* obj) {
    std::vector<std::shared_ptr<engine::Material>> copies;
    // All groups are collected before the first renderer is changed. Each group gets one copy, so
    // renderers that shared a material go on sharing, and the originals are no longer used by
    // these renderers.
    for (const SharedMaterialGroup& group : ResolveSharedMaterials(obj)) {
        std::shared_ptr<engine::Material> copy = group.material->Clone();
        copies.push_back(copy);
        for (engine::Renderer* r : group.renderers) r->SetSharedMaterial(copy);
    }
    return copies;
}

void ExtensionMethods::SetMotion(engine::ConfigurableJoint* joint, engine::ConfigurableJointMotion mode) {
    if (!joint) return;
    // Only the three linear axes are set; the angular ones keep their motion.
    joint->SetXMotion(mode);
    joint->SetYMotion(mode);
    joint->SetZMotion(mode);
}

void ExtensionMethods::DOMakeAllChildrenAppear(engine::Transform* transform, float duration, engine::Ease ease,
                                               std::function<void()> onComplete) {
    if (!transform) return;
    for (engine::ui::Graphic* graphic : transform->gameObject()->GetComponentsInChildren<engine::ui::Graphic>()) {
        engine::Color color = graphic->color();
        // Each graphic's own alpha is kept before it is zeroed, so a half-transparent one fades
        // back to half and not to full.
        const float alpha = color.a;
        color.a = 0;
        graphic->SetColor(color);
        // onComplete hangs on every graphic's fade: with three graphics it is attached three
        // times, and with none it is not called. The capture is by value because the fades outlast
        // this call.
        engine::DOFade(graphic, alpha, duration).SetEase(ease).OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
    }
}

float ExtensionMethods::GetAxisSize(engine::Transform* transform, Axis axis) {
    // The limits start inverted so that the first renderer replaces both. Position plus and minus
    // extents is taken along the world axis: centres at 0 and 3 with extents 1 and 0.5 span -1 to
    // 3.5, a size of 4.5.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    const int index = static_cast<int>(axis);
    if (transform && index >= 0 && index <= 2) {
        for (engine::MeshRenderer* r : transform->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
            const engine::Vector3 position = r->transform()->position();
            const engine::Vector3 extents = r->bounds().extents;
            const float p = index == 0 ? position.x : (index == 1 ? position.y : position.z);
            const float e = index == 0 ? extents.x : (index == 1 ? extents.y : extents.z);
            low = std::min(low, p - e);
            high = std::max(high, p + e);
        }
    }
    return high - low;  // lowest - max overflows to -infinity when nothing was found
}

// ---- vectors and matrices ------------------------------------------------------

RotationAngleData ExtensionMethods::GetRotationAngle(engine::Vector3 forward, engine::Vector3 normal,
                                                     engine::Vector3 target) {
    RotationAngleData data;
    // The vectors must have unit length for this to be an angle, in radians from 0 to pi. It has
    // no sign; Side supplies it, positive when target lies on the side normal points to.
    data.Angle = std::acos(engine::Vector3::Dot(forward, target));
    data.Side = engine::Vector3::Dot(normal, target);
    // Rounding can lift the dot product of two parallel unit vectors just above 1, where acos
    // gives NaN.
    if (std::isnan(data.Angle)) data.Angle = 0.0f;
    if (std::isnan(data.Side)) data.Side = 0.0f;
    return data;
}

RotationAngleData ExtensionMethods::GetRotationAngle(engine::Vector3 forward, engine::Vector3 target) {
    RotationAngleData data;
    // Without a normal there is no side to tell, so Side keeps its default.
    data.Angle = std::acos(engine::Vector3::Dot(forward, target));
    if (std::isnan(data.Angle)) data.Angle = 0.0f;
    return data;
}

engine::Matrix4x4 ExtensionMethods::CreateRotMatrixXZPlane(float angle) {
    engine::Matrix4x4 r;  // identity
    // The angle is in radians and turns +X towards +Z: a quarter turn takes (1, 0, 0) to (0, 0,
    // 1).
    const float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[2][0] = s;
    r.m[0][2] = -s;
    r.m[2][2] = c;
    return r;
}

float ExtensionMethods::RemoveJitters(float before, float after, float threshold) {
    // threshold is a speed in units per second; the frame time turns it into the largest step for
    // this frame.
    return RemoveJitters(before, after, threshold, engine::Time::deltaTime());
}

engine::Vector2 ExtensionMethods::RemoveJitters(engine::Vector2 before, engine::Vector2 after, float threshold) {
    return RemoveJitters(before, after, threshold, engine::Time::deltaTime());
}

float ExtensionMethods::RemoveJitters(float before, float after, float threshold, float deltaTime) {
    const float step = deltaTime * threshold;
    // Close enough means landing exactly on after, so the value never overshoots or swings around
    // it. From 2 towards 5 with a step of 0.5 the result is 2.5.
    if (std::fabs(after - before) <= step) return after;
    return before + (after > before ? step : -step);
}

engine::Vector2 ExtensionMethods::RemoveJitters(engine::Vector2 before, engine::Vector2 after, float threshold,
                                                float deltaTime) {
    const float step = deltaTime * threshold;
    const engine::Vector2 delta = after - before;
    const float sqrDistance = delta.SqrMagnitude();
    // Compared as squares to spare the root. Equal points also return here, so the division below
    // never meets a zero distance.
    if (sqrDistance <= step * step) return after;
    // Shortens the move but keeps its direction: a delta of (3, 4) with step 1 moves by (0.6,
    // 0.8).
    return before + delta * (step / std::sqrt(sqrDistance));
}

engine::Quaternion ExtensionMethods::ExtractRotation(const engine::Matrix4x4& m) {
    // Columns 2 and 1 are the matrix's Z and Y axes. The X column is not read, so a mirrored X
    // does not show in the result.
    engine::Vector3 forward(m.m[0][2], m.m[1][2], m.m[2][2]);
    engine::Vector3 up(m.m[0][1], m.m[1][1], m.m[2][1]);
    return engine::Quaternion::LookRotation(forward, up);
}

engine::Vector3 ExtensionMethods::ExtractPosition(const engine::Matrix4x4& m) {
    // Translation stands in the fourth column, as the matrix multiplies column vectors.
    return {m.m[0][3], m.m[1][3], m.m[2][3]};
}

engine::Vector3 ExtensionMethods::ExtractScale(const engine::Matrix4x4& m) {
    // A length has no sign, so an axis scaled by -2 comes out as 2.
    auto column = [&m](int c) { return engine::Vector4(m.m[0][c], m.m[1][c], m.m[2][c], m.m[3][c]).Magnitude(); };
    return {column(0), column(1), column(2)};
}

// ---- debug aids ------------------------------------------------------------------

void ExtensionMethods::SetDebugLineSink(DebugLineSink sink) { LineSink() = std::move(sink); }

void ExtensionMethods::DrawDiscXZ(engine::Vector3 centre, float radius) {
    // Leaves before any sine or cosine is computed when nobody listens.
    if (!LineSink()) return;
    for (int k = 0; k < 360; ++k)
        DrawLine(centre + CirclePointXZ(k) * radius, centre + CirclePointXZ(k + 1) * radius);
}

void ExtensionMethods::DrawDiscXY(engine::Vector3 centre, float radius) {
    if (!LineSink()) return;
    for (int k = 0; k < 360; ++k)
        DrawLine(centre + CirclePointXY(k) * radius, centre + CirclePointXY(k + 1) * radius);
}

void ExtensionMethods::DrawDisc(const engine::Matrix4x4& m, float radius) {
    if (!LineSink()) return;
    auto point = [&](int k) {
        engine::Vector3 p = CirclePointXY(k) * radius;
        // The w of 1 lets the matrix's translation take part. The circle lies in the matrix's own
        // XY plane, so uneven scale makes it an ellipse.
        return static_cast<engine::Vector3>(m * engine::Vector4(p.x, p.y, 0.0f, 1.0f));
    };
    for (int k = 0; k < 360; ++k) DrawLine(point(k), point(k + 1));
}

void ExtensionMethods::DrawDiscDashes(engine::Vector3 centre, float radius) {
    if (!LineSink()) return;
    // Only odd degrees start a dash, which gives 180 dashes of one degree with gaps of the same
    // size.
    for (int k = 1; k < 360; k += 2)
        DrawLine(centre + CirclePointXZ(k) * radius, centre + CirclePointXZ(k + 1) * radius);
}

}  // namespace Nivra
