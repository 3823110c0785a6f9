#pragma once
// Connects the interpreter to the live game: registers the script hook and
// event types and the engine's scene classes, points the interpreter's scene
// lookups at the active scene and gives ScriptHook its components. Called
// once at start-up, before any script runs (Nivra::RegisterGameTypes calls
// it); calling again does nothing.
namespace WexScript {
void InstallLiveScripting();
}  // namespace WexScript
