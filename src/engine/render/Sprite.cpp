/*
 * Cuts a sprite's rect to its texture when it is created and later turns that rect into texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float ppu) {
    auto s = std::make_shared<Sprite>();
    float w = texture ? static_cast<float>(texture->width()) : 1.0f;
    float h = texture ? static_cast<float>(texture->height()) : 1.0f;
    if (rect.width <= 0 || rect.height <= 0) rect = Rect(0, 0, w, h);
    float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    // The lower bound x0 keeps the size from going negative. On a 64 pixel wide texture, x 48 with
    // width 32 gives 48 to 64, so width 16.
    float x1 = std::clamp(rect.xMax(), x0, w), y1 = std::clamp(rect.yMax(), y0, h);
    s->rect_ = Rect(x0, y0, x1 - x0, y1 - y0);
    s->texture_ = std::move(texture);
    s->pivot_ = pivot;
    // Keeps size() from dividing by zero or a negative.
    s->pixelsPerUnit_ = ppu > 0 ? ppu : 100.0f;
    if (s->texture_) s->name = s->texture_->name;
    return s;
}

Rect Sprite::uvRect() const {
    float w = texture_ ? static_cast<float>(texture_->width()) : 1.0f;
    float h = texture_ ? static_cast<float>(texture_->height()) : 1.0f;
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

}  // namespace engine
