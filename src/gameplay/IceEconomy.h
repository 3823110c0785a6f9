#pragma once
// Ice economy tuning of the game controller, read by the ice stack. The owner
// of the live values registers them with Use; until then the defaults apply.
namespace Nivra {

struct IceEconomy {
    float CollectibleValue = 5;
    float MegaCollectibleMultiplier = 1.5f;
    float PlayerScale = 1;

    static const IceEconomy& Current() { return active_ ? *active_ : Defaults(); }
    // `source` must outlive its registration; Forget(source) ends it.
    static void Use(const IceEconomy* source) { active_ = source; }
    static void Forget(const IceEconomy* source) {
        if (active_ == source) active_ = nullptr;
    }

private:
    static const IceEconomy& Defaults() {
        static const IceEconomy d;
        return d;
    }
    static inline const IceEconomy* active_ = nullptr;
};

}  // namespace Nivra
