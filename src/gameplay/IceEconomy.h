#pragma once
// Ice economy tuning read by the ice stack: the game controller's
// CollectibleValue, MegaCollectibleMultiplier and PlayerScale, read live so
// that remote configuration and console changes reach the stack. A source
// registered with Use (tools, tests) comes first; without either, the
// defaults below apply.
namespace Nivra {

struct IceEconomy {
    float CollectibleValue = 5;
    float MegaCollectibleMultiplier = 1.5f;
    float PlayerScale = 1;

    // The values in force now.
    static IceEconomy Current();
    // `source` must outlive its registration; Forget(source) ends it.
    static void Use(const IceEconomy* source) { active_ = source; }
    static void Forget(const IceEconomy* source) {
        if (active_ == source) active_ = nullptr;
    }

private:
    static inline const IceEconomy* active_ = nullptr;
};

}  // namespace Nivra
