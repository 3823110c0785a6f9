#pragma once
// A scroll view: a viewport (this object's rectangle unless set; give it a
// Mask so the content is clipped) and a content rectangle moved inside it by
// drags, with inertia after a flick and elastic edges, and by the scroll
// wheel. normalizedPosition is 0..1 on each axis (0: the content's left or
// bottom edge shows).
//
// Paging (pageSnap): the content is a row (or column) of pages one viewport
// wide (or high); a drag ends on a page, the next one when flicked faster
// than flickSpeed or dragged past half a page, and the move is a tween.
// onPageChanged tells the new page index. GoToPage moves there from code.
//
// A drag that starts on a button inside the content scrolls the view: the
// button sees its press end and no click.
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 40;    // canvas units per wheel notch

    // --- paging ---
    bool pageSnap = false;
    float flickSpeed = 600;          // canvas units per second that turn a page
    float pageTweenDuration = 0.25f;
    int pageCount() const;
    int pageIndex() const { return page_; }
    // Clamped to the pages; `animate` false jumps.
    void GoToPage(int index, bool animate = true);
    Event<int> onPageChanged;

    Event<Vector2> onValueChanged;   // normalizedPosition after a move
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    Vector2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    void StopMovement();
    // Inertia, springing back and page tracking for `dt` seconds (the frame
    // does it in LateUpdate, in real time).
    void Tick(float dt);

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);
    void RemapReferences(const CloneMap& map) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // Content and viewport bounds in the viewport's space.
    void Bounds(Vector2& contentMin, Vector2& contentMax, Vector2& viewMin, Vector2& viewMax) const;
    // How far the content must move to sit within the viewport along the enabled axes.
    Vector2 OverflowOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    Vector2 ContentPosition() const;
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    Vector2 PagePosition(int index) const;
    int NearestPage(Vector2 position) const;
    float PageSize() const;
    int Axis() const { return horizontal || !vertical ? 0 : 1; }
    void SetPage(int index);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 lastPosition_;
    bool havePosition_ = false;
    int page_ = 0;
    int dragStartPage_ = 0;
    Tween pageTween_;
};

}  // namespace engine::ui
