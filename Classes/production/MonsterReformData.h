#pragma once

#include <vector>

#include "production/rules/MonsterReformStruct.h"

namespace game {

/// The table of reforms, which raise monsters by one level, and what the player can afford of them.
class MonsterReformData {
public:
    static MonsterReformData& getInstance();

    void initMonsterRefData();
    /// Highest level first, and within a level highest type first.
    const std::vector<MonsterReformStruct>& getRefVec() const { return table_; }
    /// Of type -1 when there is none.
    const MonsterReformStruct& getRefStruct(int type, int level) const { return findReform(table_, type, level); }

    static int getReformTime(const MonsterReformStruct& row, int count);
    /// How many the resources and the monsters of the level below allow, up to one full order.
    static int getMonsterRefCount(const MonsterReformStruct& row);
    static bool isResFull(const MonsterReformStruct& row) { return getMonsterRefCount(row) > 0; }

private:
    std::vector<MonsterReformStruct> table_;
};

}  // namespace game
