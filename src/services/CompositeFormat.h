#pragma once
// Composite formatting of a pattern with text arguments: "{index[,alignment][:format]}",
// "{{" and "}}" for literal braces. Arguments are texts, so a format string after
// ":" changes nothing (as for any text value); an alignment pads with blanks, to the
// left when positive and to the right when negative.
#include <optional>
#include <string>
#include <vector>

namespace Nivra {

// A missing argument (null) formats as nothing.
using FormatArgument = std::optional<std::string>;

struct CompositeFormatResult {
    std::string text;   // the formatted text, empty on error
    std::string error;  // why the pattern was refused; empty on success
    bool ok() const { return error.empty(); }
};

// Refuses (never throws) a brace with no partner, an index that is not a number
// or names no argument, and an alignment that is not a number or exceeds
// kMaxAlignment.
CompositeFormatResult CompositeFormat(const std::string& pattern, const std::vector<FormatArgument>& args);

// Padding beyond this is a mistake in a table, not a layout: refused so a
// pattern cannot ask for gigabytes.
inline constexpr int kMaxCompositeAlignment = 4096;

}  // namespace Nivra
