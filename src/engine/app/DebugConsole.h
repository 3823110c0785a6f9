#pragma once
// The in-game debug console: components register commands by name with typed
// arguments and a console line runs them ("SetSaveLevel 12", "DumpSave
// \"my save.json\""). Lines come from the overlay in the window, from
// `--exec` on the command line and from tests.
//
//   DebugConsole::Main().Register("SetLevel", this, [this](int level) { ... });
//   DebugConsole::Main().Register("SetPanel", this, &GameController::SetPanel);
//   DebugConsole::RegisterEnum<HapticTypes>({{"Selection", HapticTypes::Selection}, ...});
//
// Argument types are deduced from the handler (see ConsoleArgument.h). Names
// are matched ignoring case. Registering a name again replaces the earlier
// command (whoever owned it), so a component that registers twice still has
// one command. UnregisterOwner removes an owner's commands; components call it
// when destroyed. Nothing a line does is fatal: errors are logged, written to
// the overlay and returned as a status; exceptions thrown by a handler are
// caught and logged. A command may run lines or unregister commands (its own
// included) while it runs.
//
// Not thread-safe: the main thread only.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/app/ConsoleArgument.h"
#include "engine/app/ConsoleOverlay.h"
#include "engine/app/ConsoleStatus.h"

namespace engine {

class DebugConsole {
public:
    // A command running a line that runs a command... stops here: deep enough
    // for any real use, far from the stack's limit.
    static constexpr int kMaxNesting = 8;

    DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    static DebugConsole& Main();

    // Registers `handler` (a lambda, function or function pointer; its
    // result, if any, is ignored) as command `name`. A name that is empty or
    // holds white space or quotes is refused (logged).
    template <typename F>
    void Register(std::string name, const void* owner, F&& handler) {
        std::function fn{std::forward<F>(handler)};
        RegisterFunction(std::move(name), owner, std::move(fn));
    }
    // A method of `object` (or of one of its bases); `object` is the owner.
    template <typename O, typename C, typename R, typename... Args>
        requires std::is_base_of_v<C, O>
    void Register(std::string name, O* object, R (C::*method)(Args...)) {
        C* target = object;
        Register(std::move(name), static_cast<const void*>(object),
                 std::function<R(Args...)>([target, method](Args... args) {
                     return (target->*method)(std::forward<Args>(args)...);
                 }));
    }
    template <typename O, typename C, typename R, typename... Args>
        requires std::is_base_of_v<C, O>
    void Register(std::string name, const O* object, R (C::*method)(Args...) const) {
        const C* target = object;
        Register(std::move(name), static_cast<const void*>(object),
                 std::function<R(Args...)>([target, method](Args... args) {
                     return (target->*method)(std::forward<Args>(args)...);
                 }));
    }

    // Names the values of an enumeration for command arguments.
    template <typename E>
    static void RegisterEnum(std::initializer_list<std::pair<std::string_view, E>> names) {
        typename ConsoleEnumNames<E>::Table table;
        for (const auto& [name, value] : names) table.emplace_back(std::string(name), value);
        ConsoleEnumNames<E>::Set(std::move(table));
    }

    void UnregisterOwner(const void* owner);
    bool Unregister(std::string_view name);
    // Every command.
    void Clear();
    // What a scene load leaves: commands of ServiceOwner() and of owners
    // `keep` holds on to (objects that survive the load); the rest go.
    void ClearSceneCommands(const std::function<bool(const void* owner)>& keep);
    // Owner of the commands engine services register for the whole run.
    static const void* ServiceOwner();

    bool HasCommand(std::string_view name) const;
    size_t CommandCount() const { return commands_.size(); }
    // Registered names as registered, sorted ignoring case.
    std::vector<std::string> CommandNames() const;
    // "SetLevel <int>", or empty for an unknown name.
    std::string Usage(std::string_view name) const;

    // Runs one line: the command name, then its arguments separated by white
    // space. Double quotes group an argument ("" is an empty one); inside
    // them \" and \\ stand for " and \. "help" lists the commands unless a
    // command of that name exists.
    ConsoleStatus Execute(std::string_view line);
    // The reason of the last failed Execute (empty after success).
    const std::string& lastError() const { return lastError_; }

    // Splits a line as Execute does. Returns false with a reason when a quote
    // is never closed.
    static bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error);

    ConsoleOverlay& overlay() { return overlay_; }
    // Writes a line to the overlay (commands use it to answer).
    void Print(std::string_view text) { overlay_.AddOutput(text); }

private:
    // Parses the arguments and calls the handler; on a bad argument returns
    // BadArgument with the reason in `error`.
    using Invoker = std::function<ConsoleStatus(const std::vector<std::string>& args, std::string& error)>;
    struct Command {
        std::string name;
        const void* owner;
        std::vector<std::string> argumentTypes;
        Invoker invoke;
    };

    template <typename R, typename... Args>
    void RegisterFunction(std::string name, const void* owner, std::function<R(Args...)> fn) {
        Command command;
        command.name = std::move(name);
        command.owner = owner;
        command.argumentTypes = {ConsoleArgument<std::decay_t<Args>>::TypeName()...};
        command.invoke = [fn = std::move(fn)](const std::vector<std::string>& args, std::string& error) {
            return InvokeParsed<R, Args...>(fn, args, error, std::index_sequence_for<Args...>{});
        };
        Add(std::move(command));
    }

    template <typename R, typename... Args, size_t... I>
    static ConsoleStatus InvokeParsed(const std::function<R(Args...)>& fn,
                                      [[maybe_unused]] const std::vector<std::string>& args,
                                      [[maybe_unused]] std::string& error, std::index_sequence<I...>) {
        std::tuple<std::decay_t<Args>...> values;
        bool ok = (ParseOne<std::decay_t<Args>>(args, I, std::get<I>(values), error) && ...);
        if (!ok) return ConsoleStatus::BadArgument;
        std::apply(fn, std::move(values));
        return ConsoleStatus::Ok;
    }

    template <typename T>
    static bool ParseOne(const std::vector<std::string>& args, size_t index, T& out, std::string& error) {
        if (ConsoleArgument<T>::Parse(args[index], out)) return true;
        error = BadArgumentText(index, args[index], ConsoleArgument<T>::TypeName());
        return false;
    }

    static std::string BadArgumentText(size_t index, const std::string& text, const std::string& type);
    static std::string Key(std::string_view name);
    void Add(Command command);
    ConsoleStatus Fail(ConsoleStatus status, std::string reason);
    void Help();

    std::map<std::string, std::shared_ptr<const Command>> commands_;  // by lower-case name
    std::string lastError_;
    int nesting_ = 0;
    ConsoleOverlay overlay_;
};

}  // namespace engine
