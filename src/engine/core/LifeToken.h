#pragma once
// Lifetimes shared across the engine: an owner (object, component, scene) holds a
// Lifetime; routines, tweens, delayed calls and event subscriptions hold its
// LifeToken and stop by themselves once the owner has ended.
#include <memory>

namespace engine {

class LifeToken {
public:
    LifeToken() = default;  // an empty token never expires: "not tied to anything"
    bool IsTied() const { return tied_; }
    // True while the owner lives, and always for an untied token.
    bool Alive() const { return !tied_ || !alive_.expired(); }
    bool Expired() const { return !Alive(); }
    // Whether both are tied to the same owner.
    bool SameOwner(const LifeToken& other) const {
        return tied_ && other.tied_ && !alive_.owner_before(other.alive_) && !other.alive_.owner_before(alive_);
    }

private:
    friend class Lifetime;
    explicit LifeToken(std::weak_ptr<const void> alive) : alive_(std::move(alive)), tied_(true) {}
    std::weak_ptr<const void> alive_;
    bool tied_ = false;
};

class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeToken Token() const { return alive_ ? LifeToken(alive_) : ExpiredToken(); }
    // Ends the lifetime early (destroy); every token reads expired from now on.
    void End() { alive_.reset(); }
    bool Ended() const { return !alive_; }

private:
    static LifeToken ExpiredToken() { return LifeToken(std::weak_ptr<const void>()); }
    std::shared_ptr<const void> alive_;
};

}  // namespace engine
