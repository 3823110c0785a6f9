#pragma once
// Regular expressions for texts that come from outside (configuration,
// remote settings): Perl-style patterns with look-behind, UTF-8 subjects
// (invalid sequences simply never match) and Unicode classes (\w takes
// accented letters), "$" at the end or before a final line feed.
//
// Every match runs under limits: a pattern that would backtrack for ever on
// some text fails with RegexError instead of freezing the frame. A pattern
// that does not compile fails with RegexError at construction. Copies share
// the compiled pattern. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Regex {
public:
    enum Option : uint32_t {
        None = 0,
        SingleLine = 1,  // "." also matches a line feed
        IgnoreCase = 2,
        Multiline = 4,  // "^" and "$" at every line
    };

    // Backtracking steps of one search, and the memory its backtracking may
    // take (KiB). Far above what a sane pattern needs on a configuration text.
    static constexpr uint32_t kMatchLimit = 10'000'000;
    static constexpr uint32_t kHeapLimitKiB = 64 * 1024;
    static constexpr size_t kJitStackBytes = 8 * 1024 * 1024;

    struct Match {
        size_t position = 0;
        size_t length = 0;
        std::string_view value;
        // Group 0 is the whole match; a group that took no part is empty.
        std::vector<std::string_view> groups;
    };
    using Evaluator = std::function<std::string(const Match&)>;

    explicit Regex(std::string_view pattern, uint32_t options = None);

    const std::string& Pattern() const { return pattern_; }

    bool IsMatch(std::string_view subject) const;
    // The first match at or after `start` (a byte offset), or none.
    std::optional<Match> Find(std::string_view subject, size_t start = 0) const;
    // Every match, left to right, none overlapping.
    std::vector<Match> Matches(std::string_view subject) const;
    // Each match replaced by what `evaluator` returns for it.
    std::string Replace(std::string_view subject, const Evaluator& evaluator) const;
    // Each match replaced by `replacement`, in which "$0" stands for the whole
    // match, "$1".."$9" for a group and "$$" for one "$".
    std::string Replace(std::string_view subject, std::string_view replacement) const;

private:
    struct Compiled;
    // Calls `onMatch` for every match, left to right; stops early when it returns false.
    void Scan(std::string_view subject, size_t start, const std::function<bool(const Match&)>& onMatch) const;

    std::string pattern_;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace engine
