#pragma once
// The engine's scene classes as scripts see them: "Engine.Object",
// "Engine.GameObject" (weak, checked through the object table), "Engine.Component",
// "Engine.Behaviour" (base of behaviour components, script hooks included),
// "Engine.Transform", and the script hook classes. Idempotent.
namespace WexScript {
void RegisterSceneTypes();
}  // namespace WexScript
