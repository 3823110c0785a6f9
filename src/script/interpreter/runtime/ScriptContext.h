#pragma once
// The place in which scripts run: one root frame, in which a script's
// top-level declarations stay between runs. The global context is shared by
// every run that names no context and lives until the process ends. The
// class also keeps two process-wide tables: the using map (UsingMap) and the
// set of cleanables dropped after each completed run.
//
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "script/interpreter/runtime/ExecutionContext.h"

namespace WexScript {

class ICleanable;

class ScriptContext {
public:
    ScriptContext();
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    static ScriptContext& GlobalContext();

    static const std::vector<std::string>& DefaultUsings();
    static void AddUsing(std::string_view fullClassPath);
    static std::string ResolveUsing(std::string_view shortName);

    // Registers once; a second registration of the same object changes nothing.
    static void AddToCLeanupList(ICleanable* cleanable);
    // Called by a cleanable that ends before the next completed run.
    static void RemoveFromCleanupList(ICleanable* cleanable);
    // Cleanup() on every registered cleanable, then empties the set; a failing
    // Cleanup passes on and leaves the set as it was.
    static void CleanupReferences();
    static size_t CleanupCount();

    // Clears the root frame's break, continue and return state.
    void ResetFlowControl() { _context.ResetFlowControl(); }
    ExecutionContext& RootFrame() { return _context; }

private:
    ExecutionContext _context;
};

}  // namespace WexScript
