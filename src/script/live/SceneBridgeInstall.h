#pragma once
// Points the interpreter's scene hooks (SceneBridge) at the live scene:
// "@path" and "a/b" names through GameObject::Find, plain names as scene
// objects, and member access naming a component class on a GameObject.
namespace WexScript {
void InstallSceneBridge();
}  // namespace WexScript
