#pragma once
// One language's string table: an XML document whose "//resources/string"
// elements are entries, keyed by their "name" attribute in lower case, with the
// element's text content (markup removed, entities decoded) as the text.
#include <string>
#include <string_view>
#include <unordered_map>

namespace Nivra {

using LocalizationEntries = std::unordered_map<std::string, std::string>;

// Adds the entries of `xml` to `entries` (a later entry replaces an earlier one).
// A document that is not well-formed adds nothing; an entry without a "name"
// stops the reading there, keeping what came before. Returns false, with `error`
// set, on either.
bool ReadLocalizationTable(std::string_view xml, LocalizationEntries& entries, std::string& error);

// The content file of a table resource: "Loc/loc_english" -> "loc/loc_english.xml".
std::string LocalizationTableFile(std::string_view languageFileName);

}  // namespace Nivra
