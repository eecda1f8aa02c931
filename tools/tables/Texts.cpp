/*
 * Turns rows of translations into one property list per language. All sources are read into a
 * single map first, so a key must be unique across files and not just within one. Rows with a
 * fault are reported and left out, and the five tables are then planned from the rows that remain.
 * Escapes are resolved only when a table is built, long after the columns have been split.
 */
#include <fmt/format.h>

#include <array>
#include <set>

#include "engine/storage/Plist.h"
#include "tools/tables/Tables.h"

namespace tools {

namespace {

struct Language {
    const char* name;
    const char* file;
};

// The order is that of the columns in a row, since the same index picks both the language and its
// text. English must stay first, as the others are compared with it.
constexpr std::array<Language, 5> kLanguages{{{"English", "English_Ui.plist"},
                                              {"Simplified Chinese", "Chinas_Ui.plist"},
                                              {"Traditional Chinese", "ChinasT_Ui.plist"},
                                              {"German", "Deutsch_Ui.plist"},
                                              {"Russian", "Russian_Ui.plist"}}};

struct Row {
    Place place;
    std::vector<std::string> texts;
};

/// Placeholders start in lower case or with a digit, which leaves "[World]" free to be translated.
std::set<std::string> placeholdersOf(std::string_view text) {
    constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::set<std::string> names;
    // The search resumes just after each bracket, even a rejected one, so "[[name]" still yields
    // "name". Being a set, the result ignores order and repeats.
    for (size_t open = 0; (open = text.find('[', open)) != text.npos;) {
        const size_t close = text.find_first_not_of(kNameLetters, ++open);
        if (close == text.npos || close == open || text[close] != ']' || std::isupper(text[open])) continue;
        names.emplace(text.substr(open, close - open));
    }
    names.erase("wrap");  // A line break, which each language puts where it likes.
    return names;
}

// Returns the first fault found, worded to follow the key in a message, or nothing for a good row.
// The count is tested first because the code below indexes both the texts and the languages.
std::optional<std::string> faultOf(const std::vector<std::string>& texts) {
    if (texts.size() != kLanguages.size()) {
        return fmt::format("has {} texts instead of {}", texts.size(), kLanguages.size());
    }
    const auto expected = placeholdersOf(texts[0]);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) return fmt::format("has no {} text", kLanguages[i].name);
        if (placeholdersOf(texts[i]) != expected) {
            return fmt::format("has other placeholders in {} than in English", kLanguages[i].name);
        }
    }
    return {};
}

std::string unescape(const std::string& text) {
    // A bar in a text has to be written as \p, because a real one would split the row: "a\pb"
    // becomes "a|b".
    return replaceAll(replaceAll(replaceAll(text, "\\n", "\n"), "\\s", " "), "\\p", "|");
}

std::map<std::string, Row> readRows(const std::vector<Source>& sources, Problems& problems) {
    std::map<std::string, Row> rows;
    for (const Source& source : sources) {
        for (const Line& line : source.lines()) {
            auto texts = split(line.text, "|");
            const std::string key = texts.front();
            texts.erase(texts.begin());
            if (const auto fault = faultOf(texts)) {
                problems.report(line.place, fmt::format("{} {}", key, *fault));
            } else if (const auto [earlier, isNew] = rows.emplace(key, Row{line.place, texts}); !isNew) {
                problems.report(line.place,
                                fmt::format("{} is already defined at {}", key, earlier->second.place.text()));
            }
        }
    }
    return rows;
}

}  // namespace

void addTextTables(Pack& pack, const std::vector<Source>& sources) {
    // The callbacks share ownership of one read-only map, which therefore outlives this function
    // without being copied five times.
    const auto rows = std::make_shared<const std::map<std::string, Row>>(readRows(sources, pack.problems()));
    std::string recipe;
    // Every table gets the text of all sources as its recipe, because any source can add rows to
    // any table.
    for (const Source& source : sources) recipe += source.text;
    for (size_t column = 0; column < kLanguages.size(); ++column) {
        pack.add(kLanguages[column].file, {"text tables"}, recipe, [rows, column] {
            auto table = engine::Json::object();
            for (const auto& [key, row] : *rows) table.set(key, unescape(row.texts[column]));
            return engine::plist::toXml(table);
        });
    }
}

}  // namespace tools
