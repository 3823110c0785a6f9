// The line language: comments, keywords, panel and set tags, version tests.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Regex.h"
#include "remoteconfig/ConfigManager.h"
#include "remoteconfig/ConfigPatch.h"
#include "remoteconfig/ConfigScript.h"
#include "remoteconfig/ConfigScriptRun.h"
#include "remoteconfig/ParsedConfig.h"
#include "remoteconfig/ReflectionPatcher.h"

namespace Nivra {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Trimmed, then without trailing blanks, tabs, colons and semicolons.
std::string_view WorkingForm(std::string_view line) {
    std::string_view s = Trim(line);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == ':' || s.back() == ';'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.emplace_back(s.substr(start, i - start));
    }
    return words;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && Lower(s.substr(0, prefix.size())) == prefix;
}

// Block comments go, line comments leave their line feed, strings stay whole.
std::string RemoveComments(std::string_view text) {
    static const engine::Regex pattern(R"re(/\*(.*?)\*/|//(.*?)\r?\n|"((\\[^\n]|[^"\n])*)"|@("[^"]*")+)re",
                                       engine::Regex::SingleLine);
    return pattern.Replace(text, [](const engine::Regex::Match& m) -> std::string {
        if (m.value.substr(0, 2) == "/*") return "";
        if (m.value.substr(0, 2) == "//") return "\n";
        return std::string(m.value);
    });
}

// A number tag: the float forms of the configuration (white space around,
// sign, point, exponent; no group separators).
bool TryParseOdds(std::string_view tag, float& out) {
    std::string_view s = Trim(tag);
    if (s.empty()) return false;
    if (engine::NumberText::TryParseFloat(s, out)) return true;
    // Also the lower-case words, as any float text is read.
    std::string lower = Lower(s);
    if (lower == "nan" || lower == "-nan" || lower == "+nan") {
        out = std::nanf("");
        return true;
    }
    if (lower == "infinity" || lower == "+infinity" || lower == "-infinity") {
        out = lower[0] == '-' ? -INFINITY : INFINITY;
        return true;
    }
    return false;
}

bool PlatformMatches(std::string_view tag) { return Lower(tag).find("android") != std::string::npos; }

}  // namespace

void ConfigManager::ParseError(const std::string& msg, const std::string& line, int lineIdx) {
    engine::Log::Error("CFG> Line " + std::to_string(lineIdx + 1) + " : " + msg + "\n" + line);
}

double ConfigManager::ParseVersion(std::string_view v) {
    double version = 0;
    double weight = 1;
    size_t i = 0;
    while (i <= v.size()) {
        size_t end = v.find_first_of(".,", i);
        if (end == std::string_view::npos) end = v.size();
        std::string_view piece = v.substr(i, end - i);
        i = end + 1;
        if (piece.empty()) continue;
        std::string_view digits = Trim(piece);
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
        int32_t value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
            throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(piece) + "\"");
        version += std::min(value, 99) * weight;
        weight *= 0.01;
    }
    return version;
}

void ConfigManager::ParseConfig(std::string_view config) {
    ParsedConfig& parsed = ParsedConfig::Get();
    parsed.Clear();
    ReflectionPatcher::ClearAliases();

    // A byte-order mark would stick to the first keyword.
    if (config.substr(0, kBom.size()) == kBom) config.remove_prefix(kBom.size());
    std::string text = RemoveComments(config);
    std::erase(text, '\r');

    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    std::optional<std::string> script;  // open block's text
    std::optional<std::string> scriptName;
    ConfigPanel* currentPanel = nullptr;
    ConfigSet* currentSet = nullptr;
    std::optional<double> appVersion;
    auto applicationVersion = [&] {
        if (!appVersion) appVersion = ParseVersion(engine::Application::version());
        return *appVersion;
    };

    for (size_t idx = 0; idx < lines.size(); ++idx) {
        const std::string& line = lines[idx];
        const int lineIdx = static_cast<int>(idx);
        std::string_view form = WorkingForm(line);
        if (form.empty() || form.substr(0, 2) == "//") continue;

        size_t blank = form.find_first_of(" \t");
        std::string keyword = blank == std::string_view::npos ? std::string(form) : Lower(form.substr(0, blank));
        std::vector<std::string> words = Words(form);

        if (script) {
            if (keyword != "#endscript") {
                *script += line + "\n";
                continue;
            }
            std::string code = ReflectionPatcher::SubstitutesAliases(*script, true);
            AddConfig(currentPanel, currentSet, std::make_shared<ConfigScript>(std::move(code), scriptName));
            script.reset();
            scriptName.reset();
            continue;
        }

        if (keyword == "#script") {
            script = std::string();
            scriptName = words.size() >= 2 ? std::optional<std::string>(words[1]) : std::nullopt;
        } else if (keyword == "run") {
            if (words.size() < 2) {
                ParseError("Missing script name", line, lineIdx);
                continue;
            }
            AddConfig(currentPanel, currentSet, std::make_shared<ConfigScriptRun>(words[1]));
        } else if (keyword == "#alias") {
            if (words.size() != 3) {
                ParseError("Syntax error", line, lineIdx);
                continue;
            }
            if (!ReflectionPatcher::AddAlias(words[1], words[2]))
                ParseError("Alias name must be a plain word (letters, digits, _): " + words[1], line, lineIdx);
        } else if (keyword == "set") {
            if (words.size() != 2) {
                ParseError("Syntax error", line, lineIdx);
                continue;
            }
            auto it = parsed.configSets.find(words[1]);
            if (it == parsed.configSets.end()) {
                ParseError("Invalid Config Set [" + words[1] + "]", line, lineIdx);
                continue;
            }
            AddConfig(currentPanel, currentSet, it->second);
        } else if (keyword == "panel") {
            if (words.size() < 2) {
                ParseError("Syntax error", line, lineIdx);
                continue;
            }
            auto panel = std::make_unique<ConfigPanel>(words[1]);
            bool versions = true;
            bool platform = true;
            for (size_t t = 2; t < words.size(); ++t) {
                const std::string& tag = words[t];
                float odds = 0;
                if (TryParseOdds(tag, odds)) {
                    if (!std::isfinite(odds)) {
                        engine::Log::Warning("CFG> Odds must be a finite number, counted as 0: " + tag);
                        odds = 0;
                    }
                    panel->Odds = odds;
                } else if (StartsWithNoCase(tag, "platform-")) {
                    platform = PlatformMatches(tag);  // the last one counts
                } else if (StartsWithNoCase(tag, "minversion-")) {
                    if (!(ParseVersion(std::string_view(tag).substr(11)) <= applicationVersion())) versions = false;
                } else if (StartsWithNoCase(tag, "maxversion-")) {
                    if (!(ParseVersion(std::string_view(tag).substr(11)) >= applicationVersion())) versions = false;
                } else {
                    engine::Log::Warning("CFG> Unknown tag " + tag);
                }
            }
            if (!versions || !platform) panel->Odds = 0;
            currentPanel = panel.get();
            currentSet = nullptr;
            parsed.panels.push_back(std::move(panel));
        } else if (keyword == "config") {
            if (words.size() < 2) {
                ParseError("Syntax error", line, lineIdx);
                continue;
            }
            std::shared_ptr<ConfigSet> set = parsed.NewSet(words[1]);
            bool platform = true;
            for (size_t t = 2; t < words.size(); ++t) {
                if (StartsWithNoCase(words[t], "platform-"))
                    platform = PlatformMatches(words[t]);
                else
                    engine::Log::Warning("CFG> Unknown tag " + words[t]);
            }
            if (platform) {
                if (parsed.configSets.count(set->Name)) engine::Log::Warning("CFG> Duplicate config definition " + set->Name);
                parsed.configSets[set->Name] = set;
            }
            currentSet = set.get();
            currentPanel = nullptr;
        } else if (form.find('=') != std::string_view::npos) {
            AddConfig(currentPanel, currentSet, std::make_shared<ConfigPatch>(std::string(form)));
        } else {
            ParseError("Unrecognized sequence", line, lineIdx);
        }
    }
}

}  // namespace Nivra
