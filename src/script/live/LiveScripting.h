#pragma once
// Connects the interpreter to the live game: registers the script hook and
// event types and the engine's scene classes, points the interpreter's scene
// lookups at the active scene and gives ScriptHook its components. Called
// once at start-up, before any script runs (Nivra::RegisterGameTypes calls
// it); calling again does nothing.
#include <string_view>

namespace WexScript {

void InstallLiveScripting();

// Gives every registered type of namespace `ns` (no generic definitions,
// no arrays) a using under its short name, unless that name is mapped
// already: a default using such as Object or Debug keeps its meaning.
void AddNamespaceUsings(std::string_view ns);

}  // namespace WexScript
