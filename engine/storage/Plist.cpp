/*
 * Turns XML property list text into Json and back by way of the plist library's node tree. Reading
 * runs from a depth scan of the raw text to the library's parser and then to toJson, which
 * recurses through dictionaries and arrays; writing builds a tree with fromJson and prints it.
 * Smart pointers hold what the library allocates, so early returns free it too. Nodes reached from
 * a root belong to that root, so the conversion must finish before the tree goes.
 */
#include "engine/storage/Plist.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine::plist {
namespace {

using Tree = std::unique_ptr<void, decltype(&plist_free)>;
template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

/// Checked before parsing, since the library frees a tree by recursion.
bool isNestedTooDeeply(std::string_view xml) {
    // The root dictionary or array counts as 1, so a depth of exactly kMaxDepth still passes.
    int depth = 0;
    for (auto start = xml.find('<'); start != xml.npos; start = xml.find('<', start)) {
        const std::string_view rest = xml.substr(start);
        // Comments and CDATA are stepped over whole, so a dict tag quoted inside one does not
        // count.
        const std::size_t end = rest.find(rest.starts_with("<!--") ? "-->" : rest.starts_with("<![") ? "]]>" : ">");
        if (end == rest.npos) break;
        const std::string_view tag = rest.substr(1, end - 1);
        // Held at zero, so that stray closing tags ahead of the root cannot cancel later opening
        // ones.
        if (tag.starts_with("/dict") || tag.starts_with("/array")) depth = std::max(depth - 1, 0);
        // A self-closing tag, seen here as "dict/", opens nothing and adds no depth.
        if ((tag.starts_with("dict") || tag.starts_with("array")) && !tag.ends_with('/')) ++depth;
        if (depth > Json::kMaxDepth) return true;
        start += end;
    }
    return false;
}

// Turns the library's out-parameter getters into return values; a getter that writes nothing
// yields a zero or null T.
template <class T>
T valueOf(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

Json toJson(plist_t node);

Json dictionaryToJson(plist_t node) {
    Json object = Json::object();
    const Allocated<void> iterator(valueOf(node, plist_dict_new_iter), std::free);
    while (true) {
        char* name = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator.get(), &name, &value);
        // The name is a copy to be freed on each round, while the value still belongs to the tree.
        const Allocated<char> key(name, std::free);
        if (!key || !value) return object;
        object.set(key.get(), toJson(value));
    }
}

Json toJson(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
        // Undoes the cast in fromJson: -1 is handed to the library as 18446744073709551615 and
        // becomes -1 again here.
        case PLIST_UINT: return static_cast<std::int64_t>(valueOf(node, plist_get_uint_val));
        case PLIST_REAL: return valueOf(node, plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_DICT: return dictionaryToJson(node);
        case PLIST_ARRAY: {
            Json array = Json::array();
            for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index) {
                array.push(toJson(plist_array_get_item(node, index)));
            }
            return array;
        }
        // Dates and raw data, among others, have no case here and give a default Json.
        default: return {};
    }
}

/// The caller owns the result. The format has no null: it becomes an empty text.
plist_t fromJson(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Bool: return plist_new_bool(value.asBool());
        case Json::Kind::Integer: return plist_new_uint(static_cast<std::uint64_t>(value.asInt64()));
        case Json::Kind::Real: return plist_new_real(value.asDouble());
        case Json::Kind::Array: {
            plist_t array = plist_new_array();
            // The array takes ownership of the item, as a dictionary does below, so freeing the
            // root frees everything.
            for (const Json& item : value.items()) plist_array_append_item(array, fromJson(item));
            return array;
        }
        case Json::Kind::Object: {
            plist_t dictionary = plist_new_dict();
            for (const auto& [key, member] : value.members()) {
                plist_dict_set_item(dictionary, key.c_str(), fromJson(member));
            }
            return dictionary;
        }
        default: return plist_new_string(value.asString().c_str());
    }
}

}  // namespace

std::optional<Json> parse(std::string_view bytes) {
    if (bytes.empty() || isNestedTooDeeply(bytes)) return std::nullopt;
    plist_t root = nullptr;
    // A terminated copy: the library looks one byte past a text that is cut short.
    const std::string xml(bytes);
    plist_from_xml(xml.c_str(), static_cast<std::uint32_t>(xml.size()), &root);
    const Tree tree(root, plist_free);
    // The library also accepts a file that ends early, with the entries that it has read so far.
    if (!tree || (xml.find("<plist") != xml.npos && xml.rfind("</plist>") == xml.npos)) return std::nullopt;
    return toJson(root);
}

std::string toXml(const Json& root) {
    const Tree tree(fromJson(root), plist_free);
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(tree.get(), &text, &length);
    const Allocated<char> xml(text, std::free);
    return xml ? std::string(xml.get(), length) : std::string();
}

}  // namespace engine::plist
