/*
 * Reads the command line and then does one of two jobs: bring a pack folder up to date, or write
 * one picture that shows chosen pictures side by side. Both jobs collect what goes wrong in one
 * shared Problems object, which main prints and turns into the exit code. For a pack, all sources
 * are planned first, and files are made only if no problem has come up by then.
 */
#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/storage/Files.h"
#include "tools/art/Pictures.h"
#include "tools/pack/Pack.h"
#include "tools/skeleton/Skeletons.h"
#include "tools/sound/Sounds.h"
#include "tools/tables/Tables.h"

namespace {

using namespace tools;

constexpr const char* kUsage =
    "usage: build_assets [--sources DIR] --pack DIR [--code DIR]\n"
    "       build_assets [--sources DIR] --sheet PATTERN OUT.png\n"
    "  --sources  the asset sources (default: assets)\n"
    "  --pack     bring the pack in this folder up to date\n"
    "  --code     the builder's own sources: a change to them makes everything anew\n"
    "  --sheet    draw the pictures whose name or manifest matches one of the comma-separated globs side by side\n";

struct Options {
    std::string sources = "assets";
    std::string pack, code, sheetPattern, sheetFile;
};

std::optional<Options> parseOptions(int count, char** words) {
    Options options;
    // Each option lists the fields that the words after it fill, in order, so "--sheet" takes two
    // words. A repeated option overwrites the earlier value.
    const std::map<std::string_view, std::vector<std::string*>> targets{
        {"--sources", {&options.sources}},
        {"--pack", {&options.pack}},
        {"--code", {&options.code}},
        {"--sheet", {&options.sheetPattern, &options.sheetFile}}};
    for (int i = 1; i < count;) {
        const auto option = targets.find(words[i++]);
        if (option == targets.end()) return {};
        for (std::string* target : option->second) {
            if (i == count) return {};
            *target = words[i++];
        }
    }
    // The two sides are equal when neither or both of "--pack" and "--sheet" are given, and
    // exactly one job must be chosen.
    if (options.pack.empty() == options.sheetFile.empty()) return {};
    return options;
}

std::string contentsOfFolder(const std::string& folder) {
    std::string contents;
    // The sources come sorted by path, so unchanged files join to the same text on each run.
    // Without "--code" the text is empty.
    for (const Source& source : readSources(folder)) contents += source.text;
    return contents;
}

void buildPack(const Options& options, Problems& problems) {
    Pack pack(problems);
    const Manifest manifest(readSources(options.sources + "/art", ".art"), problems);
    addPictures(pack, manifest.pictures());
    addTextTables(pack, readSources(options.sources + "/text", ".txt"));
    addConfigTables(pack, readSources(options.sources + "/config"));
    addSkeletons(pack, readSources(options.sources + "/skeleton", ".rig"), manifest);
    addSounds(pack, readSources(options.sources + "/sound", ".sound"));
    addHeadlineFont(pack);
    // Pack::build is the step that changes the pack folder, so returning here leaves the last pack
    // as it was.
    if (!problems.empty()) return;
    const int made = pack.build(options.pack, contentsOfFolder(options.code));
    fmt::print("{} of {} assets made anew\n", made, pack.size());
}

void drawSheet(const Options& options, Problems& problems) {
    const Manifest manifest(readSources(options.sources + "/art", ".art"), problems);
    // Problems in the manifest do not stop the sheet from being drawn, but they still make the
    // exit code 1.
    if (!engine::files::write(options.sheetFile, contactSheet(manifest.pictures(), options.sheetPattern).png())) {
        problems.report({options.sheetFile}, "cannot be written");
    }
}

}  // namespace

int main(int count, char** words) {
    const auto options = parseOptions(count, words);
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    Problems problems;
    (options->pack.empty() ? drawSheet : buildPack)(*options, problems);
    for (const std::string& problem : problems.all()) fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
}
