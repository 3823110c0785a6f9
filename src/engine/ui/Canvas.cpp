/*
 * Keeps the list of enabled canvases and runs layout, hit testing and drawing over their object
 * trees. The first canvas enabled installs a frame-start hook and an overlay painter; the last one
 * disabled removes both. At frame start the canvases are refreshed before events are processed,
 * and each is refreshed again before it is drawn. Refresh sizes a root canvas, rebuilds layouts,
 * then syncs rectangles. DrawTree and RaycastTree walk the tree in the same order, so the last
 * graphic hit is the one drawn on top.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPainter.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

namespace {

struct Registry {
    std::vector<Canvas*> canvases;
    uint64_t nextOrder = 1;
    int frameHook = 0;
    int painter = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

void Install() {
    Registry& r = registry();
    // A zero id means not registered, so enabling further canvases adds no second hook, and the
    // zeroing in Uninstall lets a later canvas register again.
    if (!r.frameHook)
        r.frameHook = FrameHooks::Add(FrameHooks::Stage::FrameStart, [](const FrameInfo&) {
            Canvas::RefreshAll();
            EventSystem::Process();
        });
    if (!r.painter) r.painter = RenderSystem::Main().AddOverlayPainter([](ScreenPainter& p) { Canvas::DrawAll(p); });
}

void Uninstall() {
    Registry& r = registry();
    if (r.frameHook) FrameHooks::Remove(r.frameHook);
    if (r.painter) RenderSystem::Main().RemoveOverlayPainter(r.painter);
    r.frameHook = r.painter = 0;
    EventSystem::Reset();
}

bool Hidden(const GameObject* go) { return !go->activeSelf(); }

// The interface parts of an object; objects without a rectangle (a plain
// parent) are looked over the slow way.
const UIParts& PartsOf(const GameObject* go, UIParts& scratch) {
    // The result refers either to the rectangle's own parts or to scratch, so scratch must outlive
    // its use.
    if (RectTransform* rt = RectOf(go)) return rt->parts();
    scratch = UIParts();
    for (const auto& c : go->components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) scratch.graphics.push_back(g);
        if (auto* grp = dynamic_cast<CanvasGroup*>(c.get()); grp && !scratch.group) scratch.group = grp;
        if (auto* m = dynamic_cast<Mask*>(c.get()); m && !scratch.mask) scratch.mask = m;
        if (auto* l = dynamic_cast<LayoutController*>(c.get())) scratch.layouts.push_back(l);
    }
    return scratch;
}

// Layout controllers that need work, deepest first (children before parents).
void CollectLayouts(Transform* t, std::vector<LayoutController*>& out) {
    // Children are added before their parent, so within a pass a parent's Rebuild runs after those
    // of its children.
    for (Transform* child : t->children())
        if (!Hidden(child->gameObject())) CollectLayouts(child, out);
    UIParts scratch;
    for (LayoutController* lc : PartsOf(t->gameObject(), scratch).layouts) {
        auto* c = dynamic_cast<Component*>(lc);
        if (c && c->enabled() && lc->NeedsRebuild()) out.push_back(lc);
    }
}

void SyncTree(Transform* t) {
    if (RectTransform* rt = RectOf(t->gameObject())) rt->Sync();
    for (Transform* child : t->children())
        if (!Hidden(child->gameObject())) SyncTree(child);
}

Rect MaskRect(const GameObject* go) {
    RectTransform* rt = RectOf(go);
    return rt ? rt->WorldRect() : Rect();
}

void DrawTree(Transform* t, UIPainter& p) {
    GameObject* go = t->gameObject();
    if (Hidden(go)) return;
    UIParts scratch;
    const UIParts& parts = PartsOf(go, scratch);
    CanvasGroup* group = parts.group;
    const bool fades = group && group->enabled();
    if (fades) {
        // Returns before PushAlpha, which keeps pushes and pops paired; the whole subtree is
        // skipped.
        if (group->alpha() <= 0) return;
        p.PushAlpha(group->alpha());
    }
    if (RectTransform* rt = RectOf(go)) rt->Sync();
    Mask* mask = parts.mask;
    const bool clips = mask && mask->enabled();
    // An object's own graphics are drawn before its clip is pushed, so a mask cuts its children
    // but not its own picture. With showMaskGraphic off the picture is left out and the clip still
    // applies.
    if (!clips || mask->showMaskGraphic)
        for (const Graphic* g : parts.graphics)
            if (g->enabled()) g->DrawWithEffects(p);
    if (clips) p.PushClip(MaskRect(go));
    if (p.visible())
        for (Transform* child : t->children()) DrawTree(child, p);
    if (clips) p.PopClip();
    if (fades) p.PopAlpha();
}

bool Contains(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

void RaycastTree(Transform* t, Vector2 point, Graphic*& hit) {
    GameObject* go = t->gameObject();
    if (Hidden(go)) return;
    UIParts scratch;
    const UIParts& parts = PartsOf(go, scratch);
    // Skips the whole subtree, own graphics included. Alpha is not consulted, so a fully faded
    // group still takes the pointer unless blocksRaycasts is off.
    if (parts.group && parts.group->enabled() && !parts.group->blocksRaycasts) return;
    std::optional<Vector2> local;
    for (Graphic* g : parts.graphics) {
        if (!g->enabled() || !g->raycastTarget) continue;
        if (!local) {
            // The point takes the object's own z, so depth adds no offset. It is converted at most
            // once per object, and not at all when no graphic there is a target.
            Vector3 l = t->InverseTransformPoint({point.x, point.y, t->position().z});
            local = Vector2(l.x, l.y);
        }
        // Later hits overwrite earlier ones: if siblings A and then B lie under the point, B wins,
        // and a child wins over its parent.
        if (g->HitTest(*local)) hit = g;
    }
    if (parts.mask && parts.mask->enabled() && !Contains(MaskRect(go), point)) return;
    for (Transform* child : t->children()) RaycastTree(child, point, hit);
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return RectOf(this); }

Vector2 Canvas::size() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->sizeDelta() : Vector2();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Registry& r = registry();
    // Renewed at each enabling, so a canvas switched off and on draws after others with the same
    // sortingOrder.
    enableOrder_ = r.nextOrder++;
    if (std::find(r.canvases.begin(), r.canvases.end(), this) == r.canvases.end()) r.canvases.push_back(this);
    Install();
}

void Canvas::OnDisable() {
    Registry& r = registry();
    std::erase(r.canvases, this);
    if (r.canvases.empty()) Uninstall();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out = registry().canvases;
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Canvases with orders 0, 5 and 0, enabled in that sequence, come out as first, third,
        // second.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    auto* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    Transform* t = transform();
    if (t->parent() == nullptr) {
        // A root canvas is driven: the screen's size in canvas units, centred on the screen.
        rt->anchorMin_ = rt->anchorMax_ = Vector2(0, 0);
        rt->pivot_ = Vector2(0.5f, 0.5f);
        // Dividing undoes the scale set on the transform: a 540 x 960 screen at scale 0.5 gives
        // 1080 x 1920 units, centred at (270, 480).
        rt->sizeDelta_ = Vector2(screen.x / scale_, screen.y / scale_);
        rt->placed_ = true;
        rt->reference_ = Vector2();
        // Set only when different: every set marks the whole interface's placement stale.
        const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0), scale(scale_, scale_, 1);
        if (t->localPosition() != centre) t->SetLocalPosition(centre);
        if (t->localRotation() != Quaternion::identity()) t->SetLocalRotation(Quaternion::identity());
        if (t->localScale() != scale) t->SetLocalScale(scale);
    }
    // Layouts settle first (deepest first, a few passes when one's result
    // changes another's input), then every rectangle moves into place.
    for (int pass = 0; pass < 4; ++pass) {
        // The list is gathered before any Rebuild, so a controller made stale after it was passed
        // over waits for the next pass. What is still stale after four passes waits for the next
        // Refresh.
        std::vector<LayoutController*> dirty;
        CollectLayouts(t, dirty);
        if (dirty.empty()) break;
        for (LayoutController* lc : dirty) lc->Rebuild();
    }
    SyncTree(t);
}

void Canvas::Draw(UIPainter& painter) {
    const size_t before = painter.drawCalls();
    DrawTree(transform(), painter);
    // DrawAll shares one painter between canvases and its count runs on: 12 before and 20 after
    // means 8 for this canvas.
    lastDrawCalls_ = painter.drawCalls() - before;
}

Graphic* Canvas::Raycast(Vector2 point) {
    Graphic* hit = nullptr;
    RaycastTree(transform(), point, hit);
    return hit;
}

void Canvas::RefreshAll() {
    for (Canvas* c : ActiveCanvases()) c->Refresh();
}

void Canvas::DrawAll(ScreenPainter& screen) {
    UIPainter painter(&screen);
    for (Canvas* c : ActiveCanvases()) {
        // Picks up changes made since the frame-start refresh, so drawing uses the current layout.
        c->Refresh();
        c->Draw(painter);
    }
}

}  // namespace engine::ui
