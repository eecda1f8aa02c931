#pragma once

#include <vector>

#include "tools/pack/Pack.h"

namespace tools {

/// Plans the five text tables from rows of "KEY | English | Simplified | Traditional | German | Russian".
/// A repeated key, a missing or empty column, and a translation whose [placeholders] differ are problems.
void addTextTables(Pack& pack, const std::vector<Source>& sources);

/// Plans the config tables: "x.plist.json" becomes the property list "x.plist", "x.grid" becomes the generated grid
/// "x", "x.base64" becomes "x" in Base64, and any other file is copied. JSON that does not parse is a problem.
void addConfigTables(Pack& pack, const std::vector<Source>& sources);

}  // namespace tools
