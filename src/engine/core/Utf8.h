#pragma once
// UTF-8 reading and writing shared by text drawing, localisation and scripts.
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point at `i`, advancing past it; a byte that starts no
// well-formed sequence gives nullopt and is skipped alone.
std::optional<char32_t> Next(std::string_view text, size_t& i);

void Append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
