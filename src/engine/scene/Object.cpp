#include "engine/scene/Object.h"

#include "engine/scene/ObjectTable.h"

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

}  // namespace engine
