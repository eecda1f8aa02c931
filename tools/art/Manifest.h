#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/art/Layer.h"

namespace tools {

struct Picture {
    Place place;
    std::string name;
    /// The sprite sheet or bitmap font that holds it; empty for a file of its own.
    std::string sheet;
    Extent size;
    std::vector<Layer> layers;
    /// The line with its family and motifs written out: all that the pixels depend on.
    std::string recipe;

    Image draw() const { return render(size, layers); }
};

/// The pictures that the .art files describe (see docs/assets.md). Faulty lines are reported and left out.
class Manifest {
public:
    Manifest(const std::vector<Source>& sources, Problems& problems);

    const std::vector<Picture>& pictures() const { return pictures_; }
    /// Reads "name size layers", which may use the manifest's motifs.
    std::optional<Picture> parsePicture(const Line& line) const;

private:
    using Words = std::vector<std::string>;

    void defineMotif(const Line& line);
    /// Also adds what it reads, with motifs written out, to the picture's recipe.
    std::optional<std::vector<Layer>> parseLayers(const Words& all, Picture& picture, int depth) const;
    std::optional<Layer> parseMotif(const Words& use, Picture& picture, int depth) const;

    Problems& problems_;
    std::map<std::string, std::string> motifs_;
    std::vector<Picture> pictures_;
};

/// The members of a family. Each "{1..4}" or "{a|b}" in the first word is a counter. In the rest, "{x|y}" picks by the
/// first counter and "{2:x|y}" by the second, starting over when it runs out; "$n" is the first counter's value and
/// "$t" its progress from 0 towards 1. A line without counters is its own only member.
std::vector<std::string> expandFamily(const std::string& line);

}  // namespace tools
