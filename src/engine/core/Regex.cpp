/*
 * Wraps PCRE2: the constructor compiles a pattern into a shared Compiled block, and the private
 * Scan runs the one search loop. IsMatch, Find, Matches and both Replace overloads reach that loop
 * with a callback whose return value says whether to go on. Failures to compile, to get memory or
 * to stay within the limits surface as RegexError. The views in a Match point into the subject, so
 * that text must outlive the Match.
 */
#include "engine/core/Regex.h"

// Must be defined before pcre2.h is included: the header uses it to map the generic names to the
// 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace engine {

namespace {

// A negative result means the library has no message for the code or cut it short, so the bare
// number is reported.
std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

// Length of the UTF-8 sequence starting at `at` (1 for a stray byte).
size_t CharLength(std::string_view s, size_t at) {
    // Counts the continuation bytes (10xxxxxx) that follow: for E2 82 AC both 82 and AC pass the
    // mask, so n ends at 3.
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

// Owns the three PCRE2 handles. The library's free functions accept null, so a block that was only
// half built when the constructor threw is still released correctly.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* jitStack = nullptr;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(jitStack);
        pcre2_code_free(code);
    }
};

Regex::Regex(std::string_view pattern, uint32_t options) : pattern_(pattern) {
    // Without PCRE2_MATCH_INVALID_UTF a bad byte in the subject would make pcre2_match return an
    // error, which Scan turns into an exception.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (options & SingleLine) flags |= PCRE2_DOTALL;
    if (options & IgnoreCase) flags |= PCRE2_CASELESS;
    if (options & Multiline) flags |= PCRE2_MULTILINE;
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), flags, &error,
                                   &offset, nullptr);
    if (!compiled->code)
        throw RegexError("Invalid pattern \"" + pattern_ + "\" at offset " + std::to_string(offset) + ": " +
                         ErrorText(error));
    compiled->context = pcre2_match_context_create(nullptr);
    if (!compiled->context) throw RegexError("Out of memory for a pattern");
    pcre2_set_match_limit(compiled->context, kMatchLimit);
    pcre2_set_heap_limit(compiled->context, kHeapLimitKiB);
    // Compiled to machine code where the library can (the match limit still
    // holds there; its own stack is bounded too). Without it, the interpreter.
    if (pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE) == 0) {
        // Starts at 32 KiB and may grow to kJitStackBytes. If it can't be created, matching goes
        // on with the library's default stack.
        compiled->jitStack = pcre2_jit_stack_create(32 * 1024, kJitStackBytes, nullptr);
        // With a null callback the last argument is the stack itself. Copies of a Regex share it,
        // so two matches of one pattern must never run at the same time.
        if (compiled->jitStack) pcre2_jit_stack_assign(compiled->context, nullptr, compiled->jitStack);
    }
    compiled_ = std::move(compiled);
}

// Traced with a* on "baa": an empty match at 0, "aa" at 1, then an empty match at 3, where the
// loop ends.
void Regex::Scan(std::string_view subject, size_t start, const std::function<bool(const Match&)>& onMatch) const {
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(compiled_->code, nullptr), pcre2_match_data_free);
    if (!data) throw RegexError("Out of memory for a match");
    auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    size_t at = start;
    // The end itself is a valid place to search, since an empty match can sit there, even in an
    // empty subject.
    while (at <= subject.size()) {
        // The whole subject goes in with an offset rather than a substring, so look-behind and "^"
        // still see the text before `at`.
        int rc = pcre2_match(compiled_->code, text, subject.size(), at, 0, data.get(), compiled_->context);
        if (rc == PCRE2_ERROR_NOMATCH) return;
        if (rc < 0) throw RegexError("Pattern \"" + pattern_ + "\" gave up: " + ErrorText(rc));
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
        uint32_t pairs = pcre2_get_ovector_count(data.get());
        Match m;
        m.position = ov[0];
        m.length = ov[1] - ov[0];
        m.value = subject.substr(m.position, m.length);
        m.groups.reserve(pairs);
        for (uint32_t i = 0; i < pairs; ++i) {
            // rc is the highest group that took part, plus one. For (a)|(b)(c), "a" gives rc 2, so
            // groups 2 and 3 are empty by index, while "bc" gives rc 4 with group 1 unset.
            // Placeholders keep the index equal to the group number.
            if (ov[2 * i] == PCRE2_UNSET || i >= static_cast<uint32_t>(rc))
                m.groups.emplace_back();
            else
                m.groups.push_back(subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
        }
        if (!onMatch(m)) return;
        // After an empty match the next search starts one character on.
        if (m.length > 0)
            at = m.position + m.length;
        else if (m.position < subject.size())
            at = m.position + CharLength(subject, m.position);
        else
            return;
    }
}

bool Regex::IsMatch(std::string_view subject) const { return Find(subject).has_value(); }

std::optional<Regex::Match> Regex::Find(std::string_view subject, size_t start) const {
    std::optional<Match> found;
    if (start > subject.size()) return found;
    Scan(subject, start, [&](const Match& m) {
        found = m;
        return false;
    });
    return found;
}

std::vector<Regex::Match> Regex::Matches(std::string_view subject) const {
    std::vector<Match> all;
    Scan(subject, 0, [&](const Match& m) {
        all.push_back(m);
        return true;
    });
    return all;
}

std::string Regex::Replace(std::string_view subject, const Evaluator& evaluator) const {
    std::string out;
    out.reserve(subject.size());
    size_t copied = 0;
    // `copied` is the end of the previous match. With \d on "a1b2" and an evaluator returning "#",
    // the passes append "a#" and "b#"; the tail after the last match is added below.
    Scan(subject, 0, [&](const Match& m) {
        out.append(subject.substr(copied, m.position - copied));
        out += evaluator(m);
        copied = m.position + m.length;
        return true;
    });
    out.append(subject.substr(copied));
    return out;
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    return Replace(subject, [replacement](const Match& m) {
        std::string text;
        for (size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            if (c == '$' && i + 1 < replacement.size()) {
                char next = replacement[i + 1];
                if (next == '$') {
                    text += '$';
                    ++i;
                    continue;
                }
                // One digit only: "$12" is group 1 followed by a literal 2. A group the pattern
                // lacks adds nothing, yet its two characters are still consumed.
                if (next >= '0' && next <= '9') {
                    size_t group = static_cast<size_t>(next - '0');
                    if (group < m.groups.size()) text.append(m.groups[group]);
                    ++i;
                    continue;
                }
            }
            // A "$" at the end, or before any other character, lands here and stays literal.
            text += c;
        }
        return text;
    });
}

}  // namespace engine
