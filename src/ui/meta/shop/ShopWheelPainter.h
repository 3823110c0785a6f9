#pragma once
// Paints the shop's random-unlock wheel: while the catalogue's wheel turns,
// the candidates' cells light up one after another in its own steps, then the
// winner flashes. The candidates are the page's locked buyable skins as they
// stood the frame before the wheel started.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class SkinButton;
class SkinObject;

class ShopWheelPainter : public engine::Component {
public:
    bool IsPainting() const { return painting_; }
    // The candidate lit now, -1 when none.
    int LitCandidate() const { return lit_; }

protected:
    void Update() override;

private:
    void Begin();
    void Paint(int lit);
    void End();

    std::vector<std::shared_ptr<SkinObject>> lockedBefore_;
    std::vector<engine::Handle<SkinButton>> candidates_;
    bool painting_ = false;
    float startTime_ = 0;
    int lit_ = -1;
};

}  // namespace Nivra
