/*
 * Holds the shared config tables and reloads them in place, so references to the instance stay
 * valid.
 */
#include "shell/GameConfigData.h"

#include "shell/PlatformOperation.h"

namespace game {

GameConfigData& GameConfigData::getInstance() {
    static GameConfigData instance;
    return instance;
}

void GameConfigData::loadAllConfigDataFromFiles() {
    ConfigTables::operator=(load(PlatformOperation::getUIPath()));
}

}  // namespace game
