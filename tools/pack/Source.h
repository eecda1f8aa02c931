#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The asset builder: turns the text sources of assets/ into the pack that the game reads.
namespace tools {

/// Where something was written. Line 0 stands for the whole file.
struct Place {
    std::string file;
    int line = 0;

    std::string text() const;
};

/// Everything that is wrong with the sources, worded like a compiler's errors.
class Problems {
public:
    void report(const Place& place, std::string_view message);
    bool empty() const { return messages_.empty(); }
    const std::vector<std::string>& all() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

struct Line {
    Place place;
    std::string text;
};

/// One source file.
struct Source {
    std::string path;
    std::string text;

    std::string fileName() const;
    /// The trimmed lines, without blank ones and those that start with "#".
    std::vector<Line> lines() const;
    /// As `lines`, but a line that starts with "+" is joined to the one before.
    std::vector<Line> statements() const;
};

/// The files below a folder whose names end in `suffix`, in the order of their paths. None for a missing folder.
std::vector<Source> readSources(const std::string& folder, std::string_view suffix = {});

std::string trim(std::string_view text);
/// The trimmed pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The pieces between blanks. Blanks inside double quotes do not separate, and the quotes are kept.
std::vector<std::string> words(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// Empty unless the whole text is a finite number.
std::optional<double> toNumber(std::string_view text);

struct Extent {
    int width = 0;
    int height = 0;
};
/// Reads "WIDTHxHEIGHT", each from 1 to 4096.
std::optional<Extent> toExtent(std::string_view text);

}  // namespace tools
