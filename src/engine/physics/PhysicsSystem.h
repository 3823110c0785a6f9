#pragma once
// Plugs physics into the frame: one FixedStep hook of the frame driver that
// steps the 3D bodies and then detects the 2D trigger pairs. Installed on
// demand when the first collider or body is enabled (so programs without
// physics pay nothing), and again if the hooks were cleared.
namespace engine {

class PhysicsSystem {
public:
    // Runs the hook after the components' FixedUpdate of each step.
    static void EnsureInstalled();
    static void Uninstall();
    // What the hook does for one fixed step of `dt` seconds (tests call it directly).
    static void FixedStep(float dt);
    static bool isInstalled();

private:
    static inline int hookId_ = 0;
};

}  // namespace engine
