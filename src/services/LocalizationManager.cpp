/*
 * Turns text keys into display text in the player's language. Waking picks a language and fills
 * one map from the localisation tables; the queries then read that map without changing it.
 * Localize looks a key up, expands the $references in the text it finds by recursion and tidies
 * the typography, while Format and LocalizeTime build on it and insert values through
 * CompositeFormat. An unknown key comes back as itself, so plain text can be passed wherever a key
 * is expected. The static entry points find the live manager themselves.
 */
#include "services/LocalizationManager.h"

#include "engine/core/Utf8.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"
#include "services/CompositeFormat.h"
#include "services/DeviceLanguage.h"

namespace Nivra {
namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

std::string Lower(const std::string& text) {
    std::string out(text);
    // The cast matters: tolower is undefined for negative values, which the bytes of non-ASCII
    // UTF-8 text can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Decides where the key of a $reference ends. In the C locale the bytes of a multi-byte UTF-8
// character don't count, so an accented letter ends the key.
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_';
}

// The search resumes behind the inserted text, so a replacement that contains `from` isn't
// replaced again. `from` must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Tables write a line break as a backslash and an n, which becomes a real one here. A space before
// ?, ! or : becomes a no-break space, so that the mark can't wrap alone onto the next line, as in
// French "Prêt ?".
std::string Typography(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, " ?", std::string(kNoBreakSpace) + "?");
    ReplaceAll(text, " !", std::string(kNoBreakSpace) + "!");
    ReplaceAll(text, " :", std::string(kNoBreakSpace) + ":");
    ReplaceAll(text, "&nbsp;", kNoBreakSpace);
    return text;
}

std::vector<FormatArgument> AsArguments(const std::vector<std::string>& args) {
    return std::vector<FormatArgument>(args.begin(), args.end());
}

std::string Trim(const std::string& text) {
    size_t start = 0, end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(start, end - start);
}

// Code points that AutoCaps treats as word breaks: white space, punctuation and
// separators of ASCII, Latin-1 and the general-punctuation block.
bool IsBreak(char32_t c) {
    // The C classification functions take only values that fit an unsigned char, so they are asked
    // about ASCII alone.
    if (c < 0x80) return std::isspace(static_cast<int>(c)) || std::ispunct(static_cast<int>(c));
    // The three exceptions are the ordinal signs and the micro sign, which Unicode counts as
    // letters.
    if (c == 0xA0 || (c >= 0xA1 && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA)) return true;
    return (c >= 0x2000 && c <= 0x206F) || c == 0x3000 || (c >= 0x3001 && c <= 0x3003);
}

// Maps one code point to one code point by fixed distances between the alphabets' cases,
// independent of the locale: 0xE9 (é) becomes 0xC9 (É). Whatever no range covers comes back
// unchanged, such as ß, whose capital form is usually two letters.
char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the Latin-1 small letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
        return c - 1;  // Latin Extended-A pairs: odd is lower case (most of the block)
    // 0x3C2 is the final sigma; the place 0x20 below it holds no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                 // Cyrillic
    // This Cyrillic row lies 0x50 above its capitals, not 0x20: 0x451 (ё) becomes 0x401 (Ё).
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

LocalizationManager* LocalizationManager::Instance() { return engine::SingleInstance<LocalizationManager>::Get(); }

// LoadLanguage accepts these languages and no others; Default isn't among them, so asking for it
// gives English.
const std::vector<SupportedLanguage>& LocalizationManager::SupportedLocales() {
    using L = SupportedLanguage;
    static const std::vector<L> locales{L::English,  L::French,  L::German,     L::Spanish,
                                        L::Italian,  L::Japanese, L::Korean,     L::Portuguese,
                                        L::Russian,  L::Turkish, L::Vietnamese, L::ChineseSimplified,
                                        L::ChineseTraditional};
    return locales;
}

