#pragma once
// Base of every component that draws in the world (meshes, lines, trails,
// particles, sprites, world text). Holds the materials and an optional property
// block; enabled renderers on active objects are listed for the frame renderer.
//
// Materials: sharedMaterial(s) are the assets as given, possibly shared by many
// renderers. material()/materials() hand out this renderer's own copies, cloning
// the shared one the first time (later calls return the same copy), so changing
// them touches no other renderer. A clone of the object (Instantiate) shares the
// materials and makes its own copies only when asked.
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RegistrySlot.h"
#include "engine/render/SurfaceParams.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
struct RenderContext;

class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

    // This renderer's own copy of the first material (null when there is none).
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();
    // Takes `m` as this renderer's own first material (no copy is made).
    void SetMaterial(std::shared_ptr<Material> m);
    void SetMaterials(std::vector<std::shared_ptr<Material>> ms);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space box around what is drawn; a renderer with nothing yet gives a
    // zero-size box at its position.
    virtual Bounds bounds() const;
    // Among equal depths, lower orders draw first (so higher ones end on top).
    int sortingOrder = 0;
    // Drawn by at least one camera in the last frame.
    bool isVisible() const { return visible_; }

    // Draws into the pass; called once per camera that sees the renderer's layer.
    virtual void Draw(RenderContext& context) = 0;

    // Enabled renderers on active objects, for the frame renderer.
    static const std::vector<Renderer*>& All();

    // Surface of material `index` (the last material repeats) with the block applied.
    SurfaceParams Surface(size_t index) const;
    void MarkVisible(bool v) { visible_ = v; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    static RegistrySlot& SlotOf(Renderer* r) { return r->slot_; }
    using List = LiveList<Renderer, &Renderer::SlotOf>;
    static List& Live();

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // materials_[i] is this renderer's own copy
    MaterialPropertyBlock block_;
    bool visible_ = false;
    RegistrySlot slot_;
};

}  // namespace engine
