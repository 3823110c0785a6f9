/*
 * Arranges child rectangles in rows, columns or grids, and fits a rectangle to its content. A
 * group rebuilds when it is marked dirty or when a hash of its own size and its children differs
 * from the one stored after the last pass. Arrange measures the block of children, AlignedStart
 * positions that block inside the padding, and Place writes each child's anchors, size and
 * position. Offsets run right and down from the upper-left corner until Place converts them to the
 * upward y axis. The fitter keeps no hash and compares the wanted size with the present one.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    // The result depends on order, so swapping two children changes the signature.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t Bits(float f) {
    // Hashes the exact bit pattern, so even a tiny size change is noticed; memcpy is the
    // well-defined way to read it.
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

uint64_t MixVector(uint64_t h, Vector2 v) { return Mix(Mix(h, Bits(v.x)), Bits(v.y)); }

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        // Inactive children take no space, and the ones behind them close up.
        if (!child->gameObject()->activeSelf()) continue;
        if (RectTransform* rt = RectOf(child->gameObject())) out.push_back(rt);
    }
    return out;
}

uint64_t LayoutGroup::Signature() const {
    // Padding, spacing and alignment are not hashed, so changing them leads to a rebuild only
    // through dirty_.
    uint64_t h = 1469598103934665603ull;
    RectTransform* self = RectOf(this);
    if (self) h = MixVector(h, self->size());
    for (Transform* child : transform()->children()) {
        const ObjectId id = child->gameObject()->id();
        // The generation tells a new object apart from an earlier one that used the same slot.
        h = Mix(h, static_cast<uint64_t>(id.slot) << 32 | id.generation);
        // Inactive children are hashed too, so switching one on or off is seen.
        h = Mix(h, child->gameObject()->activeSelf() ? 1 : 2);
        if (RectTransform* rt = RectOf(child->gameObject())) h = MixVector(h, rt->sizeDelta());
    }
    return h;
}

bool LayoutGroup::NeedsRebuild() const { return dirty_ || Signature() != signature_; }

void LayoutGroup::Rebuild() {
    Arrange();
    ++rebuilds_;
    dirty_ = false;
    // What this pass set (the children's sizes in a grid) counts as seen.
    signature_ = Signature();
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) const {
    // Anchored at this rectangle's upper-left corner, so the place holds when this one resizes.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // Turns the upper-left offset into the pivot's position. Offset (10, 20), size 100 x 40 and a
    // centred pivot give x = 10 + 50 = 60 and y = -20 - 20 = -40.
    child.SetAnchoredPosition({offset.x + pivot.x * size.x, -offset.y - (1 - pivot.y) * size.y});
}

Vector2 LayoutGroup::AlignedStart(Vector2 block) const {
    RectTransform* self = RectOf(this);
    const Vector2 size = self ? self->size() : Vector2();
    const float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
    // Relies on the alignment values running row by row, three to a row: value 4 gives 4 % 3 = 1
    // and 4 / 3 = 1, the centre. A block larger than the inner area gets a negative share and
    // sticks out, on both sides when centred.
    const int a = static_cast<int>(childAlignment);
    const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;  // 0 left/upper, 0.5 centre, 1 right/lower
    return {padding.left + (innerW - block.x) * fx, padding.top + (innerH - block.y) * fy};
}

// --- row / column -------------------------------------------------------------

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    float along = 0, across = 0;
    auto children = Children();
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = children[i]->size();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // Gaps lie only between children: heights 30 and 50 with spacing 10 need 90. An empty group is
    // left with its padding.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    Vector2 p = vertical_ ? Vector2(across, along) : Vector2(along, across);
    return {p.x + padding.left + padding.right, p.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = Children();
    const Vector2 pref = PreferredSize();
    // The padding comes off again because AlignedStart adds it itself.
    const Vector2 block(pref.x - padding.left - padding.right, pref.y - padding.top - padding.bottom);
    const Vector2 start = AlignedStart(block);
    const int a = static_cast<int>(childAlignment);
    // Places smaller children across the block: a 60 wide child in a 100 wide column with share
    // 0.5 starts 20 in.
    const float crossShare = vertical_ ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    float cursor = 0;
    for (RectTransform* c : children) {
        const Vector2 s = c->size();
        Vector2 at;
        if (vertical_) at = {start.x + (block.x - s.x) * crossShare, start.y + cursor};
        else at = {start.x + cursor, start.y + (block.y - s.y) * crossShare};
        Place(*c, at, s);
        cursor += (vertical_ ? s.y : s.x) + spacing;
    }
}

// --- grid ---------------------------------------------------------------------

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    count = std::max(count, 0);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        rows = std::max(1, (count + columns - 1) / columns);
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = std::max(1, (count + rows - 1) / rows);
        return;
    }
    // Flexible: as many columns as fit the width (rows as fit the height for a vertical start).
    RectTransform* self = RectOf(this);
    const Vector2 size = self ? self->size() : Vector2();
    if (startAxis == StartAxis::Horizontal) {
        const float inner = size.x - padding.left - padding.right;
        // One spacing is added because n cells have only n - 1 gaps: an inner width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps float
        // rounding from losing a column that just fits.
        columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = std::max(1, (count + columns - 1) / columns);
    } else {
        const float inner = size.y - padding.top - padding.bottom;
        rows = std::max(1, static_cast<int>(std::floor((inner + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        columns = std::max(1, (count + rows - 1) / rows);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int columns = 1, rows = 1;
    GridShape(static_cast<int>(Children().size()), columns, rows);
    return {padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    auto children = Children();
    const int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    // The block holds only the columns and rows in use.
    const int usedColumns = startAxis == StartAxis::Horizontal ? std::min(columns, std::max(n, 1)) : columns;
    const int usedRows = startAxis == StartAxis::Vertical ? std::min(rows, std::max(n, 1)) : rows;
    const Vector2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    const Vector2 start = AlignedStart(block);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col, row;
        if (startAxis == StartAxis::Horizontal) {
            col = i % columns;
            row = i / columns;
        } else {
            row = i % rows;
            col = i / rows;
        }
        // Mirrors within the used block, after the index was split: with 3 columns, child 3 is at
        // column 0 of row 1 and moves to column 2.
        if (fromRight) col = usedColumns - 1 - col;
        if (fromBottom) row = usedRows - 1 - row;
        Place(*children[i], {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

// --- fitter -------------------------------------------------------------------

Vector2 ContentSizeFitter::Wanted() const {
    RectTransform* self = RectOf(this);
    if (!self) return {};
    Vector2 want = self->size();
    Vector2 pref = want;
    // An enabled layout group takes precedence over a text on the same object; with neither, the
    // present size is kept.
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled()) {
        pref = group->PreferredSize();
    } else if (auto* text = GetComponent<Text>()) {
        // When the width is not fitted, the text is measured at its present width so that the
        // height matches it.
        pref = text->PreferredSize(horizontalFit == FitMode::PreferredSize ? 0 : want.x);
    }
    if (horizontalFit == FitMode::PreferredSize) want.x = pref.x;
    if (verticalFit == FitMode::PreferredSize) want.y = pref.y;
    return want;
}

bool ContentSizeFitter::NeedsRebuild() const {
    RectTransform* self = RectOf(this);
    if (!self) return false;
    const Vector2 want = Wanted(), now = self->size();
    // The tolerance keeps rounding differences from causing a rebuild on every check.
    return std::fabs(want.x - now.x) > 0.001f || std::fabs(want.y - now.y) > 0.001f;
}

void ContentSizeFitter::Rebuild() {
    RectTransform* self = RectOf(this);
    if (!self) return;
    // Both axes are measured before either is set, so changing the width does not alter the height
    // within this pass.
    const Vector2 want = Wanted();
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
    ++rebuilds_;
}

}  // namespace engine::ui
