/*
 * Keeps the static list of enabled renderers and looks after each one's materials. owned_ runs
 * parallel to materials_ and marks which entries are private copies: the shared setters clear the
 * marks, the own setters set them, and the getters clone an unmarked entry once. Surface then
 * combines a material with the property block for drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {

Renderer::List& Renderer::Live() {
    static List list;
    return list;
}

const std::vector<Renderer*>& Renderer::All() { return Live().items(); }

// Every mark starts false, so the copy shares the materials until asked for its own. The registry
// slot and visible flag keep their defaults, since the copy is not listed yet.
Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), materials_(o.materials_), owned_(o.materials_.size(), false),
      block_(o.block_) {}

void Renderer::OnEnable() { Live().Add(this); }
void Renderer::OnDisable() { Live().Remove(this); visible_ = false; }
void Renderer::OnDestroy() { Live().Remove(this); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!owned_[0]) {
        // The clone replaces the shared pointer in the list, so drawing uses it from now on.
        materials_[0] = materials_[0]->Clone();
        owned_[0] = true;
    }
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (materials_[i] && !owned_[i]) {
            materials_[i] = materials_[i]->Clone();
            owned_[i] = true;
        }
    }
    return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // SetSharedMaterial has just cleared this mark; setting it makes material() return `m` itself
    // rather than a clone.
    owned_[0] = true;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), true);
}

Bounds Renderer::bounds() const {
    Transform* t = transform();
    return Bounds(t ? t->position() : Vector3(), Vector3());
}

SurfaceParams Renderer::Surface(size_t index) const {
    const Material* m = nullptr;
    // With two materials, index 5 gives entry 1; with none, Resolve gets null.
    if (!materials_.empty()) m = materials_[index < materials_.size() ? index : materials_.size() - 1].get();
    return SurfaceParams::Resolve(m, block_.isEmpty() ? nullptr : &block_);
}

}  // namespace engine
