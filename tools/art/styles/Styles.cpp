/*
 * Finds a style by name by searching the tables of the style families in turn; the first match
 * wins.
 */
#include "tools/art/styles/Styles.h"

namespace tools {

const Style* findStyle(std::string_view name) {
    for (const auto table :
         {surfaceStyles, controlStyles, markStyles, lightStyles, sceneryStyles, solidStyles, terrainStyles}) {
        for (const Style& style : table()) {
            if (style.name == name) return &style;
        }
    }
    return nullptr;
}

}  // namespace tools
