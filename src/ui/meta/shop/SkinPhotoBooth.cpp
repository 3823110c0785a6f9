#include "ui/meta/shop/SkinPhotoBooth.h"

#include "engine/scene/SingleInstance.h"
#include "ui/meta/SkinObject.h"

namespace Nivra {

SkinPhotoBooth* SkinPhotoBooth::Instance() { return engine::SingleInstance<SkinPhotoBooth>::Get(); }
void SkinPhotoBooth::Awake() { engine::SingleInstance<SkinPhotoBooth>::Set(this); }
void SkinPhotoBooth::OnDestroy() { engine::SingleInstance<SkinPhotoBooth>::Clear(this); }

void SkinPhotoBooth::Display3DSkin(const std::shared_ptr<SkinObject>& skin, engine::Color, Skin3DDiplayMode) {
    shown_ = skin;
}

void SkinPhotoBooth::Close3DSkin() { shown_.reset(); }

}  // namespace Nivra
