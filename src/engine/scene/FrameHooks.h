#pragma once
// Where systems below the frame driver plug into the frame: the window's
// event pump, physics after each fixed step, the renderer, network polling.
// The frame driver (engine::Engine, runtime/) runs the stages in this order:
//
//   PollEvents   before Input::BeginFrame: feed window events into Input
//   FrameStart   after input, before the fixed steps (polling, audio)
//   FixedStep    after the components' FixedUpdate, once per fixed step (physics)
//   Render       after updates, tweens and delayed calls (draw the frame)
//   FrameEnd     after end-of-frame routines, destroys and scene loads
//
// Hooks survive scene loads. Within a stage they run by `order`, then by
// registration. Main thread only.
#include <functional>
#include <vector>

#include "engine/scene/FrameInfo.h"

namespace engine {

class FrameHooks {
public:
    enum class Stage { PollEvents, FrameStart, FixedStep, Render, FrameEnd };
    using Hook = std::function<void(const FrameInfo&)>;

    // Returns an id for Remove (never 0). An empty hook is refused (0).
    static int Add(Stage stage, Hook hook, int order = 0);
    static void Remove(int id);
    static bool Has(Stage stage);
    // Frame driver: runs the hooks of `stage`. A hook may add or remove hooks;
    // added ones run from the next Run.
    static void Run(Stage stage, const FrameInfo& frame);
    // Tests.
    static void ClearForTests();

private:
    struct Entry {
        int id;
        Stage stage;
        int order;
        Hook hook;
    };
    static inline std::vector<Entry> entries_;
    static inline int nextId_ = 1;
};

}  // namespace engine
