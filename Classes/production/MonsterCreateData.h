#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "production/rules/MonsterConfigStuct.h"
#include "production/rules/PlayerMonsterStruct.h"
#include "shell/Prelude.h"

namespace game {

/// The monster table and the monsters that the player has at home. A kind that the player never owned counts 0, and
/// what is no monster has empty names.
class MonsterCreateData {
public:
    static MonsterCreateData& getInstance();
    /// Back to the empty model.
    static void destroyInstance() { getInstance() = {}; }

    void initMonsterData();
    /// Highest level first, and within a level highest type first.
    const std::vector<MonsterConfigStuct>& getConfigVec() const { return config_; }
    /// Of type -1 when there is none.
    const MonsterConfigStuct& getConfigStruct(int type, int level) const { return findMonster(config_, type, level); }

    /// From rows of [type, level, count, wounded]; shorter rows are skipped.
    void initPlayerData(const Json& rows);
    /// A stack stays listed when it runs out.
    const std::vector<PlayerMonsterStruct>& getPlayerMonsterVec() const { return owned_; }
    int getMonsterNumber(int type, int level) const;
    void updatePlayerMonsterVec(int type, int level, int delta);
    void eraseMonster(int type, int level, int count);

    // The wounded. Changes post `WoundedChanged`.
    void addRepairNumber(int type, int level, int lost, float bonus);
    void repairMonster();
    void repairMonster(int type, int level);
    /// The number of stacks with wounded.
    int getCureMonsterCount() const;
    int getCureAllGold() const;
    std::int64_t getCureAllInfect() const;
    int getCureEachGold(int type, int level) const;
    std::int64_t getCureEachInfect(int type, int level) const;

    /// How many the player can pay for, up to one full order.
    static int getMonsterCreateCount(const MonsterConfigStuct& row);
    static bool isResFull(const MonsterConfigStuct& row);
    static int getCreateTime(const MonsterConfigStuct& row, int factoryPosition, int count);

    static std::string getMonsterName(int type, int level, bool keyOnly = false);
    static std::string getMonsterTypeName(int type);
    static std::string getAtkString(int kind);
    static std::string getMonsterPicName(int type, int level) { return monsterPicName(type, level); }
    std::string getRelationshipDescription(int type, int level) const;

private:
    PlayerMonsterStruct* find(int type, int level);
    PlayerMonsterStruct stackOf(int type, int level) const;

    std::vector<MonsterConfigStuct> config_;
    std::vector<PlayerMonsterStruct> owned_;
};

}  // namespace game
