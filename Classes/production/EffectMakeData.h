#pragma once

#include <string>
#include <vector>

#include "production/rules/EffectStruct.h"

namespace game {

/// The recipes of the modulation station. The orders under way are `TimeController`'s.
class EffectMakeData {
public:
    static EffectMakeData& getInstance();
    /// Back to the empty model.
    static void destroyInstance() { getInstance() = {}; }

    void initData();
    /// An empty recipe when there is none.
    EffectStruct getEffect(int type, int code) const { return findRecipe(recipes_, type, code); }
    /// The text key.
    static std::string getEffectName(int type, int code) { return std::string(propNameKey(type, code)); }
    /// How many pieces the player can pay for.
    static int getMinCreateNum(const EffectStruct& recipe);
    const std::vector<EffectStruct>& getEffectDataVecWithVip() const { return recipes_; }
    std::vector<EffectStruct> getEffectDataVecWithNotVip() const;

private:
    std::vector<EffectStruct> recipes_;
};

}  // namespace game
