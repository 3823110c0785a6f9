#pragma once
// The JSON document type of the game's files. Ordered, so a file is written
// in the order its members are declared (easier to read and to diff).
#include <nlohmann/json.hpp>

namespace Nivra {

using Json = nlohmann::ordered_json;

}  // namespace Nivra
