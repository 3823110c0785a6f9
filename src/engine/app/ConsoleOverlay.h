#pragma once
// What the debug console shows in the window: open or closed, the line being
// typed, and the last lines of output. The window passes it key presses and
// typed text; the renderer draws it. Key ` opens and closes it.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/ConsoleStatus.h"
#include "engine/app/KeyCode.h"

namespace engine {

class DebugConsole;

class ConsoleOverlay {
public:
    static constexpr size_t kMaxOutputLines = 200;   // a few screens' worth; older lines are dropped
    static constexpr size_t kMaxHistory = 50;        // command lines recalled with the arrow keys
    static constexpr size_t kMaxInputLength = 1024;  // longer typing is ignored

    // `console` runs the submitted lines and must outlive the overlay.
    explicit ConsoleOverlay(DebugConsole& console) : console_(console) {}
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    bool isOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    void Toggle() { open_ = !open_; }

    const std::string& inputLine() const { return input_; }
    void SetInputLine(std::string_view text);
    const std::deque<std::string>& outputLines() const { return output_; }
    const std::vector<std::string>& history() const { return history_; }

    // Adds output; text with line breaks becomes several lines.
    void AddOutput(std::string_view text);
    void ClearOutput() { output_.clear(); }

    // A key went down. Returns true when the console used it, so the game
    // must not see it: ` always; every key while open (Return runs the line,
    // Backspace deletes, Up/Down recall history, Escape closes).
    bool HandleKey(KeyCode key);
    // Text typed (UTF-8), taken only while open; ` and control characters are
    // dropped.
    void HandleText(std::string_view text);
    // Runs the input line, remembers it and clears it.
    ConsoleStatus Submit();

private:
    DebugConsole& console_;
    bool open_ = false;
    std::string input_;
    std::deque<std::string> output_;
    std::vector<std::string> history_;
    size_t historyCursor_ = 0;  // == history_.size(): not browsing
};

}  // namespace engine
