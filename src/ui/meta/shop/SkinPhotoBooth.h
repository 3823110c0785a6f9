#pragma once
// The 3D preview of one skin, drawn into a texture that screens show in an
// image. One booth for the whole game: the last caller wins.
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Nivra {

class SkinObject;

enum class Skin3DDiplayMode { Classic = 0, Fiesta = 1, Fill = 2 };

class SkinPhotoBooth : public engine::Component {
public:
    static SkinPhotoBooth* Instance();
    void Display3DSkin(const std::shared_ptr<SkinObject>& skin, engine::Color background, Skin3DDiplayMode mode);
    void Close3DSkin();
    const SkinObject* Shown() const { return shown_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    std::shared_ptr<SkinObject> shown_;
};

}  // namespace Nivra
