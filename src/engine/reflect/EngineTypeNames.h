#pragma once
// Full names under which the engine's classes are registered. Scripts reach
// them by their short names through the default usings; the scene code
// registers its object and component classes under the first two.
namespace engine::reflect::names {

inline constexpr const char* kSceneObject = "Engine.GameObject";
inline constexpr const char* kBehaviour = "Engine.Behaviour";
inline constexpr const char* kVector4 = "Engine.Vector4";
inline constexpr const char* kVector3 = "Engine.Vector3";
inline constexpr const char* kVector2 = "Engine.Vector2";
inline constexpr const char* kDebug = "Engine.Debug";
inline constexpr const char* kMathf = "Engine.Mathf";

}  // namespace engine::reflect::names
