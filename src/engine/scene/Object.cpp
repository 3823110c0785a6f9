/*
 * Ties an object's lifetime to its ObjectTable slot and passes destroy requests, immediate or
 * delayed, on to the subclass's RequestDestroy.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Handle.h"
#include "engine/scene/ObjectTable.h"
#include "engine/time/DelayedCalls.h"

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : id_(ObjectTable::Add(this)), instanceId_(g_nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { ObjectTable::Remove(id_); }

void Object::Destroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    object->RequestDestroy();
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // Captured as a handle, so the delayed call ends in the null check above if the object dies
    // first.
    ObjectRef ref = object;
    DelayedCalls::Main().Call(delaySeconds, [ref] { Destroy(ref.Get()); });
}

}  // namespace engine
