#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/Source.h"

namespace tools {

/// The plan of the pack: which files it has and how each is made. Building makes only those whose recipe changed.
class Pack {
public:
    /// Makes a file's bytes, on any thread. No bytes is a failure.
    using Maker = std::function<std::string()>;

    explicit Pack(Problems& problems) : problems_(problems) {}

    Problems& problems() { return problems_; }
    int size() const { return static_cast<int>(files_.size()); }

    /// Reserves a name that the game asks for. A name that is taken already is a problem.
    bool claim(const std::string& name, const Place& place);
    /// Plans a file. The recipe must change whenever the bytes would.
    void add(const std::string& name, const Place& place, std::string_view recipe, Maker make);
    /// Plans a file whose bytes are known.
    void add(const std::string& name, const Place& place, const std::string& bytes);

    /// Brings the folder up to date, removes what earlier builds made and this one does not, and returns how many
    /// files were made. A new `version` makes them all.
    int build(const std::string& folder, std::string_view version);

private:
    struct File {
        std::string name;
        std::string fingerprint;
        Maker make;
    };

    Problems& problems_;
    std::map<std::string, Place> claims_;
    std::vector<File> files_;
};

}  // namespace tools