std::string LocalizationManager::TableName(SupportedLanguage language) {
    return Lower(std::string(SupportedLanguageName(language)));
}

void LocalizationManager::Awake() {
    engine::SingleInstance<LocalizationManager>::Set(this);
    SupportedLanguage language = DeviceLanguage();
    // A language chosen with the debug command wins over the device's.
    const std::string stored = engine::PlayerPrefs::GetString(kDebugLanguagePref);
    if (!stored.empty()) {
        bool known = false;
        // Tries each enum value up to Default, so Default has to stay the last one. The name must
        // match exactly, including its case.
        for (int i = 0; i <= static_cast<int>(SupportedLanguage::Default); ++i) {
            auto candidate = static_cast<SupportedLanguage>(i);
            if (SupportedLanguageName(candidate) == stored) {
                known = true;
                // A stored "Default" is a known name that keeps the device's language, so it
                // causes no warning.
                if (candidate != SupportedLanguage::Default) language = candidate;
            }
        }
        if (!known) engine::Log::Warning("Localization> unknown language \"" + stored + "\" in " + kDebugLanguagePref);
    }
    LoadLanguage(language);
    // Logs CurrentLanguage and not the local variable, because LoadLanguage may have fallen back
    // to English.
    engine::Log::Info("Localization> language " + std::string(SupportedLanguageName(CurrentLanguage)));
}

void LocalizationManager::OnDestroy() { engine::SingleInstance<LocalizationManager>::Clear(this); }

// Clears the map once, then reads English and the chosen language into it in that order.
// CurrentLanguage is set before any reading, so it names the chosen language even if a table
// fails.
void LocalizationManager::LoadLanguage(SupportedLanguage language) {
    _localizer.clear();
    bool supported = false;
    for (SupportedLanguage l : SupportedLocales()) supported = supported || l == language;
    if (!supported) language = SupportedLanguage::English;
    CurrentLanguage = language;
    // Without a complete English table the chosen language isn't tried either.
    if (!LoadTable(SupportedLanguage::English)) return;
    if (language != SupportedLanguage::English) LoadTable(language);
}

// Returns false both for a table that can't be read and for one whose reading stopped on an error;
// the log tells the two apart.
bool LocalizationManager::LoadTable(SupportedLanguage language) {
    const std::string relative = LocalizationTableFile(TableName(language));
    const std::optional<std::string> path = engine::Application::ContentFile(relative);
    std::optional<std::string> xml = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!xml) {
        engine::Log::Error("Localization> missing table " + relative);
        return false;
    }
    std::string error;
    if (!ReadLocalizationTable(*xml, _localizer, error)) {
        engine::Log::Error("Localization> table " + relative + " stopped: " + error);
        return false;
    }
    return true;
}

bool LocalizationManager::HasKey(const std::string& key) const { return _localizer.count(Lower(key)) != 0; }

// The key is lower-cased before the search, so callers may write it in any case. When nothing is
// found the key returns with its own spelling.
std::string LocalizationManager::Lookup(const std::string& key) const {
    auto it = _localizer.find(Lower(key));
    return it == _localizer.end() ? key : it->second;
}

std::string LocalizationManager::Localize(const std::string& text) const { return LocalizeAt(text, 0); }

