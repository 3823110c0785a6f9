#pragma once
// Storing objects as JSON files in the player's data folder.
//
// Any type with a JSON form (see JsonMembers.h: to_json and ReadJson in its
// namespace) can be written and read. Files are written compactly (no
// indentation, no spaces), UTF-8 without a byte-order mark, and atomically: a
// failed or interrupted write leaves the previous file as it was. A leading
// byte-order mark is skipped when reading.
//
// File paths: a relative path is taken under the folder (by default the
// persistent-data folder) and refused when it would leave it; an absolute
// path is used unchanged.
//
// Nothing here throws: failures come back as a JsonStatus and are logged.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "frame/Json.h"
#include "frame/JsonFormatError.h"
#include "frame/JsonLoad.h"
#include "frame/JsonStatus.h"

namespace Nivra {

class JSONUtils {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return Dump(Json(value));
    }

    // Serialises into the file, replacing it atomically.
    template <class T>
    static JsonStatus SaveJson(const T& value, const std::string& folder, const std::string& filePath) {
        return WriteText(folder, filePath, ToJson(value));
    }
    template <class T>
    static JsonStatus SaveJson(const T& value, const std::string& filePath) {
        return SaveJson(value, DefaultFolder(), filePath);
    }

    // Logs "JSON> Loading <path>"; a missing file logs "JSON> File not found
    // <path>" and gives NotFound. A `null` document gives ok without a value.
    // Read errors and corrupt documents are logged as errors and returned.
    template <class T>
    static JsonLoad<T> LoadJson(const std::string& folder, const std::string& filePath) {
        std::string text;
        JsonStatus read = ReadText(folder, filePath, text);
        if (!read.ok()) return {read, std::nullopt};
        JsonLoad<T> loaded = Decode<T>(text);
        if (!loaded.status.ok())
            engine::Log::Error("JSON> Failed reading " + filePath + ": " + loaded.status.ToString());
        return loaded;
    }
    template <class T>
    static JsonLoad<T> LoadJson(const std::string& filePath) {
        return LoadJson<T>(DefaultFolder(), filePath);
    }

    // The value of a JSON text, or none (a `null` text, or any error, which is
    // logged as the warning "Failed parsing json : <message>").
    template <class T>
    static std::optional<T> FromJson(std::string_view json) {
        JsonLoad<T> loaded = Decode<T>(json);
        if (!loaded.status.ok()) engine::Log::Warning("Failed parsing json : " + loaded.status.message());
        return std::move(loaded.value);
    }

    // Parses and maps a text without logging. The mapping is all-or-nothing:
    // a Corrupt status never comes with a value.
    template <class T>
    static JsonLoad<T> Decode(std::string_view text) {
        Json document;
        JsonStatus parsed = Parse(text, document);
        if (!parsed.ok()) return {parsed, std::nullopt};
        if (document.is_null()) return {JsonStatus::Ok(), std::nullopt};
        if (!document.is_object())
            return {JsonStatus::Corrupt(std::string("expected an object, found ") + document.type_name()),
                    std::nullopt};
        try {
            T value;
            ReadJson(document, value);
            return {JsonStatus::Ok(), std::move(value)};
        } catch (const JsonFormatError& e) {
            return {JsonStatus::Corrupt(e.what()), std::nullopt};
        } catch (const std::exception& e) {
            return {JsonStatus::Corrupt(e.what()), std::nullopt};
        }
    }

    // Compact text; invalid UTF-8 in strings is replaced rather than refused,
    // so writing never fails on odd text.
    static std::string Dump(const Json& document);
    // Parses a whole text (skipping a UTF-8 byte-order mark); Corrupt on error.
    static JsonStatus Parse(std::string_view text, Json& out);

    // The file a path names (see above), or none when it is refused (logged).
    static std::optional<std::string> Resolve(const std::string& folder, const std::string& filePath);
    static JsonStatus WriteText(const std::string& folder, const std::string& filePath, std::string_view text);
    // Logs "JSON> Loading" and "JSON> File not found" as LoadJson does.
    static JsonStatus ReadText(const std::string& folder, const std::string& filePath, std::string& out);

    // The persistent-data folder of the application.
    static std::string DefaultFolder();
};

}  // namespace Nivra
