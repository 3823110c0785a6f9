/*
 * Keeps commands in a map under their lower-cased names and runs typed lines against it. Execute
 * trims a line, splits it with Tokenize, looks up the first token, checks the argument count and
 * calls the command's invoke, which may run further lines in turn. Failures are logged, shown in
 * the overlay and kept in lastError_, and the caller gets a status. Every command carries an owner
 * pointer, by which whole groups are removed.
 */
#include "engine/app/DebugConsole.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A name has to come out of Tokenize as one unchanged token, so white space, quotes and
// backslashes are refused, as is an empty name.
bool IsValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (IsSpace(c) || c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Adds "s" for every count but one: "0 arguments", "1 argument", "2 arguments".
std::string Plural(size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

// The overlay only stores the reference while it is being built, so passing the unfinished console
// is fine.
DebugConsole::DebugConsole() : overlay_(*this) {}

DebugConsole& DebugConsole::Main() {
    // Never destroyed: components that outlive static destruction may still
    // unregister.
    static DebugConsole* console = new DebugConsole();
    return *console;
}

std::string DebugConsole::Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string DebugConsole::BadArgumentText(size_t index, const std::string& text, const std::string& type) {
    // `index` counts from zero, the message from one: index 0 reads "argument 1".
    return "argument " + std::to_string(index + 1) + " \"" + text + "\" is not a valid " + type;
}

void DebugConsole::Add(Command command) {
    if (!IsValidName(command.name)) {
        Log::Error("Console: refused command name \"" + command.name + "\"");
        return;
    }
    std::string key = Key(command.name);
    auto it = commands_.find(key);
    if (it != commands_.end() && it->second->owner != command.owner)
        Log::Warning("Console: command " + command.name + " replaces one of another owner");
    // A replacement is a new object; a running command that replaces itself keeps its old one
    // alive through the pointer held in Execute.
    commands_[key] = std::make_shared<const Command>(std::move(command));
}

void DebugConsole::UnregisterOwner(const void* owner) {
    // Compares the current owner, so a command that another owner has since replaced stays
    // registered.
    std::erase_if(commands_, [owner](const auto& entry) { return entry.second->owner == owner; });
}

bool DebugConsole::Unregister(std::string_view name) { return commands_.erase(Key(name)) > 0; }

void DebugConsole::Clear() { commands_.clear(); }

void DebugConsole::ClearSceneCommands(const std::function<bool(const void* owner)>& keep) {
    std::erase_if(commands_, [&keep](const auto& entry) {
        const void* owner = entry.second->owner;
        // Service commands stay without asking `keep`; with no `keep` function, all others go.
        return owner != ServiceOwner() && !(keep && keep(owner));
    });
}

const void* DebugConsole::ServiceOwner() {
    // Only the address matters: it is unique in the program and so can't equal another owner's
    // pointer.
    static const char owner = 0;
    return &owner;
}

bool DebugConsole::HasCommand(std::string_view name) const { return commands_.count(Key(name)) > 0; }

std::vector<std::string> DebugConsole::CommandNames() const {
    std::vector<std::string> names;
    names.reserve(commands_.size());
    for (const auto& [key, command] : commands_) names.push_back(command->name);  // map order: lower-case
    return names;
}

std::string DebugConsole::Usage(std::string_view name) const {
    auto it = commands_.find(Key(name));
    if (it == commands_.end()) return {};
    std::string usage = it->second->name;
    for (const auto& type : it->second->argumentTypes) usage += " <" + type + ">";
    return usage;
}

// Splits at white space outside quotes. Quotes group text and are dropped, even in mid-word: a"b
// c"d becomes the single token ab cd. A backslash escapes a quote or a backslash only inside
// quotes; elsewhere it is an ordinary character. On failure, `tokens` may hold the words read
// before the open quote.
bool DebugConsole::Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error) {
    tokens.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && IsSpace(line[i])) ++i;
        if (i >= n) return true;
        std::string token;
        bool quoted = false;
        while (i < n) {
            char c = line[i];
            if (c == '"') {
                quoted = !quoted;
                ++i;
            } else if (quoted && c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                token += line[i + 1];
                i += 2;
            } else if (!quoted && IsSpace(c)) {
                break;
            } else {
                token += c;
                ++i;
            }
        }
        if (quoted) {
            error = "a quote is never closed";
            return false;
        }
        // Pushed even when empty, which is how "" passes an empty argument.
        tokens.push_back(std::move(token));
    }
}

