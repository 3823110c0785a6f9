/*
 * Edits the input line, keeps the output and history within their limits, and passes submitted
 * lines to the console. Keys and text arrive separately: HandleKey edits, recalls or submits,
 * HandleText appends. Both setting and typing a line go through the same character filter.
 */
#include "engine/app/ConsoleOverlay.h"

#include "engine/app/DebugConsole.h"

namespace engine {
namespace {

// Drops the last whole UTF-8 character.
void PopCharacter(std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so bytes are removed until a different one
    // goes: a two-byte character takes two turns.
    while (!text.empty()) {
        unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) return;  // not a continuation byte: a character start
    }
}

// Typed text minus control characters and the console key, up to the limit.
void AppendTyped(std::string& input, std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '`') continue;
        // The limit counts bytes, not characters.
        if (input.size() >= ConsoleOverlay::kMaxInputLength) break;
        input += c;
    }
}

}  // namespace

void ConsoleOverlay::SetInputLine(std::string_view text) {
    input_.clear();
    AppendTyped(input_, text);
}

void ConsoleOverlay::AddOutput(std::string_view text) {
    size_t start = 0;
    // With "a\nb" the turns store "a" and "b", then start is 4, past the size of 3. Using <= means
    // empty text still adds one empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        output_.emplace_back(text.substr(start, end - start));
        if (output_.size() > kMaxOutputLines) output_.pop_front();
        start = end + 1;
    }
}

bool ConsoleOverlay::HandleKey(KeyCode key) {
    if (key == KeyCode::BackQuote) {
        Toggle();
        return true;
    }
    if (!open_) return false;
    switch (key) {
        case KeyCode::Return:
            Submit();
            break;
        case KeyCode::Backspace:
            PopCharacter(input_);
            break;
        case KeyCode::Escape:
            open_ = false;
            break;
        case KeyCode::UpArrow:
            if (historyCursor_ > 0) input_ = history_[--historyCursor_];
            break;
        case KeyCode::DownArrow:
            if (historyCursor_ < history_.size()) ++historyCursor_;
            // Stepping past the newest entry gives an empty line.
            input_ = historyCursor_ < history_.size() ? history_[historyCursor_] : std::string();
            break;
        default:
            break;
    }
    return true;
}

void ConsoleOverlay::HandleText(std::string_view text) {
    if (open_) AppendTyped(input_, text);
}

ConsoleStatus ConsoleOverlay::Submit() {
    std::string line = std::move(input_);
    input_.clear();
    // Empty lines and immediate repeats are not remembered.
    if (!line.empty() && (history_.empty() || history_.back() != line)) {
        history_.push_back(line);
        if (history_.size() > kMaxHistory) history_.erase(history_.begin());
    }
    // Set after any removal from the front, so it again means "not browsing".
    historyCursor_ = history_.size();
    return console_.Execute(line);
}

}  // namespace engine
