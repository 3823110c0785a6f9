#pragma once
// Until the tutorial zones exist, a fresh save (level index 0, the tutorial
// level) is moved to level 1 through the level console command as soon as the
// game controller is initialised; the save's own default is left as it is.
namespace sorvelo_app {

class TutorialSkip {
public:
    static constexpr int kFirstPlayableLevel = 1;
    // Watches start-up once; removes itself after acting (or finding nothing to do).
    static void Install();
};

}  // namespace sorvelo_app
