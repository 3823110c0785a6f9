/*
 * Provides short looping clips, either loaded from a folder of PNG files or painted in code as a
 * ramp drawn past an obstacle and then ridden. VideoClipLibrary::Get finds or builds a clip and
 * caches it by name, but the clip starts without pictures. MakeFrame fills one slot per call,
 * IsReady tells when all are filled, and Frame only hands out what is already there. Painted
 * frames go through Scene, which layers ground, obstacle, ramp and rider.
 */
#include "engine/ui/VideoClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ShapeCanvas.h"

namespace engine::ui {

// At least one frame is kept whatever count is passed. frames_ is sized from the member, so
// frameCount_ has to be declared before it.
VideoClip::VideoClip(std::string name, float frameRate, int frameCount, int width, int height, Painter painter)
    : name_(std::move(name)),
      frameRate_(frameRate),
      frameCount_(std::max(1, frameCount)),
      width_(width),
      height_(height),
      painter_(std::move(painter)),
      frames_(static_cast<size_t>(frameCount_)) {}

// The count is read from the parameter before files_ takes its contents, and frames_ is sized from
// files_ afterwards. Members initialise in declaration order, so the class must keep that order.
// The size stays 0 until a picture loads.
VideoClip::VideoClip(std::string name, float frameRate, std::vector<std::string> files)
    : name_(std::move(name)),
      frameRate_(frameRate),
      frameCount_(static_cast<int>(files.size())),
      width_(0),
      height_(0),
      files_(std::move(files)),
      frames_(files_.size()) {}

// Returns true when the slot is filled, whether now or earlier, so repeated calls cost nothing
// more. A file that fails to load leaves its slot null and is tried again on the next call.
bool VideoClip::MakeFrame(int index) {
    if (index < 0 || index >= frameCount_) return false;
    auto& slot = frames_[static_cast<size_t>(index)];
    if (slot) return true;
    if (!files_.empty()) {
        slot = TextureLoader::Load(files_[static_cast<size_t>(index)]);
        // The first picture that loads sets the clip's size, whichever index it has.
        if (slot && width_ == 0) {
            width_ = slot->width();
            height_ = slot->height();
        }
        return slot != nullptr;
    }
    auto tex = std::make_shared<Texture2D>(width_, height_);
    // Dividing by the count keeps t below 1: 24 frames run from 0 to 23/24. A motion with period 1
    // then loops without showing the same picture twice at the seam.
    const float t = frameCount_ > 1 ? static_cast<float>(index) / static_cast<float>(frameCount_) : 0.0f;
    painter_(*tex, t);
    tex->Apply();
    slot = std::move(tex);
    return true;
}

// A clip without frames counts as ready.
bool VideoClip::IsReady() const {
    return std::all_of(frames_.begin(), frames_.end(), [](const auto& f) { return f != nullptr; });
}

// Never loads or paints: null means a bad index or a frame MakeFrame hasn't filled yet.
std::shared_ptr<Texture2D> VideoClip::Frame(int index) const {
    if (index < 0 || index >= frameCount_) return nullptr;
    return frames_[static_cast<size_t>(index)];
}

// --- the game's clips, drawn ------------------------------------------------

namespace {

using S = ShapeCanvas;
constexpr int kSize = 160;
// 24 frames at 12 per second make a loop of two seconds. File sequences share the rate but have
// their own length and size.
constexpr int kFrames = 24;
constexpr float kRate = 12;

const Color kSky{0.80f, 0.91f, 1.0f, 1};
const Color kStone{0.33f, 0.30f, 0.36f, 1};
const Color kIce{0.70f, 0.92f, 1.0f, 1};
const Color kSpike{0.55f, 0.58f, 0.66f, 1};
const Color kRider = Palette::Danger;

// Eases in and out between 0 and 1: 0.25 gives about 0.16, 0.5 stays 0.5.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// The rider: a round body with a little head, sliding.
void Rider(ShapeCanvas& c, Vector2 at) {
    c.Fill([at](Vector2 p) { return S::Circle(p, at + Vector2(0, 0.06f), 0.06f); }, kRider);
    c.Fill([at](Vector2 p) { return S::Circle(p, at + Vector2(0.01f, 0.15f), 0.035f); }, Palette::Accent);
}

void Ground(ShapeCanvas& c, float top = 0.22f) {
    // Shape functions are negative inside, so a constant -1 covers the whole frame. The stone is
    // then painted over it wherever y is below top.
    c.Fill([](Vector2) { return -1.0f; }, kSky);
    c.Fill([top](Vector2 p) { return p.y - top; }, kStone);
}

void Spikes(ShapeCanvas& c, Vector2 base, int count, float width, bool down) {
    for (int i = 0; i < count; ++i) {
        const float x = base.x + (i + 0.5f) * width / count;
        const float h = down ? -0.09f : 0.09f;
        std::vector<Vector2> tri = {{x - width / count * 0.5f, base.y}, {x + width / count * 0.5f, base.y}, {x, base.y + h}};
        c.Fill([tri](Vector2 p) { return S::Polygon(p, tri); }, kSpike);
    }
}

void SpikeBall(ShapeCanvas& c, Vector2 at, float r) {
    c.Fill([at, r](Vector2 p) {
        float d = S::Circle(p, at, r);
        // The sample point is turned about the centre instead of the box, so one upright box
        // yields eight spikes 45 degrees apart.
        for (int i = 0; i < 8; ++i) d = S::Union(d, S::Box(S::Rotate(p, at, 45.0f * i), at + Vector2(0, r), {0.012f, r * 0.45f}, 0.01f));
        return d;
    }, kSpike);
    c.Fill([at, r](Vector2 p) { return S::Circle(p, at, r * 0.55f); }, kStone);
}

// The ramp a finger draws: from `a` towards `b`, `share` of the way.
void Ramp(ShapeCanvas& c, Vector2 a, Vector2 b, float share) {
    if (share <= 0) return;
    const Vector2 end = a + (b - a) * std::min(share, 1.0f);
    c.Fill([a, end](Vector2 p) { return S::Segment(p, a, end, 0.018f); }, kIce);
    // The pale dot marks the drawing tip and goes away once the ramp is complete.
    if (share < 1) c.Fill([end](Vector2 p) { return S::Circle(p, end, 0.03f); }, Color(1, 1, 1, 0.9f));
}

// A clip of a ramp drawn over an obstacle, then ridden: the common shape of the obstacle clips.
void Scene(Texture2D& frame, float t, const std::function<void(ShapeCanvas&, float)>& obstacle, Vector2 rampA,
           Vector2 rampB) {
    ShapeCanvas c(kSize, kSize);
    Ground(c);
    obstacle(c, t);
    // The first 40% of the clip draws the ramp and the rest rides it. At t = 0.2 the ramp is half
    // drawn; at t = 0.7 the rider is at its middle.
    const float draw = std::clamp(t / 0.4f, 0.0f, 1.0f);
    Ramp(c, rampA, rampB, Smooth(draw));
    // The rider waits at the start, then slides along the ramp.
    const float ride = std::clamp((t - 0.4f) / 0.6f, 0.0f, 1.0f);
    const Vector2 start(0.08f, 0.22f);
    Vector2 at = ride <= 0 ? start : rampA + (rampB - rampA) * Smooth(ride);
    Rider(c, at);
    c.WriteTo(frame);
}

using Obstacle = std::function<void(ShapeCanvas&, float)>;

// The keys are the clip names, and std::less<> lets them be looked up by string_view. Obstacles
// paint over the ground but under the ramp and rider. Those that move use a full sine period over
// t, so the loop closes.
std::map<std::string, Obstacle, std::less<>> Obstacles() {
    return {
        {"IceRamp", [](ShapeCanvas&, float) {}},
        {"DrawRamp", [](ShapeCanvas&, float) {}},
        {"DrawLongRamp", [](ShapeCanvas& c, float) {
             // Sky painted over the stone opens a gap in the ground.
             c.Fill([](Vector2 p) { return S::Box(p, {0.5f, 0.11f}, {0.25f, 0.12f}); }, kSky);
         }},
        {"JumpGap", [](ShapeCanvas& c, float) {
             c.Fill([](Vector2 p) { return S::Box(p, {0.55f, 0.11f}, {0.15f, 0.12f}); }, Color(0.15f, 0.18f, 0.3f, 1));
         }},
        {"IceFloor", [](ShapeCanvas& c, float) {
             c.Fill([](Vector2 p) { return S::Box(p, {0.6f, 0.2f}, {0.35f, 0.025f}); }, kIce);
         }},
        {"UpDownFloor", [](ShapeCanvas& c, float t) {
             // The platform's centre moves between y = 0.20 and 0.44.
             const float y = 0.32f + 0.12f * std::sin(t * 2 * Mathf::PI);
             c.Fill([y](Vector2 p) { return S::Box(p, {0.55f, y}, {0.12f, 0.04f}, 0.01f); }, Palette::Purple);
         }},
        {"PassThrough", [](ShapeCanvas& c, float) {
             c.Fill([](Vector2 p) {
                 // The cut-out is slightly wider than the wall, so the opening goes right through.
                 return S::Subtract(S::Box(p, {0.55f, 0.6f}, {0.05f, 0.4f}), S::Box(p, {0.55f, 0.5f}, {0.06f, 0.09f}));
             }, kStone);
         }},
        {"FrontSpike", [](ShapeCanvas& c, float) { Spikes(c, {0.35f, 0.22f}, 4, 0.3f, false); }},
        {"SpikeBall", [](ShapeCanvas& c, float) { SpikeBall(c, {0.5f, 0.36f}, 0.07f); }},
        {"MovingSpikeBall", [](ShapeCanvas& c, float t) {
             SpikeBall(c, {0.5f, 0.40f + 0.15f * std::sin(t * 2 * Mathf::PI)}, 0.06f);
         }},
        {"BalancingBoulder", [](ShapeCanvas& c, float t) {
             // The swing reaches 35 degrees to either side. At 0 the bob hangs straight below the
             // pivot, at (0.5, 0.45).
             const float a = 35.0f * std::sin(t * 2 * Mathf::PI) * Mathf::Deg2Rad;
             const Vector2 pivot(0.5f, 0.95f), bob = pivot + Vector2(std::sin(a), -std::cos(a)) * 0.5f;
             c.Fill([pivot, bob](Vector2 p) { return S::Segment(p, pivot, bob, 0.008f); }, kStone);
             c.Fill([bob](Vector2 p) { return S::Circle(p, bob, 0.08f); }, Color(0.55f, 0.45f, 0.38f, 1));
         }},
        {"BalancingSpikes", [](ShapeCanvas& c, float t) {
             const float a = 35.0f * std::sin(t * 2 * Mathf::PI) * Mathf::Deg2Rad;
             const Vector2 pivot(0.5f, 0.95f), bob = pivot + Vector2(std::sin(a), -std::cos(a)) * 0.5f;
             c.Fill([pivot, bob](Vector2 p) { return S::Segment(p, pivot, bob, 0.008f); }, kStone);
             SpikeBall(c, bob, 0.06f);
         }},
        {"InversionSpike", [](ShapeCanvas& c, float) {
             // Negative above y = 0.85, so this fills a ceiling, and the spikes hang from it with
             // their tips at 0.76.
             c.Fill([](Vector2 p) { return 0.85f - p.y; }, kStone);
             Spikes(c, {0.3f, 0.85f}, 5, 0.4f, true);
         }},
    };
}

// Ramps start at (0.12, 0.30), so the end height sets the slope: 0.30 is flat, for obstacles that
// hang from above. With 0.68 the ramp is at about 0.48 at x = 0.5, over the SpikeBall disc, whose
// top is at 0.43. A new obstacle gets 0.45 unless it is listed here.
Vector2 RampEnd(std::string_view name) {
    if (name == "PassThrough") return {0.9f, 0.5f};
    // Over what sits on the ground.
    if (name == "SpikeBall" || name == "MovingSpikeBall" || name == "FrontSpike" || name == "UpDownFloor")
        return {0.92f, 0.68f};
    if (name == "InversionSpike" || name == "BalancingBoulder" || name == "BalancingSpikes") return {0.92f, 0.30f};
    return {0.92f, 0.45f};
}

std::map<std::string, std::shared_ptr<VideoClip>, std::less<>>& clips() {
    static std::map<std::string, std::shared_ptr<VideoClip>, std::less<>> m;
    return m;
}

// Gives an empty list when the folder doesn't exist or holds no files ending in exactly ".png".
std::vector<std::string> SequenceFiles(std::string_view name) {
    std::vector<std::string> files;
    std::optional<std::string> dir = Application::ContentFile("ui/clips/" + std::string(name));
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return files;
    for (const auto& e : std::filesystem::directory_iterator(*dir, ec))
        if (e.path().extension() == ".png") files.push_back(e.path().string());
    // Directory order is unspecified, so the paths are sorted as text. Frame numbers need leading
    // zeros: "10.png" sorts before "2.png".
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Lists only the painted clips, in alphabetical order. A clip that exists just as a folder is
// found by Has and Get but isn't listed.
const std::vector<std::string>& VideoClipLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, fn] : Obstacles()) n.push_back(name);
        return n;
    }();
    return names;
}

