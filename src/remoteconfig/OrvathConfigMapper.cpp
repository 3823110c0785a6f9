#include "remoteconfig/OrvathConfigMapper.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "remoteconfig/ReflectionPatcher.h"
#include "remoteconfig/orvath/DynamicVariable.h"
#include "script/interpreter/Script.h"

namespace Nivra {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

template <typename N>
bool ReadWhole(const std::string& text, N& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Negative numbers in parentheses: "$val" may follow an operator.
std::string Signed(std::string literal) { return literal[0] == '-' ? "(" + literal + ")" : literal; }

}  // namespace

void OrvathConfigMapper::Awake() { _instance = this; }

void OrvathConfigMapper::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void OrvathConfigMapper::Bind(const std::string& key, const std::string& expression) {
    for (auto& binding : _expressions)
        if (binding.first == key) {
            binding.second = expression;
            return;
        }
    _expressions.emplace_back(key, expression);
}

std::optional<std::string> OrvathConfigMapper::TypedLiteral(const std::string& upperKey, const std::string& stored,
                                                            std::string& why) {
    const std::string prefix = upperKey.substr(0, 2);
    if (prefix == "S_") {
        for (unsigned char c : stored)
            if (c == '"' || c == '\\' || c < 0x20 || c == 0x7F) {
                why = "a text with a quote, a backslash or a control character";
                return std::nullopt;
            }
        return "\"" + stored + "\"";
    }
    if (prefix == "B_") {
        const std::string lower = Lower(stored);
        if (lower == "true" || lower == "false") return lower;
        why = "not a boolean";
        return std::nullopt;
    }
    if (prefix == "I_") {
        int64_t value = 0;
        if (ReadWhole(stored, value)) return Signed(std::to_string(value));
        why = "not a 64-bit integer";
        return std::nullopt;
    }
    if (prefix == "F_") {
        double value = 0;
        if (ReadWhole(stored, value) && std::isfinite(value)) {
            std::string literal = TarvikGames::DynamicValueText(value);
            if (literal.find_first_of(".eE") == std::string::npos) literal += ".0";  // a real, not an integer
            return Signed(literal);
        }
        why = "not a finite number";
        return std::nullopt;
    }
    why = "no type prefix (S_, B_, I_ or F_)";
    return std::nullopt;
}

void OrvathConfigMapper::Apply() {
    engine::Log::Info("Applying Orvath Config");
    // A copy: a binding's script may bind again.
    const std::vector<std::pair<std::string, std::string>> bindings = _expressions;
    for (const auto& [key, expression] : bindings) {
        const std::string upper = Upper(key);
        const std::string saveKey = TarvikGames::DynamicVariable<std::string>::SaveKey(upper);
        if (!engine::PlayerPrefs::HasKey(saveKey)) {
            engine::Log::Info("Orvath binding > " + saveKey + " not found");
            continue;
        }
        const std::string v = engine::PlayerPrefs::GetString(saveKey);
        std::string why;
        std::optional<std::string> literal = TypedLiteral(upper, v, why);
        if (!literal) {
            engine::Log::Warning("Orvath binding > " + saveKey + " refused (" + why + "): " + v);
            continue;
        }
        std::string code;
        if (expression.find("$val") != std::string::npos) {
            code = expression;
            for (size_t at = code.find("$val"); at != std::string::npos; at = code.find("$val", at + literal->size()))
                code.replace(at, 4, *literal);
        } else {
            code = expression + " = " + *literal;
        }
        // A statement list: one line of code is a statement with its ";".
        if (code.find_last_not_of(" \t") != std::string::npos && code[code.find_last_not_of(" \t")] != ';') code += ";";
        // An alias failure ends the whole apply, as it would any configuration.
        code = ReflectionPatcher::SubstitutesAliases(code, false);
        engine::Log::Info("Orvath binding > " + saveKey + " = " + v);
        try {
            WexScript::Script script(code, WexScript::Script::Default);
            script.Run();
        } catch (const std::exception& e) {
            engine::Log::Exception("Orvath binding > " + saveKey + " failed: " + e.what());
        }
    }
    AfterOrvathApply.Call({});
}

}  // namespace Nivra
