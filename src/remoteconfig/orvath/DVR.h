#pragma once
// The game's declared remote variables, each a DynamicVariable with its name
// and default, created by Initialize before the stored ones are restored.
// The game declares none today: the bindings read the stored values directly.
namespace TarvikGames {

class DVR {
public:
    static void Initialize() {}
};

}  // namespace TarvikGames
