#pragma once
// Components that size or place rectangles (layout groups, size fitters):
// the canvas calls Rebuild before routing and drawing when MarkDirty was
// called or what they watch changed (children added, removed, activated or
// resized; see the implementations), deepest first, so a parent sees its
// children's final sizes.
#include <cstdint>

namespace engine::ui {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // True when the layout must be computed again.
    virtual bool NeedsRebuild() const = 0;
    virtual void Rebuild() = 0;
    // How many times Rebuild ran (tests, benches).
    uint64_t rebuilds() const { return rebuilds_; }

protected:
    uint64_t rebuilds_ = 0;
};

}  // namespace engine::ui
