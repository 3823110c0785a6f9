#pragma once
// Runs script text the way the front end does, in a fresh script context,
// and reports what happened: the value of "$r" (type and text), the log
// lines, and the failure's message with its inner messages.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"

namespace scripttest {

struct Outcome {
    std::string result;               // "System.Int64 3", "null", or "" when $r was never set
    std::vector<std::string> log;     // "E text" / "W text" / "I text"
    std::vector<std::string> thrown;  // the failure's message, then each inner message
};

std::string Describe(const engine::reflect::Value& v);
Outcome Run(const std::string& text, int options = WexScript::Script::Default, WexScript::ScriptContext* context = nullptr);

}  // namespace scripttest
