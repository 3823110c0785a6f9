#pragma once
// Building addresses from values. Every value put into an address (a query
// field, a path segment) goes through PercentEncode, never pasted by hand, so
// a value can never add a field, a path or a second address.
#include <string>
#include <string_view>

namespace engine {

class UrlEncoding {
public:
    // Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX, upper
    // case, UTF-8 bytes one by one.
    static std::string PercentEncode(std::string_view value);
    // %XX back to bytes ("+" stays "+"). False, with `out` untouched, when a
    // "%" is not followed by two hex digits.
    static bool PercentDecode(std::string_view text, std::string& out);
    // `url` with "name=value" appended to its query: "?" when it has none yet,
    // else "&". Both are percent-encoded; a fragment ("#...") stays last.
    static std::string AppendQuery(std::string_view url, std::string_view name, std::string_view value);
};

}  // namespace engine
