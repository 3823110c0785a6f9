/*
 * Turns drags, wheel steps and per-frame motion into one anchored position for the content, and
 * derives overflow, normalized position and pages from bounds measured in the view's space. Every
 * move goes through SetContentPosition, which holds disabled axes and raises onValueChanged. Tick
 * stands aside while a drag or page tween is active, and a new drag, wheel step or jump kills the
 * tween. Anchored units are mixed with view-space distances, so the content needs the view's scale
 * and orientation.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Maps an overshoot to the stretch shown, which grows ever more slowly and stays below viewSize.
// In a view of 400, pulling 100 past the edge shows about 48.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Drag divides by this to get a speed, so a zero or tiny frame time becomes 1/60 s: a move of 10
// units then counts as 600 per second.
float FrameDelta() {
    const float dt = Time::unscaledDeltaTime();
    return dt > 1e-5f ? dt : 1.0f / 60.0f;
}

}  // namespace

// Copies settings only. Listeners, velocity, drag state, page index and tween start fresh; the
// tween's callbacks capture the original's `this`, so a shared one would move the original's
// content.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      pageSnap(o.pageSnap),
      flickSpeed(o.flickSpeed),
      pageTweenDuration(o.pageTweenDuration) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Remap(content);
    viewport = map.Remap(viewport);
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectOf(this);
}

uint32_t ScrollRect::HandledPointerEvents() const {
    return PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::BeginDrag) |
           PointerBit(PointerEventKind::Drag) | PointerBit(PointerEventKind::EndDrag) |
           PointerBit(PointerEventKind::Scroll);
}

// Takes the content's corners through world space into the view's space and boxes them by min and
// max. Without content or view, both bounds are equal, so callers see no overflow and no room to
// scroll.
void ScrollRect::Bounds(Vector2& cMin, Vector2& cMax, Vector2& vMin, Vector2& vMax) const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    Rect vr = view ? view->rect() : Rect();
    vMin = vr.min();
    vMax = vr.max();
    if (!c || !view) {
        cMin = vMin;
        cMax = vMax;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Transform* vt = view->transform();
    cMin = cMax = Vector2();
    for (int i = 0; i < 4; ++i) {
        Vector3 l = vt->InverseTransformPoint(corners[i]);
        Vector2 p(l.x, l.y);
        if (i == 0) cMin = cMax = p;
        cMin = {std::min(cMin.x, p.x), std::min(cMin.y, p.y)};
        cMax = {std::max(cMax.x, p.x), std::max(cMax.y, p.y)};
    }
}

// Tests the content as if already moved by `delta`, without moving it. With a view of 0..500 and
// content that would span 30..1030, the x offset is -30.
Vector2 ScrollRect::OverflowOffset(Vector2 delta) const {
    Vector2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    Vector2 offset;
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
        const float lo = cMin[i] + delta[i], hi = cMax[i] + delta[i];
        if (hi - lo <= vMax[i] - vMin[i]) {
            // Smaller than the view: rests at the left, or at the top.
            offset[i] = i == 0 ? vMin[i] - lo : vMax[i] - hi;
        } else if (lo > vMin[i]) {
            offset[i] = vMin[i] - lo;
        } else if (hi < vMax[i]) {
            offset[i] = vMax[i] - hi;
        }
    }
    return offset;
}

Vector2 ScrollRect::ContentPosition() const {
    RectTransform* c = content.Get();
    return c ? c->anchoredPosition() : Vector2();
}

// A move that changes nothing returns before the event, so content held at an edge does not raise
// it every frame. The position is set first because normalizedPosition measures the bounds afresh.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p.x == now.x && p.y == now.y) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Raise(normalizedPosition());
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const {
    RectTransform* view = View();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screen, nullptr, local);
}

void ScrollRect::StopMovement() { velocity_ = {}; }

void ScrollRect::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    if (!content) return;
    switch (kind) {
        case PointerEventKind::Down:
            // Stops coasting but leaves a page tween running: after a press without a drag,
            // nothing else would carry the content on to its page.
            StopMovement();
            break;
        case PointerEventKind::BeginDrag: {
            Vector2 local;
            if (!LocalPoint(data.position, local)) return;
            pageTween_.Kill();
            dragging_ = true;
            pointerStart_ = local;
            contentStart_ = ContentPosition();
            lastPosition_ = contentStart_;
            dragStartPage_ = page_;
            velocity_ = {};
            // The drag starts where the press was, so the threshold's distance is not lost.
            Vector2 pressLocal;
            if (LocalPoint(data.pressPosition, pressLocal)) pointerStart_ = pressLocal;
            [[fallthrough]];
        }
        case PointerEventKind::Drag: {
            if (!dragging_) return;
            Vector2 local;
            if (!LocalPoint(data.position, local)) return;
            // Measured from the drag's start rather than added up per event, so distance lost at
            // an edge is regained when the pointer comes back.
            Vector2 pos = contentStart_ + (local - pointerStart_);
            Vector2 offset = OverflowOffset(pos - ContentPosition());
            if (movementType != MovementType::Unrestricted) {
                pos = pos + offset;
                if (movementType == MovementType::Elastic) {
                    RectTransform* view = View();
                    const Vector2 size = view ? view->size() : Vector2();
                    for (int i = 0; i < 2; ++i)
                        if (offset[i] != 0) pos[i] -= RubberDelta(offset[i], size[i]);
                }
            }
            const Vector2 before = ContentPosition();
            SetContentPosition(pos);
            // Uses the distance really moved, so pushing against a clamped edge builds no speed.
            const Vector2 moved = ContentPosition() - before;
            const float dt = FrameDelta();
            const Vector2 instant(moved.x / dt, moved.y / dt);
            velocity_ = velocity_ + (instant - velocity_) * 0.6f;
            break;
        }
        case PointerEventKind::EndDrag: {
            if (!dragging_) return;
            dragging_ = false;
            if (pageSnap) {
                const int axis = Axis();
                const float v = velocity_[axis];
                int target = NearestPage(ContentPosition());
                // Content moving left (or up, for a column) shows the next page.
                const float forward = axis == 0 ? -v : v;
                // A flick counts only while the nearest page is still the starting one, so it adds
                // no page to a long drag. GoToPage clamps a step past either end.
                if (std::fabs(v) >= flickSpeed && target == dragStartPage_)
                    target = dragStartPage_ + (forward > 0 ? 1 : -1);
                velocity_ = {};
                GoToPage(target, true);
            }
            break;
        }
        case PointerEventKind::Scroll: {
            Vector2 wheel = data.scrollDelta;
            if (pageSnap) {
                const float notch = Axis() == 0 ? (wheel.x != 0 ? -wheel.x : -wheel.y) : -wheel.y;
                if (notch != 0) GoToPage(page_ + (notch > 0 ? 1 : -1), true);
                break;
            }
            if (!horizontal || !vertical) {
                // A one-axis list turns either wheel into its own axis.
                float d = std::fabs(wheel.y) >= std::fabs(wheel.x) ? wheel.y : wheel.x;
                wheel = horizontal ? Vector2(-d, 0) : Vector2(0, d);
            }
            Vector2 pos = ContentPosition() + Vector2(wheel.x * scrollSensitivity, -wheel.y * scrollSensitivity);
            if (movementType != MovementType::Unrestricted) pos = pos + OverflowOffset(pos - ContentPosition());
            pageTween_.Kill();
            StopMovement();
            SetContentPosition(pos);
            break;
        }
        default:
            break;
    }
}

void ScrollRect::LateUpdate() { Tick(Time::unscaledDeltaTime()); }

void ScrollRect::Tick(float dt) {
    if (!content || dragging_ || pageTween_.IsActive() || dt <= 0) return;
    Vector2 pos = ContentPosition();
    const Vector2 offset = OverflowOffset({});
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
        if (movementType == MovementType::Elastic && offset[i] != 0) {
            // Exponential easing, independent of frame rate: with elasticity 0.1, a frame of 1/60
            // s covers about 49% of the remaining distance. The last half unit is taken whole so
            // the spring does not creep.
            const float k = 1 - std::exp(-dt * 4 / std::max(0.01f, elasticity));
            pos[i] += std::fabs(offset[i]) < 0.5f ? offset[i] : offset[i] * k;
            velocity_[i] = 0;
            changed = true;
        } else if (inertia && velocity_[i] != 0) {
            // The power of dt makes the decay equal at any frame rate: at 0.135, a speed of 1000
            // is 135 after one second. Speeds below 1 are cut to zero so the coasting ends.
            velocity_[i] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (std::fabs(velocity_[i]) < 1) velocity_[i] = 0;
            pos[i] += velocity_[i] * dt;
            changed = true;
        } else {
            velocity_[i] = 0;
        }
    }
    if (movementType == MovementType::Clamped) pos = pos + OverflowOffset(pos - ContentPosition());
    if (changed) SetContentPosition(pos);
    // Checks the tween again because an onValueChanged listener may just have called GoToPage; the
    // page index must then stay at the tween's target.
    if (pageSnap && !pageTween_.IsActive()) SetPage(NearestPage(ContentPosition()));
}

// Clears dragging_ because a drag cut off here would otherwise keep Tick blocked after the object
// is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    pageTween_.Kill();
    StopMovement();
}

// Gives the share of the hidden length that lies left of or below the view: 1500 of content in a
// view of 500 leaves 1000 of room, and 250 past the left edge gives 0.25. An axis with no room
// reads 0.
Vector2 ScrollRect::normalizedPosition() const {
    Vector2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    Vector2 n;
    for (int i = 0; i < 2; ++i) {
        const float room = (cMax[i] - cMin[i]) - (vMax[i] - vMin[i]);
        n[i] = room > 0.001f ? (vMin[i] - cMin[i]) / room : 0.0f;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 target) {
    Vector2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    Vector2 pos = ContentPosition();
    for (int i = 0; i < 2; ++i) {
        const float room = (cMax[i] - cMin[i]) - (vMax[i] - vMin[i]);
        if (room <= 0.001f) continue;
        const float wantMin = vMin[i] - std::clamp(target[i], 0.0f, 1.0f) * room;
        pos[i] += wantMin - cMin[i];
    }
    pageTween_.Kill();
    StopMovement();
    SetContentPosition(pos);
}

float ScrollRect::PageSize() const {
    RectTransform* view = View();
    return view ? view->size()[Axis()] : 0.0f;
}

int ScrollRect::pageCount() const {
    const float page = PageSize();
    if (page <= 0) return 1;
    Vector2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    const int axis = Axis();
    // The 0.01 forgives small layout errors: 1502 over pages of 500 gives 3 pages, while 1510
    // gives 4.
    return std::max(1, static_cast<int>(std::ceil((cMax[axis] - cMin[axis]) / page - 0.01f)));
}

// Corrects the current position by the gap at the first page's edge, so the result is the same
// wherever the content now stands. With pages of 500, page 2 lies 1000 left of page 0, or 1000
// above it in a column.
Vector2 ScrollRect::PagePosition(int index) const {
    Vector2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    Vector2 pos = ContentPosition();
    const float page = PageSize();
    if (Axis() == 0) pos.x += (vMin.x - cMin.x) - index * page;
    else pos.y += (vMax.y - cMax.y) + index * page;
    return pos;
}

int ScrollRect::NearestPage(Vector2 position) const {
    const float page = PageSize();
    if (page <= 0) return 0;
    const Vector2 first = PagePosition(0);
    const float d = Axis() == 0 ? first.x - position.x : position.y - first.y;
    return std::clamp(static_cast<int>(std::lround(d / page)), 0, pageCount() - 1);
}

void ScrollRect::GoToPage(int index, bool animate) {
    index = std::clamp(index, 0, pageCount() - 1);
    const Vector2 target = PagePosition(index);
    pageTween_.Kill();
    StopMovement();
    if (animate && pageTweenDuration > 0 && gameObject()->activeInHierarchy()) {
        pageTween_ = TweenManager::Main()
                         .To<Vector2>([this] { return ContentPosition(); }, [this](Vector2 p) { SetContentPosition(p); },
                                      target, pageTweenDuration, this, Life())
                         .SetEase(Ease::OutCubic)
                         .SetUpdate(true);
    } else {
        SetContentPosition(target);
    }
    // The index changes at once, not when the tween lands. Tick skips page tracking meanwhile, so
    // it does not fall back to pages passed on the way.
    SetPage(index);
}

void ScrollRect::SetPage(int index) {
    if (index == page_) return;
    page_ = index;
    onPageChanged.Raise(index);
}

}  // namespace engine::ui
