/*
 * Moves a component through its lifecycle and passes the rest of its work on: destruction to the
 * scene's queue, routines to the main scheduler, name and tag to the owning object. GameObject
 * calls CallAwake before RefreshEnabledState, because the latter does nothing until awoken_ is
 * set. The flags awoken_, enableSent_ and destroyed_ record what was already sent, so repeated
 * calls do not repeat a callback.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The accessors return references, so their empty answer needs storage that outlives the call.
const std::string kEmpty;
}

// The owner, life_ and the lifecycle flags keep their defaults, so a copy of an awoken component
// still gets its own Awake and OnEnable.
Component::Component(const Component& other)
    : Object(other), type_(other.type_), copier_(other.copier_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : kEmpty; }

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : kEmpty; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) RefreshEnabledState();
}

const std::string& Component::typeName() const {
    return type_ ? type_->name : kEmpty;
}

const std::string& Component::typeFullName() const { return type_ ? type_->fullName : kEmpty; }

std::unique_ptr<Component> Component::Clone() const { return copier_ ? copier_(*this) : nullptr; }

void Component::RequestDestroy() {
    if (!gameObject_) return;
    if (gameObject_->transform() == this) {
        Log::Error("Destroy of a Transform refused (destroy its GameObject instead): " + name());
        return;
    }
    gameObject_->scene()->QueueDestroy(this);
}

void Component::CallAwake() {
    if (awoken_ || destroyed_) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    awoken_ = true;
    Awake();
}

void Component::RefreshEnabledState() {
    if (destroyed_ || !awoken_) return;
    bool want = isActiveAndEnabled();
    if (want == enableSent_) return;
    // Recorded before the callback: a SetEnabled(false) inside OnEnable then counts as a change
    // and sends OnDisable.
    enableSent_ = want;
    if (want) {
        OnEnable();
        if (!started_) gameObject_->scene()->QueueStart(this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("StartCoroutine refused: the object '" + name() + "' is inactive or destroyed");
        return {};
    }
    return RoutineScheduler::Main().Start(std::move(routine), Life(), this);
}

void Component::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Main().Stop(handle); }

void Component::StopAllCoroutines() { RoutineScheduler::Main().StopAll(this); }

void Component::EndLife() {
    RoutineScheduler::Main().StopAll(this);
    SceneHooks::ComponentDestroyed(this);
    life_.End();
}

}  // namespace engine
