#pragma once
// Registration of the game's classes with the type registry, so that patch
// scripts reach them by name. Explicit on purpose: static libraries drop
// object files nothing refers to, and static constructors run in no fixed
// order, so every class is registered from this one entry point instead.
namespace Nivra {

// Connects the interpreter to the live scene (WexScript::InstallLiveScripting),
// then registers every class of GameTypeList.h. Call once at start-up before
// any script runs; later calls do nothing.
void RegisterGameTypes();

}  // namespace Nivra