// The reason is moved into lastError_ last, after the log and the overlay have used it.
ConsoleStatus DebugConsole::Fail(ConsoleStatus status, std::string reason) {
    Log::Error("Console: " + reason);
    overlay_.AddOutput(reason);
    lastError_ = std::move(reason);
    return status;
}

void DebugConsole::Help() {
    std::string text = "Commands:";
    for (const auto& [key, command] : commands_) text += "\n  " + Usage(command->name);
    Log::Info(text);
    overlay_.AddOutput(text);
}

ConsoleStatus DebugConsole::Execute(std::string_view rawLine) {
    lastError_.clear();
    std::string_view line = Trim(rawLine);
    // Past this point the line has a visible character, so a successful Tokenize yields at least
    // one token and front() below is valid.
    if (line.empty()) return ConsoleStatus::Empty;
    // Checked before the line is echoed, so a command that runs itself ends with an error here
    // instead of exhausting the stack.
    if (nesting_ >= kMaxNesting)
        return Fail(ConsoleStatus::TooDeep, "commands nested deeper than " + std::to_string(kMaxNesting));

    overlay_.AddOutput("> " + std::string(line));
    std::vector<std::string> tokens;
    std::string error;
    if (!Tokenize(line, tokens, error)) return Fail(ConsoleStatus::SyntaxError, error);

    // A copy, because the erase below shifts the remaining tokens over the first one.
    const std::string name = tokens.front();
    tokens.erase(tokens.begin());
    auto it = commands_.find(Key(name));
    if (it == commands_.end()) {
        // Built in only as a fallback: a registered command called help is found first, and help
        // with arguments counts as unknown.
        if (Key(name) == "help" && tokens.empty()) {
            Help();
            return ConsoleStatus::Ok;
        }
        return Fail(ConsoleStatus::UnknownCommand, "Unknown command \"" + name + "\"");
    }
    // Held while running: the handler may unregister its own command.
    std::shared_ptr<const Command> command = it->second;
    const size_t expected = command->argumentTypes.size();
    if (tokens.size() != expected) {
        return Fail(ConsoleStatus::WrongArgumentCount, command->name + " expects " + Plural(expected, "argument") +
                                                           ", got " + std::to_string(tokens.size()) +
                                                           ". Usage: " + Usage(command->name));
    }

    Log::Info("Console: " + std::string(line));
    // Counts the level down on every way out, including the returns from the catch blocks; a
    // missed decrement would use up the nesting limit for good.
    struct Depth {
        int& n;
        explicit Depth(int& depth) : n(depth) { ++n; }
        ~Depth() { --n; }
    } depth(nesting_);
    ConsoleStatus status;
    try {
        // `tokens` stays alive and unchanged by this function until invoke returns, which
        // string_view arguments rely on.
        status = command->invoke(tokens, error);
    } catch (const std::exception& e) {
        std::string reason = command->name + " failed: " + e.what();
        Log::Exception("Console: " + reason);
        overlay_.AddOutput(reason);
        lastError_ = std::move(reason);
        return ConsoleStatus::HandlerFailed;
    } catch (...) {
        std::string reason = command->name + " failed with an unknown exception";
        Log::Exception("Console: " + reason);
        overlay_.AddOutput(reason);
        lastError_ = std::move(reason);
        return ConsoleStatus::HandlerFailed;
    }
    if (status == ConsoleStatus::BadArgument)
        return Fail(status, command->name + ": " + error + ". Usage: " + Usage(command->name));
    // A nested Execute may have left its own reason behind; it must not be taken for a failure of
    // this command.
    lastError_.clear();
    return status;
}

}  // namespace engine
