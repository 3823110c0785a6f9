#pragma once
// Base of everything that lives in a scene (game objects and components).
// An Object owns a slot in the ObjectTable so that Handle<T> can tell when it
// is gone. Destroy is deferred: the object keeps working until the end of the
// frame, then it is torn down and every handle to it reads as none.
#include <cstdint>

#include "engine/scene/ObjectId.h"

namespace engine {

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Increases with creation; used for deterministic ordering.
    uint64_t GetInstanceID() const { return instanceId_; }
    // True once Destroy was asked for (the object still lives until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Queues `object` for destruction at the end of the frame. Null is ignored;
    // asking twice is harmless. Destroying a game object destroys its children
    // and components; destroying a Transform is refused (destroy its object).
    static void Destroy(Object* object);
    // Same, after `delaySeconds` of game time (a delayed call; harmless if the
    // object is gone by then).
    static void Destroy(Object* object, float delaySeconds);

protected:
    Object();
    // A copy is a new object: it gets its own identity.
    Object(const Object&);

    // Subclasses queue themselves with their scene.
    virtual void RequestDestroy() = 0;

private:
    friend class Scene;
    ObjectId id_;
    uint64_t instanceId_ = 0;
    bool destroyRequested_ = false;
};

}  // namespace engine
