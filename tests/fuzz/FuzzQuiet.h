#pragma once
// Fuzz inputs are mostly broken: the log and the parser's console listener
// would report every one of them. Only sanitizer reports matter, and those
// go to the standard error descriptor directly.
#include <iostream>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

inline void Quiet() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::cerr.rdbuf(nullptr);
    std::clog.rdbuf(nullptr);
}

}  // namespace fuzzsupport
