#pragma once
// An object holding references that must be dropped when a script run
// completes (ScriptContext::CleanupReferences).
namespace WexScript {

class ICleanable {
public:
    virtual ~ICleanable() = default;
    virtual void Cleanup() = 0;
};

}  // namespace WexScript
