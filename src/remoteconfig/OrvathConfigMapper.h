#pragma once
// Binds stored remote variables to game values. A configuration script calls
// Bind(name, expression), then Apply: each binding becomes a one-line script
// assigning the stored value, run against the live game; AfterOrvathApply is
// raised after the last one.
//
// The value always enters the code as a typed literal made from its stored
// text ("S_" a quoted text, "B_" true/false, "I_" an integer, "F_" a real
// number); a text holding a quote, a backslash or a control character, or a
// text that does not read as its type, is refused with a log line. So a
// remote value can set a value but never add code.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "script/interpreter/hooks/ScriptEvent.h"

namespace Nivra {

class OrvathConfigMapper : public engine::Component {
public:
    static OrvathConfigMapper* Instance() { return _instance; }

    WexScript::ScriptEvent AfterOrvathApply;

    // `expression` is an assignable target ("Game.Speed") or code holding
    // "$val"; a later Bind of the same name replaces it in place.
    void Bind(const std::string& key, const std::string& expression);
    void Apply();

    const std::vector<std::pair<std::string, std::string>>& Expressions() const { return _expressions; }

    // The literal for the stored text of variable `upperKey`, or nothing
    // (with `why` set) when the text cannot be one of its type.
    static std::optional<std::string> TypedLiteral(const std::string& upperKey, const std::string& stored,
                                                   std::string& why);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline OrvathConfigMapper* _instance = nullptr;
    // Binding order: the order of the first Bind of each name.
    std::vector<std::pair<std::string, std::string>> _expressions;
};

}  // namespace Nivra
