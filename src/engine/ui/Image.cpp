/*
 * Draws an image in one of three ways: whole, as nine slices, or partly filled. DrawSelf takes the
 * rectangle from DrawnRect, shifts it by the effect offset and hands it to the routine for the
 * type. Radial fills take two routes: a sprite with a Texture2D is drawn from a cached copy whose
 * pixels outside the fill are transparent, and anything else below a full fill becomes a fan of
 * flat triangles. Both routes share the same angle helpers, so they agree on where a fill starts
 * and which way it turns.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

namespace {

// Angles are in degrees, counterclockwise from the right, with y pointing up.
float StartAngle(RadialOrigin o) {
    switch (o) {
        case RadialOrigin::Bottom: return -90;
        case RadialOrigin::Right: return 0;
        case RadialOrigin::Top: return 90;
        case RadialOrigin::Left: return 180;
    }
    return -90;
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Sweep angle (degrees, along the fill direction) from the start to `angle`.
float SweepTo(float angle, float start, bool clockwise) {
    // Clockwise from Bottom (-90) to the left side (180) gives -90 - 180 = -270, which wraps to a
    // sweep of 90.
    return clockwise ? Wrap360(start - angle) : Wrap360(angle - start);
}

// Point on the edge of the square [-0.5, 0.5]^2 in the direction `degrees`.
Vector2 EdgePoint(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // Stretches the unit direction until its larger part reaches 0.5, so 45 degrees lands on the
    // corner (0.5, 0.5). Sine and cosine are not both zero, so the division holds.
    float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {c * k, s * k};
}

}  // namespace

bool RadialFillContains(Vector2 n, float amount, RadialOrigin origin, bool clockwise) {
    // Full and empty are settled before any angle is computed. Otherwise the point (0, 0.5),
    // filled clockwise from Bottom, has a sweep of 90 and is inside once the amount exceeds 0.25.
    if (amount >= 1) return true;
    if (amount <= 0) return false;
    Vector2 d(n.x - 0.5f, n.y - 0.5f);
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    return SweepTo(angle, StartAngle(origin), clockwise) < amount * 360.0f;
}

// The radial cache is left out on purpose of ownership: it is a shared pointer to a texture that
// RadialTexture rewrites, so two images sharing it would overwrite each other's pixels. A new
// setting has to be added to this list to survive copying.
Image::Image(const Image& o)
    : Graphic(o),
      sprite(o.sprite),
      border(o.border),
      sliceScale(o.sliceScale),
      type(o.type),
      fillCenter(o.fillCenter),
      fillMethod(o.fillMethod),
      fillOrigin(o.fillOrigin),
      fillClockwise(o.fillClockwise),
      preserveAspect(o.preserveAspect),
      fillAmount_(o.fillAmount_) {}

// clamp would let NaN through, so NaN is turned into an empty fill first.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f); }

void Image::SetSprite(const ArtSprite& art) { SetSprite(art.sprite, art.border); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect().width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect().height);
}

Rect Image::DrawnRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || type == ImageType::Sliced) return r;
    const Rect& s = sprite->rect();
    if (s.width <= 0 || s.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = s.width / s.height;
    float w = r.width, h = r.height;
    // The side that is too long gives way. A 200 x 100 sprite in a 100 x 100 rectangle has aspect
    // 2, so the width stays 100 and the height becomes 50; a pivot of 0.5 then moves the bottom
    // edge up by 25.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    Vector2 pivot = rt->pivot();
    // Shrinks towards the pivot, as the rectangle's own placement does.
    float x = r.x + (r.width - w) * pivot.x, y = r.y + (r.height - h) * pivot.y;
    return Rect(x, y, w, h);
}

void Image::DrawSelf(UIPainter& p, Vector2 offset, const Color* effect) const {
    Rect r = DrawnRect();
    r.x += offset.x;
    r.y += offset.y;
    Color c = FinalColor(effect);
    // A sliced image without a sprite has nothing to slice and falls through to the flat rectangle
    // below.
    if (type == ImageType::Sliced && sprite) {
        DrawSliced(p, r, c);
        return;
    }
    if (type == ImageType::Filled) {
        DrawFilled(p, r, c);
        return;
    }
    if (sprite) p.DrawTexture(*transform(), r, sprite->texture().get(), sprite->uvRect(), c);
    else p.FillRect(*transform(), r, c);
}

void Image::DrawSliced(UIPainter& p, const Rect& r, Color c) const {
    const Texture* tex = sprite->texture().get();
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
    const Rect& s = sprite->rect();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Borders in local units, shrunk together when the rectangle is smaller than them.
    float l = border.x * sliceScale, b = border.y * sliceScale, rr = border.z * sliceScale, t = border.w * sliceScale;
    // Without this the left and right columns would overlap. Borders of 30 and 10 in a width of 20
    // are scaled by 0.5 to 15 and 5, which leaves no middle column.
    if (l + rr > r.width && l + rr > 0) {
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    // Texture coordinates use the borders in sprite pixels, without sliceScale or the shrinking
    // above: those change how large a corner is drawn, not which pixels it shows.
    const float us[4] = {s.xMin() / tw, (s.xMin() + border.x) / tw, (s.xMax() - border.z) / tw, s.xMax() / tw};
    const float vs[4] = {s.yMin() / th, (s.yMin() + border.y) / th, (s.yMax() - border.w) / th, s.yMax() / th};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            // A zero border yields an empty row or column, which is skipped.
            if (cell.width <= 0 || cell.height <= 0) continue;
            Rect uv(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]);
            p.DrawTexture(*transform(), cell, tex, uv, c);
        }
}

void Image::DrawFilled(UIPainter& p, const Rect& r, Color c) const {
    if (fillAmount_ <= 0) return;
    const Texture* tex = sprite ? sprite->texture().get() : nullptr;
    Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(p, r, c);
        return;
    }
    Rect part = r, partUv = uv;
    const float a = fillAmount_;
    if (fillMethod == FillMethod::Horizontal) {
        // The rectangle and the texture area are cut by the same share, so the fill uncovers the
        // picture instead of squeezing it.
        part.width = r.width * a;
        partUv.width = uv.width * a;
        if (fillOrigin == static_cast<int>(FillOrigin::Right)) {
            part.x = r.xMax() - part.width;
            partUv.x = uv.xMax() - partUv.width;
        }
    } else {
        part.height = r.height * a;
        partUv.height = uv.height * a;
        if (fillOrigin == static_cast<int>(FillOrigin::Top)) {
            part.y = r.yMax() - part.height;
            partUv.y = uv.yMax() - partUv.height;
        }
    }
    if (tex) p.DrawTexture(*transform(), part, tex, partUv, c);
    else p.FillRect(*transform(), part, c);
}

void Image::DrawRadial(UIPainter& p, const Rect& r, Color c) const {
    const RadialOrigin origin = static_cast<RadialOrigin>(std::clamp(fillOrigin, 0, 3));
    if (sprite) {
        if (fillAmount_ >= 1) {
            p.DrawTexture(*transform(), r, sprite->texture().get(), sprite->uvRect(), c);
            return;
        }
        if (const Texture* cut = RadialTexture()) {
            p.DrawTexture(*transform(), r, cut, Rect(0, 0, 1, 1), c);
            return;
        }
    }
    // A flat colour: a fan of triangles, corners of the rectangle included, so it is exact.
    const float start = StartAngle(origin), total = fillAmount_ * 360.0f;
    std::vector<float> sweeps = {0};
    // A triangle spanning a corner would cut it off, so each corner inside the sweep becomes a fan
    // point. Half a turn clockwise from Bottom has corners at sweeps 45 and 135, giving points 0,
    // 45, 135, 180 and three triangles.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float s = SweepTo(corner, start, fillClockwise);
        if (s > 0 && s < total) sweeps.push_back(s);
    }
    std::sort(sweeps.begin(), sweeps.end());
    sweeps.push_back(total);
    auto toLocal = [&](Vector2 n) { return Vector2(r.x + (n.x + 0.5f) * r.width, r.y + (n.y + 0.5f) * r.height); };
    const Vector2 centre = toLocal({0, 0});
    for (size_t i = 0; i + 1 < sweeps.size(); ++i) {
        float a0 = fillClockwise ? start - sweeps[i] : start + sweeps[i];
        float a1 = fillClockwise ? start - sweeps[i + 1] : start + sweeps[i + 1];
        p.FillTriangle(*transform(), centre, toLocal(EdgePoint(a0)), toLocal(EdgePoint(a1)), c);
    }
}

const Texture* Image::RadialTexture() const {
    auto* source = dynamic_cast<const Texture2D*>(sprite->texture().get());
    if (!source) return nullptr;
    const Rect& s = sprite->rect();
    const int w = std::max(1, static_cast<int>(s.width)), h = std::max(1, static_cast<int>(s.height));
    // 256 steps per turn are finer than any ring on screen.
    const uint64_t step = static_cast<uint64_t>(std::lround(fillAmount_ * 256.0f));
    const uint64_t key = (step << 8 | static_cast<uint64_t>(fillOrigin & 3) << 1 | (fillClockwise ? 1u : 0u)) ^
                         (reinterpret_cast<uintptr_t>(source) << 20) ^ (source->contentVersion() << 40);
    if (radialCut_ && radialKey_ == key) return radialCut_.get();
    // A texture of the right size is rewritten in place; a new one is made only when the pixel
    // size differs.
    if (!radialCut_ || radialCut_->width() != w || radialCut_->height() != h)
        radialCut_ = std::make_shared<Texture2D>(w, h);
    const float amount = static_cast<float>(step) / 256.0f;
    const RadialOrigin origin = static_cast<RadialOrigin>(std::clamp(fillOrigin, 0, 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Tests the pixel's centre, hence the half pixel, relative to the sprite's own area;
            // the read below adds the sprite's offset within its texture.
            Vector2 n((x + 0.5f) / w, (y + 0.5f) / h);
            Color px = source->GetPixel(static_cast<int>(s.x) + x, static_cast<int>(s.y) + y);
            if (!RadialFillContains(n, amount, origin, fillClockwise)) px.a = 0;
            radialCut_->SetPixel(x, y, px);
        }
    radialCut_->Apply();
    radialKey_ = key;
    return radialCut_.get();
}

}  // namespace engine::ui
