/*
 * Reads a string table from XML text into a map and builds the name of the file such a table comes
 * from. Reading parses the whole document first, then walks its entries, flattening each to plain
 * text and lower-casing its key before storing it.
 */
#include "services/LocalizationTable.h"

#include <pugixml.hpp>

#include <cctype>

namespace Nivra {
namespace {

// Walks the children in document order and descends into elements, so "Hi <b>you</b>!" gives "Hi
// you!". Comments and other node types add nothing.
void AppendText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, out);
    }
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string Lower(const char* text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool ReadLocalizationTable(std::string_view xml, LocalizationEntries& entries, std::string& error) {
    pugi::xml_document document;
    // Blank text content is content: a table may map a key to " ".
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        error = std::string("not well-formed: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    for (const pugi::xpath_node& selected : document.select_nodes("//resources/string")) {
        const pugi::xml_node node = selected.node();
        const pugi::xml_attribute name = node.attribute("name");
        if (!name) {
            error = "an entry has no \"name\" attribute";
            return false;
        }
        std::string text;
        AppendText(node, text);
        // Keys that differ only in case meet here: "Play" and then "PLAY" both write "play", and
        // the second text stays.
        entries[Lower(name.value())] = std::move(text);
    }
    return true;
}

// Takes the bare language name and adds folder, prefix and extension itself: "english" gives
// "loc/loc_english.xml".
std::string LocalizationTableFile(std::string_view languageFileName) {
    return "loc/loc_" + std::string(languageFileName) + ".xml";
}

}  // namespace Nivra