bool VideoClipLibrary::Has(std::string_view name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end() || !SequenceFiles(name).empty();
}

std::shared_ptr<VideoClip> VideoClipLibrary::Get(std::string_view name) {
    auto& m = clips();
    if (auto it = m.find(name); it != m.end()) return it->second;
    std::shared_ptr<VideoClip> clip;
    // Pictures in a folder win over a painted clip of the same name.
    if (auto files = SequenceFiles(name); !files.empty()) {
        clip = std::make_shared<VideoClip>(std::string(name), kRate, std::move(files));
    } else {
        auto all = Obstacles();
        auto it = all.find(name);
        // Unknown names are not cached, so a later call looks again.
        if (it == all.end()) return nullptr;
        // Copied out because the map is local, while the painter lambda lives as long as the clip.
        Obstacle obstacle = it->second;
        const Vector2 end = RampEnd(name);
        clip = std::make_shared<VideoClip>(std::string(name), kRate, kFrames, kSize, kSize,
                                           [obstacle, end](Texture2D& frame, float t) {
                                               Scene(frame, t, obstacle, {0.12f, 0.30f}, end);
                                           });
    }
    m.emplace(std::string(name), clip);
    return clip;
}

// Drops only the cache's references: clips still held elsewhere live on, and the next Get builds a
// new one and checks the folder again.
void VideoClipLibrary::Clear() { clips().clear(); }

}  // namespace engine::ui