// Expands references from left to right. With "greet" stored as "Hi $name" and "name" as "Bob",
// the scan stops at the $, reads the key "name", localises it one level deeper and gives "Hi Bob".
// A reference to an unknown key leaves the bare key without its $.
std::string LocalizationManager::LocalizeAt(const std::string& text, int depth) const {
    // Ends the recursion when entries refer to each other in a circle; the text then stands
    // unexpanded in its caller's result.
    if (depth > kMaxReferenceDepth) {
        engine::Log::Error("Localization> references nested deeper than " + std::to_string(kMaxReferenceDepth) +
                           " at \"" + text + "\" (a cycle in the table?)");
        return text;
    }
    std::string working = Lookup(text);
    size_t pos = 0;
    while ((pos = working.find('$', pos)) != std::string::npos) {
        size_t end = pos + 1;
        while (end < working.size() && IsWordByte(working[end])) ++end;
        // A $ with no key behind it is ordinary text and stays.
        if (end == pos + 1) {
            ++pos;
            continue;
        }
        const std::string key = working.substr(pos + 1, end - pos - 1);
        std::string replacement;
        size_t replacedEnd = end;
        if (end >= working.size() || working[end] != '{') {
            replacement = LocalizeAt(key, depth + 1);
        } else {
            const size_t close = working.find('}', end + 1);
            // Without a closing brace the arguments run to the end of the text.
            const size_t argsEnd = close == std::string::npos ? working.size() : close;
            std::vector<FormatArgument> args;
            std::string current;
            // Splits at commas and semicolons: "$cost{5;gold}" gives "5" and "gold". An empty
            // argument between separators is kept, but one at the end is dropped, so "{a,}" holds
            // one argument and "{}" none. Arguments are inserted as written, without being
            // localised.
            for (size_t i = end + 1; i < argsEnd; ++i) {
                if (working[i] == ',' || working[i] == ';') {
                    args.emplace_back(std::move(current));
                    // A moved-from string has an unspecified value, so it is cleared before it
                    // collects the next argument.
                    current.clear();
                } else {
                    current += working[i];
                }
            }
            if (!current.empty()) args.emplace_back(std::move(current));
            replacedEnd = close == std::string::npos ? working.size() : close + 1;
            const std::string pattern = LocalizeAt(key, depth + 1);
            CompositeFormatResult formatted = CompositeFormat(pattern, args);
            if (formatted.ok()) {
                replacement = std::move(formatted.text);
            } else {
                engine::Log::Error("Localization> bad format in \"" + key + "\": " + formatted.error);
                replacement = key;
            }
        }
        // Works out the new length before replacing: 20 bytes with a 5-byte reference and a 9-byte
        // replacement make 24. The depth limit alone wouldn't stop entries that each refer to
        // several others from growing enormously.
        if (working.size() - (replacedEnd - pos) + replacement.size() > kMaxTextBytes) {
            engine::Log::Error("Localization> \"" + text + "\" expands beyond " + std::to_string(kMaxTextBytes) +
                               " bytes");
            return text;
        }
        working.replace(pos, replacedEnd - pos, replacement);
        // Skips the inserted text, which has already been expanded, so a $ that came in with an
        // argument stays literal.
        pos += replacement.size();
    }
    return Typography(std::move(working));
}

// Zero and negative amounts take the singular form too.
std::string LocalizationManager::Localize(const std::string& text, int64_t amount) const {
    return amount <= 1 ? Localize(text) : LocalizePlural(text);
}

// Looks for a separate entry first: "Coin" asks for "coin_plural". Only without one does the
// localised singular get an "s".
std::string LocalizationManager::LocalizePlural(const std::string& key) const {
    auto it = _localizer.find(Lower(key) + "_plural");
    if (it != _localizer.end()) return it->second;
    return Localize(key) + "s";
}

std::string LocalizationManager::Format(const std::string& key, const std::vector<std::string>& args) const {
    std::vector<FormatArgument> localized;
    localized.reserve(args.size());
    // Arguments are localised as well, so a caller can pass a key as a value; a number such as
    // "12" passes unchanged unless the table has an entry for it.
    for (const std::string& arg : args) localized.emplace_back(Localize(arg));
    CompositeFormatResult formatted = CompositeFormat(Localize(key), localized);
    if (formatted.ok()) return std::move(formatted.text);
    engine::Log::Error("Localization> bad format in \"" + key + "\": " + formatted.error);
    return key;
}

