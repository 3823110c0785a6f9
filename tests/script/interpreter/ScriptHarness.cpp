#include "ScriptHarness.h"

#include <memory>

#include "ScriptFixtures.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

namespace scripttest {

using WexScript::ScriptException;

std::string Describe(const engine::reflect::Value& v) {
    if (v.IsNull()) return "null";
    return v.GetType()->FullName() + " " + WexScript::TypeConversions::ToText(v);
}

namespace {
void Unwind(std::exception_ptr p, std::vector<std::string>& out) {
    while (p) {
        try {
            std::rethrow_exception(p);
        } catch (const ScriptException& e) {
            out.push_back(e.what());
            p = e.Inner();
        } catch (const std::exception& e) {
            out.push_back(e.what());
            p = nullptr;
        } catch (...) {
            out.push_back("(unknown)");
            p = nullptr;
        }
    }
}
}  // namespace

Outcome Run(const std::string& text, int options, WexScript::ScriptContext* context) {
    scriptfixtures::RegisterAll();
    Outcome out;
    std::unique_ptr<WexScript::ScriptContext> own;
    if (!context) {
        own = std::make_unique<WexScript::ScriptContext>();
        context = own.get();
    }
    {
        engine::LogCapture capture;
        try {
            WexScript::Script script(text, options);
            script.Run(context);
        } catch (...) {
            Unwind(std::current_exception(), out.thrown);
        }
        for (const engine::LogLine& l : capture.Lines()) {
            const char* p = l.level == engine::LogLevel::Error     ? "E "
                            : l.level == engine::LogLevel::Warning ? "W "
                            : l.level == engine::LogLevel::Info    ? "I "
                                                                   : "X ";
            out.log.push_back(p + l.text);
        }
    }
    if (auto v = context->RootFrame().Top().GetOwnVariable("$r")) out.result = Describe(v->currentValue);
    return out;
}

}  // namespace scripttest
