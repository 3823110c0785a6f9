#pragma once
// Layout groups place the active children of their object: in a row
// (HorizontalLayoutGroup), a column (VerticalLayoutGroup) or a grid of equal
// cells (GridLayoutGroup), inside the padding, `spacing` apart, the block
// aligned in the rectangle by `childAlignment`. Children keep their own size
// in a row or column; a grid gives each child the cell size.
//
// A group watches its children (added, removed, activated, resized, moved
// in the sibling order) and its own size, and lays them out again only when
// one of those changed (or MarkDirty was called), when the canvas refreshes.
//
// ContentSizeFitter sizes its rectangle to the preferred size of the group
// (or text) on the same object, so a scroll view's content grows with what
// is added to it.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void MarkDirty() { dirty_ = true; }
    // Size the children need with the padding (canvas units).
    virtual Vector2 PreferredSize() const = 0;

    bool NeedsRebuild() const override;
    void Rebuild() override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& o) : Component(o), LayoutController(), padding(o.padding),
                                        childAlignment(o.childAlignment) {}
    bool ReceivesFrameCalls() const override { return false; }
    void OnEnable() override { dirty_ = true; }
    // Active children with a rectangle, in sibling order.
    std::vector<RectTransform*> Children() const;
    // Places a child's rectangle with its lower-left corner at `min` from
    // this rectangle's upper-left corner (x right, y down), at `size`.
    void Place(RectTransform& child, Vector2 topLeftOffset, Vector2 size) const;
    // Where the block of `blockSize` starts inside the padding, by the alignment.
    Vector2 AlignedStart(Vector2 blockSize) const;
    virtual void Arrange() = 0;

private:
    uint64_t Signature() const;
    mutable bool dirty_ = true;
    uint64_t signature_ = 0;
};

// A row (horizontal) or a column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    void Arrange() override;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    // Columns and rows for `count` children in the current rectangle.
    void GridShape(int count, int& columns, int& rows) const;

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

protected:
    void Arrange() override;
};

class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool NeedsRebuild() const override;
    void Rebuild() override;
    // The size the fitter wants (current size on unconstrained axes).
    Vector2 Wanted() const;

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& o)
        : Component(o), LayoutController(), horizontalFit(o.horizontalFit), verticalFit(o.verticalFit) {}

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace engine::ui
