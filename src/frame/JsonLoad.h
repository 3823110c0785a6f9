#pragma once
// What JSONUtils::LoadJson gives: a status and, when the file held a document,
// the value. An ok status without a value means the document was `null`.
#include <optional>

#include "frame/JsonStatus.h"

namespace Nivra {

template <class T>
struct JsonLoad {
    JsonStatus status;
    std::optional<T> value;
};

}  // namespace Nivra