// Shows at most the two largest units, starting from the first that isn't zero. 1 day 5 hours 30
// minutes uses "time_dh" with day and hour parts and drops the minutes; 2 hours 0 minutes 40
// seconds shows the hours alone. lowPrecision drops the seconds beside minutes, but a span under
// one minute still shows them.
std::string LocalizationManager::LocalizeTime(engine::TimeSpan span, bool shortTime, bool lowPrecision) const {
    const int64_t days = static_cast<int64_t>(std::floor(span.TotalDays()));
    const int hours = span.Hours(), minutes = span.Minutes(), seconds = span.Seconds();
    auto unit = [&](const char* shortKey, const char* one, const char* many, int64_t n) {
        // Only the long form has separate plural keys; 0 takes the singular one, as 1 does.
        const std::string key = shortTime ? shortKey : (n > 1 ? many : one);
        return Format(key, {std::to_string(n)});
    };
    auto day = [&] { return unit("short_time_day", "long_time_day", "long_time_days", days); };
    auto hour = [&] { return unit("short_time_hour", "long_time_hour", "long_time_hours", hours); };
    auto minute = [&] { return unit("short_time_min", "long_time_min", "long_time_mins", minutes); };
    auto second = [&] { return unit("short_time_sec", "long_time_sec", "long_time_secs", seconds); };
    std::string pattern, part1, part2;
    if (days > 0) {
        pattern = "time_dh";
        part1 = day();
        if (hours > 0) part2 = hour();
    } else if (hours > 0) {
        pattern = "time_hm";
        part1 = hour();
        if (minutes > 0) part2 = minute();
    } else {
        pattern = "time_ms";
        if (minutes > 0) {
            part1 = minute();
            if (seconds > 0 && !lowPrecision) part2 = second();
        } else if (seconds >= 0) {
            part1 = second();
        }
    }
    CompositeFormatResult formatted = CompositeFormat(Localize(pattern), {part1, part2});
    if (!formatted.ok()) {
        engine::Log::Error("Localization> bad format in \"" + pattern + "\": " + formatted.error);
        return pattern;
    }
    // An empty second part leaves the pattern's space at the end, which is cut off here.
    return Trim(formatted.text);
}

// Capitalises the first letter of each word and leaves the others alone: "play now" becomes "Play
// Now". A digit isn't a break, so "2nd" stays as it is.
std::string LocalizationManager::AutoCaps(const std::string& input) {
    std::string out;
    out.reserve(input.size());
    bool atBreak = true;
    for (size_t i = 0; i < input.size();) {
        const size_t at = i;
        // Next moves i past what it read; the loop has no step of its own and depends on that,
        // also when decoding fails.
        std::optional<char32_t> decoded = engine::utf8::Next(input, i);
        if (!decoded) {
            // A byte that isn't valid UTF-8 is copied as it is, so bad input loses nothing, and it
            // counts as part of a word.
            out += input[at];
            atBreak = false;
            continue;
        }
        char32_t c = *decoded;
        if (atBreak) c = Upper(c);
        atBreak = IsBreak(c);
        engine::utf8::Append(out, c);
    }
    return out;
}

// Fills in a pattern that is already text, with no table involved. A malformed pattern comes back
// unformatted and nothing is logged.
std::string LocalizationManager::FormatPattern(const std::string& pattern, const std::vector<std::string>& args) {
    CompositeFormatResult formatted = CompositeFormat(pattern, AsArguments(args));
    return formatted.ok() ? std::move(formatted.text) : pattern;
}

std::string LocalizationManager::Text(const std::string& key) {
    LocalizationManager* loc = Instance();
    return loc ? loc->Localize(key) : key;
}

std::string LocalizationManager::FormatText(const std::string& key, const std::vector<std::string>& args) {
    LocalizationManager* loc = Instance();
    // With no manager the key itself serves as the pattern, so placeholders in it still receive
    // their values.
    return loc ? loc->Format(key, args) : FormatPattern(key, args);
}

}  // namespace Nivra
