#pragma once
// The simulated network's full-screen ad: a card over everything with the
// ad's kind, a countdown ring and a close button that shows once the
// countdown is over. Its Update is the network's clock (unscaled time).
// It lives on its own canvas above the game's, kept across scene loads; if
// it goes away while its ad is open (the app quits), the ad ends as closed.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class AdCardView : public engine::Component {
public:
    // Closes the card without ending the ad (the network ends it).
    void Dismiss();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Refresh();

    bool dismissed_ = false;
    bool rewarded_ = false;
    engine::Handle<engine::ui::Image> ring_;
    engine::Handle<engine::ui::Text> count_;
    engine::Handle<engine::ui::Text> caption_;
    engine::Handle<engine::GameObject> close_;
    engine::Handle<engine::GameObject> countGroup_;
};

}  // namespace Nivra
