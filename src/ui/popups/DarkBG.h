#pragma once
// The one dimming backdrop pop-ups share as a stack: it sits behind the most
// recent pop-up that asked for it (as that pop-up's first child) and goes
// back to the previous one when that one lets go. With nobody asking it
// waits, hidden, under the screen controller.
//
// A pop-up whose object carries the tag "Handle" turns it into a blocker
// with a waiting indicator, which the back button leaves alone.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace Nivra {

class DarkBG : public engine::Component {
public:
    static constexpr const char* kHandleTag = "Handle";

    std::vector<engine::Handle<engine::GameObject>> bgs;
    engine::Handle<engine::GameObject> DarkBGVisual;
    engine::Handle<engine::GameObject> AsyncRoot;

    static DarkBG* Instance();

    void Subscribe(engine::GameObject* from);
    // Removes the first entry of `from`; empty: Reset, else under the last entry.
    void Unsubscribe(engine::GameObject* from);
    void Reset();
    // The back button's turn: closes the pop-up the backdrop dims; false when
    // it is not showing, is a blocker or dims nothing it knows.
    bool OnBackButtonClicked();

    int Count(const engine::GameObject* from) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveUnder(engine::GameObject* parent, bool first);
    void RefreshVisuals();
};

}  // namespace Nivra
