#include "script/live/ScriptHookComponent.h"

#include "engine/reflect/ValueTraits.h"
#include "engine/scene/GameObject.h"

namespace WexScript {

Value ScriptHookComponent::HookObject() const { return engine::reflect::Box(gameObject()); }

}  // namespace WexScript
