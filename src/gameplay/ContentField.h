#pragma once
// Reading design-time JSON with the place of every value: a field knows its
// file and path ("Cells.json: Templates.Ground.Parts[0].Size"), and a value of
// the wrong kind raises a ContentError whose message names both. The loaders
// catch it at file level, log it and refuse the file.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Nivra {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

class ContentField {
public:
    ContentField(const nlohmann::ordered_json& value, std::string file, std::string path)
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::ordered_json& json() const { return *value_; }
    std::string Where() const { return file_ + ": " + (path_.empty() ? std::string("(root)") : path_); }
    [[noreturn]] void Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

    bool Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }
    // A member that must be there.
    ContentField operator[](const std::string& key) const;
    // A member that may be missing.
    std::optional<ContentField> Find(const std::string& key) const;
    ContentField At(size_t index) const;
    size_t Size() const;  // of an array (fails on anything else)
    std::vector<std::string> Keys() const;  // of an object, in file order

    void RequireObject() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    engine::Vector3 AsVector3() const;
    engine::Color AsColor() const;  // 3 or 4 numbers
    std::vector<std::string> AsStringList() const;

    // Optional members with a default.
    bool Bool(const std::string& key, bool fallback) const;
    int Int(const std::string& key, int fallback) const;
    float Float(const std::string& key, float fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    engine::Vector3 Vector3(const std::string& key, engine::Vector3 fallback) const;

private:
    const nlohmann::ordered_json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace Nivra
