/*
 * Plans one output for each config source, with the file's suffix choosing how it is made. Grids
 * and property lists are checked here but built in callbacks, which own the parsed data they need.
 * Base64 text and plain copies are handed over as finished text. A source that fails its check is
 * reported and adds nothing to the pack.
 */
#include <openssl/evp.h>

#include "engine/storage/Plist.h"
#include "tools/paint/Noise.h"
#include "tools/tables/Tables.h"

namespace tools {

namespace {

/// A grid of letters in irregular patches, written column by column.
struct Grid {
    Extent size;
    double patch = 1;
    std::string letters;  ///< Each patch takes one of these at random, so a repeated letter is more common.

    std::string draw() const {
        std::string cells;
        for (int x = 0; x < size.width; ++x) {
            for (int y = 0; y < size.height; ++y) {
                // Cells whose coordinates divided by the patch size share a whole part lie in the
                // same patch square: with a patch of 4, x from 0 to 3 gives 0 to 0.75.
                const double chance = patchNoise(x / patch, y / patch, 1);
                // Scales the chance to an index, which needs a chance below 1. With "AAB", 0.5
                // becomes 1.5 and picks the second A.
                cells += letters[static_cast<size_t>(chance * static_cast<double>(letters.size()))];
            }
        }
        return cells;
    }
};

std::optional<Grid> parseGrid(const Source& source) {
    const auto lines = source.lines();
    // A file with no line or several is read as empty text, which then fails the field count.
    const auto fields = words(lines.size() == 1 ? lines[0].text : "");
    if (fields.size() != 3) return {};
    const auto size = toExtent(fields[0]);
    const double patch = toNumber(fields[1]).value_or(0);
    if (!size || patch < 1) return {};
    return Grid{*size, patch, fields[2]};
}

std::string base64(std::string_view bytes) {
    // With room for the terminator that is written after it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // The call returns the length without the terminator, so resizing drops it. Five bytes need a
    // buffer of 9 and leave 8 characters.
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

void addConfigTable(Pack& pack, const Source& source) {
    const Place place{source.path};
    const std::string name = source.fileName();
    // Only the last suffix goes, so "x.plist.json" still ends in ".plist" here.
    const std::string stem = name.substr(0, name.rfind('.'));
    if (name.ends_with(".grid")) {
        const auto grid = parseGrid(source);
        if (!grid) return pack.problems().report(place, "expected one line: WIDTHxHEIGHT PATCH_SIZE LETTERS");
        return pack.add(stem, place, source.text, [grid] { return grid->draw(); });
    }
    if (name.ends_with(".base64")) return pack.add(stem, place, base64(source.text));
    if (name.ends_with(".json")) {
        auto document = engine::Json::parse(source.text);
        if (!document) return pack.problems().report(place, "is not valid JSON");
        if (stem.ends_with(".plist")) {
            return pack.add(stem, place, source.text,
                            [root = std::move(*document)] { return engine::plist::toXml(root); });
        }
    }
    // Other JSON also arrives here once it has parsed, and keeps its full name and its original
    // text.
    pack.add(name, place, source.text);
}

}  // namespace

void addConfigTables(Pack& pack, const std::vector<Source>& sources) {
    for (const Source& source : sources) addConfigTable(pack, source);
}

}  // namespace tools
