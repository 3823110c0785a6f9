/*
 * Walks a JSON tree and converts its values, carrying the file and path along so that each failure
 * can name its place. Lookups return new fields that point into the same document, which must
 * therefore outlive them. The As methods check the kind before reading, and the getters with a
 * fallback combine Find with them.
 */
#include "gameplay/ContentField.h"

#include <cmath>
#include <limits>

namespace Nivra {

ContentField ContentField::operator[](const std::string& key) const {
    RequireObject();
    auto it = value_->find(key);
    // Fail throws, so the end iterator is never dereferenced below.
    if (it == value_->end()) Fail("missing field \"" + key + "\"");
    return ContentField(*it, file_, path_.empty() ? key : path_ + "." + key);
}

std::optional<ContentField> ContentField::Find(const std::string& key) const {
    RequireObject();
    auto it = value_->find(key);
    // An explicit null counts as missing here, while operator[] returns a field for it.
    if (it == value_->end() || it->is_null()) return std::nullopt;
    return ContentField(*it, file_, path_.empty() ? key : path_ + "." + key);
}

ContentField ContentField::At(size_t index) const {
    // Size also rejects anything that is not an array, so the index below is valid.
    if (index >= Size()) Fail("no entry " + std::to_string(index));
    return ContentField((*value_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

size_t ContentField::Size() const {
    if (!value_->is_array()) Fail("expected an array");
    return value_->size();
}

std::vector<std::string> ContentField::Keys() const {
    RequireObject();
    std::vector<std::string> keys;
    for (auto it = value_->begin(); it != value_->end(); ++it) keys.push_back(it.key());
    return keys;
}

void ContentField::RequireObject() const {
    if (!value_->is_object()) Fail("expected an object");
}

bool ContentField::AsBool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

int ContentField::AsInt() const {
    // A number written as 3.0 is stored as floating point and is refused, even though its value is
    // whole.
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // Read in 64 bits first so that the range can be tested before narrowing: 3000000000 fails
    // here instead of wrapping to another int.
    const auto v = value_->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("number out of range");
    return static_cast<int>(v);
}

float ContentField::AsFloat() const {
    if (!value_->is_number()) Fail("expected a number");
    const double v = value_->get<double>();
    // Example: 1e39 is a finite double but lies above the largest float, about 3.4e38, so it is
    // refused before the cast.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(v);
}

std::string ContentField::AsString() const {
    if (!value_->is_string()) Fail("expected a text");
    return value_->get<std::string>();
}

engine::Vector3 ContentField::AsVector3() const {
    // The length is checked first so that the message describes the whole value, not a missing
    // entry.
    if (!value_->is_array() || value_->size() != 3) Fail("expected an array of 3 numbers");
    return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat()};
}

engine::Color ContentField::AsColor() const {
    if (!value_->is_array() || (value_->size() != 3 && value_->size() != 4)) Fail("expected an array of 3 or 4 numbers");
    // Three numbers give an opaque colour with alpha 1.
    return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat(), value_->size() == 4 ? At(3).AsFloat() : 1.0f};
}

std::vector<std::string> ContentField::AsStringList() const {
    std::vector<std::string> out;
    // An empty array gives an empty list; one entry that is not a text fails the whole read.
    for (size_t i = 0, n = Size(); i < n; ++i) out.push_back(At(i).AsString());
    return out;
}

bool ContentField::Bool(const std::string& key, bool fallback) const {
    // The fallback covers only a missing or null member. A value of the wrong kind still throws,
    // as in the other getters below.
    auto f = Find(key);
    return f ? f->AsBool() : fallback;
}
int ContentField::Int(const std::string& key, int fallback) const {
    auto f = Find(key);
    return f ? f->AsInt() : fallback;
}
float ContentField::Float(const std::string& key, float fallback) const {
    auto f = Find(key);
    return f ? f->AsFloat() : fallback;
}
std::string ContentField::String(const std::string& key, const std::string& fallback) const {
    auto f = Find(key);
    return f ? f->AsString() : fallback;
}
engine::Vector3 ContentField::Vector3(const std::string& key, engine::Vector3 fallback) const {
    auto f = Find(key);
    return f ? f->AsVector3() : fallback;
}

}  // namespace Nivra
